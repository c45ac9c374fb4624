#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"

namespace engine {

class Physics;
class Input;
class Preferences;
class Scenes;
class Audio;
class Services;
class Resources;
class Registry;
class Animations;
class Interface;
struct Settings;

namespace detail {
class Sequences;
class Calls;
}  // namespace detail

/// What the sim and the tests hear of a run: log lines, sounds, animation triggers, scene loads.
struct TraceEvent {
    std::string_view kind;
    std::string_view value;
};

/// The engine: one scene at a time, with the objects kept across loads, and the facilities that
/// components use. It runs without a window; the platform draws its state and feeds its input.
class Engine {
public:
    /// `settings` gives the layers, tags, input map and physics step; the registry knows the classes.
    Engine(const Settings& settings, const Registry& registry, std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame of `realSeconds` (clamped after a long hitch), all seven steps of it.
    void advance(double realSeconds);

    // Objects.
    /// A new object in the running scene, switched on, at the root or under `parent`.
    Object& create(std::string name, Object* parent = nullptr);
    /// A new object that is not part of the running scene: a template that only clones come from.
    Object& createTemplate(std::string name, Object* parent = nullptr);
    Object& clone(const Object& original, Vec3 position, float angle = 0, Object* parent = nullptr);
    void remove(Object& object, double delay = 0);
    /// Keeps an object (a root) across scene loads.
    void keepAcrossLoads(Object& object);
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    /// An object by path: "/Root/Child" from the scene's roots.
    Object* find(std::string_view path) const;
    /// The scene's root objects, those kept across loads included, in order.
    std::vector<Object*> roots() const;
    /// Every component that is on, in creation order; for drawing and tests.
    template <class T>
    std::vector<T*> all() const;
    std::size_t objectCount() const;
    /// How many objects have been made since the engine was, clones and loads included.
    std::uint64_t objectsMade() const;

    // Facilities.
    const Settings& settings() const { return *settings_; }
    const Registry& registry() const { return *registry_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Physics& physics() { return *physics_; }
    Input& input() { return *input_; }
    Preferences& prefs() { return *prefs_; }
    Scenes& scenes() { return *scenes_; }
    Audio& audio() { return *audio_; }
    Services& services() { return *services_; }
    Resources& resources() { return *resources_; }
    Animations& animations() { return *animations_; }
    Interface& interface() { return *interface_; }

    /// Receives trace events; the sim prints them as JSON lines.
    std::function<void(const TraceEvent&)> tracer;
    /// Told of each component as its creation step runs, the first of its steps: for the sim's check of
    /// which classes the scenes run.
    std::function<void(const Component&)> onCreate;
    void trace(std::string_view kind, std::string_view value) const;

    // For the engine's own parts.
    detail::Sequences& sequences() { return *sequences_; }
    detail::Calls& calls() { return *calls_; }
    /// Drops every object of the running scene; objects kept across loads stay.
    void unloadScene();
    /// Switches on what a load created: all creation steps, then the start steps before any other step.
    void activateLoaded(const std::vector<Object*>& roots);
    void setLoadTime();

private:
    friend class Object;
    friend class Component;
    struct Store;

    void physicsSteps();
    void runStarts();
    template <class F>
    void forEachStepping(std::vector<Component*> Store::*list, F&& step);
    void finishRemovals();
    std::vector<Component*> componentsOfType(bool (*matches)(Component*)) const;

    const Settings* settings_;
    const Registry* registry_;
    Clock clock_;
    Log log_;
    Random random_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<detail::Sequences> sequences_;
    std::unique_ptr<detail::Calls> calls_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<Scenes> scenes_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Animations> animations_;
    std::unique_ptr<Interface> interface_;
};

template <class T>
std::vector<T*> Engine::all() const {
    std::vector<T*> out;
    for (Component* c : componentsOfType([](Component* c) { return dynamic_cast<T*>(c) != nullptr; }))
        out.push_back(static_cast<T*>(c));
    return out;
}

}  // namespace engine
