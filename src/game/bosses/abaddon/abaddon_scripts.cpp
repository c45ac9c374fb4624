#include "game/bosses/abaddon/abaddon_scripts.h"

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "game/bosses/abaddon/black_shields.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"

namespace game {

using engine::Fields;

// Volleys.

void AbaddonVolley::expose(Fields& f) {
    BossVolley::expose(f);
    if (own_ != 1) f.required("aF1", aF1);
    if (own_ != 2) f.required("aF2", aF2);
    f.required("aF3", aF3);
    f.required("aF4", aF4);
    if (own_ != 5) f.required("aF5", aF5);
}

bool AbaddonVolley::held() const {
    return (aF1 && aF1->aa) || (aF2 && aF2->aa) || aF3->aa || aF3->stopChasing || aF4->aa || (aF5 && aF5->aa) ||
           eh->dead || aF4->inShield;
}

AbaddonFOV::AbaddonFOV() : AbaddonVolley(1, {.windows = {{80, 100}}, .soundDelay = 0.1}) {
    clones({{&projectile, &throwPoint[0], &projectileSpawnDelay[0]},
            {&projectile, &throwPoint[1], &projectileSpawnDelay[1]},
            {&projectile, &throwPoint[2], &projectileSpawnDelay[2]}});
}

void AbaddonFOV::expose(Fields& f) {
    AbaddonVolley::expose(f);
    f.required("projectile", projectile);
    f.required("throwPoint1", throwPoint[0]);
    f.required("throwPoint2", throwPoint[1]);
    f.required("throwPoint3", throwPoint[2]);
    f("projectile1SpawnDelay", projectileSpawnDelay[0]);
    f("projectile2SpawnDelay", projectileSpawnDelay[1]);
    f("projectile3SpawnDelay", projectileSpawnDelay[2]);
}

AbaddonFOV2::AbaddonFOV2() : AbaddonVolley(2, {.windows = {{40, 80}}, .soundDelay = 0.2}) {
    clones({{&spikes, &spawnPoint[0], &spikesSpawnDelay[0]},
            {&spikes, &spawnPoint[1], &spikesSpawnDelay[1]},
            {&spikes, &spawnPoint[2], &spikesSpawnDelay[2]}});
}

void AbaddonFOV2::expose(Fields& f) {
    AbaddonVolley::expose(f);
    f.required("spikes", spikes);
    f.required("spawnPoint1", spawnPoint[0]);
    f.required("spawnPoint2", spawnPoint[1]);
    f.required("spawnPoint3", spawnPoint[2]);
    f("spikesSpawnDelay", spikesSpawnDelay[0]);
    f("spikesSpawnDelay2", spikesSpawnDelay[1]);
    f("spikesSpawnDelay3", spikesSpawnDelay[2]);
}

AbaddonFOV5::AbaddonFOV5()
    : AbaddonVolley(5, {.windows = {{0, 40}}, .soundDelay = 0.4, .reload = "startTimeBtwShots"}) {
    clones({{&Anger, &spawnPoint[0], &AngerSpawnDelay},
            {&Anger, &spawnPoint[1], &AngerSpawnDelay},
            {&Anger, &spawnPoint[2], &Anger2SpawnDelay},
            {&Anger, &spawnPoint[3], &Anger2SpawnDelay}});
}

void AbaddonFOV5::expose(Fields& f) {
    AbaddonVolley::expose(f);
    f.required("Anger", Anger);
    f.required("spawnPoint1", spawnPoint[0]);
    f.required("spawnPoint2", spawnPoint[1]);
    f.required("spawnPoint3", spawnPoint[2]);
    f.required("spawnPoint4", spawnPoint[3]);
    f("AngerSpawnDelay", AngerSpawnDelay);
    f("Anger2SpawnDelay", Anger2SpawnDelay);
    f.required("rc", rc);
    f.required("cC2", cC2);
}

void AbaddonFOV5::started() {
    AbaddonVolley::started();
    capsule = object().get<engine::CapsuleCollider>();
}

void AbaddonFOV5::physicsStep() {
    if (capsule) capsule->trigger = rc->evade;
}

void AbaddonFOV5::volleyStarted() {
    cC2->insertShakeDuration = 1.4f;
    std::ignore = shake();
}

// The shake lasts what the rig holds when it comes: a hit on him in between leaves a short one.
engine::Sequence AbaddonFOV5::shake() {
    co_await engine::seconds(AngerSpawnDelay);
    cC2->TriggerShake();
}

// The swing.

AbaddonFOV3::AbaddonFOV3()
    : MeleeScript({.trigger = "Attack2",
                   .sounds = {{0, SoundManagerBoss2::PlaySound, "Spell13"}},
                   .blows = {PopUp::ifSet},
                   .hitBox = true,
                   .detectionBox = true}) {}

void AbaddonFOV3::expose(Fields& f) {
    MeleeScript::expose(f);
    f("cooldDown2", cooldDown2);
    f("insertCoolDown2", insertCoolDown2);
    f.required("aF1", aF1);
    f.required("aF2", aF2);
    f.required("aF4", aF4);
    f.required("aF5", aF5);
}

bool AbaddonFOV3::cancelled() const { return eh->dead || aF4->aa; }

bool AbaddonFOV3::gated() const {
    return aF1->aa || aF2->aa || aF4->aa || aF5->aa || eh->dead || aF4->inShield;
}

void AbaddonFOV3::frame() {
    if (cancelled()) stopPending();
    if (freeze <= 0) {
        swingLatch = false;
        aa = false;
    }
    cooldDown -= frameTime();
    cooldDown2 -= frameTime();
    stopChasing = false;
    freeze -= frameTime();

    const engine::Overlaps found = detectionArea();
    if (gated()) return;
    for (std::size_t i = 0; i < found.size(); ++i) {
        stopChasing = true;
        if (cooldDown > 0 || cooldDown2 > 0) continue;
        aa = true;
        // Swings within one lock are seen and heard once.
        if (!swingLatch) {
            swingLatch = true;
            if (anim) anim->setTrigger("Attack2");
            startSounds();
        }
        cooldDown2 = insertCoolDown2;
        freeze = insertFreeze;
        std::ignore = reloadLater();
        if (rc->evade) return;
        startBlows();
    }
}

engine::Sequence AbaddonFOV3::reloadLater() {
    co_await engine::seconds(1);
    cooldDown = insertCoolDown;
}

// Stages.

namespace {
constexpr SummonStages::Names abaddonNames{{"demon1", "demon2", "demon3", "demon4", "demon5", "demon6"},
                                           {"blackShield1", "blackShield2", "blackShield3", "blackShield4"}};
}

AbaddonFOV4::AbaddonFOV4() : SummonStages(abaddonNames) {}

void AbaddonFOV4::expose(Fields& f) {
    SummonStages::expose(f);
    f.required("sk2", sk2);
    f.required("sk22", sk22);
    f.required("sk2p", sk2p);
    f.required("sk2p2", sk2p2);
}

BossSkill& AbaddonFOV4::shield(std::size_t stage) const {
    const std::array<BossSkill*, 4> byStage{sk2.get(), sk22.get(), sk2p.get(), sk2p2.get()};
    return *byStage[stage];
}

}  // namespace game
