/*
 * Adds the combat components to the engine's registry, each under a string equal to its class
 * name.
 */
#include "game/core/registration.h"

#include "engine/registry.h"
#include "game/core/combat/attacks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/combat/guards.h"
#include "game/core/combat/hit_feedback.h"
#include "game/core/combat/indicators.h"

namespace game {

// Type and string are separate arguments, so renaming a class leaves its registered name as it
// was. The shared bases `Guard`, `BlockGuard`, `DashGuard` and `CooldownIndicator` are not added;
// the last could not be instantiated anyway, as its `shownCoolDown` is pure virtual.
void registerCombat(engine::Registry& registry) {
    registry.add<LightAttack>("LightAttack");
    registry.add<HeavyAttack>("HeavyAttack");
    registry.add<SpecialAttack>("SpecialAttack");
    registry.add<SpecialAttack2>("SpecialAttack2");
    registry.add<DashCD>("DashCD");
    registry.add<LightAttackCD>("LightAttackCD");
    registry.add<SpecialAttack1CD>("SpecialAttack1CD");
    registry.add<SpecialAttack2CD>("SpecialAttack2CD");
    registry.add<Upgrade>("Upgrade");
    registry.add<ShieldBar>("ShieldBar");
    registry.add<EnemyHealth>("EnemyHealth");
    registry.add<EnemyHealthBar>("EnemyHealthBar");
    registry.add<DamagePOPUPScript>("DamagePOPUPScript");
    registry.add<BloodScript>("BloodScript");
    registry.add<HitScript>("HitScript");
    registry.add<SkullDeath>("SkullDeath");
    registry.add<EnemyBlock>("EnemyBlock");
    registry.add<EnemyBlock2>("EnemyBlock2");
    registry.add<EnemyDash>("EnemyDash");
    registry.add<Knight1Dash>("Knight1Dash");
    registry.add<Knight2Dash>("Knight2Dash");
}

}  // namespace game
