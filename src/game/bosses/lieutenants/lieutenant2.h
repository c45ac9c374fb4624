#pragma once

#include <array>

#include "engine/ref.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/fight_gates.h"
#include "game/bosses/volley_script.h"

namespace engine {
class CapsuleCollider;
class SpriteAnimation;
}  // namespace engine

namespace game {

class CameraController2;
class EnemyHealth;
class Lieutenant2FOV;
class Lieutenant2FOV2;
class Lieutenant2FOV3;
class Lieutenant2FOV4;
class MorvelController;

// The second lieutenant: a shot, an anger summon that shakes the ground, a ring of eight fireballs for
// a hero who keeps out of reach of both, and six ghosts called up as its health falls, who die with it.

/// Walks toward the hero; a dashing hero passes through it, and its body type is never changed.
class EnemyLieutenant2 final : public BossController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant2FOV> l2F;    // l2F: the shot
    engine::Ref<Lieutenant2FOV2> l2F2;  // l2F2: the anger summon
    engine::Ref<Lieutenant2FOV3> l2F3;  // l2F3: the eight fireballs
    engine::Ref<Lieutenant2FOV4> l2F4;  // l2F4: the ghost stages

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override { capsuleOnlyBody(); }
};

/// A lieutenant 2 attack that also lets a dashing hero through the lieutenant, on every physics step and
/// whatever the lieutenant's state.
class PassThroughVolley : public VolleyScript {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rc;  // rc: the hero, whose dash is read

protected:
    using VolleyScript::VolleyScript;
    void started() override;
    void physicsStep() override;

private:
    engine::CapsuleCollider* capsule = nullptr;
};

/// One projectile, with "Spell3" at 0.6 s.
class Lieutenant2FOV final : public PassThroughVolley {
public:
    Lieutenant2FOV();
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant2FOV2> l2F2;
    engine::Ref<Lieutenant2FOV3> l2F3;
    engine::Ref<Lieutenant2FOV4> l2F4;

protected:
    bool halted() const override;
};

/// Calls up `Anger` at `spawnPoint` and shakes the camera for 1.4 s as it appears, with "Spell8" at 0.4 s.
class Lieutenant2FOV2 final : public PassThroughVolley {
public:
    Lieutenant2FOV2();
    void expose(engine::Fields& fields) override;

    engine::Ref<CameraController2> cC2;  // cC2: the camera rig
    engine::Ref<Lieutenant2FOV> l2F;
    engine::Ref<Lieutenant2FOV3> l2F3;
    engine::Ref<Lieutenant2FOV4> l2F4;

protected:
    bool halted() const override;
    void attack() override;
};

/// Eight fireballs, each at its own point after its own delay, while the hero is in its box but in reach
/// of neither the shot nor the summon; "Spell8" at 0.4 s.
class Lieutenant2FOV3 final : public VolleyScript {
public:
    Lieutenant2FOV3();
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant2FOV> l2F;
    engine::Ref<Lieutenant2FOV2> l2F2;
    engine::Ref<Lieutenant2FOV4> l2F4;

protected:
    bool halted() const override;
};

/// Once in each band of its health the lieutenant calls ghosts: the first, the second, the third and
/// fourth, the fifth and sixth, `SpawnDelay` after the call.
class Lieutenant2FOV4 final : public engine::Component {
public:
    static constexpr std::array<HealthBand, 4> bands = {HealthBand::between(60, 80), HealthBand::between(40, 60),
                                                        HealthBand::between(20, 40), HealthBand::between(0, 20)};
    void expose(engine::Fields& fields) override;

    void Sound();  // "Spell8"
    void Spawn1();
    void Spawn2();
    void Spawn3();
    void Spawn4();

    float freeze = 0;  // what is left of the attack lock
    float insertFreeze = 0;
    bool aa = false;                                    // aa: the attack lock
    engine::Ref<EnemyHealth> eh;                        // eh: the lieutenant's health
    std::array<engine::Ref<engine::Object>, 6> ghosts;  // ghost1 to ghost6, placed switched off
    float SpawnDelay = 0;

protected:
    void started() override;
    void frame() override;

private:
    HealthStages<4> stages{bands};
    engine::SpriteAnimation* anim = nullptr;
};

/// While the lieutenant is dead, its six ghosts have no health left, whether they ever came or not.
class Lieutenant2Followers final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh;                     // eh: the lieutenant's health
    std::array<engine::Ref<EnemyHealth>, 6> ghosts;  // ghost1 to ghost6: the ghosts' health

protected:
    void frame() override;
};

/// Holds the second lieutenant where it stands.
class Lieu2FOVDisable final : public FightGate {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyLieutenant2> eL2;  // eL2: the lieutenant

protected:
    void hold() override;
    void release() override;
};

}  // namespace game
