#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "game/shared/setting_toggle.h"

namespace engine {
class ScreenText;
}  // namespace engine

namespace game {

class MorvelController;

/// The player's health as two texts: "12" and "/30".
class DisplayHP final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rC;  // rC: the player
    engine::Ref<engine::ScreenText> textDisplay, textDisplay2;

protected:
    void frame() override;
};

/// A bar whose width in scale units is the player's health.
class HealthBar final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rp;  // rp: the player
    engine::Vec3 localscale;           // the bar's own scale, taken at start

protected:
    void started() override;
    void frame() override;
};

/// Shows the empty-bar frames that match the maximum health of the fire state: 30 blue, 20 red,
/// 40 purple. While the player is dead they stay as they were.
class PlayerHPUI final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rc;  // rc: the player
    engine::Ref<engine::Object> playerHPEmpty, playerHPEmpty2;
    engine::Ref<engine::Object> playerHPEmptyRed, playerHPEmpty2Red;
    engine::Ref<engine::Object> playerHPEmptyPurple, playerHPEmpty2Purple;

protected:
    void frame() override;
};

/// The player's health as a world text over its own object.
class showhealth final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rC;  // rC: the player

protected:
    void frame() override;
};

/// The settings toggle that hides the on-screen controls; kept in "PADSTATE".
class PadButton final : public SettingToggle {
public:
    PadButton();
    void expose(engine::Fields& fields) override;
};

/// On an on-screen control set: hides it at start when "PADSTATE" says so.
class PadManager final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    int padState = 0;

protected:
    void started() override;
};

/// Shows the interact button while the player stands in a zone it can use; fixes the frame rate at 60
/// and notes focus and pause changes in "Menustate".
class ButtonManager final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> interact;  // the on-screen interact button
    int insertState = 0;
    int state = 0;

protected:
    void started() override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

private:
    void note(bool away, const char* leaving, const char* back);
};

/// A health pickup: touched by the player, it heals every player collider in its circle and goes.
class HP2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> healPos;
    float healRange = 0;
    engine::LayerMask whatIsAlly;
    float healAMNT = 0;

protected:
    void triggerEntered(engine::Collider& other) override;

private:
    void heal();
    void DestroyProjectile();  // the pickup goes at the end of the frame
};

/// In the first epilogue scene: the player can neither jump nor dash.
class MorvelLastLevel final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rC;  // rC: the player

protected:
    void started() override;
};

/// In the second epilogue scene: the player cannot dash.
class MorvelLastLevel2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rC;  // rC: the player

protected:
    void started() override;
};

/// An older dash on the device buttons "Fire8" (left) and "Fire9" (right), kept for old scenes.
class Dash final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float dashSpeed = 0;
    float insertDashTime = 0, insertDashCoolDown = 0;
    float dashTime = 0, dashCoolDown = 0;
    int direction = 0;  // 0 none, 1 left, 2 right

protected:
    void started() override;
    void physicsStep() override;
};

}  // namespace game
