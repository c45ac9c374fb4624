/*
 * Runs an engine without a window for tests and records what it does. Input is set by name on one
 * of two layers, time moves only when a test asks for frames, and the engine's trace events and
 * log lines land in one list in the order they come. The queries then search that list for exact
 * entries.
 */
#include "support/stage.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "game/registration.h"

namespace test {

engine::Settings Stage::defaultSettings() {
    engine::Settings s;
    s.layers = {"Default", "Player", "Enemy", "Ground"};
    // One mask for each layer above, in the same order, with every bit set so that no pair of
    // layers is excluded.
    s.meets = {~0u, ~0u, ~0u, ~0u};
    s.tags = {"Untagged", "Player", "Enemy", "Ground", "Trap"};
    return s;
}

Stage::Stage(engine::Settings settings, std::uint64_t seed) : settings_(std::move(settings)) {
    // The game's classes are registered before the engine is built on the same registry.
    game::registerAll(registry_);
    engine_ = std::make_unique<engine::Engine>(settings_, registry_, seed);
    // Entries have the form kind:value, and log lines get the kind "log", which is what logged()
    // and count() look up.
    engine_->tracer = [this](const engine::TraceEvent& e) {
        heard_.push_back(std::string(e.kind) + ":" + std::string(e.value));
    };
    engine_->log().sink = [this](std::string_view line) { heard_.push_back("log:" + std::string(line)); };
}

// The engine goes first: what its teardown logs still reaches `heard_`.
Stage::~Stage() { engine_.reset(); }

engine::Object& Stage::place(std::string name, engine::Vec3 position, engine::Object* parent) {
    engine::Object& o = engine_->create(std::move(name), parent);
    o.setPosition(position);
    return o;
}

void Stage::press(std::string_view name, float value, Layer layer) {
    auto& input = engine_->input();
    (layer == Layer::device ? input.device() : input.screen()).set(name, value);
}

void Stage::release(std::string_view name, Layer layer) { press(name, 0, layer); }

void Stage::tap(std::string_view name, Layer layer) {
    // The value has to stay set while the frame runs, or that frame would not see the press.
    press(name, 1, layer);
    frames(1);
    release(name, layer);
}

void Stage::frames(int count) { framesOf(count, settings_.physicsStep); }

void Stage::framesOf(int count, double seconds) {
    for (int i = 0; i < count; ++i) engine_->advance(seconds);
}

void Stage::run(double seconds) {
    // Rounds up to whole frames. The 1e-9 absorbs division error: a quotient of 5.0000000000000009
    // gives 5 frames instead of 6, while 5.2 still gives 6.
    const int n = int(std::ceil(seconds / settings_.physicsStep - 1e-9));
    frames(n);
}

bool Stage::logged(std::string_view line) const { return count("log", line) > 0; }

int Stage::count(std::string_view kind, std::string_view value) const {
    // Whole entries are compared, so part of a line doesn't count as a match.
    const std::string key = std::string(kind) + ":" + std::string(value);
    return int(std::count(heard_.begin(), heard_.end(), key));
}

}  // namespace test
