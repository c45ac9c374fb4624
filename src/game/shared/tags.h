#pragma once

#include <string_view>

namespace game::tags {

// Tags that several families name. The hero's body carries one of the three player tags, by fire state.
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view redFire = "Red Fire";
inline constexpr std::string_view purpleFire = "Purple Fire";

/// The camera that scenes treat as the main one: the rig that follows the hero.
inline constexpr std::string_view mainCamera = "MainCamera";
/// Marker points placed in a scene for others to face.
inline constexpr std::string_view bossPos = "BossPos";
inline constexpr std::string_view bloodPos = "BloodPos";

/// Any of the three tags the hero's body carries.
inline bool isPlayerTag(std::string_view tag) { return tag == player || tag == redFire || tag == purpleFire; }

}  // namespace game::tags
