#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

class MorvelController;
class LightAttack;
class SpecialAttack;
class SpecialAttack2;
class StateReset;

/// Gives every sprite on `root` and its active children the sprite of the same name from the sheet at
/// `path`, where the sheet has one; the others keep what the animation set.
void swapSpriteSheet(engine::Object& root, std::string_view path);

/// The fire-state rules, on the player object. "FireState" sets the attacks' damages, the maximum
/// health and regeneration; pedestals change it, and the level-start zone forces it back to 1.
class StateChanger final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rc;  // rc: the player
    engine::Ref<LightAttack> light;
    engine::Ref<SpecialAttack> special;
    engine::Ref<SpecialAttack2> special2;
    engine::Ref<StateReset> sR;                                        // sR: the level-start zone
    std::string redSpriteSheet, purpleSpriteSheet, blackSpriteSheet1;  // under "Player/"
    int state = 0;
    bool nearChangerBlue = false, nearChangerRed = false, nearChangerPurple = false, nearChangerTest = false;
    float insertLightDamage = 0, insertLightDamageBlue = 0;
    float insertSpecialDamage = 0, insertSpecialDamageRed = 0;
    float insertSpecial2Damage = 0, insertSpecial2DamagePurple = 0;
    float regenerationAmount = 0;

protected:
    void started() override;
    void frame() override;
    void physicsStep() override;
    void afterAnimation() override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

private:
    /// The player stands in the level-start zone: the fire state and the level's counters start over.
    void levelStartWrites();
    /// A pedestal's press; false where the player is next to it in the air, which ends the frame step.
    bool pedestal(bool near, std::string_view stateName, int value);
    /// The maximum health follows the state; a player at full health follows it up or down.
    void healthRule(float max);
    /// The flag of the pedestal that a trigger's tag names, or none.
    bool* nearFlag(std::string_view tag);
};

/// Draws effect objects with the red or purple sheet under "Effects/" by the fire state.
class ColorChanger final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    /// Reads the state and clears both flags; no step calls it.
    void start();

    std::string redSpriteSheet, purpleSpriteSheet;
    int state = 0;
    bool red = false, purple = false;  // which sheet is applied

protected:
    void frame() override;
    void physicsStep() override;
    void afterAnimation() override;
};

/// Draws further player-coloured objects with the sheet of the fire state, under "Player/".
class SkullFireChanger final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    /// Reads the state; no step calls it.
    void start();

    std::string redSpriteSheet, purpleSpriteeSheet, blackSpriteeSheet;
    int state = 0;

protected:
    void physicsStep() override;
    void afterAnimation() override;
};

/// An updraft that carries only purple fire: it sets the area force on its object.
class BoosterForPurple final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> morvel;  // the player's body, whose tag is tested

protected:
    void physicsStep() override;
};

}  // namespace game
