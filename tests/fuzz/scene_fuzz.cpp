// Feeds arbitrary bytes to the scene reader the way the game reads a scene: as a scene file laid over
// the game's data folder, with a template of its own, checked, and played for two frames if sound.
//
// The input is the scene's name on the first line, then the scene file; optionally a NUL byte, the
// template's name on a line, and the template file. A template named like one of the game's takes its
// place, so the game's scenes that use it read the fuzzed one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/registry.h"
#include "engine/scene_files.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "fuzz_folder.h"
#include "game/registration.h"

namespace {

std::string dataFolder() {
    const char* set = std::getenv("MORVEL_DATA");
    return set && *set ? set : MORVEL_DATA_FOLDER;
}

struct Game {
    engine::Registry registry;
    engine::Settings settings;
    std::string data = dataFolder();
    bool verbose = std::getenv("MORVEL_FUZZ_VERBOSE") != nullptr;

    Game() {
        game::registerAll(registry);
        engine::SceneFiles files(registry, {data});
        std::vector<engine::Problem> problems;
        if (!files.readSettings(settings, problems)) std::abort();
    }
};

std::string_view line(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view first = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return first;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Game game;
    std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t split = input.find('\0');
    std::string_view sceneText = input.substr(0, split);
    const std::string scene = fuzz::safeName(line(sceneText), "Fuzzed");
    std::string templateName;

    const std::string overlay = fuzz::scratch() + "/data";
    std::filesystem::remove_all(overlay);
    fuzz::write(overlay + "/scenes/" + scene + ".yaml", sceneText);
    if (split != std::string_view::npos) {
        std::string_view templateText = input.substr(split + 1);
        templateName = fuzz::safeName(line(templateText), "Fuzzed");
        fuzz::write(overlay + "/templates/" + templateName + ".yaml", templateText);
    }

    engine::SceneFiles files(game.registry, {game.data, overlay});
    engine::Engine engine(game.settings, game.registry);
    engine.animations().addFolder(game.data);
    files.setAnimationLookup([&engine](std::string_view name) { return engine.animations().knows(name); });
    engine.scenes().use(files);

    std::vector<engine::Problem> problems;
    if (!templateName.empty()) problems = files.checkTemplate(templateName, game.settings, engine.resources());
    const std::vector<engine::Problem> inScene = files.checkScene(scene, game.settings, engine.resources());
    const bool played = inScene.empty() && engine.scenes().start(scene);
    if (played)
        for (int frame = 0; frame < 2; ++frame) engine.advance(1.0 / 60);
    // To see what one input does: MORVEL_FUZZ_VERBOSE=1 scene_fuzz FILE
    if (game.verbose) {
        problems.insert(problems.end(), inScene.begin(), inScene.end());
        for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.text().c_str());
        std::fprintf(stderr, "%s: %s\n", scene.c_str(), played ? "played two frames" : "not played");
    }
    return 0;
}
