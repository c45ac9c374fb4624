#include "game/enemies/registration.h"

#include "engine/registry.h"
#include "game/enemies/wave_spawners.h"

namespace game {
void registerEnemies(engine::Registry& registry) { registry.add<EnemySpawner2>("EnemySpawner2"); }
}  // namespace game
