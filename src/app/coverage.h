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

/// The classes that the template `name` carries, with those of the templates it uses or clones.
std::set<std::string> templateClasses(const std::vector<std::string>& dataFolders, const std::string& name,
                                      std::vector<std::string>& problems);

/// The registered classes that never started, in the registry's order: those that only `awaited`
/// names (the classes of scenes still being made) apart from the rest.
struct Coverage {
    std::vector<std::string> unused;
    std::vector<std::string> awaited;
    int classes = 0;  // registered
};
Coverage coverage(const engine::Registry& registry, const std::set<std::string>& started,
                  const std::set<std::string>& awaited);

}  // namespace app
