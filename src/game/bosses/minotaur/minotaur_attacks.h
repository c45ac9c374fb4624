#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/timed_spawns.h"
#include "game/enemies/melee/paired_melee_scripts.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class CameraController2;
class MinotaurBigFOVMelee;
class MinotaurBigFOVMelee2;
class MinotaurBigSpell;
class VampireDialogue2;

// The big minotaur's attacks: two axe swings at any health, which wait while a sibling holds its lock,
// and the rock spell, which waits for nobody and drops its rocks once in each of four bands of health.

/// An axe swing of the big minotaur's. Nothing calls a swing off once started, not even the
/// minotaur's death, and a hit does not pause it; its clip comes by the delayed call "Sound".
class MinotaurSwing : public MeleeScript {
public:
    void expose(engine::Fields& fields) override;
    void Sound();  // the swing's clip, through the enemy-weapon bank

    engine::Ref<MinotaurBigSpell> mbs;  // mbs: the rock spell, whose lock holds the swing

protected:
    MinotaurSwing(const char* trigger, double soundDelay, std::string_view clip)
        : MeleeScript({.trigger = trigger, .sounds = {}}), soundDelay_(soundDelay), clip_(clip) {}

    virtual bool siblingSwinging() const = 0;

    bool cancelled() const override { return false; }
    bool gated() const override;
    void swung() override;

private:
    double soundDelay_;
    std::string_view clip_;
};

/// The heavy swing: "Axe1", and the camera shakes for 0.2 s when its blow lands, also at a dashing hero.
class MinotaurBigFOVMelee final : public MinotaurSwing {
public:
    MinotaurBigFOVMelee() : MinotaurSwing("Attack", 0.45, "Axe1") {}
    void expose(engine::Fields& fields) override;

    engine::Ref<MinotaurBigFOVMelee2> mbm2;  // mbm2: the other swing
    engine::Ref<CameraController2> cC2;      // cC2: the camera rig

protected:
    bool siblingSwinging() const override;
    void swung() override;
};

/// The quick swing: "Axe3".
class MinotaurBigFOVMelee2 final : public NamedSecond<MinotaurSwing> {
public:
    MinotaurBigFOVMelee2() : NamedSecond("Attack2", 0.5, "Axe3") {}
    void expose(engine::Fields& fields) override;

    engine::Ref<MinotaurBigFOVMelee> mbm;  // mbm: the other swing

protected:
    bool siblingSwinging() const override;
};

/// The rock spell: the first frame in which the health lies in one of its bands, (50, 65], (30, 50],
/// (15, 30] and (0, 15], it raises its lock and drops two rocks, or all six in the last band. A band
/// that one blow jumps over never drops its rocks.
class MinotaurBigSpell final : public TimedSpawns<6> {
public:
    MinotaurBigSpell() : TimedSpawns("Rock") {}
    void expose(engine::Fields& fields) override;

    float freeze = 0;  // what is left of the attack lock
    float insertFreeze = 0;
    engine::Ref<EnemyHealth> eh;  // eh: the minotaur's health
    bool aa3 = false;             // aa3: the attack lock
    bool stopChasing3 = false;    // up only in the frame a stage fires

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;
    HealthStages<4> stages{{HealthBand::between(50, 65), HealthBand::between(30, 50), HealthBand::between(15, 30),
                            HealthBand::between(0, 15)}};
};

/// A falling rock: it faces the hero's aim point as it appears; landing on an obstacle or a platform it
/// turns solid, shakes the camera, sounds "Spell5" and lies there for 5 s; the hero breaks it at once.
/// It deals no damage of its own.
class Rock final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void DestroyProjectile();  // the rock is gone

    engine::Ref<engine::Object> player;  // the hero's aim point, found at start
    float x = 0, y = 0;                  // the scale's size when it turns
    engine::Ref<CameraController2> cC2;  // cC2: the camera rig

protected:
    void started() override;
    void triggerEntered(engine::Collider& other) override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

/// The big minotaur's remains: once it is dead and its closing dialogue has closed, a death effect
/// appears `spawnDelay` seconds later and again every `insertCoolDown` seconds, for the rest of the scene.
class MinotaurBigDeath final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void Spawn();  // one death effect

    engine::Ref<EnemyHealth> eh;        // eh: the minotaur's health
    engine::Ref<VampireDialogue2> vD2;  // vD2: its closing dialogue
    engine::Ref<engine::Object> deathanimation;
    engine::Ref<engine::Object> spawnPoint;
    float spawnDelay = 0;
    float cooldDown = 0;  // until the next effect may be issued
    float insertCoolDown = 0;

protected:
    void frame() override;
};

}  // namespace game
