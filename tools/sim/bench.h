#pragma once

#include <string>

namespace sim {

/// `morvel-sim bench crowd N`: times frames of the real hero running through a crowd of N real enemies
/// and prints {"enemies", "ms_per_frame", "solver_only_ms", "hits"} as a JSON line.
int benchCrowd(const char* program, const std::string& data, int enemies);

}  // namespace sim
