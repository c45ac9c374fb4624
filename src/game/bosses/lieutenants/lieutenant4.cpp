/*
 * Sets up a boss with three volleys that take turns through the lock `aa`: while one holds its
 * lock, the other two report themselves halted. The controller reads the same locks to stop
 * walking and turning. The fight gate holds the boss by its chase width and switches off the
 * fourfold volley alone. No attack here depends on a band of health; death is the one thing about
 * health that they ask.
 */
#include "game/bosses/lieutenants/lieutenant4.h"

#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"

namespace game {

using engine::Fields;

namespace {
// Shared by two volleys in different roles: listed under `sounds` it belongs to the volley, given
// as `eachRelease` it goes with every projectile.
constexpr SwingSound spell3 = {0, SoundManagerBoss::PlaySound, "Spell3"};
}  // namespace

void EnemyLieutenant4::expose(Fields& f) {
    BossController::expose(f);
    f.required("l4F", l4F);
    f.required("l4F2", l4F2);
    f.required("l4F3", l4F3);
}
// Unlike facingHeld(), this also counts the three `stopChasing` flags, so the boss can stand still
// and go on turning toward the hero between attacks.
bool EnemyLieutenant4::chaseHeld() const {
    return l4F->aa || l4F2->aa || l4F3->aa || l4F->stopChasing || l4F2->stopChasing || l4F3->stopChasing || eh->dead;
}
bool EnemyLieutenant4::facingHeld() const { return l4F->aa || l4F2->aa || l4F3->aa || eh->dead; }

Lieutenant4FOV::Lieutenant4FOV()
    : VolleyScript({.cycle = {.trigger = "Attack",
                              .reload = "insertTimeBtwShots",
                              .boxWidth = "attackRangeX",
                              .boxHeight = "attackRangeY"},
                    .releases = {{"spikes", "spawnPoint", "spikesSpawnDelay"}}}) {}

void Lieutenant4FOV::expose(Fields& f) {
    VolleyScript::expose(f);
    f.required("l4F2", l4F2);
    f.required("l4F3", l4F3);
}
// Its own lock is left out here and in the other two volleys; with it, a volley would halt itself
// as soon as it began.
bool Lieutenant4FOV::halted() const { return l4F2->aa || l4F3->aa || eh->dead; }

Lieutenant4FOV2::Lieutenant4FOV2()
    : VolleyScript({.cycle = {.trigger = "Attack2", .reload = "insertTimeBtwShots"},
                    .sounds = {spell3},
                    .releases = {{"projectile1", "throwPoint", "projectile1SpawnDelay"}}}) {}

void Lieutenant4FOV2::expose(Fields& f) {
    VolleyScript::expose(f);
    f.required("l4F", l4F);
    f.required("l4F3", l4F3);
}
bool Lieutenant4FOV2::halted() const { return l4F->aa || l4F3->aa || eh->dead; }

// The four releases share one throw point but read four separate delay fields, so the rhythm is
// set by data. With delays of 0, 0.2, 0.4 and 0.6, the projectiles would leave 0.2 s apart.
Lieutenant4FOV3::Lieutenant4FOV3()
    : VolleyScript({.cycle = {.trigger = "Attack3", .reload = "insertTimeBtwShots"},
                    .releases = {{"projectile1", "throwPoint", "projectile1SpawnDelay"},
                                 {"projectile2", "throwPoint", "projectile2SpawnDelay"},
                                 {"projectile3", "throwPoint", "projectile3SpawnDelay"},
                                 {"projectile4", "throwPoint", "projectile4SpawnDelay"}},
                    .eachRelease = spell3}) {}

void Lieutenant4FOV3::expose(Fields& f) {
    VolleyScript::expose(f);
    f.required("l4F", l4F);
    f.required("l4F2", l4F2);
}
bool Lieutenant4FOV3::halted() const { return l4F->aa || l4F2->aa || eh->dead; }

void Lieu4FOVDisable::expose(Fields& f) {
    FightGate::expose(f);
    f.required("eL4", eL4);
    f.required("l4F3", l4F3);
}

// The spikes and the single shot stay enabled during the hold.
void Lieu4FOVDisable::hold() {
    eL4->chaseRangeX = held;
    l4F3->setEnabled(false);
}

void Lieu4FOVDisable::release() {
    eL4->chaseRangeX = 40;
    l4F3->setEnabled(true);
}

}  // namespace game
