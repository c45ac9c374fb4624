/*
 * Turns scene requests into loads, with at most one request waiting at a time. Named, indexed and
 * background loads go through request, and finishFrame counts down the frames left before it calls
 * loadNow; start calls loadNow directly. A failure in loadNow goes both to the log and to the list
 * that takeFailures empties.
 */
#include "engine/scenes.h"

#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene_files.h"

namespace engine {

Scenes::Scenes(Engine& engine) : engine_(engine) {}
Scenes::~Scenes() = default;

void Scenes::use(SceneFiles& files) { files_ = &files; }

const std::vector<std::string>& Scenes::library() const {
    static const std::vector<std::string> none;
    return files_ ? files_->scenes() : none;
}

int Scenes::indexOf(std::string_view name) const {
    const auto& scenes = library();
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == name) return int(i);
    return -1;
}

bool Scenes::start(std::string_view name) {
    // A request still waiting would otherwise replace this scene at a later frame end.
    pending_.reset();
    return loadNow(std::string(name));
}

void Scenes::load(std::string_view name) { request(std::string(name), 0); }

void Scenes::load(int index) {
    const auto& scenes = library();
    if (index < 0 || index >= int(scenes.size())) {
        engine_.log().write("Can't load scene " + std::to_string(index) + ": there are " +
                            std::to_string(scenes.size()) + " scenes");
        return;
    }
    request(scenes[std::size_t(index)], 0);
}

void Scenes::loadInBackground(std::string_view name) { request(std::string(name), 1); }

void Scenes::reload() {
    const int index = currentIndex();
    if (index >= 0)
        load(index);
    else
        engine_.log().write("Can't reload: no scene is running");
}

void Scenes::request(std::string name, int framesToWait) {
    // The first request wins even if a later one is due sooner: after loadInBackground("A"),
    // load("B") is ignored and A loads at the second frame end.
    if (pending_) return;
    pending_ = Request{std::move(name), framesToWait};
}

void Scenes::finishFrame() {
    if (!pending_) return;
    if (pending_->framesToWait > 0) {
        --pending_->framesToWait;
        return;
    }
    // The request is cleared before the load, so that a load requested while the new scene is
    // built or activated is stored for a later frame end instead of being ignored.
    const std::string name = std::move(pending_->name);
    pending_.reset();
    loadNow(name);
}

std::vector<std::string> Scenes::takeFailures() {
    std::vector<std::string> out;
    out.swap(failures_);
    return out;
}

bool Scenes::loadNow(const std::string& name) {
    if (!files_) {
        engine_.log().write("Can't load scene \"" + name + "\": no scene files");
        failures_.push_back("The scene \"" + name + "\" can't be loaded: there are no scene files");
        return false;
    }
    std::vector<Problem> problems;
    auto prepared = files_->prepare(name, engine_.settings(), engine_.resources(), problems);
    if (!prepared) {
        engine_.log().write("Can't load scene \"" + name + "\":");
        for (const Problem& p : problems) engine_.log().write(p.text());
        failures_.push_back("The scene \"" + name + "\" can't be loaded" +
                            (problems.empty() ? std::string() : ": " + problems.front().text()));
        return false;
    }
    // Nothing of the running scene is touched until prepare has succeeded. The name and load time
    // are set before activateLoaded, so current() already gives the new scene there.
    engine_.unloadScene();
    const std::vector<Object*> roots = files_->build(*prepared, engine_);
    current_ = name;
    engine_.setLoadTime();
    engine_.activateLoaded(roots);
    engine_.trace("load", name);
    return true;
}

}  // namespace engine
