/*
 * Answers, for each enemy kind, whether its walk and its turn are held at this moment, by
 * combining flags that its attack scripts, guard or dash and its health keep up to date. The
 * controllers hold no state of their own for this: they poll through references registered in
 * `expose`, and nothing here writes the flags. `chaseHeld` is the longer list and `facingHeld` the
 * shorter, so an enemy can stand still and yet turn. Where `physicsStep` is overridden, it picks
 * how the body behaves, often from the hero's or the enemy's own dash.
 */
#include "game/enemies/controllers/enemy_controllers.h"

#include "game/core/combat/enemy_health.h"
#include "game/core/combat/guards.h"
#include "game/core/player/morvel_controller.h"
#include "game/enemies/melee/melee_scripts.h"
#include "game/enemies/melee/paired_melee_scripts.h"
#include "game/enemies/ranged/ranged_attacks.h"
#include "game/enemies/spawn/spawn_attacks.h"

namespace game {

using engine::Fields;

void EnemyMelee::expose(Fields& f) {
    // The base call registers the shared references such as `eh` and `rc`; an override that
    // dropped it would leave them unregistered. `pD` is required because both hold tests
    // dereference it without a null check.
    EnemyController::expose(f);
    f.required("pD", pD);
}
// Reach and knockback hold the walk but are absent from `facingHeld`. With `stopChasing` true and
// `aa` false, the enemy stands in place and may still turn to the hero; once `aa` rises, both are
// held.
bool EnemyMelee::chaseHeld() const { return pD->aa || pD->stopChasing || eh->dead || eh->knockBack; }
bool EnemyMelee::facingHeld() const { return pD->aa || eh->dead; }

void EnemyRanged::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("ea", ea);
}
// There is no `facingHeld` beside this one: the frame turn is emptied in the class, so the attack
// lock stops the walk and leaves the aim free.
bool EnemyRanged::chaseHeld() const { return ea->aa || ea->stopChasing || eh->dead || eh->knockBack; }
void EnemyRanged::physicsStep() { bodyAlwaysTurning(); }

void EnemySkeleton2::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("s2M", s2M);
    f.required("s2M2", s2M2);
}
// The second script spells its flags `aa2` and `stopChasing2`. The test does not ask which phase
// is running: either script's flag is enough, so `aa` false with `aa2` true still holds the walk.
bool EnemySkeleton2::chaseHeld() const {
    return s2M->aa || s2M2->aa2 || s2M->stopChasing || s2M2->stopChasing2 || eh->dead || eh->knockBack;
}
bool EnemySkeleton2::facingHeld() const { return s2M->aa || s2M2->aa2 || eh->dead; }

void EnemySkeleton3::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("s3M", s3M);
    f.required("s3M2", s3M2);
    f.required("eb", eb);
}
// The guard's `block` holds the walk here but is left out of `facingHeld`, which is what lets a
// blocking enemy stand its ground and still follow the hero round.
bool EnemySkeleton3::chaseHeld() const {
    return s3M->aa || s3M2->aa2 || s3M->stopChasing || s3M2->stopChasing2 || eb->block || eh->dead || eh->knockBack;
}
bool EnemySkeleton3::facingHeld() const { return s3M->aa || s3M2->aa2 || eh->dead; }
void EnemySkeleton3::physicsStep() { bodyTurningWhileBlocking(eb->block); }

void EnemySkeleton4::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("s4M", s4M);
    f.required("s4M2", s4M2);
}
bool EnemySkeleton4::chaseHeld() const {
    return s4M->aa || s4M2->aa2 || s4M->stopChasing || s4M2->stopChasing2 || eh->dead || eh->knockBack;
}
bool EnemySkeleton4::facingHeld() const { return s4M->aa || s4M2->aa2 || eh->dead; }

void EnemySkeletonAxe::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("sam", sam);
    f.required("sar", sar);
    f.required("sas", sas);
}
// Three independent attacks share the flag names `aa` and `stopChasing`, one pair per script. A
// further attack needs both flags in this list and its `aa` in the facing list, or the enemy would
// walk or turn during it.
bool EnemySkeletonAxe::chaseHeld() const {
    return sam->aa || sam->stopChasing || sar->aa || sar->stopChasing || sas->aa || sas->stopChasing || eh->dead;
}
bool EnemySkeletonAxe::facingHeld() const { return sam->aa || sar->aa || sas->aa || eh->dead; }
void EnemySkeletonAxe::physicsStep() { bodyKeepingTrigger(); }

