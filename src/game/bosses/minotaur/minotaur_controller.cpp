/*
 * Decides when the big minotaur may walk or turn by reading the flags its three attacks raise, and
 * lets the fight gate hold it through the chase width alone. The gate leaves the attacks
 * themselves enabled.
 */
#include "game/bosses/minotaur/minotaur_controller.h"

#include "game/bosses/minotaur/minotaur_attacks.h"
#include "game/core/combat/enemy_health.h"

namespace game {

using engine::Fields;

namespace {
constexpr float released = 40;  // the chase width once the fight starts
}  // namespace

void EnemyMinotaurBig::expose(Fields& f) {
    BossController::expose(f);
    f.required("mbm", mbm);
    f.required("mbm2", mbm2);
    f.required("mbs", mbs);
}

bool EnemyMinotaurBig::chaseHeld() const {
    return mbm->aa || mbm2->aa2 || mbs->aa3 || mbm->stopChasing || mbm2->stopChasing2 || mbs->stopChasing3 || eh->dead;
}

// Leaves out the `stopChasing` flags, so it can turn while it stands.
bool EnemyMinotaurBig::facingHeld() const { return mbm->aa || mbm2->aa2 || mbs->aa3 || eh->dead; }

void MinoBIGFOVDisable::expose(Fields& f) {
    FightGate::expose(f);
    f.required("eMB", eMB);
}

void MinoBIGFOVDisable::hold() { eMB->chaseRangeX = held; }
void MinoBIGFOVDisable::release() { eMB->chaseRangeX = released; }

}  // namespace game
