/*
 * Sets up the first lieutenant's movement, attacks and fight gate. The attack scripts keep out of
 * each other's way through their `aa` locks: the punch and both spells read the locks of the other
 * three scripts, while the blasts read none. The controller reads the same locks to decide whether
 * the lieutenant may walk or turn, and its dash overrides them in the physics step.
 */
#include "game/bosses/lieutenants/lieutenant1.h"

#include "engine/object.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/combat/guards.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

void EnemyLieutenant1::expose(Fields& f) {
    BossController::expose(f);
    f.required("l1F", l1F);
    f.required("l1F2", l1F2);
    f.required("l1F3", l1F3);
    f.required("l1F4", l1F4);
    f.required("ed", ed);
}

// Before anything else, and also once dead.
void EnemyLieutenant1::frame() {
    object().setTag(tags::Boss);
    BossController::frame();
}

bool EnemyLieutenant1::chaseHeld() const {
    // `stopChasing` halts the walk even when no attack holds its lock. The blasts have no such
    // flag, so only their lock counts.
    return l1F->aa || l1F2->aa || l1F3->aa || l1F4->aa || l1F->stopChasing || l1F2->stopChasing || l1F3->stopChasing ||
           eh->dead;
}
// Fewer things hold the facing than the walk: `stopChasing` and the blast lock are left out, so a
// lieutenant that has stopped walking may still turn.
bool EnemyLieutenant1::facingHeld() const { return l1F->aa || l1F2->aa || l1F3->aa || eh->dead; }

// A blast under way keeps the body its stage set.
void EnemyLieutenant1::physicsStep() {
    // The order of these tests sets the priority: death outranks a dash, and a dash by either side
    // outranks a blast. Turning stands before them because the returns below would skip it.
    if (ed->evade) turn();
    if (eh->dead) return kinematicWithoutCapsule();
    if (rc->evade || ed->evade) return passThrough(true);
    if (l1F4->aa) return;
    passThrough(false);
}

Lieutenant1FOV::Lieutenant1FOV()
    : DodgingMeleeScript({.sounds = {{0.45, SoundManager3::PlaySound, "Punch1"}}, .blows = {PopUp::always}}) {}

void Lieutenant1FOV::expose(Fields& f) {
    DodgingMeleeScript::expose(f);
    f.required("l1F2", l1F2);
    f.required("l1F3", l1F3);
    f.required("l1F4", l1F4);
}
// This calls off a punch already begun, whereas `gated()` looks at the other attacks' locks. The
// dash appears only here.
bool Lieutenant1FOV::cancelled() const { return eh->dead || ed->evade; }
bool Lieutenant1FOV::gated() const { return l1F2->aa || l1F3->aa || l1F4->aa || eh->dead; }

Lieutenant1FOV2::Lieutenant1FOV2()
    : VolleyScript(
          {.cycle = {.trigger = "Attack2", .reload = "insertTimeBtwShots"},
           .sounds = {{0.35, SoundManagerBoss::PlaySound, "Spell3"}, {0.85, SoundManagerBoss::PlaySound, "Spell3"}},
           .releases = {{"projectile1", "throwPoint", "projectile1SpawnDelay"},
                        {"projectile2", "throwPoint2", "projectile2SpawnDelay"}}}) {}

void Lieutenant1FOV2::expose(Fields& f) {
    VolleyScript::expose(f);
    f.required("l1F", l1F);
    f.required("l1F3", l1F3);
    f.required("l1F4", l1F4);
    f.required("ed", ed);
}

// While the lieutenant dashes its lock stays down and its next attack waits until 0.1 s after the dash.
void Lieutenant1FOV2::cancel() {
    if (!ed->evade) return;
    freeze = 0;
    timeBtwShots = 0.1f;
    aa = false;
}
bool Lieutenant1FOV2::halted() const { return l1F->aa || l1F3->aa || l1F4->aa || eh->dead; }

Lieutenant1FOV3::Lieutenant1FOV3()
    : DodgingMeleeScript({.trigger = "Attack3",
                          .sounds = {{0.4, SoundManagerBoss::PlaySound, "Spell6"}},
                          .blows = {PopUp::always},
                          .hitBox = true}) {}

void Lieutenant1FOV3::expose(Fields& f) {
    DodgingMeleeScript::expose(f);
    f.required("l1F", l1F);
    f.required("l1F2", l1F2);
    f.required("l1F4", l1F4);
}
bool Lieutenant1FOV3::gated() const { return l1F->aa || l1F2->aa || l1F4->aa || eh->dead; }

// Bands count from 0, so `popUpStage` 1 means `between(30, 50)`, the band whose sound comes after
// 0.9 s instead of 1. `PopUp::always` also makes `damagePOPUP` a required field.
Lieutenant1FOV4::Lieutenant1FOV4()
    : BlastStage({.trigger = "Attack4",
                  .bands = bands,
                  .soundDelays = {1, 0.9, 1, 1},
                  .popUpStage = 1,
                  .popUp = PopUp::always}) {}

void Lieu1FOVDisable::expose(Fields& f) {
    FightGate::expose(f);
    f.required("eL1", eL1);
}
void Lieu1FOVDisable::hold() { eL1->chaseRangeX = held; }
// Writes a fixed 40 and does not restore what `hold()` replaced, so a different range given to the
// lieutenant is lost at the first release.
void Lieu1FOVDisable::release() { eL1->chaseRangeX = 40; }

}  // namespace game
