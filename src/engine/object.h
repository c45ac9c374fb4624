#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/slabs.h"

namespace engine {

class Engine;
namespace detail {
class Calls;
class World;
}  // namespace detail

/// A thing in a scene: a name, a tag, a layer, a place in the hierarchy, a transform and components.
class Object : public detail::InSlabs {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    Engine& engine() const { return *engine_; }
    std::uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag);
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    /// Its own switch.
    bool activeSelf() const { return activeSelf_; }
    /// On, with every ancestor on too.
    bool active() const { return active_; }
    void setActive(bool on);
    /// Removed, or due for removal at the end of this frame.
    bool removed() const { return removing_; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    /// Keeps the world position, rotation and scale.
    void setParent(Object* parent);
    const std::vector<Object*>& children() const { return children_; }
    /// A child by name, or a path such as "Arm/Hand".
    Object* child(std::string_view path) const;

    // Transform. Positions are three-dimensional; rotation is about the view axis, in degrees.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position);
    float localAngle() const { return localAngle_; }
    void setLocalAngle(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);
    /// A turn about the object's own vertical axis, in degrees: seen from the front it narrows the
    /// object by its cosine and mirrors it past 90 degrees (a spinning coin).
    float localYaw() const { return localYaw_; }
    void setLocalYaw(float degrees);

    Vec3 position() const;
    /// Moves the object, its body and everything parented to it at once.
    void setPosition(Vec3 position);
    float angle() const;
    void setAngle(float degrees);
    /// The world scale; x is negative where the object is mirrored.
    Vec2 worldScale() const;
    /// The object's own axes in the world; a mirrored object's right axis points left.
    Vec2 right() const;
    Vec2 up() const;
    /// From the object's space to the world and back.
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    Vec2 directionToWorld(Vec2 local) const;

    // Components.
    template <class T>
    T* get() const;
    template <class T>
    T* getInChildren() const;  // itself first, then its descendants, also those that are off
    template <class T>
    T* getInParents() const;  // itself first, then its ancestors
    template <class T>
    T& add();
    Component& add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + b y + tx, y' = c x + d y + ty
        Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
        Vec2 applyDirection(Vec2 p) const { return {a * p.x + b * p.y, c * p.x + d * p.y}; }
        Affine then(const Affine& inner) const;  // this ∘ inner
        Affine inverse() const;
        float determinant() const { return a * d - b * c; }
    };
    Affine worldTransform() const;

private:
    friend class Engine;
    friend class detail::Calls;
    friend class detail::World;
    friend void detail::retain(Object*);
    friend void detail::release(Object*);
    explicit Object(Engine& engine, std::uint64_t id);

    Affine localTransform() const;
    /// Its depth in the world: its own z on top of its ancestors', added from the top down.
    float worldZ() const;
    void transformChanged();
    /// The local position and angle that put this object at a world position and angle under its parent.
    Vec3 localPositionFor(Vec3 position) const;
    float localAngleFor(float degrees) const;
    void refreshActive(bool parentActive);
    /// Takes a component into its list, noting which contacts it hears.
    void holdComponent(std::unique_ptr<Component> component);

    // What the frame reads of nearly every object (where it stands, whether it is on, what of it the
    // world holds) comes first, within the first 64 bytes; names, lists and counts after.
    Engine* engine_;
    Object* parent_ = nullptr;
    Vec3 localPosition_;
    float localAngle_ = 0;
    Vec3 localScale_{1, 1, 1};
    float localYaw_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool removing_ = false;
    bool inWorld_ = false;  // part of the running scene, not a template kept for cloning
    // How many of its bodies and colliders are in the physics world, so that moving an object
    // without any looks at none of its components.
    std::uint16_t bodiesInWorld_ = 0;
    std::uint16_t collidersInWorld_ = 0;
    // Which contacts any of its components hears (`Steps::contacts`, `Steps::staying`), so that telling an
    // object with none of them looks at none of its components.
    std::uint8_t hears_ = 0;
    int refs_ = 0;
    std::uint64_t id_;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_ = "Untagged";
};

template <class T>
T* Object::get() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Object::getInChildren() const {
    if (T* t = get<T>()) return t;
    for (Object* child : children_)
        if (T* t = child->getInChildren<T>()) return t;
    return nullptr;
}

template <class T>
T* Object::getInParents() const {
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->get<T>()) return t;
    return nullptr;
}

template <class T>
T& Object::add() {
    auto component = std::make_unique<T>();
    detail::markSteps(*component);
    return static_cast<T&>(add(std::move(component)));
}

}  // namespace engine
