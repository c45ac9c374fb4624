#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>

namespace engine {

class Component;
namespace detail {
class Sequences;
}

/// A timed sequence: a coroutine that belongs to a component and reads in the order in which things
/// happen. It runs to its first wait when started, resumes after the frame steps once its wait has run
/// out, ends when its object is switched off or removed, and can be stopped through its handle.
///
///     Sequence Door::closeLater() {
///         co_await seconds(2);
///         shut();
///     }
class [[nodiscard("keep the handle to stop it, or write `std::ignore =`")]] Sequence {
public:
    struct promise_type {
        template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Component>
        explicit promise_type(Self& self, Args&&...) : owner(&self) {}
        ~promise_type();

        Sequence get_return_object();
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        Component* owner;
        detail::Sequences* table = nullptr;
        std::uint64_t id = 0;
    };

    Sequence() = default;

    /// Ends the sequence if it is still running; stopping an ended or empty one does nothing.
    void stop();
    /// Whether it has neither finished nor been ended.
    bool running() const;
    /// Whether a sequence was ever stored in this handle.
    explicit operator bool() const { return id_ != 0; }

private:
    Sequence(detail::Sequences * table, std::uint64_t id) : table_(table), id_(id) {}

    detail::Sequences* table_ = nullptr;
    std::uint64_t id_ = 0;
};

/// Waits a number of seconds of game time; a wait of 0 ends in the next frame.
struct Wait {
    double duration;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> handle) const;
    void await_resume() const noexcept {}
};

inline Wait seconds(double duration) { return {duration}; }
inline Wait nextFrame() { return {0.0}; }

}  // namespace engine
