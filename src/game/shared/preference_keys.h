#pragma once

// Keys of the preferences store that several families name.
namespace game::keys {

/// The hero's fire state: 1 blue, 2 red, 3 purple, 4 and 5 the later states.
inline constexpr const char* fireState = "FireState";

}  // namespace game::keys
