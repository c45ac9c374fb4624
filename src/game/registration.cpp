/*
 * Fills one registry with the engine's components first and then those of the game's six groups.
 */
#include "game/registration.h"

#include "engine/registry.h"
#include "game/bosses/registration.h"
#include "game/core/registration.h"
#include "game/enemies/registration.h"
#include "game/flow_menus/registration.h"
#include "game/level_objects/registration.h"
#include "game/story/registration.h"

namespace game {
// A new group needs its own call here, as nothing in this function finds components by itself.
void registerAll(engine::Registry& registry) {
    engine::registerEngineComponents(registry);
    registerCore(registry);
    registerEnemies(registry);
    registerLevelObjects(registry);
    registerStory(registry);
    registerBosses(registry);
    registerFlowMenus(registry);
}
}  // namespace game
