#pragma once

#include <cstdint>

#include "engine/math.h"

namespace engine {

/// Seeded random numbers, the same sequence on every machine for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    /// An integer in [min, max); min when the range is empty.
    int range(int min, int max);
    /// A float in [min, max].
    float range(float min, float max);
    /// A point inside the unit sphere.
    Vec3 insideUnitSphere();

private:
    std::uint64_t next();
    std::uint64_t state_[4] = {};
};

}  // namespace engine
