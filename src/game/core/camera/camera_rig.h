#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace game {

class BossHPUI;

/// The shake that the camera controllers share. A request sets `insertShakeDuration` (and, for enemy
/// hits, `shakeMagnitude`) and calls `TriggerShake`; each frame of the shake moves the camera by a new
/// random offset from where it is, which a follow then pulls back.
class ShakingCamera : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    /// Shakes for `insertShakeDuration`, in place of what is left of a running shake.
    void TriggerShake();

    float insertShakeDuration = 0;  // length of the next shake, seconds
    float shakeDuration = 0;        // time left of the current shake
    float shakeMagnitude = 0;       // radius of each frame's offset, world units
    float dampingSpeed = 1;         // how fast the shake time runs down

protected:
    void started() override;
    void frame() override;
    void shake();
};

/// A shaking camera that also follows `Target` on each axis at its own rate, unless told to stop.
class FollowingCamera : public ShakingCamera {
public:
    void expose(engine::Fields& fields) override;

    float FollowSpeed = 0;   // horizontal rate, per second
    float FollowSpeed2 = 0;  // vertical rate
    engine::Ref<engine::Object> Target;
    bool stopFollow = false;

protected:
    void frame() override;
    void follow(const engine::Ref<engine::Object>& target);
};

/// The main camera's rig: follows the player on each axis at its own rate, glides to the arena point
/// while a boss arena holds the camera, and shakes for a set time when asked. Several components write
/// `FollowSpeed` every frame; the rig uses what stands when its own frame step runs.
class CameraController2 final : public FollowingCamera {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> Target2;  // the arena point
    engine::Ref<BossHPUI> hpui;           // hpui: the arena whose `newPos` turns on the glide

protected:
    void frame() override;
};

/// Shake only.
class CameraController final : public ShakingCamera {};

/// Follow and shake, without a second target.
class CameraController3 final : public FollowingCamera {};

/// Shakes an object about the place it had when switched on; the device's "Fire4" starts a shake.
class CameraShake final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void TriggerShake();

    engine::Ref<engine::Object> transform;  // what is shaken: its own object if unset
    float insertShakeDuration = 0;
    float shakeDuration = 0;
    float shakeMagnitude = 0.2f;
    float dampingSpeed = 1;
    engine::Vec3 initialPosition;

protected:
    void created() override;
    void switchedOn() override;
    void frame() override;
};

}  // namespace game
