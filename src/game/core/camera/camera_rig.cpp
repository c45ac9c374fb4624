/*
 * Shakes cameras and moves them toward their targets. A trigger only loads a countdown, and the
 * frame steps spend it while adding random offsets. The rig classes shake from wherever the camera
 * is and rely on the follow to bring it back, whereas `CameraShake` keeps a stored resting place
 * and returns to it itself.
 */
#include "game/core/camera/camera_rig.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/random.h"
#include "game/bosses/boss_arenas.h"
#include "game/core/camera/axis_follow.h"

namespace game {

// ---------------------------------------------------------------------------------------------
// The shake and the follow

void ShakingCamera::expose(engine::Fields& f) {
    f("insertShakeDuration", insertShakeDuration);
    f("shakeDuration", shakeDuration);
    f("shakeMagnitude", shakeMagnitude);
    f("dampingSpeed", dampingSpeed);
}

void ShakingCamera::TriggerShake() { shakeDuration = insertShakeDuration; }

// Drops any time left in the exposed field, so a scene does not open with a shake.
void ShakingCamera::started() { shakeDuration = 0; }

void ShakingCamera::frame() { shake(); }

void ShakingCamera::shake() {
    if (shakeDuration > 0) {
        object().setLocalPosition(object().localPosition() + random().insideUnitSphere() * shakeMagnitude);
        // Damping shortens the shake: 0.5 s at a damping speed of 2 lasts 0.25 s.
        shakeDuration -= frameTime() * dampingSpeed;
    } else {
        shakeDuration = 0;
    }
}

void FollowingCamera::expose(engine::Fields& f) {
    ShakingCamera::expose(f);
    f("FollowSpeed", FollowSpeed);
    f("FollowSpeed2", FollowSpeed2);
    f("Target", Target);
    f("stopFollow", stopFollow);
}

void FollowingCamera::frame() {
    // The shake goes first so that the follow starts from the shaken position and takes back part
    // of the offset in the same frame.
    shake();
    if (!stopFollow) follow(Target);
}

void FollowingCamera::follow(const engine::Ref<engine::Object>& target) {
    if (target) AxisFollow{FollowSpeed, FollowSpeed2}.step(object(), target->position(), frameTime());
}

// ---------------------------------------------------------------------------------------------
// CameraController2

void CameraController2::expose(engine::Fields& f) {
    FollowingCamera::expose(f);
    f("Target2", Target2);
    f("hpui", hpui);
}

void CameraController2::frame() {
    shake();
    // With the arena holding and the follow still on, both run: the arena point first.
    if (hpui && hpui->newPos) follow(Target2);
    if (!stopFollow) follow(Target);
}

// ---------------------------------------------------------------------------------------------
// CameraShake

void CameraShake::expose(engine::Fields& f) {
    f("transform", transform);
    f("insertShakeDuration", insertShakeDuration);
    f("shakeDuration", shakeDuration);
    f("shakeMagnitude", shakeMagnitude);
    f("dampingSpeed", dampingSpeed);
    f("initialPosition", initialPosition);
}

void CameraShake::TriggerShake() { shakeDuration = insertShakeDuration; }

void CameraShake::created() {
    // The default has to be in place before `switchedOn` reads the resting position from it.
    if (!transform) transform = &object();
}

void CameraShake::switchedOn() {
    if (transform) initialPosition = transform->localPosition();
}

void CameraShake::frame() {
    if (!transform) return;
    if (shakeDuration > 0) {
        // Offsets start from the stored place, not the current one, so they never add up.
        transform->setLocalPosition(initialPosition + random().insideUnitSphere() * shakeMagnitude);
        shakeDuration -= frameTime() * dampingSpeed;
    } else {
        shakeDuration = 0;
        // The place is written back in every idle frame too, so movement of the object by other
        // code does not last while this runs.
        transform->setLocalPosition(initialPosition);
    }
    // Read after the shake step, so a press first shows in the next frame.
    if (input().device().wentDown("Fire4")) shakeDuration = insertShakeDuration;
}

}  // namespace game
