/*
 * Drives a handful of simple enemies and two healths. The dazed ones share one base: a blow lowers
 * the health and may restart the daze, and the next dazeOrFall() turns that into the frame's speed
 * and removes the object at no health. Movement then reads that speed, in driftLeft() or in a
 * physics step. The ray users look along their right axis and act only while the hero is the first
 * thing hit. The healths work in two stages, with the physics step marking the death and the frame
 * scheduling the removal.
 */
#include "game/enemies/prototypes/prototypes.h"

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

namespace {
constexpr std::string_view spotFlip = "SpotFlip";  // where a patrol turns round
constexpr float arrivedWithin = 0.2f;              // how near a move spot counts as there

constexpr DamageLines enemyLines{"LIGHT DAMAGE TAKEN BY ENEMY", "HEAVY DAMAGE TAKEN BY ENEMY",
                                 "TRAP DAMAGE TAKEN BY ENEMY"};
constexpr DamageLines shooterLines{"LIGHT DAMAGE TAKEN BY ENEMY SHOOTER", "HEAVY DAMAGE TAKEN BY ENEMY SHOOTER",
                                   "TRAP DAMAGE TAKEN BY ENEMY SHOOTER"};
// The two further entries of the early healths, which log as the shooter does.
constexpr const char* specialLine = "SPECIAL DAMAGE TAKEN BY ENEMY SHOOTER";
constexpr const char* special2Line = "SPECIAL 2 DAMAGE TAKEN BY ENEMY SHOOTER";

/// Rays of these prototypes pass out of the collider they start in: the physics' one global option.
void raysLeaveTheirStart(engine::Component& self) { self.physics().queriesStartInColliders = false; }

/// Whether the first collider on the ray along the object's right axis belongs to an object tagged "Player".
bool seesPlayer(engine::Component& self, float distance) {
    const engine::Object& me = self.object();
    // The ray starts at the object's own position, inside any collider it has there, so callers
    // run raysLeaveTheirStart() at start; otherwise the first hit could be the object itself.
    // Whatever stands nearer than the hero hides the hero.
    const engine::RayHit hit = self.physics().rayCast(me.position().xy(), me.right(), distance);
    return hit && hit.collider->object().hasTag(tags::Player);
}
}  // namespace

void DazedPrototype::expose(Fields& f) {
    f("health", health);
    f("dazeTime", dazeTime);
    f("insertDazeTime", insertDazeTime);
    f("speed", speed);
}

void DazedPrototype::take(int damage, const char* line, bool dazes) {
    // The daze is restarted, not added up: with insertDazeTime 0.5, a second blow at 0.2 left
    // brings it back to 0.5, not to 0.7.
    if (dazes) dazeTime = insertDazeTime;
    // Health may drop below zero here; the removal waits for the next dazeOrFall().
    health -= damage;
    log().write(line);
}

void DazedPrototype::TakeLightDamage(int damage) { take(damage, shape_.lines.light, true); }
void DazedPrototype::TakeHeavyDamage(int damage) { take(damage, shape_.lines.heavy, true); }
void DazedPrototype::TakeTrapDamage(int damage) { take(damage, shape_.lines.trap, false); }

// Overwrites speed in every call, so a value set elsewhere, by the scene or by a trigger, lasts
// only until the next frame.
void DazedPrototype::dazeOrFall() {
    if (dazeTime <= 0) {
        speed = shape_.speed;
    } else {
        speed = shape_.dazedSpeed;
        // The check comes before the subtraction, so the frame that uses up the daze is still a
        // dazed one: 0.01 left and a frame of 0.02 s give -0.01, and the normal speed returns a
        // frame later.
        dazeTime -= frameTime();
    }
    // Compares with <= because a blow can overshoot: health 1 and damage 3 leave -2.
    if (health <= 0) remove(object());
}

void DazedPrototype::driftLeft() {
    engine::Vec3 at = object().position();
    // A positive speed goes left. The dazed speed of -0.5 over 0.02 s gives x + 0.01, a drift to
    // the right, and a speed of 0 leaves the object where it is.
    at.x -= speed * frameTime();
    object().setPosition(at);
}

EnemyPatrol::EnemyPatrol() : DazedPrototype({.speed = 0.5f, .dazedSpeed = -0.05f, .lines = enemyLines}) {}

