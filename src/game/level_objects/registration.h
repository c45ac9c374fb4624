#pragma once

namespace engine {
class Registry;
}

namespace game {
/// Doors, push blocks, levers and traps.
void registerLevelObjects(engine::Registry& registry);
}  // namespace game
