#include "game/bosses/registration.h"

#include "engine/registry.h"
#include "game/bosses/boss_arenas.h"
#include "game/bosses/knights/knight_attacks.h"
#include "game/bosses/knights/knight_skills.h"
#include "game/bosses/minotaur/minotaur_attacks.h"
#include "game/bosses/vampire/bats.h"
#include "game/bosses/vampire/vampire_attacks.h"

namespace game {
void registerBosses(engine::Registry& registry) {
    registry.add<BossHPUI>("BossHPUI");
    registry.add<BossHPUI3>("BossHPUI3");

    // The two knights.
    registry.add<Knight1FOVMelee>("Knight1FOVMelee");
    registry.add<Knight2FOVMelee>("Knight2FOVMelee");
    registry.add<Knight1FOVSpecial>("Knight1FOVSpecial");
    registry.add<Knight2FOVSpecial>("Knight2FOVSpecial");
    registry.add<Knight1Skill>("Knight1Skill");
    registry.add<CrystalIceDamage>("CrystalIceDamage");
    registry.add<Knight2Heal>("Knight2Heal");

    // The vampire.
    registry.add<VampireFOVMelee>("VampireFOVMelee");
    registry.add<VampireFOVMelee2>("VampireFOVMelee2");
    registry.add<VampireFOVMelee3>("VampireFOVMelee3");
    registry.add<VampireFOVRanged>("VampireFOVRanged");
    registry.add<VampireSpell>("VampireSpell");
    registry.add<ProjectileBat>("ProjectileBat");
    registry.add<ProjectileBatDamage>("ProjectileBatDamage");

    // The big minotaur.
    registry.add<MinotaurBigFOVMelee>("MinotaurBigFOVMelee");
    registry.add<MinotaurBigFOVMelee2>("MinotaurBigFOVMelee2");
    registry.add<MinotaurBigSpell>("MinotaurBigSpell");
    registry.add<Rock>("Rock");
    registry.add<MinotaurBigDeath>("MinotaurBigDeath");
}
}  // namespace game
