#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slabs.h"

namespace engine {

class Engine;
class Object;
class Body;
class Collider;
class TriggerVolume;
class Physics;
class Input;
class Preferences;
class Log;
class Random;
class Scenes;
class Clock;
class Audio;
class Services;
class Resources;
namespace detail {
struct Dispatch;
struct Steps;
}  // namespace detail

/// A behaviour on an object. The engine calls its steps; each frame runs, in order: physics steps,
/// frame steps, delayed calls, timed sequences, animation, after-animation steps, removals and loads.
class Component : public detail::InSlabs {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Names the fields that scenes set and other components read, and the methods scenes may bind.
    virtual void expose(Fields& fields) { (void)fields; }

    Object& object() const { return *object_; }
    Engine& engine() const;
    /// The class name under which the component is registered.
    std::string_view className() const;

    bool enabled() const { return enabled_; }
    /// Switching a component off stops its steps and contacts; its sequences and delayed calls go on.
    void setEnabled(bool on);
    /// On, on an object that is on in the hierarchy.
    bool activeAndEnabled() const;

    /// Calls `method` on this component after `delay` seconds of game time. Calls are never cancelled;
    /// they run also while the component is off, and are dropped when its object is removed.
    template <class C>
    void invoke(void (C::*method)(), double delay);
    /// Calls `method` first after `first` seconds and then every `interval` seconds, for the life of the object.
    template <class C>
    void repeat(void (C::*method)(), double first, double interval);

    // The engine's facilities, for the component's own steps.
    Physics& physics() const;
    Input& input() const;
    Preferences& prefs() const;
    Log& log() const;
    Random& random() const;
    Scenes& scenes() const;
    Clock& clock() const;
    Audio& audio() const;
    Services& services() const;
    Resources& resources() const;

    /// The time of the current step: the physics step's length inside a physics step, else the frame's.
    float frameTime() const;
    /// Seconds of game time since the scene was loaded.
    double timeSinceLoad() const;

    /// The first object that is on, not due for removal and carries `tag`, or none.
    Object* findWithTag(std::string_view tag) const;
    /// Places a copy of `original` at a world position; references inside it go to the copy.
    Object& clone(const Object& original, Vec3 position, float angle = 0, Object* parent = nullptr) const;
    /// Removes an object and its children at the end of the frame, or after `delay` seconds.
    void remove(Object& object, double delay = 0) const;

protected:
    /// When its object is first on, before any start step of the same load.
    virtual void created() {}
    /// Once, before its first other step, when the component is on too.
    virtual void started() {}
    virtual void switchedOn() {}
    virtual void switchedOff() {}
    virtual void frame() {}
    virtual void afterAnimation() {}
    virtual void physicsStep() {}

    // Contacts. `other` is the collider on the far side; each pair of colliders is heard once.
    virtual void triggerEntered(Collider& other) { (void)other; }
    virtual void triggerStaying(Collider& other) { (void)other; }
    virtual void triggerLeft(Collider& other) { (void)other; }
    virtual void touchStarted(Collider& other) { (void)other; }
    virtual void touching(Collider& other) { (void)other; }
    virtual void touchEnded(Collider& other) { (void)other; }
    // Contacts of three-dimensional trigger volumes.
    virtual void volumeEntered(TriggerVolume& other) { (void)other; }
    virtual void volumeStaying(TriggerVolume& other) { (void)other; }

private:
    friend class Object;
    friend class Engine;
    friend struct detail::Dispatch;
    friend struct detail::Steps;

    void scheduleCall(const MethodSlot& call, double delay, double interval);
    /// Runs the creation step, once.
    void create();

    Object* object_ = nullptr;
    std::uint64_t id_ = 0;  // creation order; steps run in this order
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    // Which steps of its own its class has and which contacts it hears: until known, all (`Steps::all`).
    std::uint8_t steps_ = 0x8f;
};

namespace detail {

/// Which of the three repeated steps a class writes for itself, whether it hears contacts, and whether it
/// is a body or a collider, so that the frame loop, the contacts and the physics pass over the components
/// that lack them without asking their type. A class made without its type known is taken to have every
/// step and to hear contacts, and what it is stays unknown.
struct Steps {
    enum : std::uint8_t {
        physics = 1,
        frame = 2,
        afterAnimation = 4,
        contacts = 8,  // hears a contact begin or end
        body = 16,
        collider = 32,
        known = 64,     // the class was known when the component was made: `body` and `collider` hold
        staying = 128,  // hears a contact go on, which is told every step
        all = physics | frame | afterAnimation | contacts | staying,
    };
    static_assert(all == 0x8f, "a component's steps start as all of them");

