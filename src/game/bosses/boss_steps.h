#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/enemies/controllers/enemy_controller.h"  // faceToward, which bosses turn with too

namespace game {

class CameraController2;

// Small steps that several bosses' scripts take alike. They turn toward a point with the regular
// enemies' `faceToward`.

/// A shake timed to a blow: waits `delay` seconds of `owner`'s game time, then shakes the rig for the
/// length it holds by then.
engine::Sequence shakeAfter(engine::Component& owner, engine::Ref<CameraController2> rig, double delay);

}  // namespace game
