// Families whose classes are still to come register nothing yet.
#include "game/core/registration.h"

namespace game {
void registerPlayer(engine::Registry&) {}
void registerCombat(engine::Registry&) {}
}  // namespace game
