#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace game {

/// Where a to-and-fro mover (a gear, a platform) turns: past its high end it heads for the low one,
/// past its low end for the high one. The tests are strict, so a mover overshoots an end by up to one
/// frame's travel before it turns. Returns whether `along` lies past an end.
inline bool turnAtEnds(float along, float low, float high, bool& towardHigh) {
    if (along > high) {
        towardHigh = false;
        return true;
    }
    if (along < low) {
        towardHigh = true;
        return true;
    }
    return false;
}

/// Moves an object by `step` along one axis (0: x, 1: y), keeping the other and setting its depth to 0.
inline void slideAlong(engine::Object& object, int axis, float step) {
    engine::Vec3 at = object.position();
    (axis == 0 ? at.x : at.y) += step;
    at.z = 0;
    object.setPosition(at);
}

}  // namespace game
