#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/registry.h"
#include "engine/scene_files.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/registration.h"
#include "support/data_folder.h"

namespace test {

/// A shipped boss scene played on the on-screen controls from an empty store: walk, read the dialogues
/// page by page, and strike the boss. The strikes go straight to the boss's health, a blow every half
/// second, while the hero is kept on its feet, so that a fight is decided by the scene's flow alone.
class BossFight {
public:
    explicit BossFight(const std::string& scene) {
        game::registerAll(registry);
        const std::string data = engine::findDataFolder("");
        files = std::make_unique<engine::SceneFiles>(registry, std::vector<std::string>{data});
        std::vector<engine::Problem> problems;
        files->readSettings(settings, problems);
        engine = std::make_unique<engine::Engine>(settings, registry);
        engine->animations().addFolder(data);
        files->setAnimationLookup([this](std::string_view name) { return engine->animations().knows(name); });
        engine->scenes().use(*files);
        engine->tracer = [this](const engine::TraceEvent& e) {
            if (e.kind == "trigger") triggers.emplace_back(e.value);
            if (e.kind == "sound") sounds.emplace_back(e.value);
            if (e.kind == "load") loads.emplace_back(e.value);
        };
        checked = files->checkScene(scene, settings, engine->resources());
        started = engine->scenes().start(scene);
    }
    ~BossFight() { engine.reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->advance(1.0 / 60);
    }
    void tap(std::string_view button) {
        engine->input().screen().set(button, 1);
        frames(1);
        engine->input().screen().set(button, 0);
        frames(1);
    }

    engine::Object* find(std::string_view path) { return engine->find(path); }
    bool active(std::string_view path) { return find(path) && find(path)->active(); }
    game::MorvelController& hero() { return *find("/Kit/Player")->get<game::MorvelController>(); }
    game::EnemyHealth& boss(std::string_view path = "/Boss") { return *find(path)->get<game::EnemyHealth>(); }
    float x() { return find("/Kit/Player")->position().x; }
    bool panelOpen() { return find("/Boss Panel")->activeSelf(); }
    int dialogueState() { return engine->prefs().getInt("dialogueState"); }
    int count(const std::vector<std::string>& heard, std::string_view what) const {
        return int(std::count(heard.begin(), heard.end(), what));
    }

    /// Holds the arrow toward `to` until the hero is past it or a dialogue holds it, at most `seconds`.
    void walk(float to, double seconds = 10) {
        const float way = to > x() ? 1.0f : -1.0f;
        engine->input().screen().set("Horizontal", way);
        for (int i = 0; i < seconds * 60 && (x() - to) * way < 0 && !hero().dialogue; ++i) frames(1);
        engine->input().screen().set("Horizontal", 0);
        frames(1);
    }
    /// Turns every page of the open dialogue.
    void readThrough() {
        for (int i = 0; i < 40 && panelOpen(); ++i) {
            frames(30);
            tap("Fire7");
        }
    }
    /// Strikes the boss until it is dead, at most `seconds`.
    void defeat(float blow, std::string_view path = "/Boss", double seconds = 60) {
        for (int i = 0; i < seconds * 2 && !boss(path).dead; ++i) {
            boss(path).TakeLightDamage(blow);
            for (int f = 0; f < 30; ++f) {
                hero().currentHealth = hero().maxHealth;
                frames(1);
            }
        }
    }
    /// The hero falls, declines the revive offer, and the scene is loaded again a second later.
    void die() {
        hero().TakeMeleeDamage(hero().maxHealth * 10);
        frames(30);
        if (active("/Kit/ReviveOffer/UnPause")) engine->interface().click(*find("/Kit/ReviveOffer/UnPause"));
        frames(120);
    }

    engine::Registry registry;
    engine::Settings settings;
    std::unique_ptr<engine::SceneFiles> files;
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::Problem> checked;
    bool started = false;
    std::vector<std::string> triggers, sounds, loads;
};

}  // namespace test
