/*
 * Sets up a run in the one order that its parts allow: the classes are registered first, the scene
 * files and settings are read against them, and the engine is built from both. Files and engine
 * are then tied together, since the engine's scenes load through the files while the files ask the
 * engine's animations which names exist. A session can also go through the scenes, templates and
 * animations and list what is wrong with them, without playing any.
 */
#include "app/session.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "engine/animation.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "game/registration.h"

namespace app {

std::unique_ptr<Session> Session::open(std::vector<std::string> dataFolders, const std::string& assetFolder,
                                       std::uint64_t seed, std::vector<std::string>& problems) {
    // The constructor is private, so std::make_unique can't reach it.
    std::unique_ptr<Session> s(new Session());
    game::registerAll(s->registry_);
    s->files_ = std::make_unique<engine::SceneFiles>(s->registry_, dataFolders);
    std::vector<engine::Problem> read;
    if (!s->files_->readSettings(s->settings_, read)) {
        for (const auto& p : read) problems.push_back(p.text());
        return nullptr;
    }
    s->assetFolder_ = assetFolder;
    s->folders_ = dataFolders;
    s->engine_ = std::make_unique<engine::Engine>(s->settings_, s->registry_, seed);
    engine::Engine& e = *s->engine_;
    if (!assetFolder.empty()) e.resources().loadCatalog(assetFolder + "/catalog.txt");
    for (const auto& folder : dataFolders) e.animations().addFolder(folder);
    // The lookup keeps a reference to the engine, so it may be called only while this session
    // still holds that engine.
    s->files_->setAnimationLookup([&e](std::string_view name) { return e.animations().knows(name); });
    e.scenes().use(*s->files_);
    return s;
}

// The engine goes first, while the files, settings and registry that it was built with still
// exist.
Session::~Session() { engine_.reset(); }

std::vector<std::string> Session::check() {
    std::vector<std::string> lines;
    std::set<std::string> seen;  // a template that many scenes use is reported once
    const auto add = [&](const std::vector<engine::Problem>& problems) {
        for (const auto& p : problems)
            if (seen.insert(p.text()).second) lines.push_back(p.text());
    };
    const engine::Resources& resources = engine_->resources();
    for (const auto& scene : files_->scenes()) add(files_->checkScene(scene, settings_, resources));
    for (const auto& name : files_->templates()) add(files_->checkTemplate(name, settings_, resources));
    // Every animation in the data folders, also those no scene names yet.
    std::set<std::string> animations;
    for (const auto& folder : folders_) {
        // With an error code, a folder that has no animations directory gives an empty range
        // instead of throwing.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder + "/animations", error))
            if (entry.path().extension() == ".yaml") animations.insert(entry.path().stem().string());
    }
    for (const auto& name : animations)
        for (const auto& p : engine_->animations().check(name)) {
            const std::string text = p.file + ":" + std::to_string(p.line) + ": " + p.what;
            if (seen.insert(text).second) lines.push_back(text);
        }
    return lines;
}

// The order matters: animations are searched from the last folder back, so a file in the overlay
// wins over the base folder's.
std::vector<std::string> dataFolders(const char* program, const std::string& overlay) {
    std::vector<std::string> folders;
    if (std::string base = engine::findDataFolder(program); !base.empty()) folders.push_back(base);
    if (!overlay.empty()) folders.push_back(overlay);
    return folders;
}

std::string assetFolder() {
    if (const char* set = std::getenv("MORVEL_ASSETS"); set && *set) return set;
    char path[4096];
    // readlink adds no terminating zero, so the text is built from the length that it returns.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "assets";
    std::string exe(path, std::size_t(n));
    return exe.substr(0, exe.find_last_of('/')) + "/assets";
}

}  // namespace app
