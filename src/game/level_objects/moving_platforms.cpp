#include "game/level_objects/moving_platforms.h"

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "game/core/player/morvel_controller.h"
#include "game/level_objects/to_and_fro.h"
#include "game/shared/names.h"

namespace game {

namespace {
// A pause: the platform stands this long past the end, then goes back at `resumedSpeed`; the next
// pause can come once `pauseLatch` has passed since this one began.
constexpr double pauseLength = 1;
constexpr double pauseLatch = 2;
constexpr float resumedSpeed = 2;
// The hero's base run speed on a platform, and as the platforms leave it.
constexpr float ridingSpeed = 7;
constexpr float walkingSpeed = 3.8f;
}  // namespace

void PingPongPlatform::expose(engine::Fields& f) {
    f(row.low, lowEnd);
    f(row.high, highEnd);
    f("moveSpeed", moveSpeed);
    f.required("rp", rp);
    f(row.towardName, moveRight);
}

void PingPongPlatform::frame() { travel(); }

void PingPongPlatform::travel() {
    const engine::Vec3 at = object().position();
    if (turnAtEnds(row.axis == 0 ? at.x : at.y, lowEnd, highEnd, moveRight) && row.pauses && !paused) {
        paused = true;
        moveSpeed = 0;
        // Delayed calls, which run on also while the platform is switched off: a pause always ends.
        invoke(&PingPongPlatform::resume, pauseLength);
        invoke(&PingPongPlatform::unlatch, pauseLatch);
    }
    slideAlong(object(), row.axis, (moveRight ? moveSpeed : -moveSpeed) * frameTime());
}

void PingPongPlatform::resume() { moveSpeed = resumedSpeed; }
void PingPongPlatform::unlatch() { paused = false; }

void PingPongPlatform::triggerStaying(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag()) && rp->grounded) rp->insertMaxSpeed = ridingSpeed;
}

void PingPongPlatform::triggerLeft(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) rp->insertMaxSpeed = walkingSpeed;
}

void SwitchedPlatform::expose(engine::Fields& f) {
    PingPongPlatform::expose(f);
    f("platTrigger", platTrigger);
}

void SwitchedPlatform::frame() {
    if (platTrigger) travel();
}

void SwitchedPlatform::triggerStaying(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag()) && platTrigger && rp->grounded)
        rp->insertMaxSpeed = ridingSpeed;
    else if (!platTrigger)
        rp->insertMaxSpeed = walkingSpeed;  // whatever rests there
}

void AnimTrigger2::expose(engine::Fields& f) {
    f.required("mpX", mpX);
    f.required("mpY", mpY);
}

void AnimTrigger2::started() { anim = object().get<engine::SpriteAnimation>(); }

void AnimTrigger2::frame() {
    if (!nearButton || !input().device().wentDown("Fire7")) return;
    // Both run unless both already did.
    const bool start = !mpX->platTrigger || !mpY->platTrigger;
    if (anim) anim->setTrigger(start ? "Activated" : "Deactivated");
    mpX->platTrigger = start;
    mpY->platTrigger = start;
    log().write("Button Pressed");
}

void AnimTrigger2::triggerStaying(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) nearButton = true;
}

void AnimTrigger2::triggerLeft(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) nearButton = false;
}

void Platform::expose(engine::Fields& f) {
    f("withinRange", withinRange);
    f.required("down", down);
    f("revertAxis", revertAxis);
}

void Platform::started() { effector = object().get<engine::OneWayPlatform>(); }

void Platform::frame() {
    const bool downPressed = input().screen().wentDown("Fire3") || input().device().axis("Vertical") < 0;
    if (withinRange && downPressed && !revertAxis) {
        if (effector) effector->offsetAngle = 180;
        revertAxis = true;
    }
    if (input().screen().axis("Vertical") == 0) revertAxis = false;
    // A jump anywhere makes it solid from above again.
    if (input().screen().held("Jump") || input().device().wentDown("Jump"))
        if (effector) effector->offsetAngle = 0;
}

void Platform::triggerStaying(engine::Collider& other) {
    if (!tags::isPlayer(other.object().tag())) return;
    withinRange = true;
    down->setActive(true);
}

void Platform::triggerLeft(engine::Collider& other) {
    if (!tags::isPlayer(other.object().tag())) return;
    withinRange = false;
    down->setActive(false);
}

}  // namespace game
