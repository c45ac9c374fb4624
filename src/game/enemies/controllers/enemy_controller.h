#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace engine {
class Body;
class CapsuleCollider;
class SpriteAnimation;
}  // namespace engine

namespace game {

class EnemyHealth;
class MorvelController;

/// Moves `self` along x toward `targetX` by at most `step`, stopping on it.
void walkToward(engine::Object& self, float targetX, float step);
/// Faces `targetX`: the scale (x, y, 0) toward the right, (-x, y, 0) toward the left, unchanged above it.
void faceToward(engine::Object& self, float targetX, float x, float y);

/// How a controller spells its references to the hero and to the enemy's health.
struct ControllerSpelling {
    const char* hero = "rc";
    const char* health = "eh";
};

/// What a regular enemy's controller does: it walks the enemy toward the hero while the hero is in its
/// chase box, recoils while `EnemyHealth.knockBack` is up, turns to face the hero, and on every physics
/// step sets the body and its capsule for death and for the hero's dash, so that a dashing hero passes
/// through. It never attacks: its attack scripts raise flags that it polls, and each member lists the
/// flags that hold its walk and its turn, in its own order.
///
/// The physics step here is the model's: dead, a kinematic body with its capsule off; alive, a kinematic
/// trigger while the hero dashes and a dynamic solid otherwise. Members with another body override it
/// from the small steps below.
class EnemyController : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> chasePos;  // centre of the chase box
    float chaseRangeX = 0, chaseRangeY = 0;
    engine::LayerMask whatIsEnemy;       // the hero's layer
    engine::Ref<engine::Object> player;  // the hero, for its position
    float speed = 0;                     // walking speed, units per second
    engine::Ref<MorvelController> rc;    // rc: the hero, whose dash is read
    engine::Ref<EnemyHealth> eh;         // eh: the enemy's health
    float x = 0, y = 0;                  // the scale's size when it turns

protected:
    using Spelling = ControllerSpelling;
    EnemyController() = default;
    explicit EnemyController(Spelling spelling) : spelling_(spelling) {}

    void started() override;
    void frame() override;
    void physicsStep() override;

    /// Recoils while knocked back; true when the frame's step ends here, for an enemy that is dead.
    virtual bool knockedBack();
    /// Any flag set holds the walk and the turn: the chase-hold list.
    virtual bool chaseHeld() const = 0;
    /// Any flag set holds the turn of the frame step: the facing-hold list.
    virtual bool facingHeld() const { return false; }
    /// The frame step's turn; the members that turn only in their physics step leave it out.
    virtual void frameTurn();
    /// Whether the chase moves the enemy and sets "Walking"; a member that stands where it was placed
    /// still tests its holds for each collider in the box.
    virtual bool walks() const { return true; }

    /// The model's body, turning first while the guard blocks, so that the enemy keeps facing the hero.
    void bodyTurningWhileBlocking(bool block);
    /// The model's body, turning on every physics step of a living enemy, before the dash test.
    void bodyAlwaysTurning();
    /// The model's body, except that a dead enemy keeps its capsule on, as a kinematic trigger.
    void bodyKeepingTrigger();

    /// Faces the hero: a positive x scale when the hero is to the right, negative to the left.
    void turn();
    /// Alive: a kinematic trigger while `through`, a dynamic solid otherwise.
    void passThrough(bool through);
    /// Alive, the body left as it is: the capsule a trigger while `through`, solid otherwise.
    void capsuleThrough(bool through);
    /// Dead, in one of the ways the members fall.
    void kinematicWithoutCapsule();
    void kinematicTrigger();
    void withoutCapsule();
    void triggerCapsule();

    engine::SpriteAnimation* anim = nullptr;

private:
    void walk();

    Spelling spelling_;
    engine::Body* rb = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
};

}  // namespace game
