#pragma once

#include "engine/component.h"
#include "engine/drawing.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace game {

class CameraController2;

/// A zone that flips the camera between following the player and a fixed spot, at every entry of
/// the player. `CamMove` starts in follow, so its first entry fixes the camera; `CamMove2` starts on
/// the spot, so its first entry returns to follow.
class CameraZone : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Camera> cam;      // the main camera
    engine::Ref<CameraController2> cC2;   // cC2: the rig, switched off while the spot holds
    engine::Ref<engine::Object> moveCam;  // the fixed spot
    bool trigger;                         // the fixed spot is in use

protected:
    explicit CameraZone(bool onSpot) : trigger(onSpot) {}
    void triggerEntered(engine::Collider& other) override;
};

class CamMove final : public CameraZone {
public:
    CamMove() : CameraZone(false) {}
};

class CamMove2 final : public CameraZone {
public:
    CamMove2() : CameraZone(true) {}
};

/// A zone that does nothing; scenes carry it.
class CamZoom final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<engine::Camera> cam;
};

/// On a camera: a finger or the mouse drags the view, two fingers pinch it and the wheel zooms it.
class PanZoom final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Vec3 touchStart;  // the world point under the pointer when it went down
    float zoomOutMin = 1;     // the smallest and largest camera size
    float zoomOutMax = 8;

protected:
    void frame() override;

private:
    void zoom(float amount);
    engine::Vec2 worldUnder(engine::Vec2 pointer) const;
    engine::Camera* camera() const;
};

/// Moves its object by the device's "Horizontal" and "Vertical" axes.
class MoveCamera final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    float spd = 3;  // units per second

protected:
    void frame() override;
};

}  // namespace game
