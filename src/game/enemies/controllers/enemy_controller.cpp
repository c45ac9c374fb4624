/*
 * Walks an enemy toward the hero, recoils it when hit, turns it and switches its body between
 * solid and passable. The frame step settles the knock-back first, then queries the chase box,
 * walks and turns last; the physics step depends on the enemy's death and the hero's evade flag.
 * Derived controllers supply the hold tests and can build their own physics step from the small
 * body helpers. started() looks up the animation, body and capsule, and the steps skip whichever
 * is absent.
 */
#include "game/enemies/controllers/enemy_controller.h"

#include <cmath>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"

namespace game {

namespace {
constexpr float recoilSpeed = 6;  // units per second, away from the hero's side
}

void EnemyController::expose(engine::Fields& f) {
    f.required("chasePos", chasePos);
    f("chaseRangeX", chaseRangeX);
    f("chaseRangeY", chaseRangeY);
    f("whatIsEnemy", whatIsEnemy);
    f.required("player", player);
    f("speed", speed);
    // The names come from spelling_, so a derived controller can bind these two references under
    // other field names.
    f.required(spelling_.hero, rc);
    f.required(spelling_.health, eh);
    f("x", x);
    f("y", y);
}

void EnemyController::started() {
    anim = object().get<engine::SpriteAnimation>();
    rb = object().get<engine::Body>();
    capsule = object().get<engine::CapsuleCollider>();
}

void EnemyController::frame() {
    if (knockedBack()) return;
    // Cleared first and set again by walk(), so it stays true only in frames that take a step.
    if (anim && walks()) anim->setBool("Walking", false);

    const engine::Vec2 centre = chasePos->position().xy();
    const std::size_t found = physics().overlapBox(centre, {chaseRangeX, chaseRangeY}, 0, whatIsEnemy).size();
    // One step per collider found: two colliders of the hero in the box walk twice as far.
    for (std::size_t i = 0; i < found; ++i) {
        // A hold ends the whole frame step, the turn included. With nothing in the box this is not
        // asked, and only facingHeld() decides about the turn.
        if (chaseHeld()) return;
        if (walks()) walk();
    }
    frameTurn();
}

bool EnemyController::knockedBack() {
    if (!eh->knockBack) return false;
    if (eh->dead) return true;
    if (anim) anim->setTrigger("Hurt");
    engine::Vec3 at = object().position();
    const float heroX = player->position().x;
    if (heroX != at.x) {
        // With the hero at 5, the enemy at 3 and a frame of 0.02 s, the enemy moves by -0.12 to
        // 2.88. At equal x there is no side to recoil to, so it stays.
        at.x += heroX > at.x ? -recoilSpeed * frameTime() : recoilSpeed * frameTime();
        object().setPosition(at);
    }
    return false;
}

void walkToward(engine::Object& self, float targetX, float step) {
    engine::Vec3 at = self.position();
    // Landing exactly on a target within reach prevents swinging around it: with target 5 and step
    // 0.1, 4.95 becomes 5 and 4 becomes 4.1.
    at.x = std::abs(targetX - at.x) <= step ? targetX : at.x + (targetX > at.x ? step : -step);
    self.setPosition(at);
}

void faceToward(engine::Object& self, float targetX, float x, float y) {
    const float ownX = self.position().x;
    if (targetX > ownX)
        self.setLocalScale({x, y, 0});
    else if (targetX < ownX)
        self.setLocalScale({-x, y, 0});
}

void EnemyController::walk() {
    walkToward(object(), player->position().x, speed * frameTime());
    if (anim) anim->setBool("Walking", true);
}

void EnemyController::frameTurn() {
    if (!facingHeld()) turn();
}

void EnemyController::turn() { faceToward(object(), player->position().x, x, y); }

void EnemyController::physicsStep() {
    // Returns before passThrough(), which would make the dead body dynamic again.
    if (eh->dead) return kinematicWithoutCapsule();
    passThrough(rc->evade);
}

void EnemyController::bodyTurningWhileBlocking(bool block) {
    if (block) turn();
    // The qualified name runs this class's step even when a derived override calls this helper; a
    // virtual call would come back to that override without end.
    EnemyController::physicsStep();
}

void EnemyController::bodyAlwaysTurning() {
    if (eh->dead) return kinematicWithoutCapsule();
    turn();
    passThrough(rc->evade);
}

void EnemyController::bodyKeepingTrigger() {
    if (eh->dead) return kinematicTrigger();
    passThrough(rc->evade);
}

// Written on every physics step; only a change is stored, so that a crowd that stands as it was leaves
// its bodies' and colliders' memory untouched.
void EnemyController::passThrough(bool through) {
    const engine::BodyType type = through ? engine::BodyType::kinematic : engine::BodyType::dynamic;
    if (rb && rb->type != type) rb->type = type;
    capsuleThrough(through);
}

void EnemyController::capsuleThrough(bool through) {
    if (capsule && capsule->trigger != through) capsule->trigger = through;
}

void EnemyController::kinematicWithoutCapsule() {
    if (rb) rb->type = engine::BodyType::kinematic;
    withoutCapsule();
}

void EnemyController::kinematicTrigger() {
    if (rb) rb->type = engine::BodyType::kinematic;
    triggerCapsule();
}

void EnemyController::withoutCapsule() {
    if (capsule) capsule->setEnabled(false);
}

void EnemyController::triggerCapsule() {
    if (capsule) capsule->trigger = true;
}

}  // namespace game
