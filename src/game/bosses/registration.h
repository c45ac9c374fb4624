#pragma once

namespace engine {
class Registry;
}

namespace game {
/// The bosses, their arenas and health bars.
void registerBosses(engine::Registry& registry);
}  // namespace game
