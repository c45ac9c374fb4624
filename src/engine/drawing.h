#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

/// How a sprite is shaded: a shader by name, a tint, and the named floats that the shader reads
/// (a boss's hit flash writes "_Threshold"). The platform draws with it; the engine only keeps it.
struct Material {
    std::string shader;
    Color color;

    /// A float the shader reads; 0 for one never set.
    float getFloat(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }

private:
    std::vector<std::pair<std::string, float>> floats_;  // in the order first set
};

/// A picture on an object: a sprite by name ("Idle1", or "SHEET:SPRITE" for one of a given sheet),
/// mirrored, tinted and drawn in sorting order. Its component switch shows and hides it.
class Sprite final : public Component {
public:
    bool flipX = false;
    bool flipY = false;
    Color color;
    /// Higher is drawn over lower.
    int sortingOrder = 0;
    Material material;

    void expose(Fields& f) override;

    /// Its name, as a scene writes it ("Idle1", "Player/Red:Idle1"); empty shows nothing.
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string_view name);
    /// The sprite's own name, without the sheet ("Idle1" of "Player/Red:Idle1").
    std::string_view spriteName() const;
    /// The sheet the name picks, or empty when any sheet with a sprite of that name will do.
    std::string_view sheetName() const;
    /// Counts what may have written its name, so that an animation that shows it every frame can tell
    /// that it stands as the animation left it without reading the name again.
    std::uint64_t writes() const { return writes_; }

private:
    std::string sprite_;
    std::uint64_t writes_ = 0;
};

/// A light that brightens what is drawn around its object.
class Light final : public Component {
public:
    float intensity = 1;
    /// World units.
    float range = 10;
    Color color;

    void expose(Fields& f) override;
};

/// An orthographic camera at its object's position. It sees `size` world units above and below its
/// centre, and draws into the part of the screen given by its viewport (fractions of the screen,
/// origin at the lower left). With a pixel size set it draws into an image of that many pixels first,
/// which the platform enlarges into the viewport without smoothing, so every pixel stays sharp.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float size = 5;
    Vec2 viewportOrigin{0, 0};
    Vec2 viewportSize{1, 1};
    Color background{0, 0, 0, 1};
    /// The image drawn before enlarging, in pixels; 0 draws straight to the screen.
    int pixelWidth = 0;
    int pixelHeight = 0;

    void expose(Fields& f) override;

    Rect viewport() const { return {viewportOrigin.x, viewportOrigin.y, viewportSize.x, viewportSize.y}; }
    void setViewport(Rect r) {
        viewportOrigin = {r.x, r.y};
        viewportSize = {r.width, r.height};
    }

    /// The world point under a screen point, in pixels with the origin at the lower left, for a
    /// screen of `screenSize` pixels.
    Vec2 screenToWorld(Vec2 screenPoint, Vec2 screenSize) const;
    Vec2 worldToScreen(Vec2 worldPoint, Vec2 screenSize) const;
    /// Width over height of what it shows on that screen.
    float aspect(Vec2 screenSize) const;
};

}  // namespace engine
