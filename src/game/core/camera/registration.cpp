/*
 * Enters the camera and visual components in the engine's registry, each type under a string equal
 * to its class name. Abstract bases such as `Transparency` and `FaceMarker` have no entry, since
 * no object of them can be made; their concrete subclasses are entered instead.
 */
#include "game/core/registration.h"

#include "engine/registry.h"
#include "game/core/camera/camera_controls.h"
#include "game/core/camera/camera_followers.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/camera/parallax.h"
#include "game/core/camera/pixel_camera.h"
#include "game/core/camera/visuals.h"

namespace game {

// The names are plain literals that do not follow the class: renaming a class here leaves its
// registered name as it was, and changing a literal changes the name the registry knows.
void registerCamera(engine::Registry& registry) {
    registry.add<CameraController2>("CameraController2");
    registry.add<CameraController2Plus>("CameraController2Plus");
    registry.add<CameraController2Plus2>("CameraController2Plus2");
    registry.add<CameraController2Plus3>("CameraController2Plus3");
    registry.add<CameraController2Plus4>("CameraController2Plus4");
    registry.add<CameraController>("CameraController");
    registry.add<CameraController3>("CameraController3");
    registry.add<CameraShake>("CameraShake");
    registry.add<CamMove>("CamMove");
    registry.add<CamMove2>("CamMove2");
    registry.add<CamZoom>("CamZoom");
    registry.add<PanZoom>("PanZoom");
    registry.add<MoveCamera>("MoveCamera");
    registry.add<PixelCamera>("PixelCamera");
    registry.add<SnapToPixel>("SnapToPixel");
    registry.add<ScrollingBG>("ScrollingBG");
    registry.add<Opacity>("Opacity");
    registry.add<Opacity2>("Opacity2");
    registry.add<FlickeringLight>("FlickeringLight");
    registry.add<Direction>("Direction");
    registry.add<Direction2>("Direction2");
    registry.add<DontFlip>("DontFlip");
    registry.add<Layer>("Layer");
    registry.add<Spin>("Spin");
    registry.add<CameraAspectRatioScaler>("CameraAspectRatioScaler");
}

}  // namespace game