    template <class T>
    static constexpr std::uint8_t of() {
        return std::uint8_t((ownPhysicsStep<T>() ? physics : 0) | (ownFrame<T>() ? frame : 0) |
                            (ownAfterAnimation<T>() ? afterAnimation : 0) | (hearsChanges<T>() ? contacts : 0) |
                            (hearsStaying<T>() ? staying : 0) | (std::is_base_of_v<Body, T> ? body : 0) |
                            (std::is_base_of_v<Collider, T> ? collider : 0) | known);
    }
    template <class T>
    static void mark(T& component) {
        static_cast<Component&>(component).steps_ = of<T>();
    }
    static bool has(const Component& component, std::uint8_t step) { return (component.steps_ & step) != 0; }

private:
    // A step that the class inherits from `Component` itself is the empty one. A step declared in the
    // class or in a base between, or one that can't be named from here, counts as its own.
    using Step = void (Component::*)();
    template <class T>
    static constexpr bool ownPhysicsStep() {
        if constexpr (requires { &T::physicsStep; })
            return !std::is_same_v<decltype(&T::physicsStep), Step>;
        else
            return true;
    }
    template <class T>
    static constexpr bool ownFrame() {
        if constexpr (requires { &T::frame; })
            return !std::is_same_v<decltype(&T::frame), Step>;
        else
            return true;
    }
    template <class T>
    static constexpr bool ownAfterAnimation() {
        if constexpr (requires { &T::afterAnimation; })
            return !std::is_same_v<decltype(&T::afterAnimation), Step>;
        else
            return true;
    }
    // Whether the class writes, for itself, a contact step that tells a contact begin or end, or one that
    // tells it go on.
    using Heard = void (Component::*)(Collider&);
    using Felt = void (Component::*)(TriggerVolume&);
    template <class T>
    static constexpr bool hearsChanges() {
        bool own = false;
        if constexpr (requires { &T::triggerEntered; })
            own |= !std::is_same_v<decltype(&T::triggerEntered), Heard>;
        else
            own = true;
        if constexpr (requires { &T::triggerLeft; })
            own |= !std::is_same_v<decltype(&T::triggerLeft), Heard>;
        else
            own = true;
        if constexpr (requires { &T::touchStarted; })
            own |= !std::is_same_v<decltype(&T::touchStarted), Heard>;
        else
            own = true;
        if constexpr (requires { &T::touchEnded; })
            own |= !std::is_same_v<decltype(&T::touchEnded), Heard>;
        else
            own = true;
        if constexpr (requires { &T::volumeEntered; })
            own |= !std::is_same_v<decltype(&T::volumeEntered), Felt>;
        else
            own = true;
        return own;
    }
    template <class T>
    static constexpr bool hearsStaying() {
        bool own = false;
        if constexpr (requires { &T::triggerStaying; })
            own |= !std::is_same_v<decltype(&T::triggerStaying), Heard>;
        else
            own = true;
        if constexpr (requires { &T::touching; })
            own |= !std::is_same_v<decltype(&T::touching), Heard>;
        else
            own = true;
        if constexpr (requires { &T::volumeStaying; })
            own |= !std::is_same_v<decltype(&T::volumeStaying), Felt>;
        else
            own = true;
        return own;
    }
};

template <class T>
void markSteps(T& component) {
    Steps::mark(component);
}

}  // namespace detail

template <class C>
void Component::invoke(void (C::*method)(), double delay) {
    static_assert(std::is_base_of_v<Component, C>);
    MethodSlot call;
    call.keep(method);
    call.call = [](Component& self, const MethodSlot& slot, float, bool, const std::string&) {
        (static_cast<C&>(self).*slot.kept<void (C::*)()>())();
    };
    scheduleCall(call, delay, 0);
}

template <class C>
void Component::repeat(void (C::*method)(), double first, double interval) {
    static_assert(std::is_base_of_v<Component, C>);
    MethodSlot call;
    call.keep(method);
    call.call = [](Component& self, const MethodSlot& slot, float, bool, const std::string&) {
        (static_cast<C&>(self).*slot.kept<void (C::*)()>())();
    };
    scheduleCall(call, first, interval > 0 ? interval : 1e-6);
}

}  // namespace engine
