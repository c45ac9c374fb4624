#pragma once

#include <string_view>

#include "engine/preferences.h"

namespace game {

/// The state of a level object that outlives the reload after a death: an int in the preferences
/// store under the object's key. The store is the truth; owners read it again every frame.
namespace object_state {

inline constexpr int unset = 0;   // never written: the owner leaves its object as placed
inline constexpr int first = 1;   // the object's first state
inline constexpr int second = 2;  // its second

inline int read(const engine::Preferences& prefs, std::string_view key) { return prefs.getInt(key, unset); }
inline void write(engine::Preferences& prefs, std::string_view key, int value) { prefs.setInt(key, value); }
/// The other of the two states; an unset key stays unset.
inline int toggled(int value) { return value == first ? second : value == second ? first : unset; }

}  // namespace object_state

}  // namespace game
