#include "game/registration.h"

#include "engine/registry.h"

namespace game {
void registerAll(engine::Registry& registry) { engine::registerEngineComponents(registry); }
}  // namespace game
