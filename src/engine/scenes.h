#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class SceneFiles;

/// The game's scenes in build order, the running one, and loading: by name at the end of the frame, in
/// the background a frame later, or the running scene again by its index. Two requests before a load
/// takes effect make one load: the first. A scene that can't be loaded leaves the running one in place,
/// and the log says why.
class Scenes {
public:
    explicit Scenes(Engine& engine);
    ~Scenes();

    /// Where scenes are read from; the files must outlive the engine.
    void use(SceneFiles& files);

    /// The scenes in build order; a scene's index is its place here.
    const std::vector<std::string>& library() const;
    int count() const { return int(library().size()); }
    /// A scene's index, or -1.
    int indexOf(std::string_view name) const;

    /// The running scene's name and index; empty and -1 before the first load.
    const std::string& current() const { return current_; }
    int currentIndex() const { return indexOf(current_); }

    /// Loads a scene at once, before the first frame; false, with the reason in the log, if it can't.
    bool start(std::string_view name);
    /// Loads a scene at the end of this frame.
    void load(std::string_view name);
    void load(int index);
    /// Loads a scene a frame later, as if it were read in the background meanwhile.
    void loadInBackground(std::string_view name);
    /// Loads the running scene again, by its index.
    void reload();
    /// Whether a load waits to take effect.
    bool loading() const { return pending_.has_value(); }

    /// The end of a frame: a requested load that is due takes effect.
    void finishFrame();

    /// What the player should be told of loads that failed since the last call: a line each, naming the
    /// scene and the first reason. The running scene stays when a load fails.
    std::vector<std::string> takeFailures();

private:
    struct Request {
        std::string name;
        int framesToWait;  // frame ends to let pass before the load takes effect
    };
    void request(std::string name, int framesToWait);
    bool loadNow(const std::string& name);

    Engine& engine_;
    SceneFiles* files_ = nullptr;
    std::string current_;
    std::optional<Request> pending_;
    std::vector<std::string> failures_;
};

}  // namespace engine
