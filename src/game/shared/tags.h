#pragma once

#include <string>

// Tags that several families name. Each is written exactly as the settings list it.
namespace game::tags {

inline constexpr const char* untagged = "Untagged";

// The hero's body carries one of these, by fire state.
inline constexpr const char* player = "Player";
inline constexpr const char* redFire = "Red Fire";
inline constexpr const char* purpleFire = "Purple Fire";

// Enemies and bosses; the tag of an enemy picks its death rule.
inline constexpr const char* enemy = "Enemy";
inline constexpr const char* boss = "Boss";
inline constexpr const char* vampire = "Vampire";
inline constexpr const char* zazezader = "Zazezader";  // also: Zazezader's shield is up
inline constexpr const char* knight = "Knight";
inline constexpr const char* lieu1 = "Lieu1";  // the first lieutenant

// Traps that kill an enemy on contact.
inline constexpr const char* trap = "Trap";
inline constexpr const char* trap2 = "Trap2";

/// Whether a tag is one the hero's body carries.
inline bool isPlayer(const std::string& tag) { return tag == player || tag == redFire || tag == purpleFire; }

}  // namespace game::tags