void EnemyPatrol::expose(Fields& f) {
    DazedPrototype::expose(f);
    f.required("moveSpots", moveSpots);
    f("randomSpot", randomSpot);
    f("waitTime", waitTime);
    f("patrolWaitTime", patrolWaitTime);
}

void EnemyPatrol::started() {
    sr = object().get<engine::Sprite>();
    waitTime = patrolWaitTime;
    // The result is used as an index into moveSpots, so the upper bound of range() must be
    // exclusive.
    randomSpot = random().range(0, int(moveSpots.size()));
}

void EnemyPatrol::frame() { dazeOrFall(); }

void EnemyPatrol::physicsStep() {
    // The checker refuses a patrol without spots; one built otherwise stands.
    if (moveSpots.empty()) return;
    const engine::Vec2 spot = moveSpots[std::size_t(randomSpot)]->position().xy();
    object().setPosition({engine::moveTowards(object().position().xy(), spot, speed * frameTime()), 0});
    // Measured after the move. Farther away than this the wait does not run, so waitTime counts
    // only time spent at the spot.
    if ((object().position().xy() - spot).length() >= arrivedWithin) return;
    if (waitTime <= 0) {
        // The draw can return the same spot again; the enemy then stays for another full wait.
        randomSpot = random().range(0, int(moveSpots.size()));
        waitTime = patrolWaitTime;
    } else {
        waitTime -= frameTime();
    }
}

void EnemyPatrol::triggerEntered(engine::Collider& other) {
    if (!other.object().hasTag(spotFlip) || !sr) return;
    sr->flipX = !sr->flipX;
    speed = sr->flipX ? -0.5f : 0.5f;
}

void EnemyPatrol2::expose(Fields& f) {
    f("dirX", dirX);
    f("speed", speed);
    f("facingRight", facingRight);
    f("localScale", localScale);
}

void EnemyPatrol2::started() {
    rb = object().get<engine::Body>();
    anim = object().get<engine::SpriteAnimation>();
    if (anim) anim->setBool("Walking", true);
    // Replaces whatever the scene gave for localScale, just as the next line does for dirX; both
    // are working state from here on.
    localScale = object().localScale();
    dirX = 1;
}

// Between 10 and 13 neither test holds and dirX keeps its value, which is what carries the walk
// from one end to the other. At x 11 it goes on as before; placed at x 20, it turns left in its
// first frame.
void EnemyPatrol2::frame() {
    const float x = object().position().x;
    if (x < 10) dirX = 1;
    if (x > 13) dirX = -1;
}

void EnemyPatrol2::physicsStep() {
    // Only the horizontal part is set; the vertical velocity is passed through so that falling
    // goes on undisturbed.
    if (rb) rb->velocity = {dirX * speed, rb->velocity.y};
}

void EnemyPatrol2::afterAnimation() {
    if (dirX > 0) facingRight = true;
    if (dirX < 0) facingRight = false;
    // Flips only when the sign disagrees with the facing, so repeating it each frame is harmless:
    // facing right with x -2 gives 2, and the next frame changes nothing.
    if ((facingRight && localScale.x < 0) || (!facingRight && localScale.x > 0)) localScale.x = -localScale.x;
    object().setLocalScale(localScale);
}

EnemyShooterRay::EnemyShooterRay() : DazedPrototype({.speed = 0, .dazedSpeed = -0.5f, .lines = shooterLines}) {}

void EnemyShooterRay::expose(Fields& f) {
    DazedPrototype::expose(f);
    f("timeBtwShots", timeBtwShots);
    f("startTimeBtwShots", startTimeBtwShots);
    f.required("projectile", projectile);
    f("distance", distance);
}

void EnemyShooterRay::started() {
    // The timer starts full, so the first shot also needs startTimeBtwShots of seeing the hero.
    timeBtwShots = startTimeBtwShots;
    // The first driftLeft() runs before dazeOrFall() has set a speed, so a speed from the scene
    // would move the object for one frame without this.
    speed = 0;
    raysLeaveTheirStart(*this);
}

// Its timer runs only in frames in which it sees the hero.
void EnemyShooterRay::frame() {
    driftLeft();
    dazeOrFall();
    if (!seesPlayer(*this, distance)) return;
    // A frame in which the hero is seen either shoots or counts, so the shot comes in the next
    // such frame after the timer reaches zero.
    if (timeBtwShots <= 0) {
        clone(*projectile, object().position());
        timeBtwShots = startTimeBtwShots;
    } else {
        timeBtwShots -= frameTime();
    }
}

