#include "game/bosses/registration.h"

#include "engine/registry.h"
#include "game/bosses/boss_arenas.h"

namespace game {
void registerBosses(engine::Registry& registry) {
    registry.add<BossHPUI>("BossHPUI");
    registry.add<BossHPUI3>("BossHPUI3");
}
}  // namespace game
