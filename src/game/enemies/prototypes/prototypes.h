#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {
class Body;
class Sprite;
class SpriteAnimation;
}  // namespace engine

namespace game {

// Early enemies that stand apart from the enemy family: each keeps a whole-number health of its own,
// takes damage through entries of its own, and moves or reacts by a simple rule. Nothing in the game
// calls their entries; a scene may still place them.

/// The three debug-log lines of an enemy's light, heavy and trap entries.
struct DamageLines {
    const char* light;
    const char* heavy;
    const char* trap;
};

/// An enemy that a light or heavy blow dazes for `insertDazeTime`: while dazed it moves at its dazed
/// speed, otherwise at its own, and it is removed once its health is gone.
class DazedPrototype : public engine::Component {
public:
    /// What sets one member apart.
    struct Shape {
        float speed;        // while not dazed
        float dazedSpeed;   // while dazed
        DamageLines lines;  // what each entry logs
    };

    void expose(engine::Fields& fields) override;

    int health = 0;
    float dazeTime = 0;  // what is left of the daze
    float insertDazeTime = 0;
    float speed = 0;  // units per second

    void TakeLightDamage(int damage);
    void TakeHeavyDamage(int damage);
    void TakeTrapDamage(int damage);

protected:
    explicit DazedPrototype(Shape shape) : shape_(shape) {}

    /// The frame's speed by the daze, and the removal at no health.
    void dazeOrFall();
    /// Moves along the world's left by `speed` for the frame: a dazed one drifts right.
    void driftLeft();

private:
    /// A blow of `damage`, logged with `line`; light and heavy blows daze.
    void take(int damage, const char* line, bool dazes);

    Shape shape_;
};

/// Walks between its move spots: to a random one, waits there `patrolWaitTime`, and picks again. A
/// "SpotFlip" trigger turns its sprite round and its walk with it, until the next frame resets it.
class EnemyPatrol final : public DazedPrototype {
public:
    EnemyPatrol();
    void expose(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::Object>> moveSpots;  // where it walks; the scene gives at least one
    int randomSpot = 0;                                  // the spot it walks to
    float waitTime = 0;                                  // what is left of its wait at a spot
    float patrolWaitTime = 0;

protected:
    void started() override;
    void frame() override;
    void physicsStep() override;
    void triggerEntered(engine::Collider& other) override;

private:
    engine::Sprite* sr = nullptr;  // sr: its sprite, taken at start
};

/// Walks right until it passes x 13, then left until it is below x 10, facing its way.
class EnemyPatrol2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float dirX = 1;  // its way: 1 right, -1 left
    float speed = 0;
    bool facingRight = false;
    engine::Vec3 localScale;  // its scale at start, mirrored to face its way

protected:
    void started() override;
    void frame() override;
    void physicsStep() override;
    void afterAnimation() override;

private:
    engine::Body* rb = nullptr;  // rb: its body, taken at start
    engine::SpriteAnimation* anim = nullptr;
};

/// Looks along its right axis; while the first thing its ray meets is the hero, its timer runs and it
/// shoots `projectile` each time the timer runs out.
class EnemyShooterRay final : public DazedPrototype {
public:
    EnemyShooterRay();
    void expose(engine::Fields& fields) override;

    float timeBtwShots = 0;
    float startTimeBtwShots = 0;
    engine::Ref<engine::Object> projectile;
    float distance = 0;  // how far its ray looks

protected:
    void started() override;
    void frame() override;
};

/// Stands until dazed, and is gone when the hero touches it.
class EnemySuicider final : public DazedPrototype {
public:
    EnemySuicider();

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;
};

/// Flies at the hero while the first thing its ray along its right axis meets is the hero, and is gone
/// when the hero touches it. Without a hero in the scene it stands still.
class EnemySuiciderRay final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float speed = 0;
    float distance = 0;                  // how far its ray looks
    engine::Ref<engine::Object> player;  // the object tagged "Player", found at start

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;
};

/// Looks for the hero in its circle when touched, and does nothing with what it finds: `SuicideDMG`
/// is never dealt.
class SuicideDamage final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    int SuicideDMG = 0;
    engine::Ref<engine::Object> attackPos;  // centre of the circle
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;  // the hero's layer

protected:
    void triggerEntered(engine::Collider& other) override;
};

/// Whether the hero stands in its trigger: raised on every step a hero stays, lowered when one leaves.
class Flanked final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    bool flankedd = false;

protected:
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;
};

/// A whole-number health that plays its death state once it is gone, and removes its object
/// `timeToDisapear` after the first frame it was found dead. Each entry shows its effect first.
class PrototypeHealth : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    int health = 0;
    engine::Ref<engine::Object> effect;  // shown at each blow
    float timeToDisapear = 0;
    bool dead = false;

    void TakeLightDamage(int damage);
    void TakeHeavyDamage(int damage);
    void TakeSpecialDamage(int damage);
    void TakeSpecial2Damage(int damage);

    void Disapear();

protected:
    explicit PrototypeHealth(const char* deathState) : deathState_(deathState) {}

    void started() override;
    void frame() override;
    void physicsStep() override;

    /// A blow of `damage`, logged with `line`, after the member's effect.
    void take(int damage, const char* line);
    /// What a blow shows before it lowers the health.
    virtual void showEffect() = 0;

private:
    const char* deathState_;
    engine::SpriteAnimation* anim = nullptr;
};

/// The big minotaur's early health: its effect appears where it stands, at once.
class MinotaurBigHealth final : public PrototypeHealth {
public:
    MinotaurBigHealth() : PrototypeHealth("Big Minotaur Death") {}

protected:
    void showEffect() override;
};

/// The sword skeleton's early health, 3 unless the scene says otherwise: its effect appears at
/// `spawnPoint` `spawnDelay` after each blow, and traps hurt it too.
class SkeletonSwordHealth final : public PrototypeHealth {
public:
    SkeletonSwordHealth() : PrototypeHealth("Skeleton Sword Death") { health = 3; }
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> spawnPoint;
    float spawnDelay = 0;

    void TakeTrapDamage(int damage);
    void Spawn();

protected:
    void showEffect() override;
};

}  // namespace game
