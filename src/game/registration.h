#pragma once

namespace engine {
class Registry;
}

namespace game {
/// Every class that scenes may name: the engine's own and the game's.
void registerAll(engine::Registry& registry);
}  // namespace game
