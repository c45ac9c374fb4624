#pragma once

#include <coroutine>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/fields.h"
#include "engine/sequence.h"

namespace engine {
class Engine;
class Component;
class Object;
class Collider;
class TriggerVolume;
}  // namespace engine

namespace engine::detail {

/// The running timed sequences, by start order.
class Sequences {
public:
    explicit Sequences(Engine& engine) : engine_(engine) { due_.reserve(64); }
    ~Sequences();

    std::uint64_t begin(Component* owner, std::coroutine_handle<> handle);
    void finished(std::uint64_t id);
    /// Called as a sequence suspends; false when it was ended while it ran and is destroyed here.
    bool wait(std::uint64_t id, double duration);
    void stop(std::uint64_t id);
    bool running(std::uint64_t id) const;
    /// Ends every sequence of the components of `object`.
    void endAllOf(const Object& object);
    /// Resumes, in order of due time and then of start, every sequence whose wait has run out.
    void resumeDue();
    std::size_t count() const { return entries_.size(); }
    /// How many have been started since the engine was made.
    std::uint64_t started() const { return next_ - 1; }

private:
    struct Entry {
        std::coroutine_handle<> handle;
        Component* owner;
        double due = 0;
        std::uint64_t frame = 0;  // the frame in which the wait began
        std::uint64_t startFrame = 0;
        bool waiting = false;
        bool ended = false;
        bool firstWait = true;  // still at the first wait since it started
    };
    void destroy(std::map<std::uint64_t, Entry>::iterator it);

    Engine& engine_;
    std::map<std::uint64_t, Entry> entries_;
    std::uint64_t next_ = 1;
    std::vector<std::pair<double, std::uint64_t>> due_;  // reused between frames
};

/// Delayed and repeated calls, in the order issued.
class Calls {
public:
    explicit Calls(Engine& engine) : engine_(engine) {}

    void schedule(Component* target, const MethodSlot& method, double delay, double interval);
    void runDue();
    void dropAllOf(const Object& object);
    std::size_t count() const { return calls_.size(); }

private:
    struct Call {
        Component* target;
        MethodSlot method;
        double due;
        double interval;
        std::uint64_t frame;
        bool dropped = false;
    };
    Engine& engine_;
    std::vector<Call> calls_;
    std::vector<Call> running_;
    std::vector<Call> waiting_;  // reused each frame, so that running calls allocates nothing
};

/// Lets the engine's parts call a component's steps and contacts, which only the engine may call.
struct Dispatch {
    static void triggerEntered(Component& c, Collider& other);
    static void triggerStaying(Component& c, Collider& other);
    static void triggerLeft(Component& c, Collider& other);
    static void touchStarted(Component& c, Collider& other);
    static void touching(Component& c, Collider& other);
    static void touchEnded(Component& c, Collider& other);
    static void volumeEntered(Component& c, TriggerVolume& other);
    static void volumeStaying(Component& c, TriggerVolume& other);
    /// Whether a component may hear contacts and steps now: on, started, on an object that is on.
    static bool live(const Component& c);
    static void ensureStarted(Component& c);
};

/// Two times count as equal when closer than this: a wait of 0.2 s at 60 frames a second is 12 frames.
constexpr double timeTolerance = 1e-7;

}  // namespace engine::detail
