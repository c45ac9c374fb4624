#include "game/bosses/registration.h"

#include "engine/registry.h"
#include "game/bosses/boss_arenas.h"
#include "game/bosses/knight_skills.h"

namespace game {
void registerBosses(engine::Registry& registry) {
    registry.add<BossHPUI>("BossHPUI");
    registry.add<BossHPUI3>("BossHPUI3");
    registry.add<Knight1Skill>("Knight1Skill");
    registry.add<Knight2Heal>("Knight2Heal");
}
}  // namespace game