void EnemySkeletonIce::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("sI", sI);
    f.required("eb", eb);
}
bool EnemySkeletonIce::chaseHeld() const { return sI->aa || eh->dead || eb->block || sI->stopChasing || eh->knockBack; }
bool EnemySkeletonIce::facingHeld() const { return sI->aa || eh->dead; }
void EnemySkeletonIce::physicsStep() { bodyTurningWhileBlocking(eb->block); }

void EnemySkeletonSword::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("ss", ss);
    f.required("eb", eb);
}
bool EnemySkeletonSword::chaseHeld() const {
    return ss->aa || eh->dead || eb->block || ss->stopChasing || eh->knockBack;
}
bool EnemySkeletonSword::facingHeld() const { return ss->aa || eh->dead; }
void EnemySkeletonSword::physicsStep() { bodyTurningWhileBlocking(eb->block); }

void EnemeyZombieBig::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("zBM", zBM);
}
bool EnemeyZombieBig::chaseHeld() const { return zBM->aa || zBM->stopChasing || eh->dead || eh->knockBack; }
bool EnemeyZombieBig::facingHeld() const { return zBM->aa || eh->dead; }

void EnemyZombieBig2::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("zB2M", zB2M);
}
bool EnemyZombieBig2::chaseHeld() const { return zB2M->aa || zB2M->stopChasing || eh->dead || eh->knockBack; }
bool EnemyZombieBig2::facingHeld() const { return zB2M->aa || eh->dead; }

void EnemyZombiePoison::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("zP", zP);
}
bool EnemyZombiePoison::chaseHeld() const { return zP->aa || zP->stopChasing || eh->dead || eh->knockBack; }
bool EnemyZombiePoison::facingHeld() const { return zP->aa || eh->dead; }
void EnemyZombiePoison::physicsStep() { bodyKeepingTrigger(); }

void EnemyMinotaur::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("mM", mM);
    f.required("mM2", mM2);
}
bool EnemyMinotaur::chaseHeld() const {
    return mM->aa || mM2->aa2 || mM->stopChasing || mM2->stopChasing2 || eh->dead || eh->knockBack;
}
bool EnemyMinotaur::facingHeld() const { return mM->aa || mM2->aa2 || eh->dead; }

void EnemyGhost::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("ghost", ghost);
}
bool EnemyGhost::chaseHeld() const { return ghost->aa || ghost->stopChasing || eh->dead || eh->knockBack; }
// Death is tested first, so a dead ghost neither turns nor reacts to the hero's dash. For a living
// one the dash flag is passed on in each step, true or false, so the end of a dash is reported as
// well as its start.
void EnemyGhost::physicsStep() {
    if (eh->dead) return withoutCapsule();
    capsuleThrough(rc->evade);
    if (!ghost->aa) turn();
}

void EnemySkull::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("skull", skull);
}
bool EnemySkull::chaseHeld() const { return skull->aa || skull->stopChasing || eh->dead || eh->knockBack; }
// Same order as the ghost's step; the difference is what death leaves behind, a trigger capsule in
// place of none.
void EnemySkull::physicsStep() {
    if (eh->dead) return triggerCapsule();
    capsuleThrough(rc->evade);
    if (!skull->aa) turn();
}

void EnemyImp::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("imp", imp);
}
bool EnemyImp::chaseHeld() const { return imp->aa || imp->stopChasing || eh->dead || eh->knockBack; }
// This list governs the frame turn only; the physics step turns the imp even while `aa` is up.
bool EnemyImp::facingHeld() const { return imp->aa || eh->dead; }
void EnemyImp::physicsStep() { bodyAlwaysTurning(); }

