/*
 * Sets up a boss whose shot, box spell and blasts keep out of each other's way through the lock
 * `aa`. The shot and the box spell each read the other's lock and that of the blasts, while the
 * blasts switch the box spell off outright. The controller reads all three locks each time it is
 * asked whether to walk or turn. The fight gate works from outside, through the chase width and
 * the shot's enabled state.
 */
#include "game/bosses/lieutenants/lieutenant3.h"

#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"

namespace game {

using engine::Fields;

void EnemyLieutenant3::expose(Fields& f) {
    BossController::expose(f);
    f.required("l3F", l3F);
    f.required("l3F2", l3F2);
    f.required("l3F3", l3F3);
}
// Walking stops for more reasons than turning does: with only `stopChasing` up on the shot or the
// box spell, the boss stands still but may still turn.
bool EnemyLieutenant3::chaseHeld() const {
    return l3F->aa || l3F2->aa || l3F3->aa || l3F->stopChasing || l3F2->stopChasing || eh->dead;
}
bool EnemyLieutenant3::facingHeld() const { return l3F->aa || l3F2->aa || l3F3->aa || eh->dead; }

// A blast under way keeps the body its stage set.
void EnemyLieutenant3::physicsStep() {
    // Death is tested before the blast lock, so a boss that dies in mid-blast still becomes a
    // kinematic trigger.
    if (eh->dead) return kinematicTrigger();
    if (l3F3->aa) return;
    passThrough(rc->evade);
}

Lieutenant3FOV::Lieutenant3FOV()
    : VolleyScript({.cycle = {.trigger = "Attack1", .reload = "insertTimeBtwShots"},
                    .sounds = {{0.2, SoundManagerBoss::PlaySound, "Spell3"}},
                    .releases = {{"projectile1", "throwPoint", "projectile1SpawnDelay"}}}) {}

void Lieutenant3FOV::expose(Fields& f) {
    VolleyScript::expose(f);
    f.required("l3F2", l3F2);
    f.required("l3F3", l3F3);
}
bool Lieutenant3FOV::halted() const { return l3F2->aa || l3F3->aa || eh->dead; }

Lieutenant3FOV2::Lieutenant3FOV2()
    : MeleeScript({.trigger = "Attack2", .sounds = {{0.9, SoundManagerBoss::PlaySound, "Spell6"}}, .hitBox = true}) {}

void Lieutenant3FOV2::expose(Fields& f) {
    MeleeScript::expose(f);
    f.required("l3F", l3F);
    f.required("l3F3", l3F3);
}
bool Lieutenant3FOV2::gated() const { return l3F->aa || l3F3->aa || eh->dead; }

// `popUpStage` counts from 0 like `bands`, so 0 means the band from 50 to 65.
Lieutenant3FOV3::Lieutenant3FOV3()
    : BlastStage(
          {.trigger = "Attack3", .bands = bands, .soundDelays = {1, 1, 1, 1}, .popUpStage = 0, .popUp = PopUp::ifSet}) {
}

void Lieutenant3FOV3::expose(Fields& f) {
    BlastStage::expose(f);
    f.required("l3F2", l3F2);
}

// Switched off, the box spell sees nobody; its blow and sound under way still come.
void Lieutenant3FOV3::blasting(bool on) { l3F2->setEnabled(!on); }

void Lieu3FOVDisable::expose(Fields& f) {
    FightGate::expose(f);
    f.required("eL3", eL3);
    f.required("l3F", l3F);
}

void Lieu3FOVDisable::hold() {
    eL3->chaseRangeX = held;
    l3F->setEnabled(false);
}

// Writes 40 whatever the width was before the hold, so another width set in the scene does not
// come back.
void Lieu3FOVDisable::release() {
    eL3->chaseRangeX = 40;
    l3F->setEnabled(true);
}

}  // namespace game
