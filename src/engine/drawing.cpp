/*
 * Gives materials their named numbers, sprites their names, and cameras the conversion between
 * screen pixels and world units. Sprite names are kept as one string and split at a colon on
 * demand. Both camera conversions share `aspect` and treat the viewport as fractions of the
 * screen, so they undo each other as long as the viewport and `size` aren't zero.
 */
#include "engine/drawing.h"

#include "engine/object.h"

namespace engine {

float Material::getFloat(std::string_view name) const {
    for (const auto& [key, value] : floats_)
        if (key == name) return value;
    // A name never set reads as 0, the same as one set to 0.
    return 0;
}

void Material::setFloat(std::string_view name, float value) {
    for (auto& [key, current] : floats_)
        if (key == name) {
            current = value;
            return;
        }
    // Reached only when the name is new, so each name keeps a single entry.
    floats_.emplace_back(std::string(name), value);
}

void Sprite::expose(Fields& f) {
    ++writes_;  // the fields walked may be written
    f("sprite", sprite_, Names::sprite);
    f("flipX", flipX);
    f("flipY", flipY);
    f("color", color);
    f("sortingOrder", sortingOrder);
    f("shader", material.shader);
    f("materialColor", material.color);
}

void Sprite::setSprite(std::string_view name) {
    sprite_.assign(name);  // in the room it has: a frame of a clip allocates nothing
    ++writes_;
}

// Splits at the first colon: "hero:run" gives "run" here and "hero" from `sheetName`; without a
// colon the whole name is returned and the sheet is empty. Both views point into `sprite_`, so
// they must not be kept across `setSprite`.
std::string_view Sprite::spriteName() const {
    const std::string_view name = sprite_;
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view Sprite::sheetName() const {
    const std::string_view name = sprite_;
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view{} : name.substr(0, colon);
}

void Light::expose(Fields& f) {
    f("intensity", intensity);
    f("range", range);
    f("color", color);
}

void Camera::expose(Fields& f) {
    f("size", size);
    f("viewportOrigin", viewportOrigin);
    f("viewportSize", viewportSize);
    f("background", background);
    f("pixelWidth", pixelWidth);
    f("pixelHeight", pixelHeight);
}

float Camera::aspect(Vec2 screenSize) const {
    const float width = viewportSize.x * screenSize.x;
    const float height = viewportSize.y * screenSize.y;
    // A viewport without height counts as square, which avoids dividing by zero.
    return height > 0 ? width / height : 1;
}

// `size` is half the visible height. With size 5 and a full viewport on an 800 by 600 screen,
// pixel (800, 300) gives u = 1 and v = 0, a point about 6.67 units right of the centre.
Vec2 Camera::screenToWorld(Vec2 screenPoint, Vec2 screenSize) const {
    const Vec2 centre = object().position().xy();
    const float width = viewportSize.x * screenSize.x;
    const float height = viewportSize.y * screenSize.y;
    if (width <= 0 || height <= 0) return centre;
    // From pixels to -1..1 across the viewport, then to world units.
    const float u = (screenPoint.x - viewportOrigin.x * screenSize.x) / width * 2 - 1;
    const float v = (screenPoint.y - viewportOrigin.y * screenSize.y) / height * 2 - 1;
    return {centre.x + u * size * aspect(screenSize), centre.y + v * size};
}

Vec2 Camera::worldToScreen(Vec2 worldPoint, Vec2 screenSize) const {
    const Vec2 centre = object().position().xy();
    const float halfWidth = size * aspect(screenSize);
    // Both are divisors below, so a view with no extent yields (0, 0) instead.
    if (size == 0 || halfWidth == 0) return {};
    const float u = (worldPoint.x - centre.x) / halfWidth;
    const float v = (worldPoint.y - centre.y) / size;
    return {viewportOrigin.x * screenSize.x + (u + 1) / 2 * viewportSize.x * screenSize.x,
            viewportOrigin.y * screenSize.y + (v + 1) / 2 * viewportSize.y * screenSize.y};
}

}  // namespace engine
