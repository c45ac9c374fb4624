/*
 * Moves, turns and ends the projectiles that enemies release. At start an aimed one stores the
 * position of the hero's aim point, turns toward it and then flies there; arrival and contact both
 * lead to explode(), which queues the burst and removes the object. Thrown and falling ones have
 * simpler rules of their own. Without an aim point, aimed and thrown ones are removed at start,
 * and their null player keeps frame() from doing anything until they are gone.
 */
#include "game/enemies/projectiles/projectiles.h"

#include "engine/bodies.h"
#include "engine/object.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

namespace {
// What a flying projectile bursts or stops on.
bool stopsProjectiles(std::string_view tag) {
    return tags::isPlayer(tag) || tags::oneOf(tag, {tags::Obstacle, tags::Platform});
}

// The dash of the hero passes through what flies by itself.
void letDashThrough(engine::CapsuleCollider* capsule) {
    // The whole collider is switched, so while evadeP holds the projectile touches no obstacle or
    // platform either. It has to run every frame, because this same line is what turns the
    // collider on again after the dash.
    if (capsule) capsule->setEnabled(!MorvelController::evadeP);
}
}  // namespace

engine::Object* aimPoint(engine::Component& self) {
    engine::Object* aim = self.findWithTag(tags::PlayerPos);
    if (!aim) self.remove(self.object());
    return aim;
}

void mirrorToward(engine::Object& self, const engine::Object& aim, float x, float y) {
    const float to = aim.position().x, at = self.position().x;
    if (to > at) self.setLocalScale({x, y, 0});
    if (to < at) self.setLocalScale({-x, y, 0});
}

void AimedProjectile::expose(Fields& f) {
    f("speed", speed);
    f("x", x);
    f("y", y);
    f.required("spawnPoint", spawnPoint);
    f.required("spawnPoint2", spawnPoint2);
    f.required("explosion", explosion);
    f.required("explosion2", explosion2);
    f.required("E", E);
    f("spawnn1", spawnn1);
    f("spawnn2", spawnn2);
}

void AimedProjectile::started() {
    capsule = object().get<engine::CapsuleCollider>();
    player = aimPoint(*this);
    if (!player) return;
    target = player->position();
    face();
}

void AimedProjectile::face() {
    const float to = target.x, at = object().position().x;
    if (to == at) return;
    const bool right = to > at;
    switch (shape_.facing) {
        case Facing::mirrorX:
            object().setLocalScale({right ? x : -x, y, 0});
            break;
        case Facing::mirrorYThenTurn:
            // After the quarter turn the local y axis lies along the world's x, so mirroring y is
            // what swaps left and right here.
            object().setLocalScale({x, right ? y : -y, 0});
            object().setLocalAngle(90);
            break;
        case Facing::tilt:
            object().setLocalScale({x, y, 0});
            object().setLocalAngle(right ? 60.0f : -60.0f);
            break;
    }
}

void AimedProjectile::frame() {
    if (!player) return;
    const engine::Vec3 at = object().position();
    const float step = speed * frameTime();
    if (shape_.level) {
        // The goal has the projectile's own height, so y never changes. Arrival is an exact
        // comparison, which relies on moveTowards returning the goal itself once it is within one
        // step.
        const engine::Vec2 next = engine::moveTowards(at.xy(), {target.x, at.y}, step);
        object().setPosition({next.x, at.y, at.z});
        if (next.x == target.x) explode();
    } else {
        const engine::Vec2 next = engine::moveTowards(at.xy(), target.xy(), step);
        object().setPosition({next.x, next.y, 0});
        if (next == target.xy()) explode();
    }
    letDashThrough(capsule);

    // Picked after the move, so a burst on arrival uses the side found in the frame before. With E
    // at x 5 and the projectile at 3 the second explosion is chosen; at an equal x the last choice
    // stands.
    const float side = E->position().x, own = object().position().x;
    if (side > own) spawnn2 = true, spawnn1 = false;
    if (side < own) spawnn1 = true, spawnn2 = false;
}

void AimedProjectile::triggerEntered(engine::Collider& other) {
    if (stopsProjectiles(other.object().tag())) explode();
}

// One that bursts before its first frame has picked no side, and is only removed.
void AimedProjectile::explode() {
    // Arrival and a contact, or two contacts, can fall in the same frame; without this check each
    // would queue an explosion.
    if (object().removed()) return;  // it burst already in this frame
    if (spawnn1)
        invoke(&AimedProjectile::Spawn1, 0);
    else if (spawnn2)
        invoke(&AimedProjectile::Spawn2, 0);
    remove(object());
}

void AimedProjectile::Spawn1() {
    clone(*explosion, spawnPoint->position(), shape_.explosionAngle);
    if (shape_.sound) SoundManagerBoss::PlaySound(shape_.sound);
}

void AimedProjectile::Spawn2() {
    clone(*explosion2, spawnPoint2->position(), shape_.explosionAngle);
    if (shape_.sound) SoundManagerBoss::PlaySound(shape_.sound);
}

void Projectile2::expose(Fields& f) {
    f("x", x);
    f("y", y);
    f("grounded", grounded);
}

void Projectile2::started() {
    capsule = object().get<engine::CapsuleCollider>();
    player = aimPoint(*this);
    if (player) mirrorToward(object(), *player, x, y);
}

// The call issued in its first frame is the one that counts: it is gone 5 s after it appeared.
void Projectile2::frame() {
    if (!player) return;
    invoke(&Projectile2::DestroyProjectile, 5);
    // Once landed, the collider is left alone, so that a dash can't switch off what holds the
    // projectile on its platform.
    if (!grounded) letDashThrough(capsule);
}

void Projectile2::triggerEntered(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tags::oneOf(tag, {tags::Obstacle, tags::Platform})) {
        if (capsule) capsule->trigger = false;
        grounded = true;
        // Landing does not prolong its life: one that appears at 0 s and lands at 2 s is still
        // removed at 5 s.
        invoke(&Projectile2::DestroyProjectile, 5);
    } else if (tags::isPlayer(tag)) {
        remove(object());
    }
}

void Projectile2::DestroyProjectile() { remove(object()); }

void projectile3::expose(Fields& f) {
    f.required("spawnPoint", spawnPoint);
    f.required("explosion", explosion);
    f("speed", speed);
}

void projectile3::frame() {
    // Down follows the object's rotation. Unrotated, at speed 5 and a frame of 0.02 s, it moves by
    // (0, -0.1).
    const engine::Vec2 down = -object().up();
    object().setPosition(object().position() + engine::Vec3{down.x, down.y, 0} * (speed * frameTime()));
}

void projectile3::triggerEntered(engine::Collider& other) {
    if (!stopsProjectiles(other.object().tag()) || object().removed()) return;
    clone(*explosion, spawnPoint->position());
    remove(object());
    SoundManagerBoss::PlaySound("Explosion1");
}

}  // namespace game
