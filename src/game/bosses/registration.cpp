#include "game/bosses/registration.h"

#include "engine/registry.h"
#include "game/bosses/boss_arenas.h"
#include "game/bosses/knight_skills.h"
#include "game/bosses/lieutenants/lieutenant4.h"

namespace game {
void registerBosses(engine::Registry& registry) {
    registry.add<BossHPUI>("BossHPUI");
    registry.add<BossHPUI2>("BossHPUI2");
    registry.add<BossHPUI3>("BossHPUI3");
    registry.add<Boss6Spawner>("Boss6Spawner");
    registry.add<Knight1And2HPUI>("Knight1And2HPUI");
    registry.add<BossColl>("BossColl");
    registry.add<BossWall>("BossWall");
    registry.add<BossNoRespawn>("BossNoRespawn");
    registry.add<Knight1Skill>("Knight1Skill");
    registry.add<Knight2Heal>("Knight2Heal");

    registry.add<EnemyLieutenant4>("EnemyLieutenant4");
    registry.add<Lieutenant4FOV>("Lieutenant4FOV");
    registry.add<Lieutenant4FOV2>("Lieutenant4FOV2");
    registry.add<Lieutenant4FOV3>("Lieutenant4FOV3");
    registry.add<Lieu4FOVDisable>("Lieu4FOVDisable");
}
}  // namespace game
