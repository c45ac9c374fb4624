#include "game/registration.h"

#include "engine/registry.h"
#include "game/core/registration.h"

namespace game {
void registerAll(engine::Registry& registry) {
    engine::registerEngineComponents(registry);
    registerCore(registry);
}
}  // namespace game
