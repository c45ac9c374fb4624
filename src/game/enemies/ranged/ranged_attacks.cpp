/*
 * Runs the attack cycle of the ranged enemies and launches what they throw. The shared frame()
 * lets a halted enemy cancel, runs the timers down, looks for targets in a circle or a box, and
 * calls attack() when the reload is over. The enemies built on it supply the attack, and where
 * needed their own halting rule or cancelling. Their attacks start a delayed release, so a
 * projectile appears some time after the trigger is set. EnemyShooterFOV keeps a smaller loop of
 * its own, without the lock.
 */
#include "game/enemies/ranged/ranged_attacks.h"

#include <cmath>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/enemies/melee/melee_scripts.h"

namespace game {

using engine::Fields;

void throwBallistic(engine::Component& thrower, const engine::Object& projectile, engine::Vec3 from, engine::Vec2 to,
                    float timeTillHit) {
    // Must be above zero, since the speed is divided by it; the throwers here expose timeTillHit
    // through positive() for that reason.
    const double t = timeTillHit;
    const double dx = to.x - from.x, dy = to.y - from.y;
    engine::Vec2 launch;  // straight above or below: at rest
    // The angle divides by dx, so an equal x has to be kept out.
    if (dx != 0) {
        // Half of the 9.81 that the thrown bodies fall at; the angle's cosine is positive, so the speed
        // takes the sign of dx and a target on the left is thrown to the left.
        const double angle = std::atan((dy + 4.905 * t * t) / dx);
        const double speed = dx / (std::cos(angle) * t);
        // Works out as (dx / t, dy / t + 4.905 t). For a target 4 to the right at the same height
        // and t = 1 the launch is (4, 4.905): after one second the body has gone 4 across, and
        // gravity has taken back the 4.905 it rose.
        launch = {float(speed * std::cos(angle)), float(speed * std::sin(angle))};
    }
    engine::Object& thrown = thrower.clone(projectile, from);
    if (auto* body = thrown.get<engine::Body>()) body->velocity = launch;
}

void RangedScript::expose(Fields& f) {
    exposeCycle(f);
    f("player", player);
}

// Kept apart from expose() so that a member without a player field, such as ImpFOV, can expose the
// cycle alone.
void RangedScript::exposeCycle(Fields& f) {
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f("timeBtwShots", timeBtwShots);
    f(shape_.reload, startTimeBtwShots);
    f.required("attackPos", attackPos);
    // The box's field name doubles as the switch: when it is set the enemy looks in a box,
    // otherwise in a circle. frame() makes the same test, so the exposed fields match the query.
    if (shape_.boxWidth) {
        f(shape_.boxWidth, detectionBox.x);
        f(shape_.boxHeight, detectionBox.y);
    } else {
        f("attackRange", attackRange);
    }
    f("whatIsEnemy", whatIsEnemy);
    f.required("eh", eh);
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void RangedScript::started() {
    anim = object().get<engine::SpriteAnimation>();
    aa = false;
    stopChasing = false;
}

bool RangedScript::halted() const { return eh->dead || eh->knockBack; }

void RangedScript::frame() {
    cancel();
    // The lock falls before the timers run down, the attack comes after them.
    if (freeze <= 0) aa = false;
    // The timers also run while the enemy is halted, so a knockback does not hold up the reload.
    timeBtwShots -= frameTime();
    stopChasing = false;
    freeze -= frameTime();

    const engine::Vec2 centre = attackPos->position().xy();
    const engine::Overlaps found = shape_.boxWidth ? physics().overlapBox(centre, detectionBox, 0, whatIsEnemy)
                                                   : physics().overlapCircle(centre, attackRange, whatIsEnemy);
    // Comes after stopChasing was lowered, so a halted enemy never reports a target.
    if (halted()) return;
    for (std::size_t i = 0; i < found.size(); ++i) {
        stopChasing = true;
        // Several colliders can be found at once. The first one attacks and refills the timer, and
        // with a reload of 2 s the others then stop here, so there is one attack a frame.
        if (timeBtwShots > 0) continue;
        aa = true;
        if (anim) anim->setTrigger(shape_.trigger);
        attack();
        timeBtwShots = startTimeBtwShots;
        freeze = insertFreeze;
    }
}

// Called at the top of every frame, so an enemy that dies or is knocked back between the start of
// its attack and the release loses both the shot and its sound.
void TimedShot::cancel() {
    if (!halted()) return;
    co.stop();
    co2.stop();
}

void TimedShot::attack() {
    // Both sequences are kept because cancel() needs them to stop what has not happened yet.
    co2 = sound();
    co = shoot();
}

void EnemyArcherFOV::expose(Fields& f) {
    RangedScript::expose(f);
    f.required("target", target);
    f.required("throwPoint", throwPoint);
    f.required("Projectile", Projectile);
    f("spawnDelay", spawnDelay);
    f.positive("timeTillHit", timeTillHit);
    f("soundDelay", soundDelay);
}

engine::Sequence EnemyArcherFOV::sound() {
    co_await engine::seconds(soundDelay);
    SoundManager2::PlaySound("Bow");
}

// Aimed where the target is at the release, not where it was when the bow was drawn.
engine::Sequence EnemyArcherFOV::shoot() {
    co_await engine::seconds(spawnDelay);
    throwBallistic(*this, *Projectile, throwPoint->position(), target->position().xy(), timeTillHit);
}

void CyclopsFOVRanged::expose(Fields& f) {
    RangedScript::expose(f);
    f("throwDelay", throwDelay);
    f.required("target", target);
    f.required("throwPoint", throwPoint);
    f.required("Projectile", Projectile);
    f.positive("timeTillHit", timeTillHit);
}

// The target is read in Throw(), so the aim is taken after throwDelay and not when the attack
// begins.
void CyclopsFOVRanged::attack() { invoke(&CyclopsFOVRanged::Throw, throwDelay); }

void CyclopsFOVRanged::Throw() {
    throwBallistic(*this, *Projectile, throwPoint->position(), target->position().xy(), timeTillHit);
}

void GoblinMageFOVRanged::expose(Fields& f) {
    RangedScript::expose(f);
    f("projectile1SpawnDelay", projectile1SpawnDelay);
    f.required("projectile1", projectile1);
    f.required("throwPoint", throwPoint);
    f.required("gMM", gMM);
    f.required("rc", rc);
}

void GoblinMageFOVRanged::started() {
    // The base fetches the animation and clears the lock and stopChasing; leaving it out would
    // leave anim unset and the attack trigger unplayed.
    RangedScript::started();
    capsule = object().get<engine::CapsuleCollider>();
}

// The mage never casts while its staff blow holds the lock, and the staff waits on this one's lock.
bool GoblinMageFOVRanged::halted() const { return eh->dead || gMM->aa || eh->knockBack; }

void GoblinMageFOVRanged::attack() {
    SoundManager2::PlaySound("Spell1");
    invoke(&GoblinMageFOVRanged::Shot1, projectile1SpawnDelay);
}

void GoblinMageFOVRanged::Shot1() { clone(*projectile1, throwPoint->position()); }

void GoblinMageFOVRanged::physicsStep() {
    // Written on every physics step, so the capsule turns solid again on the first step after
    // evade ends.
    if (capsule) capsule->trigger = rc->evade;
}

void ImpFOV::expose(Fields& f) {
    exposeCycle(f);
    f.required("projectile1", projectile1);
    f.required("throwPoint", throwPoint);
}

engine::Sequence ImpFOV::sound() {
    co_await engine::seconds(0);
    SoundManagerBoss::PlaySound("Spell3");
}

engine::Sequence ImpFOV::shoot() {
    co_await engine::seconds(0.2);
    // The throw point is read after the wait, so the bolt leaves from where the imp is by then.
    clone(*projectile1, throwPoint->position());
}

void EnemyShooterFOV::expose(Fields& f) {
    f("timeBtwShots", timeBtwShots);
    f("startTimeBtwShots", startTimeBtwShots);
    f.required("projectile1", projectile1);
    f("projectile2", projectile2);
    f.required("throwPoint", throwPoint);
    f("throwPoint2", throwPoint2);
    f.required("attackPos", attackPos);
    f("attackRange", attackRange);
    f("whatIsEnemy", whatIsEnemy);
    f.required("eh", eh);
    f.required("player", player);
    f("x", x);
    f("y", y);
}

void EnemyShooterFOV::started() { anim = object().get<engine::SpriteAnimation>(); }

void EnemyShooterFOV::frame() {
    const engine::Overlaps found = physics().overlapCircle(attackPos->position().xy(), attackRange, whatIsEnemy);
    // Leaves before the turn below as well, so a dead shooter keeps its last facing.
    if (eh->dead) return;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (timeBtwShots <= 0) {
            invoke(&EnemyShooterFOV::Shot1, 0.5);
            timeBtwShots = startTimeBtwShots;
        } else {
            // The timer runs only while the circle holds something, and is lowered once for each
            // collider found.
            timeBtwShots -= frameTime();
        }
    }
    // Turns toward the player whether or not the circle found anything; at an equal x the scale
    // stays as it was.
    const float to = player->position().x, at = object().position().x;
    if (to > at) object().setLocalScale({x, y, 0});
    if (to < at) object().setLocalScale({-x, y, 0});
}

void EnemyShooterFOV::Shot1() { clone(*projectile1, throwPoint->position()); }

}  // namespace game
