/*
 * Lets a trigger zone, touch, mouse wheel and device axes act directly on a camera. Each component
 * changes its target at once, with no glide. A zone hands the view back and forth between the rig
 * and a fixed spot, while the pan and zoom code converts pointer positions to world points through
 * the camera on its own object.
 */
#include "game/core/camera/camera_controls.h"

#include <algorithm>

#include "engine/bodies.h"
#include "engine/input.h"
#include "engine/object.h"
#include "game/core/camera/camera_rig.h"
#include "game/shared/names.h"

namespace game {

// ---------------------------------------------------------------------------------------------
// The camera zones

void CameraZone::expose(engine::Fields& f) {
    f.required("cam", cam);
    f.required("cC2", cC2);
    f.required("moveCam", moveCam);
    f("trigger", trigger);
}

// The flag tells which way this entry goes and is flipped first. Every reference is optional, so a
// zone without a spot still changes the size to 7 and switches the rig off.
void CameraZone::triggerEntered(engine::Collider& other) {
    if (!tags::isPlayer(other.object().tag())) return;
    if (trigger) {
        trigger = false;
        if (cam) cam->size = 5;
        if (cC2) cC2->setEnabled(true);
    } else {
        trigger = true;
        if (cam) {
            cam->size = 7;
            // This happens once per entry and takes the spot's depth too. The rig has to be off
            // afterwards, or its follow would pull the camera away again.
            if (moveCam) cam->object().setPosition(moveCam->position());
        }
        if (cC2) cC2->setEnabled(false);
    }
}

void CamZoom::expose(engine::Fields& f) { f("cam", cam); }

// ---------------------------------------------------------------------------------------------
// PanZoom

void PanZoom::expose(engine::Fields& f) {
    f("touchStart", touchStart);
    f("zoomOutMin", zoomOutMin);
    f("zoomOutMax", zoomOutMax);
}

engine::Camera* PanZoom::camera() const { return object().get<engine::Camera>(); }

// Fingers are reported from the top left, y downward; the camera reads from the lower left.
engine::Vec2 PanZoom::worldUnder(engine::Vec2 pointer) const {
    const engine::Vec2 screen = input().screenSize();
    return camera()->screenToWorld({pointer.x, screen.y - pointer.y}, screen);
}

void PanZoom::frame() {
    if (!camera()) return;
    const engine::Pointer* primary = input().primary();
    if (primary && primary->pressed) touchStart = engine::Vec3(worldUnder(primary->position), touchStart.z);

    std::vector<const engine::Pointer*> touches;
    // Exactly two held pointers make a pinch; with one, or three and more, the primary one drags.
    for (const engine::Pointer& p : input().pointers())
        if (p.held) touches.push_back(&p);
    if (touches.size() == 2) {
        const engine::Vec2 a = touches[0]->position, b = touches[1]->position;
        // Taking off each finger's last movement gives the earlier gap. A gap growing from 200 to
        // 250 lowers the size by 0.5.
        const float before = distance(a - touches[0]->moved, b - touches[1]->moved);
        zoom((distance(a, b) - before) * 0.01f);
    } else if (primary && primary->held) {
        // The grabbed point stays under the finger.
        const engine::Vec2 now = worldUnder(primary->position);
        const engine::Vec3 at = object().position();
        object().setPosition({at.x + touchStart.x - now.x, at.y + touchStart.y - now.y, at.z});
    }
    // This runs in pinch and drag frames too, and even a zero wheel value puts the size through
    // the limits.
    zoom(input().device().axis("Mouse ScrollWheel"));
}

// Spreading the fingers or turning the wheel up makes the view smaller, so it comes closer.
void PanZoom::zoom(float amount) {
    engine::Camera* cam = camera();
    cam->size = std::min(std::max(cam->size - amount, zoomOutMin), zoomOutMax);
}

// ---------------------------------------------------------------------------------------------
// MoveCamera

void MoveCamera::expose(engine::Fields& f) { f("spd", spd); }

void MoveCamera::frame() {
    const engine::InputLayer& device = input().device();
    const engine::Vec3 at = object().position();
    // Scaled by frame time: a full axis at speed 3 moves 0.06 units in a 0.02 s frame.
    object().setPosition({at.x + device.axis("Horizontal") * spd * frameTime(),
                          at.y + device.axis("Vertical") * spd * frameTime(), at.z});
}

}  // namespace game
