#pragma once

namespace engine {

namespace detail {
struct ClassWideBase {
    ClassWideBase();
    virtual void restore() = 0;
    ClassWideBase* next = nullptr;

protected:
    ~ClassWideBase() = default;
};
/// Returns every class-wide field to its initial value; each new engine calls it.
void restoreClassWideFields();
}  // namespace detail

/// A field shared by every instance of a class that outlives a scene load, such as the player's
/// `dead` flag. It starts fresh with each new engine, so tests and runs never see each other's values.
template <class T>
class ClassWide final : detail::ClassWideBase {
public:
    ClassWide() = default;
    explicit ClassWide(T initial) : value_(initial), initial_(initial) {}
    ClassWide(const ClassWide&) = delete;
    ClassWide& operator=(const ClassWide&) = delete;

    ClassWide& operator=(const T& value) {
        value_ = value;
        return *this;
    }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    T& ref() { return value_; }

    void restore() override { value_ = initial_; }

private:
    T value_{};
    T initial_{};
};

}  // namespace engine
