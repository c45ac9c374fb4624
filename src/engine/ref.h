#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class Object;
class Component;

namespace detail {
// Objects count the references that point at them or at their components; a removed object is freed
// once nothing refers to it, so a reader that kept a reference still sees the values it last held.
void retain(Object* object);
void release(Object* object);
Object* ownerOf(Component* component);
}  // namespace detail

/// A counted reference to an object or to one of its components. `Ref<EnemyHealth>` names a component
/// by type; `Ref<Object>` names the object itself. An empty reference compares false.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    Ref(const Ref& other) : target_(other.target_), owner_(other.owner_) { detail::retain(owner_); }
    Ref(Ref&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), owner_(std::exchange(other.owner_, nullptr)) {}
    ~Ref() { detail::release(owner_); }

    Ref& operator=(const Ref& other) {
        if (this != &other) {
            detail::retain(other.owner_);
            detail::release(owner_);
            target_ = other.target_;
            owner_ = other.owner_;
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            detail::release(owner_);
            target_ = std::exchange(other.target_, nullptr);
            owner_ = std::exchange(other.owner_, nullptr);
        }
        return *this;
    }
    Ref& operator=(T* target) {
        reset(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        reset(nullptr);
        return *this;
    }

    void reset(T* target) {
        Object* owner = nullptr;
        if (target) owner = ownerFor(target);
        detail::retain(owner);
        detail::release(owner_);
        target_ = target;
        owner_ = owner;
    }

    T* get() const { return target_; }
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.target_ == b.target_; }
    friend bool operator==(const Ref& a, const T* b) { return a.target_ == b; }

private:
    static Object* ownerFor(T* target) {
        if constexpr (std::is_same_v<T, Object>)
            return target;
        else
            return detail::ownerOf(target);
    }

    T* target_ = nullptr;
    Object* owner_ = nullptr;
};

}  // namespace engine
