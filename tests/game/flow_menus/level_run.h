#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/scene_files.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "support/data_folder.h"
#include "support/game_session.h"

namespace test {

/// The game's own data, with a folder of scenes and templates laid over it for a test, played through
/// the engine by keys and clicks.
class LevelRun {
public:
    LevelRun() {
        overlay.write("scenes/.keep", "");
        session = openGame({overlay.path()});
        engine = &session->engine();
        files = &session->files();
        settings = session->settings();
        engine->log().sink = [this](std::string_view line) { log.emplace_back(line); };
        engine->tracer = [this](const engine::TraceEvent& e) {
            if (e.kind == "load") loads.emplace_back(e.value);
            if (e.kind == "sound") sounds.emplace_back(e.value);
            if (e.kind == "trigger") triggers.emplace_back(e.value);
        };
    }
    ~LevelRun() { session.reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->advance(1.0 / 60);
    }
    /// A key held for one frame.
    void key(std::string_view source) {
        engine->input().keyDown(source);
        frames(1);
        engine->input().keyUp(source);
    }
    engine::Object& at(std::string_view path) { return *engine->find(path); }
    bool active(std::string_view path) { return engine->find(path) && engine->find(path)->active(); }
    engine::Vec3 hero() { return engine->find("/Kit/Player")->position(); }
    bool logged(std::string_view line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    int heard(std::string_view sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }

    /// Holds the right arrow, jumping where `jumps` says (an air jump follows each), until the hero
    /// passes `x` or `seconds` have gone.
    void runRightTo(float x, std::vector<float> jumps = {}, double seconds = 30) {
        engine->input().keyDown("key:right");
        for (int i = 0; i < seconds * 60 && hero().x < x; ++i) {
            if (!jumps.empty() && hero().x >= jumps.front()) {
                jumps.erase(jumps.begin());
                key("key:space");
                frames(20);
                key("key:space");
            }
            frames(1);
        }
        engine->input().keyUp("key:right");
    }

    DataFolder overlay;
    std::unique_ptr<app::Session> session;
    engine::Engine* engine = nullptr;
    engine::SceneFiles* files = nullptr;
    engine::Settings settings;  // a copy of the session's, for checking scenes
    std::vector<std::string> log, loads, sounds, triggers;
};

}  // namespace test
