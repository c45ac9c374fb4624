#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class CapsuleCollider;
class SpriteAnimation;
}  // namespace engine

namespace game {

class EnemyHealth;
class GoblinMageFOVMelee;
class MorvelController;

/// Releases a clone of `projectile` at `from` with the launch that makes a body falling at 9.81 units per
/// second squared reach `to` after `timeTillHit` seconds, on either side. Straight above or below, where
/// no such arc leaves sideways, the clone is released at rest.
void throwBallistic(engine::Component& thrower, const engine::Object& projectile, engine::Vec3 from, engine::Vec2 to,
                    float timeTillHit);

/// The attack cycle of an enemy that shoots or throws. Each frame it looks for the hero in its detection
/// circle; when its shot timer has run out it raises the attack lock `aa` for `insertFreeze`, fires its
/// trigger and schedules its release. The timer keeps running while nobody is in reach, so a hero who
/// comes back after a while is shot at once. The controller polls `aa` and `stopChasing`.
class RangedScript : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float freeze = 0;  // what is left of the attack lock
    float insertFreeze = 0;
    float timeBtwShots = 0;  // until the next attack may start; runs below 0 while nobody is in reach
    float startTimeBtwShots = 0;
    engine::Ref<engine::Object> attackPos;  // centre of the detection circle
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;       // the hero's layer
    engine::Ref<engine::Object> player;  // kept for the scene by all but the imp; the cycle never reads it
    engine::Ref<EnemyHealth> eh;         // eh: the enemy's health
    bool aa = false;                     // aa: the attack lock
    bool stopChasing = false;            // the hero was in reach in this frame's cycle

protected:
    /// What a member spells differently from the archer: its trigger, the field its timer reloads from,
    /// and a detection box in place of the circle.
    struct Shape {
        const char* trigger = "Attack";
        const char* reload = "startTimeBtwShots";
        // The box's width and height fields, centred on `attackPos`; none for the circle `attackRange`.
        const char* boxWidth = nullptr;
        const char* boxHeight = nullptr;
    };
    explicit RangedScript(const char* trigger) : shape_{.trigger = trigger} {}
    explicit RangedScript(Shape shape) : shape_(shape) {}

    /// The fields of the cycle without `player`, which the imp does not have.
    void exposeCycle(engine::Fields& f);

    void started() override;
    void frame() override;

    /// Before anything else in the cycle: the archer and the imp stop their newest pending shot here.
    virtual void cancel() {}
    /// While true, no attack starts and the hero counts as out of reach: dead or knocked back.
    virtual bool halted() const;
    /// Schedules what the attack releases.
    virtual void attack() = 0;

    engine::SpriteAnimation* anim = nullptr;
    engine::Vec2 detectionBox;  // the box's width and height, for the members that look in a box

private:
    Shape shape_;
};

/// A member whose sound and release are timed sequences started at the attack, the sound first: a hit or
/// its death calls off the newest pending pair, while an older pair, whose handles were overwritten,
/// still comes.
class TimedShot : public RangedScript {
protected:
    using RangedScript::RangedScript;

    void cancel() override;
    void attack() override;
    virtual engine::Sequence sound() = 0;
    virtual engine::Sequence shoot() = 0;

private:
    engine::Sequence co;   // co: the newest pending release
    engine::Sequence co2;  // co2: the newest pending sound
};

/// The archer's bow: "Bow" after `soundDelay`, the arrow thrown onto `target` after `spawnDelay`.
class EnemyArcherFOV final : public TimedShot {
public:
    EnemyArcherFOV() : TimedShot("Attack") {}
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> target;      // where the throw aims, read at the release
    engine::Ref<engine::Object> throwPoint;  // where the arrow appears
    engine::Ref<engine::Object> Projectile;  // the arrow; its root carries a body that falls
    float spawnDelay = 0;
    float timeTillHit = 0;  // the flight time of the throw
    float soundDelay = 0;

private:
    engine::Sequence sound() override;
    engine::Sequence shoot() override;
};

/// The cyclops's rock, thrown onto `target` after `throwDelay`; nothing calls it off.
class CyclopsFOVRanged final : public RangedScript {
public:
    CyclopsFOVRanged() : RangedScript("RangedAttack") {}
    void expose(engine::Fields& fields) override;

    float throwDelay = 0;
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> throwPoint;
    engine::Ref<engine::Object> Projectile;  // the rock; its root carries a body that falls
    float timeTillHit = 0;

    void Throw();

protected:
    void attack() override;
};

/// The goblin mage's spell shot: "Spell1" at once, the bolt after `projectile1SpawnDelay`. It waits while
/// the mage's staff blow holds its lock, and lets a dashing hero through the mage.
class GoblinMageFOVRanged final : public RangedScript {
public:
    GoblinMageFOVRanged() : RangedScript("Attack") {}
    void expose(engine::Fields& fields) override;

    float projectile1SpawnDelay = 0;
    engine::Ref<engine::Object> projectile1;
    engine::Ref<engine::Object> throwPoint;
    engine::Ref<GoblinMageFOVMelee> gMM;  // gMM: the mage's staff blow
    engine::Ref<MorvelController> rc;     // rc: the hero, whose dash is read

    void Shot1();

protected:
    void started() override;
    bool halted() const override;
    void attack() override;
    void physicsStep() override;

private:
    engine::CapsuleCollider* capsule = nullptr;
};

/// The imp's fire: "Spell3" in the next frame, the fireball 0.2 s after the attack starts.
class ImpFOV final : public TimedShot {
public:
    ImpFOV() : TimedShot("Attacking") {}
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> projectile1;
    engine::Ref<engine::Object> throwPoint;

private:
    engine::Sequence sound() override;
    engine::Sequence shoot() override;
};

/// A turret that needs no controller: while the hero is in its circle it shoots 0.5 s after each
/// timer run-out, and it turns toward the hero wherever the hero is. Its timer runs only while somebody
/// is in reach, once for each collider found.
class EnemyShooterFOV final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float timeBtwShots = 0;
    float startTimeBtwShots = 0;
    engine::Ref<engine::Object> projectile1;
    engine::Ref<engine::Object> projectile2;  // kept for the scene; never shot
    engine::Ref<engine::Object> throwPoint;
    engine::Ref<engine::Object> throwPoint2;  // kept for the scene
    engine::Ref<engine::Object> attackPos;    // centre of the detection circle
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;       // the hero's layer
    engine::Ref<EnemyHealth> eh;         // eh: its health
    engine::Ref<engine::Object> player;  // the hero, to turn toward
    float x = 0, y = 0;                  // the scale's size when it turns

    void Shot1();

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;  // taken at start, not used
};

}  // namespace game
