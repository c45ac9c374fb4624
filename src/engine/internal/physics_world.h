#pragma once

#include <array>
#include <box2d/box2d.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/bodies.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/slabs.h"

namespace engine {
struct Settings;
}

namespace engine::detail {

/// A body in the solver.
struct BodyState : InSlabs {
    Body* body;
    Object* object = nullptr;  // the body's, kept here: a component never changes object
    b2Body* solid = nullptr;
    std::uint64_t order;  // creation order of the body component
    // What was last given to the solver, so that writing an unchanged value costs nothing.
    BodyType type;
    float mass;
    float gravityScale;
    bool freezeRotation;
    Vec2 velocity;
    float angularVelocity = 0;
    bool massStale = true;
    b2Vec2 position;  // where the solver and the object last agreed
    float angle = 0;
    bool nested = false;  // its object has a parent
    std::uint64_t wroteBack = 0;
    std::uint64_t teleportedIn = 0;         // the last move of an object that put it where its object stands
    std::vector<ColliderState*> colliders;  // those that belong to it
};

struct ColliderState;

/// One piece of a collider as the shape tests see it, in the frame of its anchor.
struct Part : InSlabs {
    ColliderState* owner = nullptr;
    bool round = false;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Fixture* fixture = nullptr;
    int proxy = -1;
    b2AABB box;  // where it stands, as its tree was last told
    // The last exact test of the contact search from this piece: against which piece, with both
    // colliders' bounds as they stood, and what it found. Bounds follow every move, so while both stand
    // as they were the test would find the same again.
    const Part* testedWith = nullptr;
    std::uint64_t testedOwn = 0;
    std::uint64_t testedOther = 0;
    bool overlapped = false;
    const b2Shape& shape() const { return round ? static_cast<const b2Shape&>(circle) : polygon; }
};

/// A collider in the world: its pieces, the body it belongs to, and the solid that carries it.
struct ColliderState : InSlabs {
    Collider* collider;
    std::uint64_t order;
    Object* object = nullptr;   // the collider's, kept here: a component never changes object
    std::size_t index = 0;      // its place among the colliders in the world
    BodyState* body = nullptr;  // none for a collider that stands still
    b2Body* anchor = nullptr;   // the body's solid, or a fixed one of its own
    int layer = 0;
    int builtLayer = 0;  // the layer whose tree holds its pieces
    bool trigger = false;
    bool dirty = false;  // moved or changed since its contacts were last found
    bool retired = false;
    const OneWayPlatform* oneWay = nullptr;
    float oneWayAngle = 0;
    std::uint64_t bounds = 0;  // the measuring of its bounds, among all, that it stands in
    std::uint64_t stamp = 0;   // the last query that saw it
    bool inside = false;       // the last ray started inside it
    std::vector<Collider::Piece, SlabAllocator<Collider::Piece>> pieces;  // as last built
    Vec2 scale;                                                           // of its object, as last built
    Object::Affine placement;  // from the collider's object to its anchor, as last built
    /// A top-level object's own transform and the anchor's, when its placement was last found unchanged.
    struct Seen {
        Vec3 position;
        float angle;
        Vec3 scale;
        float yaw;
        b2Transform anchor;
        bool same(const Seen& o) const {
            return position == o.position && angle == o.angle && scale == o.scale && yaw == o.yaw &&
                   anchor.p.x == o.anchor.p.x && anchor.p.y == o.anchor.p.y && anchor.q.s == o.anchor.q.s &&
                   anchor.q.c == o.anchor.q.c;
        }
    };
    std::optional<Seen> seen;
    std::vector<std::unique_ptr<Part>> parts;
    // Kept after the collider leaves the world, until its last contacts have been told.
    Ref<Collider> keep;
    Ref<Object> bodyObject;
};

struct VolumeState {
    TriggerVolume* volume;  // none once it has left the world
    std::uint64_t order;
    Vec3 low, high;  // its box this step
};

/// The physics behind `Physics`: Box2D solves solid bodies; the engine finds every contact and
/// answers queries from a tree of colliders per layer, with Box2D's shape tests.
class World : public b2ContactFilter, public b2ContactListener {
public:
    World(Engine& engine, const Settings& settings);
    ~World() override;

    void step(double seconds);
    void moved(Object& object);
    double solverSeconds() const { return solverSeconds_; }

    void attach(Body& body);
    void detach(Body& body);
    void attach(Collider& collider);
    void detach(Collider& collider);
    void attach(TriggerVolume& volume);
    void detach(TriggerVolume& volume);
    /// The one-way platforms of an object changed: its colliders look again.
    void platformsChanged(Object& object);