EnemySuicider::EnemySuicider() : DazedPrototype({.speed = 0, .dazedSpeed = -0.5f, .lines = shooterLines}) {}

void EnemySuicider::started() { speed = 0; }

void EnemySuicider::frame() {
    driftLeft();
    dazeOrFall();
}

void EnemySuicider::triggerEntered(engine::Collider& other) {
    if (other.object().hasTag(tags::Player)) remove(object());
}

void EnemySuiciderRay::expose(Fields& f) {
    f("speed", speed);
    f("distance", distance);
    f("player", player);
}

void EnemySuiciderRay::started() {
    player = findWithTag(tags::Player);
    raysLeaveTheirStart(*this);
}

void EnemySuiciderRay::frame() {
    if (!player || !seesPlayer(*this, distance)) return;
    // It heads for the hero's position, not along the ray, and never turns here, so it halts as
    // soon as the hero leaves the line of its right axis.
    const engine::Vec2 at = engine::moveTowards(object().position().xy(), player->position().xy(), speed * frameTime());
    object().setPosition({at, 0});
}

void EnemySuiciderRay::triggerEntered(engine::Collider& other) {
    if (other.object().hasTag(tags::Player)) remove(object());
}

void SuicideDamage::expose(Fields& f) {
    f("SuicideDMG", SuicideDMG);
    f.required("attackPos", attackPos);
    f("attackRange", attackRange);
    f("whatIsEnemy", whatIsEnemy);
}

// It looks, and deals nothing: what it finds is left unused.
void SuicideDamage::triggerEntered(engine::Collider& other) {
    if (!other.object().hasTag(tags::Player)) return;
    const engine::Overlaps found = physics().overlapCircle(attackPos->position().xy(), attackRange, whatIsEnemy);
    (void)found;
}

void Flanked::expose(Fields& f) { f("flankedd", flankedd); }

// Raised on every step rather than on entry: if one of two hero colliders leaves, the flag falls,
// and the one still inside raises it again.
void Flanked::triggerStaying(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) flankedd = true;
}

void Flanked::triggerLeft(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) flankedd = false;
}

void PrototypeHealth::expose(Fields& f) {
    f("health", health);
    f.required("effect", effect);
    f("timeToDisapear", timeToDisapear);
    f("dead", dead);
}

void PrototypeHealth::started() {
    anim = object().get<engine::SpriteAnimation>();
    dead = false;
}

void PrototypeHealth::physicsStep() {
    if (health > 0) return;
    // Nothing but the start clears this, so a health raised afterwards does not call off the
    // death.
    dead = true;
    if (anim) anim->play(deathState_);
}

// Issued in every dead frame; the first to come removes the object.
void PrototypeHealth::frame() {
    if (dead) invoke(&PrototypeHealth::Disapear, timeToDisapear);
}

void PrototypeHealth::Disapear() { remove(object()); }

void PrototypeHealth::take(int damage, const char* line) {
    showEffect();
    health -= damage;
    log().write(line);
}

void PrototypeHealth::TakeLightDamage(int damage) { take(damage, shooterLines.light); }
void PrototypeHealth::TakeHeavyDamage(int damage) { take(damage, shooterLines.heavy); }
void PrototypeHealth::TakeSpecialDamage(int damage) { take(damage, specialLine); }
void PrototypeHealth::TakeSpecial2Damage(int damage) { take(damage, special2Line); }

void MinotaurBigHealth::showEffect() { clone(*effect, object().position()); }

void SkeletonSwordHealth::expose(Fields& f) {
    PrototypeHealth::expose(f);
    f.required("spawnPoint", spawnPoint);
    f("spawnDelay", spawnDelay);
}

void SkeletonSwordHealth::TakeTrapDamage(int damage) { take(damage, shooterLines.trap); }

// Each blow queues its own Spawn, so two blows 0.1 s apart show two effects 0.1 s apart.
void SkeletonSwordHealth::showEffect() { invoke(&SkeletonSwordHealth::Spawn, spawnDelay); }

void SkeletonSwordHealth::Spawn() { clone(*effect, spawnPoint->position()); }

}  // namespace game
