#pragma once

namespace engine {
class Registry;
}

namespace game {
/// The regular enemies, their attacks, projectiles and spawners.
void registerEnemies(engine::Registry& registry);
}  // namespace game
