#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/session.h"

namespace app {

/// Adds to `into` the class of every component that is created in `engine` from now on: placed in a
/// scene on an object that comes on, or cloned.
void recordStarts(engine::Engine& engine, std::set<std::string>& into);

/// Loads every scene of the session's data folders in turn and runs each for `seconds` of game time,
/// with no input.
void runEachScene(Session& session, double seconds, std::vector<std::string>& problems);

/// The registered classes that never started, in the registry's order.
struct Coverage {
    std::vector<std::string> unused;
    int classes = 0;  // registered
};
Coverage coverage(const engine::Registry& registry, const std::set<std::string>& started);

}  // namespace app
