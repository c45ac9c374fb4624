/*
 * Shifts a group of background layers by a share of the camera's movement and recycles its outer
 * layers. The start step must run first, since it records the camera position and the layer list
 * that each frame works from. Two indices mark the ends of the row, so recycling moves one layer
 * and leaves the list order alone.
 */
#include "game/core/camera/parallax.h"

#include "engine/object.h"
#include "game/shared/names.h"

namespace game {

void ScrollingBG::expose(engine::Fields& f) {
    f("scrolling", scrolling);
    f("paralax", paralax);
    f("paralaxY", paralaxY);
    f("backgroundSize", backgroundSize);
    f("paralaxSpeed", paralaxSpeed);
    f("paralaxSpeedY", paralaxSpeedY);
    f("viewZone", viewZone);
    f("leftIndex", leftIndex);
    f("rightIndex", rightIndex);
}

void ScrollingBG::started() {
    cameraTransform = findWithTag(tags::MainCamera);
    if (cameraTransform) {
        lastCameraX = cameraTransform->position().x;
        lastCameraY = cameraTransform->position().y;
    }
    layers.clear();
    for (engine::Object* child : object().children()) layers.emplace_back(child);
    leftIndex = 0;
    // This is -1 without children, which is why the frame step checks for an empty list before
    // using it.
    rightIndex = int(layers.size()) - 1;
}

void ScrollingBG::frame() {
    if (!cameraTransform) return;
    const engine::Vec3 camera = cameraTransform->position();
    engine::Vec3 at = object().position();
    if (paralax) at.x += (camera.x - lastCameraX) * paralaxSpeed;
    if (paralaxY) at.y += (camera.y - lastCameraY) * paralaxSpeedY;
    if (paralax || paralaxY) object().setPosition(at);
    // Kept up to date even with parallax off, so turning it on later causes no jump.
    lastCameraX = camera.x;
    lastCameraY = camera.y;

    // Without layers there is nothing to recycle.
    if (!scrolling || layers.empty()) return;
    if (camera.x < layers[leftIndex]->position().x + viewZone) scrollLeft();
    if (camera.x > layers[rightIndex]->position().x - viewZone) scrollRight();
}

void ScrollingBG::scrollLeft() {
    const engine::Vec3 left = layers[leftIndex]->position();
    layers[rightIndex]->setPosition({left.x - backgroundSize, left.y, 0});
    leftIndex = rightIndex;
    // With layers 0, 1, 2 in order, layer 2 moves to the left end, leaving 2 as leftmost and 1 as
    // rightmost.
    rightIndex = rightIndex - 1 < 0 ? int(layers.size()) - 1 : rightIndex - 1;
}

void ScrollingBG::scrollRight() {
    const engine::Vec3 right = layers[rightIndex]->position();
    layers[leftIndex]->setPosition({right.x + backgroundSize, right.y, 0});
    rightIndex = leftIndex;
    leftIndex = leftIndex + 1 == int(layers.size()) ? 0 : leftIndex + 1;
}

}  // namespace game
