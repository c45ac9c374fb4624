/*
 * Turns what a component exposes into text. Both queries pass a short-lived walker to the
 * component's `expose`, which calls back for its fields; the walker either gathers names or
 * renders the one field asked for. Nothing is cached, so a value is read afresh at every call.
 * References are written as the path of their object, which callers can also ask for directly.
 */
#include "engine/field_text.h"

#include "engine/event.h"
#include "engine/log.h"
#include "engine/object.h"

namespace engine {
namespace {

/// Visits every exposed field, handing the one asked for (or all, if none is asked for) to `show`.
class Lister final : public Fields {
public:
    explicit Lister(std::optional<std::string_view> wanted) : wanted_(wanted) {}

    std::vector<std::string> names;
    std::optional<std::string> text;

    void field(std::string_view n, bool& v) override {
        put(n, [&] { return std::string(v ? "true" : "false"); });
    }
    void field(std::string_view n, int& v) override {
        put(n, [&] { return std::to_string(v); });
    }
    void field(std::string_view n, float& v) override {
        put(n, [&] { return formatNumber(v); });
    }
    void field(std::string_view n, std::string& v) override {
        put(n, [&] { return v; });
    }
    void field(std::string_view n, Vec2& v) override {
        put(n, [&] { return list({v.x, v.y}); });
    }
    void field(std::string_view n, Vec3& v) override {
        put(n, [&] { return list({v.x, v.y, v.z}); });
    }
    void field(std::string_view n, Color& v) override {
        put(n, [&] { return list({v.r, v.g, v.b, v.a}); });
    }
    void field(std::string_view n, Rect& v) override {
        put(n, [&] { return list({v.x, v.y, v.width, v.height}); });
    }
    // The raw bits as a decimal number, not layer names: layers 0 and 3 give 1 + 8 = "9".
    void field(std::string_view n, LayerMask& v) override {
        put(n, [&] { return std::to_string(v.bits); });
    }
    void field(std::string_view n, std::vector<std::string>& v) override {
        put(n, [&] {
            std::string out = "[";
            for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + v[i];
            return out + "]";
        });
    }
    void field(std::string_view n, std::vector<float>& v) override {
        put(n, [&] { return list(v); });
    }
    void field(std::string_view n, Event& v) override {
        put(n, [&] { return std::to_string(v.bindings.size()) + " bindings"; });
    }
    // A value outside the list of names shows as its number, which also keeps the index into
    // `c.names` in range.
    void choice(std::string_view n, int& v, Choices c) override {
        put(n, [&] { return v >= 0 && v < c.count ? std::string(c.names[v]) : std::to_string(v); });
    }
    // A reference to a component shows its object's path too, since the slot's `target` leads from
    // either kind to the object.
    void reference(std::string_view n, RefSlot slot, Need) override {
        put(n, [&] {
            const Object* o = slot.target(slot.ref);
            return o ? pathOf(*o) : std::string("none");
        });
    }
    // An empty entry still takes its place as "none", so positions in the text match those in the
    // list.
    void references(std::string_view n, RefListSlot slot) override {
        put(n, [&] {
            std::string out = "[";
            for (std::size_t i = 0; i < slot.size(slot.list); ++i) {
                const RefSlot r = slot.at(slot.list, i);
                const Object* o = r.target(r.ref);
                out += (i ? ", " : "") + (o ? pathOf(*o) : std::string("none"));
            }
            return out + "]";
        });
    }

private:
    // `show` runs only for the field asked for, so listing names formats no values. If a class
    // exposes a name twice, the first one wins.
    template <class F>
    void put(std::string_view name, F&& show) {
        if (!wanted_)
            names.emplace_back(name);
        else if (!text && name == *wanted_)
            text = show();
    }
    static std::string list(const std::vector<float>& values) {
        std::string out = "[";
        for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + formatNumber(values[i]);
        return out + "]";
    }

    std::optional<std::string_view> wanted_;
};

}  // namespace

std::vector<std::string> fieldNames(Component& component) {
    Lister lister(std::nullopt);
    component.expose(lister);
    return lister.names;
}

std::optional<std::string> fieldText(Component& component, std::string_view name) {
    Lister lister(name);
    component.expose(lister);
    return lister.text;
}

// Climbs from the object to its root, putting each name in front: "/Child" becomes "/Root/Child".
std::string pathOf(const Object& object) {
    std::string path;
    for (const Object* o = &object; o; o = o->parent()) path = "/" + o->name() + path;
    return path;
}

}  // namespace engine
