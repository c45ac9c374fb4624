/*
 * Enters the bosses' components in the engine's registry, pairing each class with a name in text.
 * The calls share nothing but the registry and none uses the result of another, so the grouping by
 * boss serves the reader. A new boss script needs its header included above and a line in its
 * boss's group.
 */
#include "game/bosses/registration.h"

#include "engine/registry.h"
#include "game/bosses/abaddon/abaddon_scripts.h"
#include "game/bosses/abaddon/black_shields.h"
#include "game/bosses/boss_arenas.h"
#include "game/bosses/knights/knight_attacks.h"
#include "game/bosses/knights/knight_controllers.h"
#include "game/bosses/knights/knight_skills.h"
#include "game/bosses/lieutenants/lieutenant1.h"
#include "game/bosses/lieutenants/lieutenant2.h"
#include "game/bosses/lieutenants/lieutenant3.h"
#include "game/bosses/lieutenants/lieutenant4.h"
#include "game/bosses/minotaur/minotaur_attacks.h"
#include "game/bosses/minotaur/minotaur_controller.h"
#include "game/bosses/vampire/bats.h"
#include "game/bosses/vampire/vampire_attacks.h"
#include "game/bosses/vampire/vampire_controller.h"
#include "game/bosses/zazezader/electro_shields.h"
#include "game/bosses/zazezader/zazezader_scripts.h"

namespace game {
// The template argument picks the class and the string is the name it is registered under. In
// every line the two are spelt alike, but the compiler does not compare them: a class renamed
// without its string still builds, and so does a string with a typing error. Change one with the
// other in mind, since the text is what a lookup by name has to match.
void registerBosses(engine::Registry& registry) {
    registry.add<BossHPUI>("BossHPUI");
    registry.add<BossHPUI2>("BossHPUI2");
    registry.add<BossHPUI3>("BossHPUI3");
    registry.add<Boss6Spawner>("Boss6Spawner");
    registry.add<Knight1And2HPUI>("Knight1And2HPUI");
    registry.add<BossColl>("BossColl");
    registry.add<BossWall>("BossWall");
    registry.add<BossNoRespawn>("BossNoRespawn");

    // The two knights.
    registry.add<EnemyKnight1>("EnemyKnight1");
    registry.add<EnemyKnight2>("EnemyKnight2");
    registry.add<Knight1And2Dialogue>("Knight1And2Dialogue");
    registry.add<Knight1FOVMelee>("Knight1FOVMelee");
    registry.add<Knight2FOVMelee>("Knight2FOVMelee");
    registry.add<Knight1FOVSpecial>("Knight1FOVSpecial");
    registry.add<Knight2FOVSpecial>("Knight2FOVSpecial");
    registry.add<Knight1Skill>("Knight1Skill");
    registry.add<CrystalIceDamage>("CrystalIceDamage");
    registry.add<Knight2Heal>("Knight2Heal");

    // The vampire.
    registry.add<EnemyVampire>("EnemyVampire");
    registry.add<VampireFOVDisable>("VampireFOVDisable");
    registry.add<VampireFOVMelee>("VampireFOVMelee");
    registry.add<VampireFOVMelee2>("VampireFOVMelee2");
    registry.add<VampireFOVMelee3>("VampireFOVMelee3");
    registry.add<VampireFOVRanged>("VampireFOVRanged");
    registry.add<VampireSpell>("VampireSpell");
    registry.add<ProjectileBat>("ProjectileBat");
    registry.add<ProjectileBatDamage>("ProjectileBatDamage");

    // The big minotaur.
    registry.add<EnemyMinotaurBig>("EnemyMinotaurBig");
    registry.add<MinoBIGFOVDisable>("MinoBIGFOVDisable");
    // The shared base `MinotaurSwing` has no line here: it is abstract, with a pure virtual
    // siblingSwinging(), so no object of it can be made. The two swings derived from it are
    // registered instead. They require each other and the rock spell, and the controller requires
    // all three.
    registry.add<MinotaurBigFOVMelee>("MinotaurBigFOVMelee");
    registry.add<MinotaurBigFOVMelee2>("MinotaurBigFOVMelee2");
    registry.add<MinotaurBigSpell>("MinotaurBigSpell");
    // Belongs to the falling object rather than to the minotaur: it handles that object's own
    // contacts and removes it.
    registry.add<Rock>("Rock");
    registry.add<MinotaurBigDeath>("MinotaurBigDeath");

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

    // The controller, its three attacks and the fight gate refer to one another through required
    // fields, so they belong in the registry as a set.
    registry.add<EnemyLieutenant3>("EnemyLieutenant3");
    registry.add<Lieutenant3FOV>("Lieutenant3FOV");
    registry.add<Lieutenant3FOV2>("Lieutenant3FOV2");
    registry.add<Lieutenant3FOV3>("Lieutenant3FOV3");
    // Needs both `EnemyLieutenant3`, whose chase width it changes, and `Lieutenant3FOV`, which it
    // switches off and on.
    registry.add<Lieu3FOVDisable>("Lieu3FOVDisable");

    registry.add<EnemyLieutenant4>("EnemyLieutenant4");
    registry.add<Lieutenant4FOV>("Lieutenant4FOV");
    registry.add<Lieutenant4FOV2>("Lieutenant4FOV2");
    registry.add<Lieutenant4FOV3>("Lieutenant4FOV3");
    // This gate switches `Lieutenant4FOV3`, the third attack, where the gate of the third
    // lieutenant switches the first.
    registry.add<Lieu4FOVDisable>("Lieu4FOVDisable");

    registry.add<EnemyAbaddon>("EnemyAbaddon");
    registry.add<AbaddonFOV>("AbaddonFOV");
    registry.add<AbaddonFOV2>("AbaddonFOV2");
    registry.add<AbaddonFOV3>("AbaddonFOV3");
    registry.add<AbaddonFOV4>("AbaddonFOV4");
    registry.add<AbaddonFOV5>("AbaddonFOV5");
    registry.add<Skill01>("Skill01");
    registry.add<Skill02>("Skill02");
    // Upper and lower case are part of the text, so the small "plus" has to stay as the class
    // spells it.
    registry.add<Skill02plus>("Skill02plus");
    registry.add<AbaddonFollowers>("AbaddonFollowers");
    registry.add<AbaddonFOVDisable>("AbaddonFOVDisable");

    registry.add<EnemyZazezader>("EnemyZazezader");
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
