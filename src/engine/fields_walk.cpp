/*
 * Walks a component's exposed fields to find a bound method, to copy values from one component to
 * another and to empty references. Every walk is a `Fields` passed to `expose`. Copying first
 * lists the fields of both components as typed pointers, then pairs them by position, so both must
 * expose the same fields in the same order. References are followed to their objects, so the
 * caller's functions decide in terms of objects, whatever component class a field wants.
 */
#include "engine/internal/fields_walk.h"

#include <cassert>
#include <variant>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"

namespace engine::detail {
namespace {

using Slot = std::variant<bool*, int*, float*, std::string*, Vec2*, Vec3*, Color*, Rect*, LayerMask*,
                          std::vector<std::string>*, std::vector<float>*, Event*, RefSlot, RefListSlot>;

/// Lists a component's fields in the order its class exposes them.
class Collect final : public Fields {
public:
    // The pointers lead into the component itself, so they hold only while it lives and its
    // exposed members stay in place.
    std::vector<Slot> slots;

    void field(std::string_view, bool& v) override { slots.emplace_back(&v); }
    void field(std::string_view, int& v) override { slots.emplace_back(&v); }
    void field(std::string_view, float& v) override { slots.emplace_back(&v); }
    void field(std::string_view, std::string& v) override { slots.emplace_back(&v); }
    void field(std::string_view, Vec2& v) override { slots.emplace_back(&v); }
    void field(std::string_view, Vec3& v) override { slots.emplace_back(&v); }
    void field(std::string_view, Color& v) override { slots.emplace_back(&v); }
    void field(std::string_view, Rect& v) override { slots.emplace_back(&v); }
    void field(std::string_view, LayerMask& v) override { slots.emplace_back(&v); }
    void field(std::string_view, std::vector<std::string>& v) override { slots.emplace_back(&v); }
    void field(std::string_view, std::vector<float>& v) override { slots.emplace_back(&v); }
    void field(std::string_view, Event& v) override { slots.emplace_back(&v); }
    void choice(std::string_view, int& v, Choices) override { slots.emplace_back(&v); }
    void reference(std::string_view, RefSlot slot, Need) override { slots.emplace_back(slot); }
    void references(std::string_view, RefListSlot slot) override { slots.emplace_back(slot); }
};

/// A walk that passes over every field; those that read some of them override what they read.
class PassOver : public Fields {
public:
    void field(std::string_view, bool&) override {}
    void field(std::string_view, int&) override {}
    void field(std::string_view, float&) override {}
    void field(std::string_view, std::string&) override {}
    void field(std::string_view, Vec2&) override {}
    void field(std::string_view, Vec3&) override {}
    void field(std::string_view, Color&) override {}
    void field(std::string_view, Rect&) override {}
    void field(std::string_view, LayerMask&) override {}
    void field(std::string_view, std::vector<std::string>&) override {}
    void field(std::string_view, std::vector<float>&) override {}
    void field(std::string_view, Event&) override {}
    void choice(std::string_view, int&, Choices) override {}
    void reference(std::string_view, RefSlot, Need) override {}
    void references(std::string_view, RefListSlot) override {}
};

/// Finds a bound method by name among what a component exposes.
class FindMethod final : public PassOver {
public:
    explicit FindMethod(std::string_view name) : name_(name) {}
    std::optional<MethodSlot> found;

    // The templated overloads of `method` in `Fields` end here with a filled slot. The slot is
    // copied out with its member-function pointer inside, so it stays usable after the walk; of
    // two equal names the first counts.
    void method(std::string_view name, MethodSlot slot) override {
        if (!found && name == name_) found = slot;
    }

private:
    std::string_view name_;
};

}  // namespace

std::optional<MethodSlot> findMethod(Component& component, std::string_view name) {
    FindMethod find(name);
    component.expose(find);
    return find.found;
}

// `map` turns an object that the source refers to into the one the copy should refer to. It is
// also called with null, for empty references, and must accept that.
void copyFields(Component& from, Component& to, const std::function<Object*(Object*)>& map) {
    Collect source, target;
    from.expose(source);
    to.expose(target);
    assert(source.slots.size() == target.slots.size());
    for (std::size_t i = 0; i < source.slots.size(); ++i) {
        std::visit(
            [&](auto s) {
                using S = decltype(s);
                // Throws `std::bad_variant_access` if the two fields differ in kind, for instance
                // a `float` facing an `int`; the assert above compares counts only.
                auto& t = std::get<S>(target.slots[i]);
                if constexpr (std::is_same_v<S, RefSlot>) {
                    // `assign` looks up the wanted component on the mapped object. If that object
                    // lacks it, the reference ends up empty, and the result is ignored here.
                    t.assign(t.ref, map(s.target(s.ref)));
                } else if constexpr (std::is_same_v<S, RefListSlot>) {
                    const std::size_t n = s.size(s.list);
                    // Sized before any entry is taken: `at` gives a slot that points into the
                    // vector, and a later resize could move what it points to.
                    t.resize(t.list, n);
                    for (std::size_t k = 0; k < n; ++k) {
                        RefSlot from = s.at(s.list, k);
                        RefSlot into = t.at(t.list, k);
                        into.assign(into.ref, map(from.target(from.ref)));
                    }
                } else if constexpr (std::is_same_v<S, Event*>) {
                    *t = *s;
                    // The plain copy still names the source's objects, so every target is mapped
                    // afterwards.
                    for (auto& b : t->bindings) b.target = map(b.target.get());
                } else {
                    *t = *s;
                }
            },
            source.slots[i]);
    }
}

namespace {

/// Empties, as its class exposes them, the references that `cut` accepts. It acts on each field as it
/// is listed and keeps no list, so that a frame that removes objects allocates nothing here.
class Sever final : public PassOver {
public:
    explicit Sever(const std::function<bool(const Object*)>& cut) : cut_(cut) {}
    using PassOver::field;

    void field(std::string_view, Event& e) override {
        for (auto& b : e.bindings)
            if (b.target && cut_(b.target.get())) b.target = nullptr;
    }
    void reference(std::string_view, RefSlot r, Need) override {
        if (Object* t = r.target(r.ref); t && cut_(t)) r.assign(r.ref, nullptr);
    }
    // Entries are emptied in place, not erased, so the list keeps its length and the others keep
    // their index.
    void references(std::string_view, RefListSlot l) override {
        for (std::size_t k = 0; k < l.size(l.list); ++k) {
            RefSlot e = l.at(l.list, k);
            if (Object* t = e.target(e.ref); t && cut_(t)) e.assign(e.ref, nullptr);
        }
    }

private:
    const std::function<bool(const Object*)>& cut_;
};

}  // namespace

// Covers this one object's components, not its children, and just the fields they expose.
void severReferences(Object& object, const std::function<bool(const Object*)>& cut) {
    Sever sever(cut);
    for (const auto& c : object.components()) c->expose(sever);
}

}  // namespace engine::detail
