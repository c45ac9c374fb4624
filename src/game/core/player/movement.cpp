// The hero's movement: running, jumping with one air jump, facing, the dash, and what the surfaces
// and zones it touches do to it. The health side is in health.cpp.
#include <algorithm>
#include <cmath>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/attacks.h"
#include "game/core/player/checkpoints.h"
#include "game/core/player/morvel_controller.h"
#include "game/core/player/revive_offer.h"
#include "game/flow_menus/adverts.h"
#include "game/shared/names.h"

namespace game {

engine::ClassWide<bool> MorvelController::dead;
engine::ClassWide<bool> MorvelController::evadeP;

// Most tunable values come in pairs: the insert field holds the configured amount and its partner
// the running one, so timers count the partner down and refill it from the insert field. Working
// values such as jumpForce, dashSpeed and slow are not exposed; they are set in code.
void MorvelController::expose(engine::Fields& f) {
    f("insertMaxSpeed", insertMaxSpeed);
    f.required("groundCheck", groundCheck);
    f("groundRadiusX", groundRadiusX);
    f("groundRadiusY", groundRadiusY);
    f("whatIsGround", whatIsGround);
    f("insertDashSpeed", insertDashSpeed);
    f("insertDashTime", insertDashTime);
    f("insertDashCoolDown", insertDashCoolDown);
    f.required("dashAir", dashAir);
    f.required("cDButton", cDButton);
    f("insertSlow", insertSlow);
    f.required("morvel", morvel);
    f.required("heavy", heavy);
    f.required("light", light);
    f.required("special", special);
    f.required("special2", special2);
    f.required("cC2", cC2);
    f.required("rHP", rHP);
    f.required("RewardV", RewardV);
    f("gameId", gameId);
    f("testMode", testMode);

    f("currentHealth", currentHealth);
    f("maxHealth", maxHealth);
    f("minHealth", minHealth);
    f("inCombat", inCombat);
    f("insertInCombat", insertInCombat);
    f("stopRegen", stopRegen);
    f.required("effect", effect);
    f.required("spawnPoint", spawnPoint);
    f.required("morvelFire", morvelFire);
    f.required("deathAir", deathAir);
    f.required("poisonSkull", poisonSkull);
    f("Poisoned", Poisoned);
    f("Poison", Poison);
    f("insertPoison", insertPoison);
    f("poisonDamage", poisonDamage);

    f("maxSpeed", maxSpeed);
    f("facingRight", facingRight);
    f("grounded", grounded);
    f("doubleJumpAllowed", doubleJumpAllowed);
    f("dashTime", dashTime);
    f("dashCoolDown", dashCoolDown);
    f("direction", direction);
    f("evade", evade);
    f("freez", freez);
    f("move2", move2);
    f("wallStick", wallStick);
    f("walking", walking);
    f("slowed", slowed);
    f("onEnemy", onEnemy);
    f("state", state);
    f("dialogue", dialogue);
    f("isEpilogue", isEpilogue);
    f("isEpilogue2", isEpilogue2);

    f.method("Restart", &MorvelController::Restart);
    f.method("RestartLevel", &MorvelController::RestartLevel);
}

void MorvelController::started() {
    reviveToken = 1;
    initialiseAdverts(*this, gameId, testMode);
    jumpForce = 600;
    state = fireState();
    gm = findGameMaster(*this);
    rb = object().get<engine::Body>();
    anim = object().get<engine::SpriteAnimation>();
    // Taken here, before a platform can become the parent, because stepOffPlatform() puts the hero
    // back under it.
    home = object().parent();
    camCoolDown = 1;
    slowed = false;
    evade = false;
    evadeP = false;
    maxSpeed = insertMaxSpeed;
    // The health the hero starts with becomes the ceiling: a currentHealth of 120 gives a
    // maxHealth of 120, whatever was exposed for maxHealth.
    maxHealth = currentHealth;
    dead = false;
    inCombat = 0;
    stopRegen = false;
    dashCoolDown = 0;
    dashSpeed = insertDashSpeed;
    dashTime = insertDashTime;
    // Every query of the game runs under this: a ray that starts inside a collider does not report it.
    physics().queriesStartInColliders = false;
}

// The order matters. The dash comes first and can end the frame; the camera and the timers come
// before the test for dead, so they go on after a death, while jumping and wall release need a
// living hero who is free to move.
void MorvelController::frame() {
    if (!dash()) return;
    state = fireState();
    followCamera();
    if (grounded) wallStick = false;
    inCombatTimer();
    deathPresentation();
    hitThrottleCountdown();
    slowCountdown();
    // Runs after slowCountdown(), so the frame in which the slow expires already restores full
    // speed. run() picks the value up in the physics step.
    maxSpeed = slowed ? 1.0f : insertMaxSpeed;
    poison();
    if (!contactAura()) return;
    if (dead) return;
    if (heldStill()) return;
    jumpStep();
    wallStickRelease();
}

void MorvelController::physicsStep() {
    // jumpStep() grants the air jump on grounded frames, and this takes it back on every physics
    // step, so under this tag none is left once the hero is in the air.
    if (morvel->tag() == tags::YellowFire) doubleJumpAllowed = false;
    startFreezeTimer();
    if (currentHealth <= 0) reviveOrDie();
    // run() is skipped in these states and would leave the last Speed standing, so the running
    // animation would play on without this zero.
    if (attackLock() || dead || dialogue) anim->setFloat("Speed", 0);
    clampHealth();
    // Kept above the returns below, so that grounded stays current while an attack, a dialogue or
    // death holds the hero.
    groundBox();
    if (attackLock()) return;
    // During a dash, run() would overwrite the velocity that dash() sets with walking speed.
    if (dead || (evade && evadeP) || dialogue) return;
    run();
}

void MorvelController::Jump() {
    // Dropping the vertical speed first makes an air jump as strong as one from the ground;
    // otherwise a fall at -8 would use up part of the force.
    rb->velocity.y = 0;
    // A force for the next physics step, not an impulse: the height follows from the body's mass.
    rb->addForce({0, jumpForce});
}

void MorvelController::Flip() {
    facingRight = !facingRight;
    engine::Vec3 s = object().localScale();
    // Mirrors by sign and keeps the size, so 1.5 becomes -1.5. facingRight has to change together
    // with it, since run() compares the two directions through that flag alone.
    s.x = -s.x;
    object().setLocalScale(s);
}

// Runs, requests or cools down the dash. A press is heard only when no dash runs or cools down.
bool MorvelController::dash() {
    const float dt = frameTime();
    if (dashCoolDown > 0) {
        dashCoolDown = std::max(0.0f, dashCoolDown - dt);
        return true;
    }
    if (direction != 0) {
        // The end is noticed one frame after the time runs out. With dashTime 0.05 and frames of
        // 0.02 s, three frames move the hero (0.05, 0.03, 0.01 left) and the fourth stops it,
        // refills the timer and starts the cooldown.
        if (dashTime <= 0) {
            cDButton->setActive(true);
            evade = false;
            evadeP = false;
            direction = 0;
            dashCoolDown = insertDashCoolDown;
            dashTime = insertDashTime;
            rb->velocity = {0, 0};
            dashAir->setActive(false);
        } else {
            dashTime -= dt;
            evade = true;
            evadeP = true;
            // Written again on each dash frame with a vertical speed of 0, so the dash runs level
            // and gravity does not build up.
            rb->velocity = {direction == 1 ? dashSpeed : -dashSpeed, 0};
            dashAir->setActive(true);
        }
        return true;
    }
    if (wentDown("Fire8")) {
        // False ends the whole frame step, so a refused press also skips the timers and the jump
        // test of this frame.
        if (attackLock() || dead || freez || dialogue) return false;
        if (isEpilogue || isEpilogue2) return false;
        SoundManager::PlaySound("Dash");
        // Only the request is stored here; the movement starts on the next frame, when the branch
        // above finds a direction.
        direction = facingRight ? 1 : 2;
        log().write("Dashed");
        // A dash begun in the air goes ahead, but without its animation trigger and without the
        // rest of this frame.
        if (!grounded) return false;
        anim->setTrigger("Dash");
    }
    return true;
}

// For the first second of a scene the camera catches up fast.
void MorvelController::followCamera() {
    camCoolDown -= frameTime();
    cC2->FollowSpeed = camCoolDown > 0 ? 20.0f : 2.0f;
}

void MorvelController::slowCountdown() {
    // slow has no floor and may sink below 0; that only clears slowed again until the next ice
    // crystal sets both.
    slow -= frameTime();
    if (slow <= 0) slowed = false;
}

bool MorvelController::heldStill() const { return attackLock() || (evade && evadeP) || dialogue || isEpilogue; }

void MorvelController::jumpStep() {
    if (grounded) {
        // Granted on each grounded frame rather than by the jump, so a hero who walks off a ledge
        // still has the air jump.
        doubleJumpAllowed = true;
        if (wentDown("Jump")) {
            Jump();
            anim->setBool("Ground", false);
            SoundManager::PlaySound("Jump");
        }
    } else if (doubleJumpAllowed && wentDown("Jump")) {
        Jump();
        doubleJumpAllowed = false;
        SoundManager::PlaySound("Jump");
    }
}

void MorvelController::wallStickRelease() {
    // run() stores move2 even while the hero is stuck, so pushing away from the wall is seen here
    // and frees it.
    if ((facingRight && move2 < 0) || (!facingRight && move2 > 0)) wallStick = false;
}

// The start-up freeze ends 2 s of game time after the first physics step. One timer at a time; should
// switching the hero off end it early, the next physics step starts another.
void MorvelController::startFreezeTimer() {
    if (!freez || freezeTimer.running()) return;
    freezeTimer = endFreeze();
}

engine::Sequence MorvelController::endFreeze() {
    co_await engine::seconds(2);
    freez = false;
}

void MorvelController::groundBox() {
    const engine::Vec3 at = groundCheck->position();
    // One overlapping collider of the mask is enough. The result serves the frame steps until the
    // next physics step.
    grounded = !physics().overlapBox(at.xy(), {groundRadiusX, groundRadiusY}, 0, whatIsGround).empty();
    anim->setBool("Ground", grounded);
}

void MorvelController::run() {
    anim->setFloat("vSpeed", rb->velocity.y);
    // The two layers add up unclamped: both fully deflected run at twice the speed.
    const float h = input().screen().axis("Horizontal") + input().device().axis("Horizontal");
    // Stored before the wallStick return, because the wall tests need the current push even when
    // no running happens.
    move2 = h;
    // Leaves the velocity alone, so that pushing into a wall does not hold the hero up in the air.
    if (wallStick) return;
    anim->setFloat("Speed", std::fabs(h));
    // The vertical part is kept so that jumps and falls go on: h of -0.5 at maxSpeed 8 gives -4
    // sideways, or -0.5 while slowed to 1.
    rb->velocity = {h * maxSpeed, rb->velocity.y};
    if ((h > 0 && !facingRight) || (h < 0 && facingRight)) Flip();
    walking = h != 0;
}

bool MorvelController::attackLock() const { return heavy->hA || light->lA || special->sA || special2->sA2; }

bool MorvelController::wentDown(std::string_view button) const {
    return input().device().wentDown(button) || input().screen().wentDown(button);
}

// Read afresh on each call, so a preference changed elsewhere reaches state on the next frame that
// gets past dash().
int MorvelController::fireState() const { return prefs().getInt(prefs::FireState); }

// Trigger zones: walls that would hold the player in the air, auras, traps, ice and gas.
void MorvelController::triggerStaying(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    using namespace tags;
    // Sticks only in the air and while pushing the way the hero faces: facing right, a move2 of
    // 0.3 sticks and -0.3 does not.
    if (oneOf(tag, {Platform, Enemy, Door, Block, PlatformMove, Boss, Vampire, Knight, Zazezader}) && !grounded &&
        ((move2 > 0 && facingRight) || (move2 < 0 && !facingRight)))
        wallStick = true;
    if (oneOf(tag, {Enemy2, Boss2, Knight2})) onEnemy = true;
}

void MorvelController::triggerLeft(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    using namespace tags;
    if (oneOf(tag, {Block, PlatformMove, Enemy, Boss, Vampire, Knight, Zazezader})) wallStick = false;
    // These two free the hero only in the air; on the ground frame() clears wallStick anyway.
    if (oneOf(tag, {Platform, Door}) && !grounded) wallStick = false;
    if (oneOf(tag, {Enemy2, Boss2, Knight2})) onEnemy = false;
}

void MorvelController::triggerEntered(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    using namespace tags;
    // Tested before evade, so a dash does not avoid traps, while it does avoid ice and gas entered
    // during it.
    if (oneOf(tag, {Trap, BlackTrap, Trap2})) trapKill();
    if (evade) return;
    if (tag == IceCrystal) {
        slowed = true;
        // A further crystal restarts the countdown and does not add to it: with 1.2 s left and
        // insertSlow 3, the slow lasts 3 s again.
        slow = insertSlow;
        log().write("Slowed");
    } else if (tag == Gaz) {
        poisonStart();
    }
}

// Moving platforms carry the player while it touches them.
void MorvelController::touchStarted(engine::Collider& other) {
    if (other.object().tag() == tags::PlatformMove) object().setParent(&other.object());
}

void MorvelController::stepOffPlatform() {
    // A home removed meanwhile leaves the hero at the root.
    object().setParent(home && !home->removed() ? home : nullptr);
}

void MorvelController::touching(engine::Collider& other) {
    if (other.object().tag() != tags::PlatformMove) return;
    // Only the parent and the animation are handled here; the upward push comes from jumpStep().
    if (wentDown("Jump")) {
        stepOffPlatform();
        anim->setBool("Ground", false);
    } else {
        anim->setBool("Ground", true);
    }
}

void MorvelController::touchEnded(engine::Collider& other) {
    // Covers leaving without a jump, such as walking off the edge. After a jump it sets the same
    // parent once more.
    if (other.object().tag() == tags::PlatformMove) stepOffPlatform();
}

}  // namespace game
