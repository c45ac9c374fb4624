#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics.h"
#include "engine/ref.h"

namespace game {

class EnemyHealth;

// The vampire's bats: clones that fly at the hero once they see it and drain its health into the
// vampire with their bite.

/// A bat's flight: it faces the hero's aim point, flies at it while the hero is in sight, lets a
/// dashing hero through, and bursts on the hero, an obstacle or a platform, or `timeToDestroy` seconds
/// after it first saw the hero. Without an aim point in the scene it hovers where it is.
class ProjectileBat final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void Destroyeffect();  // bursts

    engine::Ref<engine::Object> player;  // the hero's aim point, found at start
    float speed = 0;                     // units per second
    float x = 0, y = 0;                  // the scale's size when it turns
    engine::Ref<engine::Object> deathanimation;
    engine::Ref<engine::Object> spawnPoint;  // where the burst appears
    float timeToDestroy = 0;
    engine::Ref<engine::Object> attackPos;  // centre of the sight circle
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    void burst();
};

/// A bat's bite: on touching the hero it hurts every hero in its circle and heals the vampire, showing
/// both amounts; a dashing hero takes no damage, yet the vampire still heals.
class ProjectileBatDamage final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> attackPos;  // centre of the bite circle
    float hurtRange = 0;
    engine::LayerMask whatIsEnemy;
    float ProjectileDMG = 0;
    float healAmount = 0;  // what the vampire gains per hero bitten
    engine::Ref<engine::Object> damagePOPUP, damageSpawnPoint;
    engine::Ref<engine::Object> healPOPUP, healSpawnPoint;
    engine::Ref<EnemyHealth> eh;  // eh: the vampire's health, looked up by its tag at each contact

protected:
    void triggerEntered(engine::Collider& other) override;
};

}  // namespace game
