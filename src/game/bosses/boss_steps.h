#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

class CameraController2;

// Small steps that several bosses' scripts take alike.

/// Turns `self` toward a point's x: local scale (x, y, 0) when the point lies to its right, (-x, y, 0)
/// to its left; level with it, the scale stays.
void faceToward(engine::Object& self, float pointX, float x, float y);

/// A shake timed to a blow: waits `delay` seconds of `owner`'s game time, then shakes the rig for the
/// length it holds by then.
engine::Sequence shakeAfter(engine::Component& owner, engine::Ref<CameraController2> rig, double delay);

/// Shows an amount over a fight: a clone of `popUp` at `at` whose world text reads `amount`; nothing
/// when the scene set no pop-up.
void showAmount(engine::Component& owner, const engine::Ref<engine::Object>& popUp,
                const engine::Ref<engine::Object>& at, float amount);

}  // namespace game
