/*
 * Builds a stage whose scenes are read from files in its own data folder. The constructor
 * registers the small test components by name; the test then writes its files, and start() or
 * problems() goes through files(), which makes the reader once and hands it to the engine.
 */
#include "support/scene_stage.h"

#include "engine/registry.h"

namespace test {

void Health::expose(engine::Fields& f) {
    // The names stand in the order of the Kind values: soldier is 0 and boss is 1.
    static constexpr const char* kinds[] = {"soldier", "boss"};
    f("current", current);
    f("max", max);
    f("dead", dead);
    f("lives", lives);
    f("kind", kind, kinds);
    f("tint", tint);
    f("home", home);
    f("size", size);
    f("hits", hits);
    f("words", words);
    f("steps", steps);
    f("cry", cry, engine::Names::sound);
    f("next", next, engine::Names::scene);
    f("clip", clip, engine::Names::animation);
    f.method("Heal", &Health::heal);
}

void Door::expose(engine::Fields& f) {
    f.required("eh", eh);
    f("target", target);
    f("lamps", lamps);
    f("onOpen", onOpen);
    f.method("Open", &Door::open);
}

SceneStage::SceneStage(engine::Settings settings, std::uint64_t seed) : Stage(std::move(settings), seed) {
    registry().add<Health>("Health");
    registry().add<Door>("Door");
    registry().add<Spawner>("Spawner");
    registry().add<Follower>("Follower");
    registry().add<Recorder>("Recorder");
}

// Members go in reverse order and before the base, so files_ and then data are gone when ~Stage()
// ends the engine.
SceneStage::~SceneStage() = default;

engine::SceneFiles& SceneStage::files() {
    // Made on first use, once the test has written its files.
    if (!files_) {
        files_ = std::make_unique<engine::SceneFiles>(registry(), data.folders());
        engine().scenes().use(*files_);
    }
    return *files_;
}

bool SceneStage::start(const std::string& name) {
    // Called for its effect: it gives the engine its source of scenes before one is started.
    files();
    return engine().scenes().start(name);
}

std::vector<std::string> SceneStage::problems(const std::string& name) {
    std::vector<std::string> out;
    // Each problem is turned into text, and an empty result means that the checker reported
    // nothing.
    for (const auto& p : files().checkScene(name, settings(), engine().resources())) out.push_back(p.text());
    return out;
}

}  // namespace test
