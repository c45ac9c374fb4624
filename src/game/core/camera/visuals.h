#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/drawing.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace game {

/// Holds a colour of its object's sprite white at the transparency `insertTrans`; it is clear from
/// the start step until its first frame.
class Transparency : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    float insertTrans = 0;  // alpha, 0 to 1

protected:
    void started() override;
    void frame() override;
    /// The colour it holds; none without a sprite.
    virtual engine::Color* colour() const = 0;

private:
    void show(float alpha) const;
};

/// On the sprite's own colour.
class Opacity final : public Transparency {
private:
    engine::Color* colour() const override;
};

/// On the colour of the sprite's material.
class Opacity2 final : public Transparency {
private:
    engine::Color* colour() const override;
};

/// A light that flickers: on every physics step a new brightness and reach, drawn at random.
class FlickeringLight final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Light* lt = nullptr;  // lt: the light on its object
    engine::Color lightColor{1, 0.92f, 0.016f, 1};
    float minIntensity = 8;
    float maxIntensity = 3;
    float minRange = 79;
    float maxRange = 100;

protected:
    void started() override;
    void physicsStep() override;
};

/// Faces a marker once, at start: its scale becomes (x, y, 0), mirrored when the marker is to its
/// left. Without the marker it stays as it is.
class FaceMarker : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    float x = 1, y = 1;  // the scale to set

protected:
    explicit FaceMarker(std::string_view markerTag) : markerTag(markerTag) {}
    void started() override;
    virtual engine::Ref<engine::Object>& marker() = 0;

private:
    std::string_view markerTag;
};

/// Faces the "BossPos" marker.
class Direction final : public FaceMarker {
public:
    Direction();
    engine::Ref<engine::Object> boss;

private:
    engine::Ref<engine::Object>& marker() override { return boss; }
};

/// Faces the "BloodPos" marker.
class Direction2 final : public FaceMarker {
public:
    Direction2();
    engine::Ref<engine::Object> bloodPos;

private:
    engine::Ref<engine::Object>& marker() override { return bloodPos; }
};

/// On a child of `boss`: cancels the boss's mirroring, so the child is never shown mirrored.
class DontFlip final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<engine::Object> boss;

protected:
    void physicsStep() override;
};

/// Sets a sprite's draw order at start.
class Layer final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<engine::Sprite> renderer;
    int sortingOrder = 8;

protected:
    void started() override;
};

/// Turns its object about its own vertical axis, 90 degrees a second.
class Spin final : public engine::Component {
protected:
    void frame() override;
};

/// Scenes carry it; it has no effect.
class CameraAspectRatioScaler final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    engine::Vec2 ReferenceResolution;
    engine::Vec3 ZoomFactor{1, 1, 1};
};

}  // namespace game
