#include "game/enemies/spawn/spawn_attacks.h"

namespace game {

namespace {
void exposeFlags(engine::Fields& f, bool& aa, bool& stopChasing) {
    f("aa", aa);
    f("stopChasing", stopChasing);
}
}  // namespace

void GhostFOV::expose(engine::Fields& f) { exposeFlags(f, aa, stopChasing); }
void OneEyedFOV::expose(engine::Fields& f) { exposeFlags(f, aa, stopChasing); }
void SkullFOV::expose(engine::Fields& f) { exposeFlags(f, aa, stopChasing); }
void SkeletonAxeFOVRanged::expose(engine::Fields& f) { exposeFlags(f, aa, stopChasing); }
void SkeletonAxeSpell::expose(engine::Fields& f) { exposeFlags(f, aa, stopChasing); }

}  // namespace game
