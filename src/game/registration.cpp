#include "game/registration.h"

#include "engine/registry.h"
#include "game/core/registration.h"
#include "game/flow_menus/registration.h"

namespace game {
void registerAll(engine::Registry& registry) {
    engine::registerEngineComponents(registry);
    registerCore(registry);
    registerFlowMenus(registry);
}
}  // namespace game
