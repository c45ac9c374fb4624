#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Object;
class Registry;
class Resources;
struct Settings;

/// One thing wrong in a data file, reported as `file:line: object: what is wrong`.
struct Problem {
    std::string file;
    int line = 0;
    std::string object;  // the object's path in the scene, or empty for the file as a whole
    std::string what;

    std::string text() const;
};

/// A scene whose file has been read and checked whole, with its components made and their fields
/// set, ready to be built into objects. Nothing of it touches the running scene until it is built.
class PreparedScene {
public:
    ~PreparedScene();
    const std::string& name() const;

    struct Parts;  // what the scene files make of it; only they look inside
    explicit PreparedScene(std::unique_ptr<Parts> parts);

private:
    friend class SceneFiles;
    std::unique_ptr<Parts> parts_;
};

/// The game's data folder: the settings file, the scenes in data/scenes/, the templates in data/templates/
/// and the animations in data/animations/. Every file is parsed once and the result kept.
class SceneFiles {
public:
    /// `folders` holds the data folder first, then any folders laid over it: a file in a later folder
    /// takes the place of the file of the same name in an earlier one.
    SceneFiles(const Registry& registry, std::vector<std::string> folders);
    ~SceneFiles();
    SceneFiles(const SceneFiles&) = delete;
    SceneFiles& operator=(const SceneFiles&) = delete;

    /// Reads settings.yaml into `settings`: the physics step, layers and which layers meet, tags, the
    /// input map, the click keys, the advertising settings and the order of the scenes. False if the file
    /// is missing or has problems, which are added to `problems`.
    bool readSettings(Settings& settings, std::vector<Problem>& problems);

    /// The scenes in build order, their place in it being their index: those that the settings list,
    /// then the other scene files by name. A scene is named by its file, without ".yaml".
    const std::vector<std::string>& scenes() const;
    /// Every template by name.
    std::vector<std::string> templates() const;

    /// Tells whether an animation of that name exists; by default, a file of that stem in animations/.
    void setAnimationLookup(std::function<bool(std::string_view name)> lookup);

    /// Checks a scene or a template whole; every problem found is returned, none if it is sound.
    std::vector<Problem> checkScene(std::string_view name, const Settings& settings, const Resources& resources);
    std::vector<Problem> checkTemplate(std::string_view name, const Settings& settings, const Resources& resources);

    /// Reads and checks a scene and makes its components; none if it has problems, which are added.
    std::unique_ptr<PreparedScene> prepare(std::string_view name, const Settings& settings, const Resources& resources,
                                           std::vector<Problem>& problems);
    /// Builds a prepared scene into objects that are not yet in the world (see `Engine::createTemplate`),
    /// with the template objects its references name, and returns the scene's roots in order. The scene
    /// becomes part of the world with `Engine::activateLoaded`.
    std::vector<Object*> build(PreparedScene& scene, Engine& engine);

    struct Impl;  // the folders and the parsed files

private:
    std::unique_ptr<Impl> impl_;
};

/// The data folder that a program started from `executable` uses: $MORVEL_DATA if set, else the
/// folder `data` beside the nearest parent folder of the program that has one. Empty if none is found.
std::string findDataFolder(std::string_view executable);

}  // namespace engine
