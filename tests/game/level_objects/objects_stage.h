#pragma once

#include <gtest/gtest.h>
#include <string>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "game/core/player/checkpoints.h"
#include "game/core/player/morvel_controller.h"
#include "game/flow_menus/level_run.h"

namespace test {

/// The game's data with a test level laid over it: the level kit with the real hero on a long floor
/// whose top is at y = -1.6, and whatever objects the test adds, placed from the game's templates.
class ObjectsRun : public LevelRun {
public:
    /// Writes the level "Objects". `kit` goes among the kit's children (to move its level-start zone).
    /// The revive offer stands out of reach, so that a death is a death.
    void level(const std::string& objects, const std::string& kit = "") {
        overlay.write("scenes/Objects.yaml",
                      "name: Objects\nobjects:\n  - use: kit\n    children:\n"
                      "      - {name: ReviveOffer, position: [60, 20, -1]}\n" +
                          kit +
                          "  - {name: Floor, tag: Platform, layer: Ground, position: [-10, -2.1],"
                          " components: {BoxCollider: {size: [80, 1]}}}\n"
                          "  - {use: level-exit, position: [29, -0.1], components: {NextScene:"
                          " {sceneName: Objects, levellock: lock1-1}}}\n" +
                          objects);
    }
    /// The level with its level-start zone far from the hero, so that what the store holds is kept.
    void levelAwayFromStart(const std::string& objects) {
        level(objects, "      - {name: LevelStart, position: [-60, 10]}\n");
    }
    /// Starts the level, in the first fire state unless the test chose another.
    bool begin() {
        if (!engine->prefs().has("FireState")) engine->prefs().setInt("FireState", 1);
        for (const engine::Problem& p : files->checkScene("Objects", settings, engine->resources()))
            ADD_FAILURE() << p.file << ":" << p.line << ": " << p.what;
        if (!engine->scenes().start("Objects")) return false;
        frames(3);
        return true;
    }

    engine::Preferences& prefs() { return engine->prefs(); }
    int key(std::string_view name) { return engine->prefs().getInt(name); }
    game::MorvelController& mc() { return *at("/Kit/Player").get<game::MorvelController>(); }
    template <class T>
    T& get(std::string_view path) {
        return *at(path).get<T>();
    }
    bool animBool(std::string_view path, std::string_view parameter) {
        return get<engine::SpriteAnimation>(path).getBool(parameter);
    }
    /// The hero walks into a killing trap placed at its feet, and the level comes back after the death.
    void dieAndComeBack() {
        engine::Object& pit = engine->create("Pit");
        pit.setTag("Trap");
        pit.setPosition(hero());
        pit.add<engine::BoxCollider>().trigger = true;
        frames(10);
        EXPECT_TRUE(logged("Trapped"));
        EXPECT_TRUE(game::MorvelController::dead);
        loads.clear();
        frames(90);
        EXPECT_EQ(loads, std::vector<std::string>{"Objects"});
        frames(3);
    }
    /// A key held for one frame (`key` reads a level object's state key here).
    void press(std::string_view source) { LevelRun::key(source); }
    /// An on-screen button held for one frame.
    void tap(std::string_view button) {
        engine->input().screen().set(button, 1);
        frames(1);
        engine->input().screen().set(button, 0);
    }
    /// Holds the right arrow for `seconds`.
    void holdRight(double seconds) {
        engine->input().keyDown("key:right");
        frames(int(seconds * 60));
        engine->input().keyUp("key:right");
        frames(1);
    }
};

}  // namespace test