    Overlaps overlap(const b2Shape& shape, LayerMask layers);
    RayHit rayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, bool reportInside);
    void giveBack(std::vector<Collider*>* buffer);

    // Box2D's questions and notices.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void EndContact(b2Contact* contact) override;

private:
    struct Pair {
        ColliderState* low;
        ColliderState* high;
        // The two colliders' creation orders, kept here so that sorting pairs reads no collider.
        std::uint64_t lowOrder;
        std::uint64_t highOrder;
        bool trigger;
        bool fresh = false;  // began in this step
    };
    struct Passing {
        b2Contact* contact;
        ColliderState* a;
        ColliderState* b;
    };
    struct VolumePair {
        VolumeState* low;
        VolumeState* high;
        bool fresh = false;
    };
    struct Push {
        ColliderState* area;
        BodyState* body;
    };
    struct Moving {
        BodyState* body;
        int depth;
    };
    enum class Heard { entered, staying, left };

    bool meet(int a, int b) const;
    /// The component as a body or a collider, or none.
    template <class T>
    static T* as(Component* component);
    template <class T, class F>
    static void forEachInWorld(const Object& object, int count, F&& visit);
    template <class F>
    static void forEachBody(const Object& object, F&& visit);
    template <class F>
    static void forEachCollider(const Object& object, F&& visit);
    b2DynamicTree& tree(int layer);
    BodyState* nearestBody(const Object& object) const;
    void build(ColliderState& c);
    void unbuild(ColliderState& c);
    void reanchor(ColliderState& c);
    void reanchorBelow(Object& object);
    void refreshBounds(ColliderState& c);
    void markDirty(ColliderState& c);
    void teleport(BodyState& b);
    void follow(Object& object, bool moveBodies);
    void sync();
    // A pass over thousands of bodies or contacts waits on memory for each once the scene outgrows the
    // caches. These ask now for what the pass will read some turns after `i`: the record, then what it
    // points to, so that each is there when its turn comes. (The pass over the colliders does the same.)
    void warmBody(std::size_t i) const;
    void warmPair(std::size_t i) const;
    void applyAreaForces();
    void writeBack();
    void findContacts();
    void tell(Heard heard, const Pair& pair);
    void tellSide(Heard heard, bool trigger, Object& self, Object* bodyObject, Collider& other);
    void findVolumeContacts();
    bool passing(const ColliderState* a, const ColliderState* b) const;
    std::vector<Collider*>* borrow();

    Engine& engine_;
    const Settings& settings_;
    b2World world_;
    std::array<std::unique_ptr<b2DynamicTree>, 32> trees_;
    std::uint32_t planted_ = 0;       // the layers that have a tree
    std::vector<BodyState*> bodies_;  // in creation order
    std::vector<ColliderState*> colliders_;
    std::vector<ColliderState*> dirty_;
    std::vector<std::unique_ptr<ColliderState>> retired_;  // left the world since the last step
    std::vector<std::unique_ptr<ColliderState>> ending_;   // being told of their last contacts
    std::vector<Pair> pairs_;                              // current contacts, by creation order of the two colliders
    std::vector<Pair> found_;
    std::vector<Pair> next_;
    std::vector<Pair> merged_;
    std::vector<Pair> left_;
    std::vector<Passing> passing_;
    std::vector<Push> pushes_;
    std::vector<Moving> moving_;
    std::vector<VolumeState*> volumes_;
    std::vector<VolumeState*> volumesGone_;
    std::vector<VolumePair> volumePairs_;
    std::vector<VolumePair> volumeNext_;
    std::vector<VolumeState*> sweep_;
    std::vector<Collider::Piece> scratchPieces_;
    std::vector<std::unique_ptr<Part>> spareParts_;  // of colliders taken down, to build others from
    std::vector<std::unique_ptr<std::vector<Collider*>>> buffers_;
    std::vector<std::vector<Collider*>*> freeBuffers_;
    std::uint64_t stamp_ = 0;
    std::uint64_t boundsMeasured_ = 0;
    std::uint64_t steps_ = 0;
    std::uint64_t moves_ = 0;  // objects moved by code, counted so that a body's move is known within one
    double solverSeconds_ = 0;
    std::uint64_t bodyCount_ = 0;
    double fastest_ = 0;  // the speed of the fastest moving body before this step
    std::size_t nestedBodies_ = 0;
    bool writingBack_ = false;
};

}  // namespace engine::detail
