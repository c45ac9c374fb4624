#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {
class Image;
}

namespace game {

class LightAttack;
class MorvelController;
class SpecialAttack;
class SpecialAttack2;

/// A cooldown indicator: switched on at a press, its image drains from full to empty over the
/// cooldown that it shows, then it switches itself off, full again for the next press.
class CooldownIndicator : public engine::Component {
public:
    engine::Ref<engine::Image> cDImage;

protected:
    void frame() override;
    /// The length of the cooldown it shows, in seconds.
    virtual float shownCoolDown() const = 0;
};

/// The dash's cooldown.
class DashCD final : public CooldownIndicator {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<MorvelController> rC;  // rC: the hero

protected:
    float shownCoolDown() const override;
};

class LightAttackCD final : public CooldownIndicator {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<LightAttack> lA;  // lA: the light attack

protected:
    float shownCoolDown() const override;
};

class SpecialAttack1CD final : public CooldownIndicator {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<SpecialAttack> sA;  // sA: the special attack

protected:
    float shownCoolDown() const override;
};

class SpecialAttack2CD final : public CooldownIndicator {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<SpecialAttack2> sA2;  // sA2: the second special attack

protected:
    float shownCoolDown() const override;
};

/// A zone that unlocks the second special attack for the rest of the scene, and shows its button when
/// the hero walks in.
class Upgrade final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> button;  // the on-screen button of the second special attack
    engine::Ref<SpecialAttack2> special2;

protected:
    void triggerEntered(engine::Collider& other) override;
};

/// Keeps its object at the scale it started with, whatever its parent does: a shield's bar that must
/// not turn with the boss.
class ShieldBar final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    engine::Vec3 localscale;

protected:
    void started() override;
    void frame() override;
};

}  // namespace game
