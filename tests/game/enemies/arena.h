#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/scene_files.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "support/data_folder.h"
#include "support/game_session.h"

namespace test {

/// The game's own data with a flat arena laid over it: the level kit, a floor whose top is at y = -1.6,
/// and whatever objects a test adds, placed by their templates.
class Arena {
public:
    static constexpr float floorTop = -1.6f;
    static constexpr float heroX = -27.44f;

    explicit Arena(const std::string& objects) {
        overlay.write("scenes/Arena.yaml",
                      "objects:\n"
                      "  - {use: kit}\n"
                      "  - {use: level-exit, position: [200, -1]}\n"
                      "  - {name: Floor, tag: Platform, layer: Ground, position: [-20, -2.1],\n"
                      "     components: {BoxCollider: {size: [60, 1]}}}\n" +
                          objects);
        session = openGame({overlay.path()});
        engine = &session->engine();
        files = &session->files();
        settings = session->settings();
        engine->tracer = [this](const engine::TraceEvent& e) {
            heard.push_back({std::string(e.kind), std::string(e.value), engine->clock().frameCount()});
        };
        started = engine->scenes().start("Arena");
    }
    ~Arena() { session.reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine->advance(1.0 / 60);
            // Pop-ups remove themselves soon after they appear, so each is noted while it stands.
            for (engine::Object* root : engine->roots())
                if (root->name() == "DamagePopup") popUpsSeen.insert(root->id());
        }
    }
    /// How many damage pop-ups have appeared since the arena opened, also those already gone.
    int popUpsShown() const { return int(popUpsSeen.size()); }
    void run(double seconds) { frames(int(seconds * 60 + 0.5)); }
    void tap(std::string_view button) {
        engine->input().screen().set(button, 1);
        frames(1);
        engine->input().screen().set(button, 0);
    }
    void hold(float way) { engine->input().screen().set("Horizontal", way); }

    engine::Object& object(const std::string& path) { return *engine->find(path); }
    engine::Object& heroObject() { return object("/Kit/Player"); }
    game::MorvelController& hero() { return *heroObject().get<game::MorvelController>(); }

    struct Heard {
        std::string kind, value;
        std::uint64_t frame;
    };
    int count(std::string_view kind, std::string_view value) const {
        return int(std::count_if(heard.begin(), heard.end(),
                                 [&](const Heard& h) { return h.kind == kind && h.value == value; }));
    }
    /// The frames at which something was heard, in order.
    std::vector<std::uint64_t> framesOf(std::string_view kind, std::string_view value) const {
        std::vector<std::uint64_t> out;
        for (const Heard& h : heard)
            if (h.kind == kind && h.value == value) out.push_back(h.frame);
        return out;
    }

    DataFolder overlay;
    std::unique_ptr<app::Session> session;
    engine::Engine* engine = nullptr;
    engine::SceneFiles* files = nullptr;
    engine::Settings settings;  // a copy of the session's, for checking scenes
    std::vector<Heard> heard;
    bool started = false;
    std::set<std::uint64_t> popUpsSeen;
};

}  // namespace test
