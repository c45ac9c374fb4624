#pragma once

namespace engine {
class Registry;
}

namespace game {
/// Level exits, pause and quit, scores, menus, settings, adverts and analytics.
void registerFlowMenus(engine::Registry& registry);
}  // namespace game
