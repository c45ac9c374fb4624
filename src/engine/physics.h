#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/fields.h"
#include "engine/math.h"

namespace engine {

class Engine;
class Object;
class Collider;
struct Settings;

namespace detail {
class World;
}

/// The colliders that an overlap query found, in creation order, once each. It borrows a buffer
/// that the physics keeps for the next query, so queries allocate nothing; nested queries each
/// borrow their own.
class Overlaps {
public:
    Overlaps(Overlaps&& other) noexcept;
    Overlaps& operator=(Overlaps&&) = delete;
    Overlaps(const Overlaps&) = delete;
    ~Overlaps();

    std::size_t size() const { return found_->size(); }
    bool empty() const { return found_->empty(); }
    Collider& operator[](std::size_t i) const { return *(*found_)[i]; }

    class iterator {
    public:
        explicit iterator(Collider* const* at) : at_(at) {}
        Collider& operator*() const { return **at_; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        friend bool operator==(iterator, iterator) = default;

    private:
        Collider* const* at_;
    };
    iterator begin() const { return iterator(found_->data()); }
    iterator end() const { return iterator(found_->data() + found_->size()); }

private:
    friend class detail::World;
    Overlaps(detail::World* world, std::vector<Collider*>* found) : world_(world), found_(found) {}

    detail::World* world_;
    std::vector<Collider*>* found_;
};

/// The first collider that a ray meets, if any.
struct RayHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

/// Solid bodies and their contacts, trigger contacts, three-dimensional volumes, overlap queries
/// and rays.
class Physics {
public:
    Physics(Engine& engine, const Settings& settings);
    ~Physics();

    /// One physics step: the solver, then contacts.
    void step(double seconds);
    /// An object was moved by code: its bodies, and those parented to it, follow at once.
    void moved(Object& object);

    /// Whether a ray that starts inside a collider reports it (at distance 0). Overlap queries always
    /// report what they cover, centre inside or not.
    bool queriesStartInColliders = true;

    /// Every collider that is on, on one of `layers`, and overlaps the shape where it stands now;
    /// triggers count. A shape of zero width or height finds nothing.
    Overlaps overlapCircle(Vec2 centre, float radius, LayerMask layers);
    Overlaps overlapCircle(Vec2 centre, float radius) { return overlapCircle(centre, radius, allLayers()); }
    /// A box of `size` turned by `angle` degrees about its centre.
    Overlaps overlapBox(Vec2 centre, Vec2 size, float angle, LayerMask layers);
    Overlaps overlapBox(Vec2 centre, Vec2 size, float angle) { return overlapBox(centre, size, angle, allLayers()); }
    /// The nearest collider on `layers` along `direction` within `distance`.
    RayHit rayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
    RayHit rayCast(Vec2 origin, Vec2 direction, float distance) {
        return rayCast(origin, direction, distance, allLayers());
    }

    static LayerMask allLayers() { return LayerMask{~0u}; }

    /// Real seconds spent in the solver alone, over every step so far: for measuring, never for play.
    double solverSeconds() const;

    /// For the engine's own components.
    detail::World& world() { return *world_; }

private:
    std::unique_ptr<detail::World> world_;
};

}  // namespace engine
