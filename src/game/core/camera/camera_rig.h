#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

class BossHPUI;

/// The main camera's rig: follows the player on each axis at its own rate, glides to the arena point
/// while a boss arena holds the camera, and shakes for a set time when asked.
class CameraController2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    /// Shakes for `insertShakeDuration`.
    void TriggerShake();

    float FollowSpeed = 0;   // horizontal rate; written every frame by several components
    float FollowSpeed2 = 0;  // vertical rate
    engine::Ref<engine::Object> Target;
    engine::Ref<engine::Object> Target2;
    float insertShakeDuration = 0;
    float shakeDuration = 0;
    float shakeMagnitude = 0;
    float dampingSpeed = 1;
    bool stopFollow = false;
    engine::Ref<BossHPUI> hpui;

protected:
    void started() override;
    void frame() override;
};

}  // namespace game
