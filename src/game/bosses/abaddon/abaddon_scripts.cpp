/*
 * Runs Abaddon's fight as a set of scripts that hold references to one another, bound by name in
 * `expose`, and decide by polling flags. The lock `aa`, the reach flag `stopChasing`, the death
 * flag and the stages' `inShield` are the shared state: a script raises its own and reads its
 * siblings'. The volleys hand their releases and health bands to `BandedVolley`, the swing runs
 * its own timers in `frame`, and the stages only supply names and shields. The gate switches four
 * of the scripts on and off from outside.
 */
#include "game/bosses/abaddon/abaddon_scripts.h"

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "game/bosses/abaddon/black_shields.h"
#include "game/bosses/boss_steps.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"

namespace game {

using engine::Fields;

void EnemyAbaddon::expose(Fields& f) {
    BossController::expose(f);
    f.required("aF1", aF1);
    f.required("aF2", aF2);
    f.required("aF3", aF3);
    f.required("aF4", aF4);
    f.required("aF5", aF5);
}

// Of the stages only the lock is asked; the other four scripts also stop him through
// `stopChasing`.
bool EnemyAbaddon::chaseHeld() const {
    return aF1->aa || aF1->stopChasing || aF2->aa || aF2->stopChasing || aF3->aa || aF3->stopChasing || aF4->aa ||
           aF5->aa || aF5->stopChasing || eh->dead;
}

// `stopChasing` is left out on purpose of the list: a script that has the hero in reach but holds
// no lock still lets him turn.
bool EnemyAbaddon::facingHeld() const { return aF1->aa || aF2->aa || aF3->aa || aF4->aa || aF5->aa || eh->dead; }

// Volleys.

namespace {
// His volleys look in a box before him and play no sound of their own.
constexpr decltype(VolleyScript::Shape::cycle) volleyCycle(const char* reload) {
    // The volleys share the trigger and the box fields and differ only in the name of the reload
    // field, so that name is the one argument.
    return {.trigger = "Attack1", .reload = reload, .boxWidth = "attackRangeX", .boxHeight = "attackRangeY"};
}
}  // namespace

void AbaddonVolley::expose(Fields& f) {
    BandedVolley::expose(f);
    // A volley leaves the reference to itself unbound: number 1 skips `aF1`, 2 skips `aF2`, 5
    // skips `aF5`. That is why `held()` tests these three before reading them, while `aF3` and
    // `aF4` are required for every volley and read directly.
    if (own_ != 1) f.required("aF1", aF1);
    if (own_ != 2) f.required("aF2", aF2);
    f.required("aF3", aF3);
    f.required("aF4", aF4);
    if (own_ != 5) f.required("aF5", aF5);
}

bool AbaddonVolley::held() const {
    // The swing raises `stopChasing` whenever its box finds the hero and nothing gates it, so a
    // hero standing close holds the volleys even between two swings.
    return (aF1 && aF1->aa) || (aF2 && aF2->aa) || aF3->aa || aF3->stopChasing || aF4->aa || (aF5 && aF5->aa) ||
           eh->dead || aF4->inShield;
}

AbaddonFOV::AbaddonFOV()
    : AbaddonVolley(1,
                    {.cycle = volleyCycle("insertTimeBtwShots"),
                     .releases = {{"projectile", "throwPoint1", "projectile1SpawnDelay"},
                                  {"projectile", "throwPoint2", "projectile2SpawnDelay"},
                                  {"projectile", "throwPoint3", "projectile3SpawnDelay"}}},
                    HealthBand::between(80, 100)) {}

AbaddonFOV2::AbaddonFOV2()
    : AbaddonVolley(2,
                    {.cycle = volleyCycle("insertTimeBtwShots"),
                     .releases = {{"spikes", "spawnPoint1", "spikesSpawnDelay"},
                                  {"spikes", "spawnPoint2", "spikesSpawnDelay2"},
                                  {"spikes", "spawnPoint3", "spikesSpawnDelay3"}}},
                    HealthBand::between(40, 80)) {}

// Releases 0 and 1 name one delay and releases 2 and 3 another, so the clones come in pairs. Each
// delay is bound once, into release 0 or 2, and `BandedVolley::started` copies it to its partner.
AbaddonFOV5::AbaddonFOV5()
    : AbaddonVolley(5,
                    {.cycle = volleyCycle("startTimeBtwShots"),
                     .releases = {{"Anger", "spawnPoint1", "AngerSpawnDelay"},
                                  {"Anger", "spawnPoint2", "AngerSpawnDelay"},
                                  {"Anger", "spawnPoint3", "Anger2SpawnDelay"},
                                  {"Anger", "spawnPoint4", "Anger2SpawnDelay"}}},
                    HealthBand::between(0, 40)) {}

void AbaddonFOV5::expose(Fields& f) {
    AbaddonVolley::expose(f);
    f.required("rc", rc);
    f.required("cC2", cC2);
}

void AbaddonFOV5::started() {
    AbaddonVolley::started();
    capsule = object().get<engine::CapsuleCollider>();
}

void AbaddonFOV5::physicsStep() {
    // Written at every physics step in both directions, so the capsule turns solid again at the
    // first step after the dash. A value set elsewhere lasts only until the next step.
    if (capsule) capsule->trigger = rc->evade;
}

// The shake comes with the first two clones and lasts what the rig holds then: a hit on him in between
// leaves a short one.
void AbaddonFOV5::attack() {
    AbaddonVolley::attack();
    cC2->insertShakeDuration = 1.4f;
    // Release 0 is the first to name `AngerSpawnDelay`, so this is the scene's own value and the
    // same one that release 1 uses.
    std::ignore = shakeAfter(*this, cC2, releases[0].delay);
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

// Narrower than `gated()`: a volley's lock, or a shield without the stages' lock, keeps a new
// swing from starting but does not call off a blow already pending.
bool AbaddonFOV3::cancelled() const { return eh->dead || aF4->aa; }

bool AbaddonFOV3::gated() const { return aF1->aa || aF2->aa || aF4->aa || aF5->aa || eh->dead || aF4->inShield; }

void AbaddonFOV3::frame() {
    if (cancelled()) stopPending();
    // Tested before this frame's time is taken off, so the lock ends one frame after the timer
    // runs out. With `insertFreeze` 0.5 and frames of 0.25 s, the next two frames bring it to 0.25
    // and 0, and the third unlocks.
    if (freeze <= 0) {
        swingLatch = false;
        aa = false;
    }
    cooldDown -= frameTime();
    cooldDown2 -= frameTime();
    stopChasing = false;
    freeze -= frameTime();

    const engine::Overlaps found = detectionArea();
    // The timers above have already run, so they go on counting down while a sibling holds the
    // swing. `stopChasing` stays down as long as the gate is shut.
    if (gated()) return;
    // One pass for each overlap found. The first swing reloads `cooldDown2`, which stops the
    // others in the same frame if `insertCoolDown2` is above 0; at 0 each overlap starts its own
    // blows.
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
        // A dashing hero escapes the blow, but the swing has been spent: the lock, the second
        // timer and the pending reload all stand.
        if (rc->evade) return;
        startBlows();
    }
}

engine::Sequence AbaddonFOV3::reloadLater() {
    // Until this second is over, only `cooldDown2` spaces the swings. With `insertCoolDown2` 0.4
    // and the hero in reach, swings can come at about 0, 0.4 and 0.8 s, and each sets the first
    // timer again a second after itself.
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
    // The order is that of the stages: indices 0 and 1 are the shields with one demon, 2 and 3
    // those with two. `stage` must be below 4, as the index is not checked.
    const std::array<BossSkill*, 4> byStage{sk2.get(), sk22.get(), sk2p.get(), sk2p2.get()};
    return *byStage[stage];
}

// The gate.

void AbaddonFOVDisable::expose(Fields& f) {
    FightGate::expose(f);
    f.required("eA", eA);
    f.required("aF1", aF1);
    f.required("aF2", aF2);
    f.required("aF3", aF3);
    f.required("aF5", aF5);
}

void AbaddonFOVDisable::switchAttacks(bool on) {
    aF1->setEnabled(on);
    aF2->setEnabled(on);
    aF3->setEnabled(on);
    aF5->setEnabled(on);
}

}  // namespace game
