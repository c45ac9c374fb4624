#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace game {

class EnemyHealth;

/// A bar whose width is the enemy's health: an x scale of one per point.
class EnemyHealthBar final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<EnemyHealth> eh;  // eh: the enemy's health
    engine::Vec3 localscale;

protected:
    void started() override;
    void frame() override;
};

/// A damage pop-up: it appears a little aside at random, rises, and removes itself.
class DamagePOPUPScript final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    float destroyTime = 0;
    engine::Vec3 RandomSpawn{4, 0, 0};  // half the range of the random offset, per axis

protected:
    void started() override;
    void frame() override;
};

/// Blood that removes itself after 2 s.
class BloodScript final : public engine::Component {
public:
    void DestroyBlood();

protected:
    void started() override;
};

/// A hit effect that removes itself after `timeToDestroy`.
class HitScript final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void Destroyeffect();
    float timeToDestroy = 0;

protected:
    void started() override;
};

/// Spawns a death effect once, as soon as the enemy's health reaches 0.
class SkullDeath final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<EnemyHealth> eh;                 // eh: the enemy's health
    engine::Ref<engine::Object> deathanimation;  // the effect template
    engine::Ref<engine::Object> spawnPoint;

protected:
    void frame() override;

private:
    bool spawned = false;
};

}  // namespace game
