#include "game/bosses/registration.h"

#include "engine/registry.h"
#include "game/bosses/abaddon/abaddon_scripts.h"
#include "game/bosses/abaddon/black_shields.h"
#include "game/bosses/boss_arenas.h"
#include "game/bosses/knight_skills.h"
#include "game/bosses/zazezader/electro_shields.h"
#include "game/bosses/zazezader/zazezader_scripts.h"

namespace game {
void registerBosses(engine::Registry& registry) {
    registry.add<BossHPUI>("BossHPUI");
    registry.add<BossHPUI3>("BossHPUI3");
    registry.add<Knight1Skill>("Knight1Skill");
    registry.add<Knight2Heal>("Knight2Heal");
    // Abaddon.
    registry.add<AbaddonFOV>("AbaddonFOV");
    registry.add<AbaddonFOV2>("AbaddonFOV2");
    registry.add<AbaddonFOV3>("AbaddonFOV3");
    registry.add<AbaddonFOV4>("AbaddonFOV4");
    registry.add<AbaddonFOV5>("AbaddonFOV5");
    registry.add<Skill01>("Skill01");
    registry.add<Skill02>("Skill02");
    registry.add<Skill02plus>("Skill02plus");
    registry.add<AbaddonFollowers>("AbaddonFollowers");
    // Zazezader.
    registry.add<ZazezaderFOV>("ZazezaderFOV");
    registry.add<ZazezaderFOV2>("ZazezaderFOV2");
    registry.add<ZazezaderFOV3>("ZazezaderFOV3");
    registry.add<ZazezaderFOV4>("ZazezaderFOV4");
    registry.add<Skill03>("Skill03");
    registry.add<Skill03Bonus>("Skill03Bonus");
    registry.add<ZazezaderFollowers>("ZazezaderFollowers");
    registry.add<TornadoSpin>("TornadoSpin");
}
}  // namespace game
