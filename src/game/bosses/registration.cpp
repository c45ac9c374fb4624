#include "game/bosses/registration.h"

#include "engine/registry.h"
#include "game/bosses/boss_arenas.h"
#include "game/bosses/knight_skills.h"
#include "game/bosses/lieutenants/lieutenant1.h"
#include "game/bosses/lieutenants/lieutenant2.h"
#include "game/bosses/lieutenants/lieutenant3.h"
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

    registry.add<EnemyLieutenant1>("EnemyLieutenant1");
    registry.add<Lieutenant1FOV>("Lieutenant1FOV");
    registry.add<Lieutenant1FOV2>("Lieutenant1FOV2");
    registry.add<Lieutenant1FOV3>("Lieutenant1FOV3");
    registry.add<Lieutenant1FOV4>("Lieutenant1FOV4");
    registry.add<Lieu1FOVDisable>("Lieu1FOVDisable");

    registry.add<EnemyLieutenant2>("EnemyLieutenant2");
    registry.add<Lieutenant2FOV>("Lieutenant2FOV");
    registry.add<Lieutenant2FOV2>("Lieutenant2FOV2");
    registry.add<Lieutenant2FOV3>("Lieutenant2FOV3");
    registry.add<Lieutenant2FOV4>("Lieutenant2FOV4");
    registry.add<Lieutenant2Followers>("Lieutenant2Followers");
    registry.add<Lieu2FOVDisable>("Lieu2FOVDisable");

    registry.add<EnemyLieutenant3>("EnemyLieutenant3");
    registry.add<Lieutenant3FOV>("Lieutenant3FOV");
    registry.add<Lieutenant3FOV2>("Lieutenant3FOV2");
    registry.add<Lieutenant3FOV3>("Lieutenant3FOV3");
    registry.add<Lieu3FOVDisable>("Lieu3FOVDisable");

    registry.add<EnemyLieutenant4>("EnemyLieutenant4");
    registry.add<Lieutenant4FOV>("Lieutenant4FOV");
    registry.add<Lieutenant4FOV2>("Lieutenant4FOV2");
    registry.add<Lieutenant4FOV3>("Lieutenant4FOV3");
    registry.add<Lieu4FOVDisable>("Lieu4FOVDisable");
}
}  // namespace game
