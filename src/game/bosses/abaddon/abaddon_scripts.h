#pragma once

#include <array>

#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/bosses/banded_volley.h"
#include "game/bosses/fight_gates.h"
#include "game/bosses/summon_stages.h"
#include "game/enemies/melee/melee_script.h"

namespace engine {
class CapsuleCollider;
}

namespace game {

class CameraController2;
class MorvelController;
class AbaddonFOV;
class AbaddonFOV2;
class AbaddonFOV3;
class AbaddonFOV4;
class AbaddonFOV5;
class Skill02;
class Skill02plus;

// Abaddon stands and fights with five scripts that poll each other's flags: three volleys, each in its
// bands of his health, a swing that he keeps to the end, and four summon stages whose black shields
// hold everything else while they stand. Above 100 health only the swing is his.

/// Stands where he is placed and turns toward the hero, while none of his scripts holds him.
class EnemyAbaddon final : public BossController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<AbaddonFOV> aF1;   // aF1: the projectiles
    engine::Ref<AbaddonFOV2> aF2;  // aF2: the spikes
    engine::Ref<AbaddonFOV3> aF3;  // aF3: the swing
    engine::Ref<AbaddonFOV4> aF4;  // aF4: the stages
    engine::Ref<AbaddonFOV5> aF5;  // aF5: the anger

protected:
    bool walks() const override { return false; }
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override { capsuleOnlyBody(); }
};

/// What each of his volleys reads of its siblings, and what holds it: another script's lock, his
/// swing's reach, his death, a stage's shield.
class AbaddonVolley : public BandedVolley {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<AbaddonFOV> aF1;
    engine::Ref<AbaddonFOV2> aF2;
    engine::Ref<AbaddonFOV3> aF3;
    engine::Ref<AbaddonFOV4> aF4;
    engine::Ref<AbaddonFOV5> aF5;

protected:
    AbaddonVolley(int own, Shape volley, HealthBand band) : BandedVolley(std::move(volley), {band}), own_(own) {}
    bool held() const override;

private:
    int own_;  // which of the five it is, so that it neither names nor waits for itself
};

/// Three projectiles, from 80 to 100 health.
class AbaddonFOV final : public AbaddonVolley {
public:
    AbaddonFOV();
};

/// Three spikes, from 40 to 80 health.
class AbaddonFOV2 final : public AbaddonVolley {
public:
    AbaddonFOV2();
};

/// Four clones of his anger, two and two, below 40 health; the camera shakes as the first two come, and
/// a dashing hero passes through him.
class AbaddonFOV5 final : public AbaddonVolley {
public:
    AbaddonFOV5();
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rc;    // rc: the hero, whose dash is read
    engine::Ref<CameraController2> cC2;  // cC2: the camera rig

protected:
    void started() override;
    void physicsStep() override;
    void attack() override;

private:
    engine::CapsuleCollider* capsule = nullptr;
};

/// His swing, at any health: a blow in the box before him. A swing needs both timers run out: the
/// second is reloaded at the swing, the first a second after it. Only the first swing of a lock is
/// seen and heard. His death or a stage calls the pending blow off.
class AbaddonFOV3 final : public MeleeScript {
public:
    AbaddonFOV3();
    void expose(engine::Fields& fields) override;

    float cooldDown2 = 0;  // the second swing timer
    float insertCoolDown2 = 0;
    engine::Ref<AbaddonFOV> aF1;
    engine::Ref<AbaddonFOV2> aF2;
    engine::Ref<AbaddonFOV4> aF4;
    engine::Ref<AbaddonFOV5> aF5;

protected:
    void frame() override;
    bool cancelled() const override;
    bool gated() const override;

private:
    engine::Sequence reloadLater();

    bool swingLatch = false;  // the lock's first swing has been shown
};

/// His four stages: demons and black shields.
class AbaddonFOV4 final : public SummonStages {
public:
    AbaddonFOV4();
    void expose(engine::Fields& fields) override;

    engine::Ref<Skill02> sk2, sk22;        // the shields of stages 1 and 2
    engine::Ref<Skill02plus> sk2p, sk2p2;  // the shields of stages 3 and 4

protected:
    BossSkill& shield(std::size_t stage) const override;
};

/// His fight gate: he never walks, so it holds his four attacks instead, and leaves his stages be.
class AbaddonFOVDisable final : public FightGate {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyAbaddon> eA;  // kept for the scene; never read
    engine::Ref<AbaddonFOV> aF1;
    engine::Ref<AbaddonFOV2> aF2;
    engine::Ref<AbaddonFOV3> aF3;
    engine::Ref<AbaddonFOV5> aF5;

protected:
    void hold() override { switchAttacks(false); }
    void release() override { switchAttacks(true); }

private:
    void switchAttacks(bool on);
};

}  // namespace game
