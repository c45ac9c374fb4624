#include "game/enemies/ranged/ranged_attacks.h"

namespace game {

namespace {
void exposeFlags(engine::Fields& f, bool& aa, bool& stopChasing) {
    f("aa", aa);
    f("stopChasing", stopChasing);
}
}  // namespace

void EnemyArcherFOV::expose(engine::Fields& f) { exposeFlags(f, aa, stopChasing); }
void CyclopsFOVRanged::expose(engine::Fields& f) { exposeFlags(f, aa, stopChasing); }
void GoblinMageFOVRanged::expose(engine::Fields& f) { exposeFlags(f, aa, stopChasing); }
void ImpFOV::expose(engine::Fields& f) { exposeFlags(f, aa, stopChasing); }

}  // namespace game
