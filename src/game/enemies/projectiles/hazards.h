#pragma once

#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class EnemyHealth;

/// A number that rises over the hero where a hazard hurt it.
void showDamage(engine::Component& self, const engine::Ref<engine::Object>& popUp,
                const engine::Ref<engine::Object>& at, float damage);

/// The hurt a projectile does: when it touches the hero, every hero collider in its circle takes
/// `ProjectileDMG` through `TakeProjectileDamage`, which a dash refuses; the number shows even then.
class ProjectileDamage final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> attackPos;  // centre of the circle
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;  // the hero's layer
    float ProjectileDMG = 0;
    engine::Ref<engine::Object> damagePOPUP;
    engine::Ref<engine::Object> damageSpawnPoint;

protected:
    void triggerEntered(engine::Collider& other) override;
};

/// The skull's poison cloud: it pulses damage around itself every `insertCoolDown` until it is gone
/// `timeToDestroy` after it appeared. Each pulse hits `hitDelay` after it starts, through
/// `TakeMeleeDamage`, so a dash does not escape it.
class Gaz01 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> gazPos;  // centre of the cloud
    float gazRange = 0;
    engine::LayerMask whatIsEnemy;  // the hero's layer
    float meleeDMG = 0;             // per pulse
    float cooldDown = 0;            // until the next pulse; the template's value delays the first
    float insertCoolDown = 0;       // between pulses
    float hitDelay = 0;             // from a pulse's start to its hit
    float timeToDestroy = 0;
    float x = 0, y = 0;  // the scale's size when it turns
    engine::Ref<engine::Object> damagePOPUP;
    engine::Ref<engine::Object> damageSpawnPoint;

    void Destroyeffect();

protected:
    void started() override;
    void frame() override;

private:
    engine::Sequence pulse();

    engine::Ref<engine::Object> player;  // the hero's aim point, found at start
};

/// An effect that sounds once through the boss bank and switches itself off `timeToDestroy` after its
/// first frame.
class SelfDestroy2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float timeToDestroy = 0;
    std::string SoundEffect;

    void Destroy();

protected:
    void started() override;
    void frame() override;
};

/// Plays the death of the enemy it watches, and removes its object a second later.
class DeathTest final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh;  // eh: the enemy watched

    void Disapear();

protected:
    void started() override;
    void physicsStep() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

}  // namespace game
