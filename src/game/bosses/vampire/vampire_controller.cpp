/*
 * Combines the locks and flags of the five attack scripts with the dash guard to decide whether
 * the vampire may walk, turn or be passed through. The fight gate works on the same controller,
 * but only by writing its chase width.
 */
#include "game/bosses/vampire/vampire_controller.h"

#include "engine/object.h"
#include "game/bosses/vampire/vampire_attacks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/combat/guards.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

namespace {
constexpr float released = 40;  // the chase width once the fight starts
}  // namespace

void EnemyVampire::expose(Fields& f) {
    BossController::expose(f);
    f.required("vM", vM);
    f.required("vM2", vM2);
    f.required("vM3", vM3);
    f.required("vR", vR);
    f.required("vS", vS);
    f.required("ed", ed);
}

void EnemyVampire::frame() {
    object().setTag(tags::Vampire);
    BossController::frame();
}

bool EnemyVampire::chaseHeld() const {
    return vM->aa || vM2->aa2 || vM3->aa3 || vR->aa || vS->aa || vM->stopChasing || vM2->stopChasing2 ||
           vM3->stopChasing3 || vR->stopChasing || vS->stopChasing || eh->dead || ed->evade;
}

// The lunge and the volley are left out: they hold the walk through `chaseHeld` but not the
// facing.
bool EnemyVampire::facingHeld() const { return vM->aa || vM2->aa2 || vS->aa || eh->dead; }

void EnemyVampire::physicsStep() {
    if (ed->evade) turn();
    // Death returns here, so `passThrough` no longer runs for a dead vampire, whoever is dashing.
    if (eh->dead) return kinematicTrigger();
    passThrough(rc->evade || ed->evade || vM3->evadeAttack);
}

void VampireFOVDisable::expose(Fields& f) {
    FightGate::expose(f);
    f.required("eV", eV);
}

void VampireFOVDisable::hold() { eV->chaseRangeX = held; }
void VampireFOVDisable::release() { eV->chaseRangeX = released; }

}  // namespace game
