/*
 * Decides whether the two knights may walk, turn, be passed through or fight at all. The
 * controllers keep no flags of their own for this and read those of the sibling swing, teleport,
 * dash and spell scripts. The gate steers them from outside, through the chase widths, the ice
 * cast's width and the teleports' enabled switch, following a dialogue state that it both reads
 * from and writes to the preferences.
 */
#include "game/bosses/knights/knight_controllers.h"

#include "engine/bodies.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/bosses/knights/knight_attacks.h"
#include "game/bosses/knights/knight_skills.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/combat/guards.h"
#include "game/core/player/checkpoints.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"
#include "game/story/boss_dialogues.h"
#include "game/story/once_only.h"

namespace game {

using engine::Fields;

namespace {
// Below this health the second knight mends, by `mendRate` a second.
constexpr float mendBelow = 10;
constexpr float mendRate = 0.05f;
// The knights' chase width, and the ice cast's, once the fight starts.
constexpr float released = 50;
constexpr float held = 0;
}  // namespace

void KnightController::physicsStep() {
    if (guardDashing() || teleporting()) turn();
    // Death returns first; otherwise a dead knight with nobody dashing would reach
    // `passThrough(false)` and get a living knight's body.
    if (eh->dead) return kinematicTrigger();
    passThrough(rc->evade || guardDashing());
}

void EnemyKnight1::expose(Fields& f) {
    BossController::expose(f);
    f.required("k1m", k1m);
    f.required("k1s", k1s);
    f.required("k1d", k1d);
    f.required("k1c", k1c);
}

bool EnemyKnight1::chaseHeld() const { return k1m->aa || eh->dead || k1m->stopChasing || k1c->Casting; }
bool EnemyKnight1::facingHeld() const { return k1m->aa || eh->dead; }
bool EnemyKnight1::guardDashing() const { return k1d->evade; }
bool EnemyKnight1::teleporting() const { return k1s->Teleport; }

void EnemyKnight2::expose(Fields& f) {
    BossController::expose(f);
    f.required("k2m", k2m);
    f.required("k2s", k2s);
    f.required("k2d", k2d);
    f.required("k2h", k2h);
}

bool EnemyKnight2::chaseHeld() const { return k2m->aa || eh->dead || k2m->stopChasing || k2h->healing; }
bool EnemyKnight2::facingHeld() const { return k2m->aa || eh->dead; }
bool EnemyKnight2::guardDashing() const { return k2d->evade; }
bool EnemyKnight2::teleporting() const { return k2s->Teleport; }

void EnemyKnight2::physicsStep() {
    // Health of exactly 0 is left out, so a fallen knight does not mend back up. At 0.05 a second,
    // going from 4 to 10 takes 120 s.
    if (eh->currentHealth > 0 && eh->currentHealth < mendBelow) eh->currentHealth += mendRate * frameTime();
    KnightController::physicsStep();
}

void Knight1And2Dialogue::expose(Fields& f) {
    f.required("fov", fov);
    f.required("fov2", fov2);
    f.required("k1sp", k1sp);
    f.required("k2sp", k2sp);
    f.required("k1s", k1s);
    f.required("vD11", vD11);
    f.required("vD21", vD21);
    f.required("vD12", vD12);
    f.required("vD22", vD22);
    f.required("sR", sR);
    f.required("dD", dD);
    f("dialogueState", dialogueState);
    f("dialogueTrigger1", dialogueTrigger1);
    f("dialogueTrigger2", dialogueTrigger2);
}

void Knight1And2Dialogue::started() {
    dialogueState = prefs().getInt(prefs::dialogueState, 0);
    ownBox(false);
    // Held at any state until the first frame decides; at state 0, where neither branch there
    // runs, this hold simply stays.
    hold();
}

// The state read first decides the whole frame, also after this frame's own writes.
void Knight1And2Dialogue::frame() {
    dialogueState = prefs().getInt(prefs::dialogueState, 0);
    // This comes before the state branches, so a release below undoes the hold in the same frame,
    // and at state 1 a dialogue switched off here is switched on again if the one before it has
    // closed.
    if (sR->firstCheck) {
        prefs().setInt(prefs::dialogueState, 1);
        hold();
        vD12->setEnabled(false);
        vD21->setEnabled(false);
        vD22->setEnabled(false);
    }
    // With both checks up in one frame this later write wins, and 2 is stored.
    if (dD->secondCheck) prefs().setInt(prefs::dialogueState, 2);
    if (dialogueState == 1) {
        vD11->setEnabled(true);
        if (vD11->firstDialogueEnded) vD21->setEnabled(true);
        if (vD21->firstDialogueEnded) vD12->setEnabled(true);
        if (vD12->firstDialogueEnded) vD22->setEnabled(true);
        if (vD22->firstDialogueEnded) {
            ownBox(true);
            release();
        }
    }
    // The box is not touched here, so when the scene starts at state 2 it stays off as `started`
    // left it.
    if (dialogueState == 2) {
        vD11->setEnabled(false);
        vD21->setEnabled(false);
        vD12->setEnabled(false);
        vD22->setEnabled(false);
        release();
    }
}

// The controllers stay enabled and are held by a zero width, as is the ice cast; the teleports are
// switched off as components.
void Knight1And2Dialogue::hold() {
    fov->chaseRangeX = held;
    fov2->chaseRangeX = held;
    k1sp->setEnabled(false);
    k2sp->setEnabled(false);
    k1s->skillRangeX = held;
}

// Writes 50 to all three widths, whatever the scene had set. It is repeated each frame while its
// condition holds, so a width changed elsewhere is overwritten.
void Knight1And2Dialogue::release() {
    fov->chaseRangeX = released;
    fov2->chaseRangeX = released;
    k1sp->setEnabled(true);
    k2sp->setEnabled(true);
    k1s->skillRangeX = released;
}

void Knight1And2Dialogue::ownBox(bool on) {
    // An object without a box collider is left as it is.
    if (auto* box = object().get<engine::BoxCollider>()) box->setEnabled(on);
}

}  // namespace game
