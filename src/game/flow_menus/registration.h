#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Level flow, menus and progression.
void registerFlowMenus(engine::Registry& registry);

}  // namespace game
