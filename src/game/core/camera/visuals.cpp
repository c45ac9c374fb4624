/*
 * Small components that each write one visible property of an object: a sprite's colour or draw
 * order, a light, a scale or a rotation. `Transparency` and `FaceMarker` hold the shared behaviour
 * and ask a subclass which colour or marker to use. Some write once at start, others on every
 * frame or physics step, and these overwrite whatever was set in between.
 */
#include "game/core/camera/visuals.h"

#include "engine/object.h"
#include "engine/random.h"
#include "game/shared/names.h"

namespace game {

// ---------------------------------------------------------------------------------------------
// Transparency

void Transparency::expose(engine::Fields& f) { f("insertTrans", insertTrans); }
void Transparency::started() { show(0); }
void Transparency::frame() { show(insertTrans); }

void Transparency::show(float alpha) const {
    // The colour is looked up on each call, so no pointer to the sprite is kept between frames.
    if (engine::Color* c = colour()) *c = {1, 1, 1, alpha};
}

engine::Color* Opacity::colour() const {
    engine::Sprite* sprite = object().get<engine::Sprite>();
    return sprite ? &sprite->color : nullptr;
}

engine::Color* Opacity2::colour() const {
    engine::Sprite* sprite = object().get<engine::Sprite>();
    return sprite ? &sprite->material.color : nullptr;
}

// ---------------------------------------------------------------------------------------------
// FlickeringLight

void FlickeringLight::expose(engine::Fields& f) {
    f("lightColor", lightColor);
    f("minIntensity", minIntensity);
    f("maxIntensity", maxIntensity);
    f("minRange", minRange);
    f("maxRange", maxRange);
}

void FlickeringLight::started() { lt = object().get<engine::Light>(); }

void FlickeringLight::physicsStep() {
    if (!lt) return;
    lt->intensity = random().range(minIntensity, maxIntensity);
    lt->range = random().range(minRange, maxRange);
    lt->color = lightColor;
}

// ---------------------------------------------------------------------------------------------
// Facing a marker

void FaceMarker::expose(engine::Fields& f) {
    f("x", x);
    f("y", y);
}

void FaceMarker::started() {
    // A reference to the subclass's own field, so the search result is stored there and replaces
    // its earlier value.
    engine::Ref<engine::Object>& found = marker();
    found = findWithTag(markerTag);
    if (!found) return;
    const float there = found->position().x, here = object().position().x;
    if (there > here) object().setLocalScale({x, y, 0});
    // A marker at 2 and an object at 5 give (-x, y, 0); equal positions leave the scale alone.
    if (there < here) object().setLocalScale({-x, y, 0});
}

Direction::Direction() : FaceMarker(tags::BossPos) {}
Direction2::Direction2() : FaceMarker(tags::BloodPos) {}

// ---------------------------------------------------------------------------------------------
// DontFlip, Layer, Spin, CameraAspectRatioScaler

void DontFlip::expose(engine::Fields& f) { f.required("boss", boss); }

void DontFlip::physicsStep() {
    if (!boss) return;
    const float facing = boss->localScale().x;
    // A boss scale of -1 gives the child -1, and the product of the two is 1.
    if (facing > 0) object().setLocalScale({1, 1, 0});
    if (facing < 0) object().setLocalScale({-1, 1, 0});
}

void Layer::expose(engine::Fields& f) {
    f("renderer", renderer);
    f("sortingOrder", sortingOrder);
}

void Layer::started() {
    if (renderer) renderer->sortingOrder = sortingOrder;
}

// Scaled by the frame time: a frame of 0.02 s turns it 1.8 degrees.
void Spin::frame() { object().setLocalYaw(object().localYaw() + 90 * frameTime()); }

void CameraAspectRatioScaler::expose(engine::Fields& f) {
    f("ReferenceResolution", ReferenceResolution);
    f("ZoomFactor", ZoomFactor);
}

}  // namespace game
