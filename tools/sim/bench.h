#pragma once

#include <string>

namespace sim {

/// `morvel-sim bench crowd N`: times frames of the real hero running through a crowd of N real enemies
/// and prints {"enemies", "ms_per_frame", "solver_only_ms", "hits"} as a JSON line.
int benchCrowd(const char* program, const std::string& data, int enemies);

/// `morvel-sim bench scenes [FRAMES]`: times frames of every scene with the hero running, jumping and
/// striking, a JSON line per scene, then the heaviest and its share of a 1/60 s frame.
int benchScenes(const char* program, const std::string& data, int frames);

/// `morvel-sim bench reload [N]`: times N reloads of a scene, each in the frame that asks for it, and the
/// memory held before and after them.
int benchReload(const char* program, const std::string& data, const std::string& scene, int reloads);

/// `morvel-sim bench launch`: times the opening of the game's data up to the first frame of the menu.
int benchLaunch(const char* program, const std::string& data);

}  // namespace sim
