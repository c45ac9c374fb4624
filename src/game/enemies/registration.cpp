/*
 * Ties the C++ component types of the enemies, their attacks, projectiles and spawners to string
 * names in the engine's registry. A single function does it with one call for each type and has no
 * branches or state of its own. Each string repeats its type's spelling, but the compiler does not
 * compare the two, so renaming a class leaves its string as it was. Shared bases such as
 * `RangedScript`, `TimedShot` and `SpawnScript` have no entry, because they cannot be built by
 * themselves; only the final classes made from them are listed.
 */
#include "game/enemies/registration.h"

#include "engine/registry.h"
#include "game/enemies/controllers/enemy_controllers.h"
#include "game/enemies/controllers/suicider.h"
#include "game/enemies/melee/melee_scripts.h"
#include "game/enemies/melee/paired_melee_scripts.h"
#include "game/enemies/projectiles/hazards.h"
#include "game/enemies/projectiles/projectiles.h"
#include "game/enemies/prototypes/prototypes.h"
#include "game/enemies/ranged/ranged_attacks.h"
#include "game/enemies/spawn/spawn_attacks.h"
#include "game/enemies/wave_spawners.h"

namespace game {
void registerEnemies(engine::Registry& registry) {
    // `EnemySpawner` and `EnemySpawner3` are the same `WaveSpawner` code with different wave
    // tables. `EnemySpawner2` is unrelated to that base despite its number: it locks the arena and
    // lets no enemy in.
    registry.add<EnemySpawner>("EnemySpawner");
    registry.add<EnemySpawner2>("EnemySpawner2");
    registry.add<EnemySpawner3>("EnemySpawner3");
    registry.add<EnemyMelee>("EnemyMelee");
    registry.add<EnemyRanged>("EnemyRanged");
    registry.add<EnemySkeleton2>("EnemySkeleton2");
    registry.add<EnemySkeleton3>("EnemySkeleton3");
    registry.add<EnemySkeleton4>("EnemySkeleton4");
    registry.add<EnemySkeletonAxe>("EnemySkeletonAxe");
    registry.add<EnemySkeletonIce>("EnemySkeletonIce");
    registry.add<EnemySkeletonSword>("EnemySkeletonSword");
    // The spelling `Enemey` belongs to the class as well as to the string, here and for the goblin
    // mage below. Correcting only one of the two would make type and name differ.
    registry.add<EnemeyZombieBig>("EnemeyZombieBig");
    registry.add<EnemyZombieBig2>("EnemyZombieBig2");
    registry.add<EnemyZombiePoison>("EnemyZombiePoison");
    registry.add<EnemyMinotaur>("EnemyMinotaur");
    registry.add<EnemyGhost>("EnemyGhost");
    registry.add<EnemySkull>("EnemySkull");
    registry.add<EnemyImp>("EnemyImp");
    registry.add<EnemyOneEyed>("EnemyOneEyed");
    registry.add<EnemyCyclops>("EnemyCyclops");
    registry.add<EnemyDarkness>("EnemyDarkness");
    registry.add<EnemyBerserker>("EnemyBerserker");
    registry.add<EnemyAssassin>("EnemyAssassin");
    registry.add<EnemyAssassin2>("EnemyAssassin2");
    registry.add<EnemeyGoblinMage>("EnemeyGoblinMage");
    registry.add<EnemyShadowDemon>("EnemyShadowDemon");
    registry.add<EnemySuiciderFOV>("EnemySuiciderFOV");
    registry.add<SkeletonSwordFOV>("SkeletonSwordFOV");
    registry.add<SkeletonIceFOV>("SkeletonIceFOV");
    registry.add<BerserkerFOV>("BerserkerFOV");
    registry.add<ZombieBig2FOVMelee>("ZombieBig2FOVMelee");
    registry.add<ZombiePoisonFOV>("ZombiePoisonFOV");
    registry.add<PlayerDetecter>("PlayerDetecter");
    registry.add<ZombieBigFOVMelee>("ZombieBigFOVMelee");
    registry.add<CyclopsFOVClose>("CyclopsFOVClose");
    registry.add<GoblinMageFOVMelee>("GoblinMageFOVMelee");
    registry.add<SkeletonAxeFOVMelee>("SkeletonAxeFOVMelee");
    // The position of the digit matters: `AssassinFOV2` and `Assassin2FOV` are different types. A
    // string swapped among these four lines would still compile and would attach the wrong class
    // to the name.
    registry.add<AssassinFOV>("AssassinFOV");
    registry.add<AssassinFOV2>("AssassinFOV2");
    registry.add<Assassin2FOV>("Assassin2FOV");
    registry.add<Assassin2FOV2>("Assassin2FOV2");
    registry.add<DarknessFOVMelee>("DarknessFOVMelee");
    registry.add<DarknessFOVMelee2>("DarknessFOVMelee2");
    registry.add<MinotaurFOVMelee>("MinotaurFOVMelee");
    registry.add<MinotaurFOVMelee2>("MinotaurFOVMelee2");
    registry.add<ShadowDemonFOV>("ShadowDemonFOV");
    registry.add<ShadowDemonFOV2>("ShadowDemonFOV2");
    registry.add<Skeleton2FOVMelee>("Skeleton2FOVMelee");
    registry.add<Skeleton2FOVMelee2>("Skeleton2FOVMelee2");
    registry.add<Skeleton3FOVMelee>("Skeleton3FOVMelee");
    registry.add<Skeleton3FOVMelee2>("Skeleton3FOVMelee2");
    registry.add<Skeleton4FOVMelee>("Skeleton4FOVMelee");
    registry.add<Skeleton4FOVMelee2>("Skeleton4FOVMelee2");
    // The first four share the attack cycle of `RangedScript`. `EnemyShooterFOV` derives directly
    // from the engine's component and runs its own timer, so a change to the shared cycle does not
    // reach it.
    registry.add<EnemyArcherFOV>("EnemyArcherFOV");
    registry.add<CyclopsFOVRanged>("CyclopsFOVRanged");
    registry.add<GoblinMageFOVRanged>("GoblinMageFOVRanged");
    registry.add<ImpFOV>("ImpFOV");
    registry.add<EnemyShooterFOV>("EnemyShooterFOV");
    registry.add<GhostFOV>("GhostFOV");
    registry.add<OneEyedFOV>("OneEyedFOV");
    registry.add<SkullFOV>("SkullFOV");
    // These two work as a pair: the ranged attack holds a required reference to the spell and
    // waits while the spell's lock is up.
    registry.add<SkeletonAxeFOVRanged>("SkeletonAxeFOVRanged");
    registry.add<SkeletonAxeSpell>("SkeletonAxeSpell");
    registry.add<Projectile>("Projectile");
    registry.add<Projectile2>("Projectile2");
    // `projectile3` and `projectile5` start with a small letter in the code too, unlike their
    // neighbours.
    registry.add<projectile3>("projectile3");
    registry.add<Projectile4>("Projectile4");
    registry.add<projectile5>("projectile5");
    registry.add<Projectile6>("Projectile6");
    registry.add<Projectile7>("Projectile7");
    registry.add<ProjectileDamage>("ProjectileDamage");
    registry.add<Gaz01>("Gaz01");
    registry.add<SelfDestroy2>("SelfDestroy2");
    registry.add<DeathTest>("DeathTest");
    registry.add<EnemyPatrol>("EnemyPatrol");
    registry.add<EnemyPatrol2>("EnemyPatrol2");
    registry.add<EnemyShooterRay>("EnemyShooterRay");
    registry.add<EnemySuicider>("EnemySuicider");
    registry.add<EnemySuiciderRay>("EnemySuiciderRay");
    registry.add<SuicideDamage>("SuicideDamage");
    registry.add<Flanked>("Flanked");
    registry.add<MinotaurBigHealth>("MinotaurBigHealth");
    registry.add<SkeletonSwordHealth>("SkeletonSwordHealth");
}
}  // namespace game
