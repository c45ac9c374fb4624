/*
 * Fits a low-resolution image to the screen at a whole-number scale and keeps the camera on the
 * pixel grid. The sizes are worked out again each frame, so a resized screen is picked up.
 */
#include "game/core/camera/pixel_camera.h"

#include <cmath>

#include "engine/input.h"
#include "engine/object.h"

namespace game {

void PixelCamera::expose(engine::Fields& f) {
    f("referenceHeight", referenceHeight);
    f("pixelsPerUnit", pixelsPerUnit);
    f("renderWidth", renderWidth);
    f("renderHeight", renderHeight);
    f("actualWidth", actualWidth);
    f("actualHeight", actualHeight);
}

void PixelCamera::created() { cam = object().get<engine::Camera>(); }

void PixelCamera::frame() {
    if (!cam || pixelsPerUnit <= 0) return;
    const engine::Vec2 screenSize = input().screenSize();
    const int screenWidth = int(screenSize.x), screenHeight = int(screenSize.y);

    renderHeight = referenceHeight;
    cam->size = float(referenceHeight / 2) / float(pixelsPerUnit);
    // Guards the divisions below; the camera size is already set by then.
    if (screenWidth <= 0 || screenHeight <= 0 || renderHeight <= 0) return;

    // A screen lower than the image still shows it whole-pixel, at a factor of 1.
    const int scale = std::max(1, screenHeight / renderHeight);
    // A 1366 by 768 screen with a reference height of 180 gives scale 4, a 341 by 180 image and a
    // 1364 by 720 viewport, centred by the margins below.
    actualHeight = renderHeight * scale;
    renderWidth = screenWidth / scale;
    actualWidth = scale * renderWidth;

    const float width = float(actualWidth) / float(screenWidth);
    const float height = float(actualHeight) / float(screenHeight);
    cam->setViewport({(1 - width) * 0.5f, (1 - height) * 0.5f, width, height});
    // The platform draws into this image first, then enlarges it into the viewport.
    cam->pixelWidth = renderWidth;
    cam->pixelHeight = renderHeight;
}

void SnapToPixel::started() {
    cam = object().getInChildren<PixelCamera>();
    if (cam && cam->pixelsPerUnit > 0) d = 1.0f / float(cam->pixelsPerUnit);
}

void SnapToPixel::afterAnimation() {
    if (!cam || d <= 0) return;
    const engine::Vec3 p = object().position();
    // The remainder is cut toward zero: at 16 pixels per unit, 1.10 becomes 1.0625 and -1.10
    // becomes -1.0625. Only the camera's object is set; the position read here stays unrounded.
    cam->object().setPosition({p.x - std::fmod(p.x, d), p.y - std::fmod(p.y, d), p.z});
}

}  // namespace game
