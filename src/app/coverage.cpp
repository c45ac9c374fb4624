/*
 * Finds which registered component classes never get created while scenes run: recordStarts must
 * hook the engine first, runEachScene then plays the scenes, and coverage compares the collected
 * names with the registry.
 */
#include "app/coverage.h"

#include "engine/component.h"
#include "engine/registry.h"
#include "engine/scenes.h"

namespace app {

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

}  // namespace

void recordStarts(engine::Engine& engine, std::set<std::string>& into) {
    // The hook keeps a reference, so `into` must outlive every later creation in this engine.
    engine.onCreate = [&into](const engine::Component& c) { into.emplace(c.className()); };
}

void runEachScene(Session& session, double seconds, std::vector<std::string>& problems) {
    engine::Engine& engine = session.engine();
    for (const std::string& scene : session.files().scenes()) {
        if (!engine.scenes().start(scene)) {
            // A scene that fails to start is noted and skipped, and the rest still run.
            problems.push_back("\"" + scene + "\" can't be started");
            continue;
        }
        for (double t = 0; t < seconds; t += frameSeconds) engine.advance(frameSeconds);
    }
}

Coverage coverage(const engine::Registry& registry, const std::set<std::string>& started) {
    Coverage out;
    for (const auto& entry : registry.entries()) {
        ++out.classes;
        if (!started.contains(entry.name)) out.unused.push_back(entry.name);
    }
    return out;
}

}  // namespace app
