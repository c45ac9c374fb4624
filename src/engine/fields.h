#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Object;
class Component;
class Event;

/// A set of layers, as scenes write it: a list of layer names.
struct LayerMask {
    std::uint32_t bits = 0;
    bool has(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u) != 0; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

/// A reference field seen without its type: what loading, cloning and checking need.
struct RefSlot {
    void* ref = nullptr;
    const std::type_info* type = nullptr;                 // the component class it wants; none for a plain object
    bool (*assign)(void* ref, Object* object) = nullptr;  // false if the object lacks the component
    Object* (*target)(const void* ref) = nullptr;
    /// Whether a component is of the class it wants, so that a scene can be checked before it is built.
    bool (*accepts)(Component* component) = nullptr;

    template <class T>
    static RefSlot of(Ref<T>& r);
};

/// A list of references, such as the layers of a parallax background.
struct RefListSlot {
    void* list = nullptr;
    const std::type_info* type = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t n) = nullptr;
    RefSlot (*at)(void* list, std::size_t i) = nullptr;

    template <class T>
    static RefListSlot of(std::vector<Ref<T>>& v);
};

/// A method that scenes may bind by name: buttons, slider events and animation clips call it.
struct MethodSlot {
    enum class Takes { nothing, number, flag, text };
    Takes takes = Takes::nothing;
    void (*call)(Component& self, const MethodSlot& slot, float number, bool flag, const std::string& text) = nullptr;
    alignas(void*) unsigned char method[2 * sizeof(void*)] = {};  // the member-function pointer itself

    template <class M>
    void keep(M m) {
        static_assert(sizeof(M) <= sizeof(method));
        std::memcpy(method, &m, sizeof(M));
    }
    template <class M>
    M kept() const {
        M m;
        std::memcpy(&m, method, sizeof(M));
        return m;
    }
};

enum class Need { optional, required };

/// What a text field names, so that the checker can tell a name that leads nowhere.
enum class Names : int { sprite, sound, animation, scene, tag, layer };

/// The names of an enumeration's values, in order, as scenes write them.
struct Choices {
    const char* const* names;
    int count;
};

/// What a component shows of itself. One `expose` per class serves loading, cloning, checking,
/// animation and watching: it names each field that scenes set or other components read.
class Fields {
public:
    virtual ~Fields() = default;

    virtual void field(std::string_view name, bool& value) = 0;
    virtual void field(std::string_view name, int& value) = 0;
    virtual void field(std::string_view name, float& value) = 0;
    virtual void field(std::string_view name, std::string& value) = 0;
    virtual void field(std::string_view name, Vec2& value) = 0;
    virtual void field(std::string_view name, Vec3& value) = 0;
    virtual void field(std::string_view name, Color& value) = 0;
    virtual void field(std::string_view name, Rect& value) = 0;
    virtual void field(std::string_view name, LayerMask& value) = 0;
    virtual void field(std::string_view name, std::vector<std::string>& value) = 0;
    virtual void field(std::string_view name, std::vector<float>& value) = 0;
    virtual void field(std::string_view name, Event& value) = 0;
    virtual void choice(std::string_view name, int& value, Choices choices) = 0;
    /// A text that names a sprite, a sound, an animation, a scene, a tag or a layer.
    virtual void named(std::string_view name, std::string& value, Names kind) {
        (void)kind;
        field(name, value);
    }
    /// A number that must be above 0: the checker refuses a scene that sets it, or leaves it, at or below.
    virtual void positive(std::string_view name, float& value) { field(name, value); }
    /// A list of texts that the scene must give at least one entry when `need` is required.
    virtual void texts(std::string_view name, std::vector<std::string>& value, Need need) {
        (void)need;
        field(name, value);
    }
    virtual void reference(std::string_view name, RefSlot slot, Need need) = 0;
    virtual void references(std::string_view name, RefListSlot slot) = 0;
    /// A list of references that the scene must give at least one entry.
    virtual void requiredReferences(std::string_view name, RefListSlot slot) { references(name, slot); }
    virtual void method(std::string_view name, MethodSlot slot) { (void)name, (void)slot; }