void EnemyOneEyed::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("oy", oy);
}
bool EnemyOneEyed::chaseHeld() const { return oy->aa || oy->stopChasing || eh->dead || eh->knockBack; }
// The turn comes after the death test, so a dead one keeps its last facing, but it does not look
// at `aa`, so an attack does not fix the aim.
void EnemyOneEyed::physicsStep() {
    if (eh->dead) return kinematicWithoutCapsule();
    turn();
    capsuleThrough(rc->evade);
}

void EnemyCyclops::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("cr", cr);
    f.required("cc", cc);
}
bool EnemyCyclops::chaseHeld() const {
    return cr->aa || cr->stopChasing || cc->aa || cc->stopChasing || eh->dead || eh->knockBack;
}
bool EnemyCyclops::facingHeld() const { return cr->aa || cc->aa || eh->dead; }

void EnemyDarkness::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("dM", dM);
    f.required("dM2", dM2);
}
bool EnemyDarkness::chaseHeld() const {
    return dM->aa || dM2->aa2 || dM->stopChasing || dM2->stopChasing2 || eh->dead || eh->knockBack;
}
bool EnemyDarkness::facingHeld() const { return dM->aa || dM2->aa2 || eh->dead; }

void EnemyBerserker::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("bM", bM);
}
bool EnemyBerserker::chaseHeld() const { return bM->aa || bM->stopChasing || eh->dead || eh->knockBack; }
bool EnemyBerserker::facingHeld() const { return bM->aa || eh->dead; }

void EnemyAssassin::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("aM", aM);
    f.required("aM2", aM2);
    f.required("ed", ed);
}
// Its own dash holds the walk, so that chasing does not compete with the dash movement.
bool EnemyAssassin::chaseHeld() const {
    return aM->aa || aM2->aa2 || aM->stopChasing || aM2->stopChasing2 || eh->dead || eh->knockBack || ed->evade;
}
bool EnemyAssassin::facingHeld() const { return aM->aa || aM2->aa2 || eh->dead; }
// The dash turn stands before the death test and ignores `aa`, unlike the turn that `facingHeld`
// governs. One dash is enough to let the two pass: hero false and own true gives true, and false
// is passed once both have ended.
void EnemyAssassin::physicsStep() {
    if (ed->evade) turn();
    if (eh->dead) return kinematicWithoutCapsule();
    passThrough(rc->evade || ed->evade);
}

void EnemyAssassin2::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("a2M", a2M);
    f.required("a2M2", a2M2);
    f.required("eb", eb);
}
// Here `a2M` is the second phase and `a2M2` the first. The order has no effect on the result, but
// the suffixed flags belong to `a2M2`, not to the later phase.
bool EnemyAssassin2::chaseHeld() const {
    return a2M->aa || a2M2->aa2 || a2M->stopChasing || a2M2->stopChasing2 || eb->block || eh->dead || eh->knockBack;
}
bool EnemyAssassin2::facingHeld() const { return a2M->aa || a2M2->aa2 || eh->dead; }
void EnemyAssassin2::physicsStep() { bodyTurningWhileBlocking(eb->block); }

void EnemeyGoblinMage::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("gMR", gMR);
    f.required("gMM", gMM);
}
bool EnemeyGoblinMage::chaseHeld() const {
    return gMR->aa || gMR->stopChasing || gMM->aa || gMM->stopChasing || eh->dead;
}
bool EnemeyGoblinMage::facingHeld() const { return gMR->aa || gMM->aa || eh->dead; }

void EnemyShadowDemon::expose(Fields& f) {
    EnemyController::expose(f);
    f.required("sDM", sDM);
    f.required("sDM2", sDM2);
    f.required("ed", ed);
}
bool EnemyShadowDemon::chaseHeld() const {
    return sDM->aa || sDM2->aa2 || sDM->stopChasing || sDM2->stopChasing2 || eh->dead || eh->knockBack || ed->evade;
}
bool EnemyShadowDemon::facingHeld() const { return sDM->aa || sDM2->aa2 || eh->dead; }
// Follows the assassin's order, with the capsule alone handled for death and for passing through.
void EnemyShadowDemon::physicsStep() {
    if (ed->evade) turn();
    if (eh->dead) return withoutCapsule();
    capsuleThrough(rc->evade || ed->evade);
}

}  // namespace game
