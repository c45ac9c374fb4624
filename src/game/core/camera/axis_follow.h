#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace game {

/// How every camera follower moves toward its target: first along x at one rate, then along y at
/// another, each a spherical step of the position seen as a vector from the world origin. The camera
/// stands back from the scene in depth, so that step is close to a straight glide that slows as it arrives.
struct AxisFollow {
    float rateX;  // per second
    float rateY;

    /// Moves `moved` one frame toward `target`, read once.
    void step(engine::Object& moved, engine::Vec3 target, float frameTime) const;

    /// From `from` toward `to` by `t` (clamped to [0, 1]): the length blends linearly and the direction
    /// turns by that part of the angle between them. Nearly parallel or nearly zero vectors blend linearly.
    static engine::Vec3 spherical(engine::Vec3 from, engine::Vec3 to, float t);
};

}  // namespace game