    template <class T>
    void operator()(std::string_view name, T& value) {
        field(name, value);
    }
    void operator()(std::string_view name, std::string& value, Names kind) { named(name, value, kind); }
    /// An enumeration, written in scenes by the names of its values: f("type", type, kinds).
    template <class E, std::size_t N>
    requires std::is_enum_v<E>
    void operator()(std::string_view name, E& value, const char* const (&names)[N]) {
        static_assert(std::is_same_v<std::underlying_type_t<E>, int>, "declare the enumeration `: int`");
        choice(name, reinterpret_cast<int&>(value), Choices{names, int(N)});
    }
    template <class T>
    void operator()(std::string_view name, Ref<T>& value, Need need = Need::optional) {
        reference(name, RefSlot::of(value), need);
    }
    template <class T>
    void operator()(std::string_view name, std::vector<Ref<T>>& value) {
        references(name, RefListSlot::of(value));
    }
    /// A reference that the scene must set.
    template <class T>
    void required(std::string_view name, Ref<T>& value) {
        reference(name, RefSlot::of(value), Need::required);
    }
    /// A list of texts that the scene must give at least one entry.
    void required(std::string_view name, std::vector<std::string>& value) { texts(name, value, Need::required); }
    /// A list of references that the scene must give at least one entry.
    template <class T>
    void required(std::string_view name, std::vector<Ref<T>>& value) {
        requiredReferences(name, RefListSlot::of(value));
    }

    /// Binds `name` to a method of the component's class, which scenes may call by that name.
    template <class C>
    void method(std::string_view name, void (C::*m)());
    template <class C>
    void method(std::string_view name, void (C::*m)(float));
    template <class C>
    void method(std::string_view name, void (C::*m)(bool));
    template <class C>
    void method(std::string_view name, void (C::*m)(const std::string&));
};

namespace detail {
bool assignObject(Ref<Object>& ref, Object* object);
Component* findComponent(Object* object, bool (*matches)(Component*));
Object* objectOf(Component* component);

template <class T>
bool isA(Component* c) {
    return dynamic_cast<T*>(c) != nullptr;
}

template <class T>
bool assignRef(void* ref, Object* object) {
    auto& r = *static_cast<Ref<T>*>(ref);
    if constexpr (std::is_same_v<T, Object>) {
        r = object;
        return true;
    } else {
        if (!object) {
            r = nullptr;
            return true;
        }
        Component* c = findComponent(object, &isA<T>);
        r = static_cast<T*>(c);
        return c != nullptr;
    }
}

template <class T>
Object* refTarget(const void* ref) {
    const auto& r = *static_cast<const Ref<T>*>(ref);
    if constexpr (std::is_same_v<T, Object>)
        return r.get();
    else
        return r ? objectOf(r.get()) : nullptr;
}
}  // namespace detail

template <class T>
RefSlot RefSlot::of(Ref<T>& r) {
    RefSlot s;
    s.ref = &r;
    if constexpr (!std::is_same_v<T, Object>) s.type = &typeid(T);
    s.assign = &detail::assignRef<T>;
    s.target = &detail::refTarget<T>;
    if constexpr (!std::is_same_v<T, Object>) s.accepts = &detail::isA<T>;
    return s;
}

template <class T>
RefListSlot RefListSlot::of(std::vector<Ref<T>>& v) {
    RefListSlot s;
    s.list = &v;
    if constexpr (!std::is_same_v<T, Object>) s.type = &typeid(T);
    s.size = [](const void* l) { return static_cast<const std::vector<Ref<T>>*>(l)->size(); };
    s.resize = [](void* l, std::size_t n) { static_cast<std::vector<Ref<T>>*>(l)->resize(n); };
    s.at = [](void* l, std::size_t i) { return RefSlot::of((*static_cast<std::vector<Ref<T>>*>(l))[i]); };
    return s;
}

template <class C>
void Fields::method(std::string_view name, void (C::*m)()) {
    MethodSlot s;
    s.takes = MethodSlot::Takes::nothing;
    s.keep(m);
    s.call = [](Component& self, const MethodSlot& slot, float, bool, const std::string&) {
        (static_cast<C&>(self).*slot.kept<void (C::*)()>())();
    };
    method(name, s);
}
template <class C>
void Fields::method(std::string_view name, void (C::*m)(float)) {
    MethodSlot s;
    s.takes = MethodSlot::Takes::number;
    s.keep(m);
    s.call = [](Component& self, const MethodSlot& slot, float n, bool, const std::string&) {
        (static_cast<C&>(self).*slot.kept<void (C::*)(float)>())(n);
    };
    method(name, s);
}
template <class C>
void Fields::method(std::string_view name, void (C::*m)(bool)) {
    MethodSlot s;
    s.takes = MethodSlot::Takes::flag;
    s.keep(m);
    s.call = [](Component& self, const MethodSlot& slot, float, bool f, const std::string&) {
        (static_cast<C&>(self).*slot.kept<void (C::*)(bool)>())(f);
    };
    method(name, s);
}
template <class C>
void Fields::method(std::string_view name, void (C::*m)(const std::string&)) {
    MethodSlot s;
    s.takes = MethodSlot::Takes::text;
    s.keep(m);
    s.call = [](Component& self, const MethodSlot& slot, float, bool, const std::string& t) {
        (static_cast<C&>(self).*slot.kept<void (C::*)(const std::string&)>())(t);
    };
    method(name, s);
}

}  // namespace engine
