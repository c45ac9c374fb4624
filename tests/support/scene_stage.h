#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/scene_files.h"
#include "engine/scenes.h"
#include "support/data_folder.h"
#include "support/stage.h"

namespace test {

/// A stage whose scenes come from files: write the scenes and templates, then start one.
class SceneStage : public Stage {
public:
    explicit SceneStage(engine::Settings settings = defaultSettings(), std::uint64_t seed = 1);
    ~SceneStage() override;

    void scene(const std::string& name, const std::string& text) { data.write("scenes/" + name + ".yaml", text); }
    void templateFile(const std::string& name, const std::string& text) {
        data.write("templates/" + name + ".yaml", text);
    }
    /// Loads a scene at once; false if it can't be loaded.
    bool start(const std::string& name);
    /// The problems the checker finds in a scene, as text.
    std::vector<std::string> problems(const std::string& name);
    engine::SceneFiles& files();

    DataFolder data;

private:
    std::unique_ptr<engine::SceneFiles> files_;
};

// Small components for scenes in tests.

/// Health with fields of most kinds.
class Health : public engine::Component {
public:
    enum class Kind : int { soldier, boss };
    float current = 10;
    float max = 10;
    bool dead = false;
    int lives = 1;
    Kind kind = Kind::soldier;
    engine::Color tint;
    engine::Vec3 home;
    engine::Vec2 size;
    engine::LayerMask hits;
    std::vector<std::string> words;
    std::vector<float> steps;
    std::string cry;
    std::string next;
    std::string clip;

    void heal(float amount) { current += amount; }
    void expose(engine::Fields& f) override;
};

/// A door that names the health it waits on and calls its event when opened.
class Door : public engine::Component {
public:
    engine::Ref<Health> eh;
    engine::Ref<engine::Object> target;
    std::vector<engine::Ref<engine::Object>> lamps;
    engine::Event onOpen;

    void open() { log().write("opened " + object().name()); }
    void expose(engine::Fields& f) override;
};

/// Clones its spark where it stands.
class Spawner : public engine::Component {
public:
    engine::Ref<engine::Object> spark;
    engine::Object& spawn() { return clone(*spark, object().position()); }
    void expose(engine::Fields& f) override { f("spark", spark); }
};

/// Follows the player it was told of.
class Follower : public engine::Component {
public:
    engine::Ref<engine::Object> player;
    engine::Ref<Health> health;
    void expose(engine::Fields& f) override {
        f("player", player);
        f("health", health);
    }
};

/// Writes its creation and start steps to the log, and a random number each frame if asked.
class Recorder : public engine::Component {
public:
    std::string label = "r";
    bool rolls = false;
    void expose(engine::Fields& f) override {
        f("label", label);
        f("rolls", rolls);
    }

protected:
    void created() override { log().write(label + ".created"); }
    void started() override { log().write(label + ".started"); }
    void frame() override {
        if (rolls) log().write(random().range(0.0f, 1.0f));
    }
};

}  // namespace test
