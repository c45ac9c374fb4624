/*
 * Sets up the second lieutenant: three volley attacks, the ghost stages, the ghosts' shared death
 * and the fight gate. Each volley checks the `aa` locks of the other attacks before it may go
 * ahead, while the ghost stages follow health alone and wait for no lock. Ghosts are switched on
 * by one script and emptied of health by another, which meet only in the ghosts themselves. The
 * controller reads all four locks to hold the walk and the facing.
 */
#include "game/bosses/lieutenants/lieutenant2.h"

#include <string_view>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"

namespace game {

using engine::Fields;

namespace {
// Two scripts use these names for different things: `Lieutenant2FOV4` binds them to the ghost
// objects, `Lieutenant2Followers` to their health. Both loop over their own six-element array, so
// the list must never be shorter than either.
constexpr std::string_view ghostNames[] = {"ghost1", "ghost2", "ghost3", "ghost4", "ghost5", "ghost6"};
constexpr float angerShake = 1.4f;  // seconds
}  // namespace

void EnemyLieutenant2::expose(Fields& f) {
    BossController::expose(f);
    f.required("l2F", l2F);
    f.required("l2F2", l2F2);
    f.required("l2F3", l2F3);
    f.required("l2F4", l2F4);
}
bool EnemyLieutenant2::chaseHeld() const {
    return l2F->aa || l2F->stopChasing || l2F2->aa || l2F2->stopChasing || l2F3->aa || l2F3->stopChasing || l2F4->aa ||
           eh->dead;
}
// Unlike the first lieutenant's, this facing is also held by the health stages' lock.
bool EnemyLieutenant2::facingHeld() const { return l2F->aa || l2F2->aa || l2F3->aa || l2F4->aa || eh->dead; }

void PassThroughVolley::expose(Fields& f) {
    VolleyScript::expose(f);
    f.required("rc", rc);
}

void PassThroughVolley::started() {
    // The base start must still run, since this override replaces it for the shot and the summon.
    VolleyScript::started();
    capsule = object().get<engine::CapsuleCollider>();
}

void PassThroughVolley::physicsStep() {
    // Written in both directions on each step, so the capsule turns solid again on the first step
    // after the dash, and any other value put into `trigger` lasts only until the next step.
    if (capsule) capsule->trigger = rc->evade;
}

Lieutenant2FOV::Lieutenant2FOV()
    : PassThroughVolley({.cycle = {.trigger = "Attack"},
                         .sounds = {{0.6, SoundManagerBoss::PlaySound, "Spell3"}},
                         .releases = {{"projectile", "throwPoint", "projectileSpawnDelay"}}}) {}

void Lieutenant2FOV::expose(Fields& f) {
    PassThroughVolley::expose(f);
    f.required("l2F2", l2F2);
    f.required("l2F3", l2F3);
    f.required("l2F4", l2F4);
}
// Only the locks count here, not `stopChasing`; the fireballs below are stricter.
bool Lieutenant2FOV::halted() const { return l2F2->aa || l2F3->aa || l2F4->aa || eh->dead; }

Lieutenant2FOV2::Lieutenant2FOV2()
    : PassThroughVolley({.cycle = {.trigger = "Attack2"},
                         .sounds = {{0.4, SoundManagerBoss::PlaySound, "Spell8"}},
                         .releases = {{"Anger", "spawnPoint", "AngerSpawnDelay"}}}) {}

void Lieutenant2FOV2::expose(Fields& f) {
    PassThroughVolley::expose(f);
    f.required("cC2", cC2);
    f.required("l2F", l2F);
    f.required("l2F3", l2F3);
    f.required("l2F4", l2F4);
}
bool Lieutenant2FOV2::halted() const { return l2F->aa || l2F3->aa || l2F4->aa || eh->dead; }

// The shake lasts whatever the rig's next-shake length holds when it comes.
void Lieutenant2FOV2::attack() {
    PassThroughVolley::attack();
    // Set when the attack starts, not when the shake comes, so a length written by something else
    // during the delay would win.
    cC2->insertShakeDuration = angerShake;
    // The first release's delay is `AngerSpawnDelay`, which is what makes the shake coincide with
    // the summon. Putting another release ahead of it would move the shake.
    std::ignore = shake(releases[0].delay);
}

engine::Sequence Lieutenant2FOV2::shake(float delay) {
    co_await engine::seconds(delay);
    cC2->TriggerShake();
}

// The summon, this volley and the ghost stages all pull the "Attack2" trigger and play "Spell8" at
// 0.4 s, so a change to that animation shows in all three.
Lieutenant2FOV3::Lieutenant2FOV3()
    : VolleyScript({.cycle = {.trigger = "Attack2", .boxWidth = "attackPosX", .boxHeight = "attackPosY"},
                    .sounds = {{0.4, SoundManagerBoss::PlaySound, "Spell8"}},
                    .releases = {{"fireBall1", "spawnPoint1", "fireBall1SpawnDelay"},
                                 {"fireBall2", "spawnPoint2", "fireBall2SpawnDelay"},
                                 {"fireBall3", "spawnPoint3", "fireBall3SpawnDelay"},
                                 {"fireBall4", "spawnPoint4", "fireBall4SpawnDelay"},
                                 {"fireBall5", "spawnPoint5", "fireBall5SpawnDelay"},
                                 {"fireBall6", "spawnPoint6", "fireBall6SpawnDelay"},
                                 {"fireBall7", "spawnPoint7", "fireBall7SpawnDelay"},
                                 {"fireBall8", "spawnPoint8", "fireBall8SpawnDelay"}}}) {}

void Lieutenant2FOV3::expose(Fields& f) {
    VolleyScript::expose(f);
    f.required("l2F", l2F);
    f.required("l2F2", l2F2);
    f.required("l2F4", l2F4);
}
bool Lieutenant2FOV3::halted() const {
    // The `stopChasing` tests keep the fireballs back while the hero is within reach of the shot
    // or the summon, even when both of those are between attacks.
    return l2F->aa || l2F->stopChasing || l2F2->aa || l2F2->stopChasing || l2F4->aa || eh->dead;
}

void Lieutenant2FOV4::expose(Fields& f) {
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f("aa", aa);
    f.required("eh", eh);
    for (std::size_t i = 0; i < ghosts.size(); ++i) f.required(ghostNames[i], ghosts[i]);
    f("SpawnDelay", SpawnDelay);
    f.method("Sound", &Lieutenant2FOV4::Sound);
    f.method("Spawn1", &Lieutenant2FOV4::Spawn1);
    f.method("Spawn2", &Lieutenant2FOV4::Spawn2);
    f.method("Spawn3", &Lieutenant2FOV4::Spawn3);
    f.method("Spawn4", &Lieutenant2FOV4::Spawn4);
}

void Lieutenant2FOV4::started() {
    anim = object().get<engine::SpriteAnimation>();
    aa = false;
}

void Lieutenant2FOV4::frame() {
    // Clearing comes before the stage test, so a stage entered on this frame keeps the lock it
    // raises.
    if (freeze <= 0) aa = false;
    if (const std::optional<std::size_t> stage = stages.enter(eh->currentHealth)) {
        // The order must match `bands`. A health of 35 falls in `between(20, 40)`, index 2, so
        // `Spawn3` switches on `ghosts[2]` and `ghosts[3]`.
        constexpr void (Lieutenant2FOV4::*spawns[])() = {&Lieutenant2FOV4::Spawn1, &Lieutenant2FOV4::Spawn2,
                                                         &Lieutenant2FOV4::Spawn3, &Lieutenant2FOV4::Spawn4};
        aa = true;
        if (anim) anim->setTrigger("Attack2");
        invoke(&Lieutenant2FOV4::Sound, 0.4);
        // The spawn runs on its own timer: a `SpawnDelay` longer than `insertFreeze` brings the
        // ghosts after the lock has dropped.
        invoke(spawns[*stage], SpawnDelay);
        freeze = insertFreeze;
    }
    freeze -= frameTime();
}

void Lieutenant2FOV4::Sound() { SoundManagerBoss::PlaySound("Spell8"); }
void Lieutenant2FOV4::Spawn1() { ghosts[0]->setActive(true); }
void Lieutenant2FOV4::Spawn2() { ghosts[1]->setActive(true); }
void Lieutenant2FOV4::Spawn3() {
    ghosts[2]->setActive(true);
    ghosts[3]->setActive(true);
}
void Lieutenant2FOV4::Spawn4() {
    ghosts[4]->setActive(true);
    ghosts[5]->setActive(true);
}

void Lieutenant2Followers::expose(Fields& f) {
    f.required("eh", eh);
    for (std::size_t i = 0; i < ghosts.size(); ++i) f.required(ghostNames[i], ghosts[i]);
}

void Lieutenant2Followers::frame() {
    if (!eh->dead) return;
    // Repeated on every frame after the death, so a ghost whose spawn was still pending, or one
    // that regains health, is emptied again. Only the health is written; `dead` is left alone.
    for (engine::Ref<EnemyHealth>& ghost : ghosts) ghost->currentHealth = 0;
}

void Lieu2FOVDisable::expose(Fields& f) {
    FightGate::expose(f);
    f.required("eL2", eL2);
}
void Lieu2FOVDisable::hold() { eL2->chaseRangeX = held; }
// As with the first lieutenant, a fixed range is written, here 45, and not the one that stood
// before `hold()`.
void Lieu2FOVDisable::release() { eL2->chaseRangeX = 45; }

}  // namespace game
