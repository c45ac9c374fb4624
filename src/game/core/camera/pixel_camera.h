#pragma once

#include "engine/component.h"
#include "engine/drawing.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

/// Draws the scene as low-resolution pixel art: into an image `referenceHeight` pixels high at
/// `pixelsPerUnit` pixels to the unit, enlarged by a whole factor without smoothing and centred on
/// the screen; what the factor leaves over stays empty. It fixes the camera's size on every frame.
class PixelCamera final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    int referenceHeight = 180;  // pixels
    int pixelsPerUnit = 32;
    // The low-resolution image, and its size on the screen, in pixels.
    int renderWidth = 0, renderHeight = 0;
    int actualWidth = 0, actualHeight = 0;
    engine::Camera* cam = nullptr;

protected:
    void created() override;
    void frame() override;
};

/// Keeps the pixel camera below it on the pixel grid while the rig moves its own object smoothly:
/// the camera stands at the object's position cut toward zero onto the grid.
class SnapToPixel final : public engine::Component {
public:
    PixelCamera* cam = nullptr;  // the first one on its object or below
    float d = 0;                 // d: one pixel, in world units

protected:
    void started() override;
    void afterAnimation() override;
};

}  // namespace game
