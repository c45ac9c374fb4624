#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/registry.h"
#include "engine/scene_files.h"
#include "engine/settings.h"

namespace app {

/// What a run of the game needs before its first frame, with or without a window: the classes, the
/// data folders, the settings, the catalogue of pictures and sounds, and the engine built from them.
/// `morvel` and `morvel-sim` both start here, so both read the game the same way.
class Session {
public:
    /// Reads the settings and the catalogue. Returns nothing, with the reasons in `problems`, if the
    /// settings can't be read; a missing catalogue is not a problem (names are then not checked).
    static std::unique_ptr<Session> open(std::vector<std::string> dataFolders, const std::string& assetFolder,
                                         std::uint64_t seed, std::vector<std::string>& problems);

    engine::Engine& engine() { return *engine_; }
    engine::SceneFiles& files() { return *files_; }
    const engine::Settings& settings() const { return settings_; }
    const std::string& assetFolder() const { return assetFolder_; }

    /// Every problem of every scene and template, each once, as `file:line: object: what is wrong`.
    std::vector<std::string> check();

    ~Session();

private:
    Session() = default;

    engine::Registry registry_;
    engine::Settings settings_;
    std::unique_ptr<engine::SceneFiles> files_;
    std::unique_ptr<engine::Engine> engine_;
    std::string assetFolder_;
    std::vector<std::string> folders_;
};

/// The data folder for a program (see `engine::findDataFolder`), with an overlay laid over it.
std::vector<std::string> dataFolders(const char* program, const std::string& overlay);
/// Where the baked pictures and sounds are: $MORVEL_ASSETS if set, else `assets` beside the program.
std::string assetFolder();

}  // namespace app
