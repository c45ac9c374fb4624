#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

class Engine;
class Registry;
class Sprite;

namespace detail {
struct Controller;
enum class ParameterKind { number, flag, trigger };
}  // namespace detail

/// An object's sprite animation: a state machine read from data/animations/NAME.yaml, with float,
/// bool and trigger parameters that the object's components set. Each state plays a clip, which shows
/// sprites on the object's `Sprite` and may set fields of components on the object or its children
/// and call their bound methods. It runs in game time, once a frame after the timed sequences.
///
/// A trigger stays set until a transition that tests it is taken. Transitions from any state never
/// lead back into the state that is playing, so a trigger set on every frame does not restart it.
class SpriteAnimation final : public Component {
public:
    /// The controller's name: data/animations/NAME.yaml.
    std::string controller;

    SpriteAnimation();
    ~SpriteAnimation() override;
    void expose(Fields& f) override;

    void setFloat(std::string_view parameter, float value);
    void setBool(std::string_view parameter, bool value);
    void setTrigger(std::string_view parameter);
    void resetTrigger(std::string_view parameter);
    float getFloat(std::string_view parameter) const;
    bool getBool(std::string_view parameter) const;
    /// Whether a trigger is set and not yet taken by a transition.
    bool triggerSet(std::string_view parameter) const;

    /// Moves to a state at the next animation step of a running clock; a state that is already playing
    /// goes on undisturbed. An unknown name does nothing.
    void play(std::string_view state);
    /// The state playing now; empty before the first animation step or without a controller.
    std::string_view state() const;
    bool inState(std::string_view state) const { return this->state() == state; }
    /// Time in the state over the clip's length: 0 on entering, 1 at the end of the first play,
    /// and past 1 for a looping clip that goes round again.
    float normalizedTime() const;

protected:
    void switchedOn() override;
    void switchedOff() override;

private:
    friend class Animations;
    struct Targets;

    bool bind();
    int parameterIndex(std::string_view name) const;
    /// The parameter of that name and kind, or -1; a name the controller lacks is traced as
    /// "unknown-parameter".
    int parameterIndex(std::string_view name, detail::ParameterKind kind) const;
    void step(double seconds);
    void enter(int state);
    void fireCalls(double from, double to);
    void apply();

    const detail::Controller* controller_ = nullptr;
    std::string boundName_;                                    // the controller `controller_` was found for
    std::vector<float, detail::SlabAllocator<float>> values_;  // one per parameter; bools and triggers are 0 or 1
    int state_ = -1;
    int pending_ = -1;  // a state asked for by `play`
    double time_ = 0;   // seconds of clip time in the state
    std::unique_ptr<Targets> targets_;
    Sprite* sprite_ = nullptr;  // the sprite it shows, once found on its object
    // The frame it last showed there, and the sprite's count of writes just after, so that a sprite that
    // stands as it was left is not read again.
    const std::string* shown_ = nullptr;
    std::uint64_t shownWrites_ = 0;
    bool listed_ = false;
};

/// Where an animation file is wrong: its file, line (from 1, or 0 for the whole file) and what.
struct AnimationProblem {
    std::string file;
    int line = 0;
    std::string what;
};

/// The animation controllers, each read from its file once and kept, and every running animation,
/// which the frame loop advances once a frame with the frame's game time.
class Animations {
public:
    explicit Animations(Engine& engine);
    ~Animations();
    Animations(const Animations&) = delete;
    Animations& operator=(const Animations&) = delete;

    /// A data folder whose animations/ folder holds controllers; folders added later lay over earlier.
    void addFolder(std::string folder);
    /// A controller given as text, in place of a file: for tests and tools.
    void define(std::string name, std::string_view text);

    /// Whether a controller of this name exists and can be read.
    bool knows(std::string_view name);
    /// What is wrong with a controller: unreadable text, unknown states, parameters, sprites, classes,
    /// fields and methods. Empty for a sound one; an unknown name is one problem.
    std::vector<AnimationProblem> check(std::string_view name);
    /// A controller by name, or none if it is unknown or unreadable.
    const detail::Controller* find(std::string_view name);

    void advance(float seconds);

private:
    friend class SpriteAnimation;
    struct Entry;
    Entry* entry(std::string_view name);

    Engine& engine_;
    std::vector<std::string> folders_;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> controllers_;
    std::vector<SpriteAnimation*> running_;  // in the order they were switched on
    std::vector<SpriteAnimation*> pass_;     // reused by each frame's pass
};

/// The engine's drawing and animation components: Sprite, Light, Camera, SpriteAnimation.
void registerAnimationComponents(Registry& registry);

}  // namespace engine
