#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {
class CapsuleCollider;
}

namespace game {

// What a projectile does once an enemy has released it: the aimed ones fly straight to where the hero
// stood when they were fired and burst there, or on the first hero, obstacle or platform they touch; a
// thrown one falls by the physics and sticks where it lands; a falling one drops along its own down. The
// ones that fly by themselves let a dashing hero through. The damage they do is a `ProjectileDamage`
// beside them.

/// The hero's aim point, or none: a scene without a hero removes the projectile instead.
engine::Object* aimPoint(engine::Component& self);

/// The turn of the thrown ones, the plain bolt and the poison cloud: scale (x, y), or (-x, y) toward an
/// aim on the left; nothing changes at an equal x.
void mirrorToward(engine::Object& self, const engine::Object& aim, float x, float y);

/// How an aimed projectile turns toward its aim point at start; nothing turns at an equal x.
enum class Facing {
    mirrorX,          // scale (x, y), or (-x, y) to the left
    mirrorYThenTurn,  // scale (x, y), or (x, -y) to the left, then a quarter turn
    tilt,             // scale (x, y), turned 60 degrees up toward the right or down toward the left
};

/// An aimed projectile: it flies toward the point where the hero's aim point stood at its start, and
/// bursts on arrival or on touching the hero, an obstacle or a platform. The burst takes the first
/// explosion or the second by the side of its reference point `E`.
class AimedProjectile : public engine::Component {
public:
    /// What sets one member apart.
    struct Shape {
        Facing facing = Facing::mirrorX;
        bool level = false;           // flies only across, at its own height, and arrives at the aim point's x
        float explosionAngle = 90;    // degrees, about the view axis
        const char* sound = nullptr;  // played through the boss bank at the burst, if any
    };

    void expose(engine::Fields& fields) override;

    engine::Vec3 target;                                  // where the aim point stood at start; never updated
    float speed = 0;                                      // units per second
    float x = 0, y = 0;                                   // the scale's size when it turns
    engine::Ref<engine::Object> spawnPoint, spawnPoint2;  // where the first and the second explosion appear
    engine::Ref<engine::Object> explosion, explosion2;
    engine::Ref<engine::Object> E;          // E: whose side picks the explosion
    bool spawnn1 = false, spawnn2 = false;  // the first, or the second, explosion is used

    void Spawn1();
    void Spawn2();

protected:
    explicit AimedProjectile(Shape shape) : shape_(shape) {}

    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    void face();
    void explode();

    Shape shape_;
    engine::Ref<engine::Object> player;  // the hero's aim point, found at start
    engine::CapsuleCollider* capsule = nullptr;
};

/// A bolt that turns to face its flight and bursts with "Explosion1".
class Projectile final : public AimedProjectile {
public:
    Projectile() : AimedProjectile({.facing = Facing::mirrorX, .explosionAngle = 90, .sound = "Explosion1"}) {}
};

/// A bolt drawn upright, turned a quarter onto its flight.
class Projectile4 final : public AimedProjectile {
public:
    Projectile4() : AimedProjectile({.facing = Facing::mirrorYThenTurn, .explosionAngle = 90, .sound = "Explosion1"}) {}
};

/// A bolt whose burst stands upright and sounds "Explosion2".
class Projectile6 final : public AimedProjectile {
public:
    Projectile6() : AimedProjectile({.facing = Facing::mirrorX, .explosionAngle = 0, .sound = "Explosion2"}) {}
};

/// A bolt tilted 60 degrees toward its side.
class Projectile7 final : public AimedProjectile {
public:
    Projectile7() : AimedProjectile({.facing = Facing::tilt, .explosionAngle = 60, .sound = "Explosion1"}) {}
};

/// A silent wave that rolls level along the ground to the aim point's x, at any height.
class projectile5 final : public AimedProjectile {
public:
    projectile5() : AimedProjectile({.facing = Facing::mirrorYThenTurn, .level = true, .explosionAngle = 90}) {}
};

/// A thrown projectile: its thrower sets its launch, gravity does the rest. It is gone 5 s after it
/// appeared; landing on an obstacle or a platform makes it solid there, touching the hero removes it.
class Projectile2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float x = 0, y = 0;  // the scale's size when it turns
    bool grounded = false;

    void DestroyProjectile();

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    engine::Ref<engine::Object> player;  // the hero's aim point, found at start
    engine::CapsuleCollider* capsule = nullptr;
};

/// A falling projectile: it drops along its own down and bursts on whatever it touches. A dash does not
/// pass it.
class projectile3 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> spawnPoint;
    engine::Ref<engine::Object> explosion;
    float speed = 0;  // units per second

protected:
    void frame() override;
    void triggerEntered(engine::Collider& other) override;
};

}  // namespace game
