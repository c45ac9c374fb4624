#pragma once

#include <array>

#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/bosses/summon_stages.h"
#include "game/bosses/volleys.h"
#include "game/enemies/melee/melee_script.h"

namespace engine {
class CapsuleCollider;
}

namespace game {

class CameraController2;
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

/// The siblings that each of Abaddon's scripts reads, and what holds every one of his volleys: another
/// script's lock, his swing's reach, his death, a stage's shield.
class AbaddonVolley : public BossVolley {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<AbaddonFOV> aF1;   // aF1: the projectiles
    engine::Ref<AbaddonFOV2> aF2;  // aF2: the spikes
    engine::Ref<AbaddonFOV3> aF3;  // aF3: the swing
    engine::Ref<AbaddonFOV4> aF4;  // aF4: the stages
    engine::Ref<AbaddonFOV5> aF5;  // aF5: the anger

protected:
    AbaddonVolley(int own, Shape shape) : BossVolley(std::move(shape)), own_(own) {}
    bool held() const override;

private:
    int own_;  // which of the five it is, so that it neither exposes nor waits for itself
};

/// Three projectiles, from 80 to 100 health.
class AbaddonFOV final : public AbaddonVolley {
public:
    AbaddonFOV();
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> projectile;
    std::array<engine::Ref<engine::Object>, 3> throwPoint;  // throwPoint1 to throwPoint3
    std::array<float, 3> projectileSpawnDelay{};            // projectile1SpawnDelay to projectile3SpawnDelay
};

/// Three spikes, from 40 to 80 health.
class AbaddonFOV2 final : public AbaddonVolley {
public:
    AbaddonFOV2();
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> spikes;
    std::array<engine::Ref<engine::Object>, 3> spawnPoint;  // spawnPoint1 to spawnPoint3
    std::array<float, 3> spikesSpawnDelay{};                // spikesSpawnDelay, spikesSpawnDelay2, spikesSpawnDelay3
};

/// Four clones of his anger, two and two, below 40 health; the camera shakes as the first two come, and
/// a dashing hero passes through him.
class AbaddonFOV5 final : public AbaddonVolley {
public:
    AbaddonFOV5();
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> Anger;
    std::array<engine::Ref<engine::Object>, 4> spawnPoint;  // spawnPoint1 to spawnPoint4
    float AngerSpawnDelay = 0;                              // of the first two
    float Anger2SpawnDelay = 0;                             // of the other two
    engine::Ref<MorvelController> rc;                       // rc: the hero, whose dash is read
    engine::Ref<CameraController2> cC2;                     // cC2: the camera rig

protected:
    void started() override;
    void physicsStep() override;
    void volleyStarted() override;

private:
    engine::Sequence shake();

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

    engine::Ref<Skill02> sk2, sk22;         // the shields of stages 1 and 2
    engine::Ref<Skill02plus> sk2p, sk2p2;  // the shields of stages 3 and 4

protected:
    BossSkill& shield(std::size_t stage) const override;
};

}  // namespace game
