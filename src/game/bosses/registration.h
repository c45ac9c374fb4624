#pragma once

namespace engine {
class Registry;
}

namespace game {
/// The bosses, their scripts, arenas, health bars and hazards.
void registerBosses(engine::Registry& registry);
}  // namespace game
