/*
 * Steps the 2D world, keeps objects and the Box2D solver in agreement, tells components of their
 * contacts and answers overlap and ray queries. `Physics` passes its calls to `World`, where each
 * attached component points through `state_` to a record. A collider's pieces stand in a tree for
 * its layer and, unless it is a trigger, in the solver as fixtures. A step adds area forces, sends
 * changed component values to the solver, solves, writes the results back, and then finds and
 * tells contacts. Moves and changes mark colliders dirty, and the contact search looks again only
 * around those.
 */
#include "engine/physics.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

#include "engine/engine.h"
#include "engine/internal/physics_world.h"
#include "engine/internal/scheduling.h"
#include "engine/random.h"
#include "engine/settings.h"

namespace engine {

namespace {

b2Vec2 toSolver(Vec2 v) { return {v.x, v.y}; }
Vec2 fromSolver(b2Vec2 v) { return {v.x, v.y}; }

// A dynamic body leaves the switch and takes the return below it, as would a value outside the
// enum.
b2BodyType solverType(BodyType type) {
    switch (type) {
        case BodyType::kinematic:
            return b2_kinematicBody;
        case BodyType::fixed:
            return b2_staticBody;
        case BodyType::dynamic:
            break;
    }
    return b2_dynamicBody;
}

/// Where a body stands for its object: the object's position and angle (radians), without scale.
b2Transform poseOf(const Object& object) {
    return b2Transform(toSolver(object.position().xy()), b2Rot(object.angle() * degrees));
}

/// The angle a body's solid is given for its object: the pose's angle read back, as the solver keeps it.
/// An object that is not turned, as most are, needs no trigonometry: its angle reads back as itself.
float solverAngle(const b2Transform& pose, const Object& object) {
    const float radians = object.angle() * degrees;
    return radians == 0 ? radians : pose.q.GetAngle();
}

// Compares without a tolerance, because `teleport` keeps old bounds on the strength of it: even a
// tiny move has to count as one.
bool same(const b2Transform& x, const b2Transform& y) {
    return x.p.x == y.p.x && x.p.y == y.p.y && x.q.s == y.q.s && x.q.c == y.q.c;
}

// The columns are the turned x axis (c, s) and the turned y axis (-s, c). After a quarter turn c
// is 0 and s is 1, so the point (1, 0) goes to (0, 1) plus the position.
Object::Affine affineOf(const b2Transform& xf) {
    Object::Affine t;
    t.a = xf.q.c;
    t.b = -xf.q.s;
    t.c = xf.q.s;
    t.d = xf.q.c;
    t.tx = xf.p.x;
    t.ty = xf.p.y;
    return t;
}

/// The object's world transform with its scale taken out (rotation, mirroring and position), and
/// the size of that scale on each axis.
Object::Affine unscaled(const Object& object, Vec2& scale) {
    const Vec2 s = object.worldScale();
    scale = {std::abs(s.x), std::abs(s.y)};
    Object::Affine inverse;
    // The inverse works on the inner side, before the world transform, so it cancels the size of
    // the scale and leaves its sign. A scale of (-2, 1) gives `scale` (2, 1) and an inverse that
    // halves x; the matrix stays mirrored. An axis scaled to zero keeps 1 rather than dividing by
    // zero.
    inverse.a = scale.x > 0 ? 1 / scale.x : 1;
    inverse.d = scale.y > 0 ? 1 / scale.y : 1;
    return object.worldTransform().then(inverse);
}

// Leaves room for rounding: a placement worked out again after its body has moved differs in the
// last digits, and that alone must not make `moved` rebuild the collider.
bool near(const Object::Affine& p, const Object::Affine& q) {
    constexpr float tolerance = 1e-4f;
    return std::abs(p.a - q.a) < tolerance && std::abs(p.b - q.b) < tolerance && std::abs(p.c - q.c) < tolerance &&
           std::abs(p.d - q.d) < tolerance && std::abs(p.tx - q.tx) < tolerance && std::abs(p.ty - q.ty) < tolerance;
}

// Counts ancestors, so a top-level object has depth 0. `writeBack` sorts by it to place parents
// before children.
int depthOf(const Object& object) {
    int depth = 0;
    for (const Object* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

/// An unturned box about a centre: the corners and sides that turning it by no angle would give, without
/// the turn, which most queries (a chase box, an attack box) never have.
void upright(b2PolygonShape& box, float halfWidth, float halfHeight, b2Vec2 centre) {
    // Corners run anticlockwise from the lower left, and normal i belongs to the side from corner
    // i to the next, which is the layout Box2D's polygon tests rely on. `m_radius` is not touched
    // here; the caller sets it.
    box.m_count = 4;
    box.m_vertices[0] = {centre.x - halfWidth, centre.y - halfHeight};
    box.m_vertices[1] = {centre.x + halfWidth, centre.y - halfHeight};
    box.m_vertices[2] = {centre.x + halfWidth, centre.y + halfHeight};
    box.m_vertices[3] = {centre.x - halfWidth, centre.y + halfHeight};
    box.m_normals[0] = {0, -1};
    box.m_normals[1] = {1, 0};
    box.m_normals[2] = {0, 1};
    box.m_normals[3] = {-1, 0};
    box.m_centroid = centre;
}

/// Pieces smaller than this are left out: the solver cannot hold them.
constexpr float smallest = 1e-3f;

/// How far a body may move in one step without a sweep for walls: well under the thinnest wall and body.
constexpr double tunnelling = 0.1;

/// A contact whose normal is nearer level than this (its upward share) is a wall's.
constexpr float wallNormal = 0.5f;

// Visits a parent before its children. The child list is read by index, with its size asked again
// each turn, so a visit that changes the list leaves no dangling iterator.
template <class F>
void forEachBelow(Object& object, F&& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.children().size(); ++i) forEachBelow(*object.children()[i], visit);
}

}  // namespace

namespace detail {

// The bodies or colliders of an object that are in the world, in component order. Most objects have
// none, and those that have them list them first, so counting them spares the type test of the rest.
template <class T>
T* World::as(Component* component) {
    // Where `Steps::known` is set, the kind marks settle the question and a missing mark means no.
    // Without it only `dynamic_cast` can tell.
    constexpr std::uint8_t kind = std::is_same_v<T, Body> ? Steps::body : Steps::collider;
    if (Steps::has(*component, Steps::known))
        return Steps::has(*component, kind) ? static_cast<T*>(component) : nullptr;
    return dynamic_cast<T*>(component);
}

// `count` is a copy that runs down with each component found, so the loop ends at the last one in
// the world instead of the end of the list. It depends on `attach` and `detach` keeping the
// object's counters exact: a counter too low would leave components unvisited.
template <class T, class F>
void World::forEachInWorld(const Object& object, int count, F&& visit) {
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size() && count > 0; ++i)
        if (auto* found = as<T>(components[i].get()); found && found->state_) {
            --count;
            visit(*found->state_);
        }
}

template <class F>
void World::forEachBody(const Object& object, F&& visit) {
    forEachInWorld<Body>(object, object.bodiesInWorld_, visit);
}

template <class F>
void World::forEachCollider(const Object& object, F&& visit) {
    forEachInWorld<Collider>(object, object.collidersInWorld_, visit);
}

}  // namespace detail

namespace {

/// Calls `f` for each proxy of a tree that the box meets.
template <class F>
struct TreeQuery {
    const b2DynamicTree* tree;
    F f;
    // Returning false would end the search. The tree keeps its boxes slightly enlarged, so a part
    // reported here may only be near the box, and the visitor has to test it exactly.
    bool QueryCallback(int proxy) { return f(static_cast<detail::Part*>(tree->GetUserData(proxy))); }
};

template <class F>
void query(const b2DynamicTree& tree, const b2AABB& box, F&& f) {
    TreeQuery<F&> q{&tree, f};
    tree.Query(&q, box);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Physics

Physics::Physics(Engine& engine, const Settings& settings)
    : world_(std::make_unique<detail::World>(engine, settings)) {}
// Defined where `World` is a complete type, which the `unique_ptr` needs in order to delete it.
Physics::~Physics() = default;

void Physics::step(double seconds) { world_->step(seconds); }
double Physics::solverSeconds() const { return world_->solverSeconds(); }
void Physics::moved(Object& object) { world_->moved(object); }

Overlaps Physics::overlapCircle(Vec2 centre, float radius, LayerMask layers) {
    b2CircleShape circle;
    const bool finite = std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(radius);
    circle.m_p = toSolver(centre);
    // A radius that is zero, negative or not finite, or a centre that is not finite, ends as
    // radius 0, and the caller's layers are then replaced by a default `LayerMask`.
    circle.m_radius = finite && radius > 0 ? radius : 0;
    return world_->overlap(circle, circle.m_radius > 0 ? layers : LayerMask{});
}

Overlaps Physics::overlapBox(Vec2 centre, Vec2 size, float angle, LayerMask layers) {
    b2PolygonShape box;
    // A negative size means the same box as its positive counterpart: (-2, 1) is searched as (2,
    // 1).
    const float w = std::abs(size.x), h = std::abs(size.y);
    const bool usable = std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(w) && std::isfinite(h) &&
                        std::isfinite(angle) && w > 0 && h > 0;
    // Unusable input still has to fill the shape, here with half sizes of 1, because `overlap`
    // measures its bounds before it looks at the layers.
    if (usable && angle == 0)
        upright(box, w / 2, h / 2, toSolver(centre));
    else
        box.SetAsBox(usable ? w / 2 : 1, usable ? h / 2 : 1, toSolver(centre), usable ? angle * degrees : 0);
    // Box2D gives polygons a thin skin by default. Without it the query covers exactly the size
    // asked for.
    box.m_radius = 0;
    return world_->overlap(box, usable ? layers : LayerMask{});
}

RayHit Physics::rayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return world_->rayCast(origin, direction, distance, layers, queriesStartInColliders);
}

// Both pointers of the source become null, so the buffer is given back once, by the last holder.
Overlaps::Overlaps(Overlaps&& other) noexcept
    : world_(std::exchange(other.world_, nullptr)), found_(std::exchange(other.found_, nullptr)) {}

// The buffer returns to the world's pool here, so a result must not outlive its world, and its
// list must not be read after the result is gone.
Overlaps::~Overlaps() {
    if (world_ && found_) world_->giveBack(found_);
}

namespace detail {

// ---------------------------------------------------------------------------------------------
// World: bodies, colliders and their place in the trees

World::World(Engine& engine, const Settings& settings)
    : engine_(engine), settings_(settings), world_(toSolver(settings.gravity)) {
    // The world itself answers Box2D: `ShouldCollide` by layer, `PreSolve` for friction and
    // one-way platforms, `EndContact` for passes that are over.
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
    // Room for what a busy scene holds at once, so that play does not grow it.
    passing_.reserve(16);
}

World::~World() {
    // From here on no contact notice may arrive, since the records that fixtures lead to are about
    // to be deleted.
    world_.SetContactListener(nullptr);
    for (ColliderState* c : colliders_) {
        // A component that outlives the world then counts as detached. The solids need no call of
        // their own, as they go with the `b2World` member.
        c->collider->state_ = nullptr;
        delete c;
    }
    for (BodyState* b : bodies_) {
        b->body->state_ = nullptr;
        delete b;
    }
    for (VolumeState* v : volumes_) {
        v->volume->state_ = nullptr;
        delete v;
    }
    for (VolumeState* v : volumesGone_) delete v;
    // Last, as these may hold the last reference to removed objects.
    retired_.clear();
    ending_.clear();
}

// One direction in the settings is enough, so a pair of layers listed on one side only still
// meets.
bool World::meet(int a, int b) const { return settings_.layersMeet(a, b) || settings_.layersMeet(b, a); }

// Makes a layer's tree at its first use and sets its bit in `planted_`. Searches mask their layers
// with those bits, so they do not reach an empty slot. A layer outside 0 to 31 goes to the nearest
// end: 40 uses tree 31.
b2DynamicTree& World::tree(int layer) {
    const int at = std::clamp(layer, 0, 31);
    auto& t = trees_[std::size_t(at)];
    if (!t) {
        t = std::make_unique<b2DynamicTree>();
        planted_ |= 1u << at;
    }
    return *t;
}

// The object's own body comes before any ancestor's, and the first in component order wins where
// there are several. Null means that the collider stands still on a solid of its own.
BodyState* World::nearestBody(const Object& object) const {
    for (const Object* o = &object; o; o = o->parent()) {
        if (o->bodiesInWorld_ == 0) continue;
        for (const auto& c : o->components())
            if (auto* b = as<Body>(c.get()); b && b->state_) return b->state_;
    }
    return nullptr;
}

void World::attach(Body& body) {
    if (body.state_) return;
    Object& object = body.object();
    // The empty braces fill the `InSlabs` base and the next value fills `body`; the other fields
    // start at their defaults or zero.
    auto* b = new BodyState{{}, &body};
    b->object = &object;
    // Numbers rise with each body, and `detach` erases without reordering, so `bodies_` stays in
    // creation order.
    b->order = ++bodyCount_;
    // These copies equal what the definition below gives the solver, so the next `sync` sends only
    // what has changed since.
    b->type = body.type;
    b->mass = body.mass;
    b->gravityScale = body.gravityScale;
    b->freezeRotation = body.freezeRotation;
    b->velocity = body.velocity;
    b->angularVelocity = body.angularVelocity;
    const b2Transform pose = poseOf(object);
    b2BodyDef def;
    def.type = solverType(body.type);
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.linearVelocity = toSolver(body.velocity);
    // Components turn in degrees a second and the solver in radians: 180 becomes about 3.14.
    def.angularVelocity = body.angularVelocity * degrees;
    def.fixedRotation = body.freezeRotation;
    def.gravityScale = body.gravityScale;
    def.allowSleep = body.canSleep;
    b->solid = world_.CreateBody(&def);
    b->position = b->solid->GetPosition();
    b->angle = b->solid->GetAngle();
    b->nested = object.parent() != nullptr;
    if (b->nested) ++nestedBodies_;
    // The state and the count have to be set before `reanchorBelow`: `nearestBody` skips objects
    // with a count of 0 and bodies without a state, so the colliders below would not find this
    // body.
    body.state_ = b;
    ++object.bodiesInWorld_;
    bodies_.push_back(b);
    reanchorBelow(object);
    b->massStale = true;
}

void World::detach(Body& body) {
    BodyState* b = body.state_;
    if (!b) return;
    body.state_ = nullptr;
    --body.object().bodiesInWorld_;
    std::erase(bodies_, b);
    if (b->nested) --nestedBodies_;
    // Copied, because `reanchor` takes each collider out of the body's own list as it goes. The
    // state and the count are already cleared, so each finds the next body up, or none. The solid
    // goes last, as `unbuild` still destroys fixtures on it.
    const std::vector<ColliderState*> carried = b->colliders;
    for (ColliderState* c : carried) reanchor(*c);
    world_.DestroyBody(b->solid);
    delete b;
}

void World::attach(Collider& collider) {
    if (collider.state_) return;
    Object& object = collider.object();
    auto* c = new ColliderState{{}, &collider, collider.order()};
    c->object = &object;
    c->layer = object.layer();
    c->trigger = collider.trigger;
    collider.state_ = c;
    ++object.collidersInWorld_;
    c->index = colliders_.size();
    colliders_.push_back(c);
    // `build` chooses the anchor by the body, so this has to come first.
    c->body = nearestBody(object);
    // Reaches the new collider too, as its state and count are already set. It has no anchor yet,
    // so for it this only stores the platform that `PreSolve` will read.
    platformsChanged(object);
    build(*c);
    markDirty(*c);
}

void World::detach(Collider& collider) {
    ColliderState* c = collider.state_;
    if (!c) return;
    collider.state_ = nullptr;
    --collider.object().collidersInWorld_;
    unbuild(*c);
    // The last collider fills the gap, so removal takes no search but changes the order of the
    // list. When the collider is itself the last, it is written onto its own place and then
    // popped.
    ColliderState* last = colliders_.back();
    colliders_[c->index] = last;
    last->index = c->index;
    colliders_.pop_back();
    // Destroying a fixture brings an `EndContact` only for contacts that were touching. This drops
    // whatever entry still names the collider.
    std::erase_if(passing_, [c](const Passing& p) { return p.a == c || p.b == c; });
    c->keep = &collider;
    // The body's record may be deleted before the last contacts are told, so its object is noted
    // instead, and `tell` reads that for a retired collider. The collider's record stays valid in
    // `retired_`, because `pairs_` and `dirty_` may still point to it.
    c->bodyObject = c->body ? &c->body->body->object() : nullptr;
    c->body = nullptr;
    c->retired = true;
    retired_.emplace_back(c);
}

// The first enabled platform in component order counts for every collider of the object.
// Neighbours are woken because Box2D calls `PreSolve` only for contacts with an awake body; a
// sleeping one would rest on as before.
void World::platformsChanged(Object& object) {
    const OneWayPlatform* platform = nullptr;
    for (const auto& component : object.components())
        if (auto* p = dynamic_cast<OneWayPlatform*>(component.get()); p && p->enabled()) {
            platform = p;
            break;
        }
    forEachCollider(object, [&](ColliderState& c) {
        c.oneWay = platform;
        c.oneWayAngle = platform ? platform->offsetAngle : 0;
        if (c.anchor)
            for (b2ContactEdge* e = c.anchor->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    });
}

void World::build(ColliderState& c) {
    Collider& collider = *c.collider;
    Object& object = collider.object();
    // The outline is asked for at the object's scale while the frame has that scale taken out, so
    // it is not applied twice.
    const Object::Affine frame = unscaled(object, c.scale);
    scratchPieces_.clear();
    collider.outline(scratchPieces_, c.scale);
    c.pieces.assign(scratchPieces_.begin(), scratchPieces_.end());
    // With a body, the collider shares the body's solid. Without one it gets a static solid of its
    // own, which `unbuild` destroys.
    if (c.body) {
        c.anchor = c.body->solid;
        c.body->colliders.push_back(&c);
        c.body->massStale = true;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        const b2Transform pose = poseOf(object);
        def.position = pose.p;
        def.angle = pose.q.GetAngle();
        c.anchor = world_.CreateBody(&def);
    }
    // Leads from the object's unscaled frame into the anchor's. With the anchor at (5, 0) and the
    // object at (7, 1), neither turned, the pieces shift by (2, 1).
    c.placement = affineOf(c.anchor->GetTransform()).inverse().then(frame);
    for (const Collider::Piece& piece : c.pieces) {
        // Parts of colliders built before are used again: a hero who turns round rebuilds his own.
        std::unique_ptr<Part> part;
        if (spareParts_.empty()) {
            part = std::make_unique<Part>();
        } else {
            part = std::move(spareParts_.back());
            spareParts_.pop_back();
            // A used part still carries its last owner's marks. A proxy of -1 makes
            // `refreshBounds` enter it in the tree anew, and clearing `testedWith` keeps an old
            // test result from being read as a new one.
            part->round = false;
            part->fixture = nullptr;
            part->proxy = -1;
            part->testedWith = nullptr;
        }
        part->owner = &c;
        const Vec2 centre = c.placement.apply(piece.centre);
        if (piece.shape == Collider::Piece::Shape::circle) {
            // Written as a negated comparison so that a NaN radius is left out too. The part goes
            // back to the spares.
            if (!(piece.radius >= smallest)) {
                spareParts_.push_back(std::move(part));
                continue;
            }
            part->round = true;
            part->circle.m_p = toSolver(centre);
            part->circle.m_radius = piece.radius;
        } else {
            if (!(std::abs(piece.size.x) >= smallest && std::abs(piece.size.y) >= smallest)) {
                spareParts_.push_back(std::move(part));
                continue;
            }
            // The box is turned to where the object's x axis points in the anchor's frame. For a
            // mirrored object that is half a turn, which leaves a box about its own centre
            // covering the same area.
            const Vec2 axis = c.placement.applyDirection({1, 0});
            part->polygon.SetAsBox(std::abs(piece.size.x) / 2, std::abs(piece.size.y) / 2, toSolver(centre),
                                   std::atan2(axis.y, axis.x));
        }
        // A trigger gets no fixture, so the solver does not push against it; contacts and queries
        // find it through the tree.
        if (!c.trigger) {
            b2FixtureDef def;
            def.shape = &part->shape();
            // With density 1 Box2D works out mass and inertia from area alone, and `sync` then
            // scales both to the body's mass.
            def.density = 1;
            def.friction = collider.friction;
            // Leads from the fixture back to its part in `ShouldCollide` and `PreSolve`. Parts are
            // held by pointer, so the address holds when `parts` grows.
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(part.get());
            part->fixture = c.anchor->CreateFixture(&def);
        }
        c.parts.push_back(std::move(part));
    }
    // Remembers which tree took the proxies, so that `unbuild` removes them from that one whatever
    // `layer` says by then.
    c.builtLayer = c.layer;
    c.seen.reset();
    refreshBounds(c);
}

// Undoes `build` and leaves the collider without an anchor. Fixtures and proxies go before a solid
// of the collider's own, since destroying a fixture needs its anchor. Finished parts join the
// spares for later builds.
void World::unbuild(ColliderState& c) {
    for (auto& part : c.parts) {
        if (part->fixture) c.anchor->DestroyFixture(part->fixture);
        if (part->proxy >= 0) tree(c.builtLayer).DestroyProxy(part->proxy);
        spareParts_.push_back(std::move(part));
    }
    c.parts.clear();
    if (c.body) {
        std::erase(c.body->colliders, &c);
        c.body->massStale = true;
    } else if (c.anchor) {
        world_.DestroyBody(c.anchor);
    }
    c.anchor = nullptr;
}

void World::reanchor(ColliderState& c) {
    BodyState* body = nearestBody(c.collider->object());
    // A collider that already hangs on the right body is left alone, so calling this for a whole
    // subtree costs little.
    if (body == c.body && c.anchor) return;
    unbuild(c);
    c.body = body;
    build(c);
    markDirty(c);
}

// Descendants are included because a collider belongs to the nearest body above it. Those with a
// nearer body of their own find it again and stay as they are.
void World::reanchorBelow(Object& object) {
    forEachBelow(object, [&](Object& o) { forEachCollider(o, [&](ColliderState& c) { reanchor(c); }); });
}

void World::refreshBounds(ColliderState& c) {
    // Each measuring takes a number not used before by any collider. The contact search keeps a
    // test result only while both numbers stand, so a reused part at an old address cannot match
    // by chance.
    c.bounds = ++boundsMeasured_;
    const b2Transform& xf = c.anchor->GetTransform();
    b2DynamicTree& t = tree(c.builtLayer);
    for (auto& part : c.parts) {
        part->shape().ComputeAABB(&part->box, xf, 0);
        if (part->proxy < 0)
            part->proxy = t.CreateProxy(part->box, part.get());
        else
            t.MoveProxy(part->proxy, part->box, b2Vec2_zero);
    }
}

void World::markDirty(ColliderState& c) {
    // The flag keeps a collider in the list once, however often it moves before the next contact
    // search.
    if (c.dirty) return;
    c.dirty = true;
    dirty_.push_back(&c);
}

// Puts the solid where its object stands, for moves that did not come from the solver. Whatever
// touches it is woken, so that a sleeper resting on it notices that it has gone.
void World::teleport(BodyState& b) {
    const Object& object = b.body->object();
    const b2Transform pose = poseOf(object);
    const b2Transform was = b.solid->GetTransform();
    b.solid->SetTransform(pose.p, solverAngle(pose, object));
    b.position = b.solid->GetPosition();
    b.angle = b.solid->GetAngle();
    b.solid->SetAwake(true);
    for (b2ContactEdge* e = b.solid->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    // Bounds always follow the solid's transform, so where that stays as it was (an object whose scale is
    // written again, as enemies do when they face the hero), they stand as they are.
    const bool stayed = same(was, b.solid->GetTransform());
    for (ColliderState* c : b.colliders) {
        if (!stayed) refreshBounds(*c);
        markDirty(*c);
    }
    b.teleportedIn = moves_;
}

void World::moved(Object& object) {
    // `writeBack` moves objects to where the solver already has their bodies. Without this test
    // each such write would teleport the body again.
    if (writingBack_) return;
    ++moves_;
    forEachBelow(object, [&](Object& o) {
        // Bodies first, so that their colliders measure themselves against where the body now is.
        forEachBody(o, [&](BodyState& b) {
            // Reparenting can change whether a body has a parent, so the count that `writeBack`
            // uses to skip its last pass is corrected here.
            const bool nested = o.parent() != nullptr;
            if (nested && !b.nested) ++nestedBodies_;
            if (!nested && b.nested) --nestedBodies_;
            b.nested = nested;
            teleport(b);
        });
        forEachCollider(o, [&](ColliderState& c) {
            // The proxies stand in the old layer's tree, so the collider is taken down and built
            // under the new layer. `build` measures the bounds as well, and nothing further is
            // needed.
            if (o.layer() != c.layer) {
                unbuild(c);
                c.layer = o.layer();
                build(c);
                markDirty(c);
                return;
            }
            // The object may have been moved under another body, or out from under one.
            if (nearestBody(o) != c.body) {
                reanchor(c);
                return;
            }
            if (!c.body) {
                const b2Transform pose = poseOf(o);
                c.anchor->SetTransform(pose.p, solverAngle(pose, o));
                for (b2ContactEdge* e = c.anchor->GetContactList(); e; e = e->next) e->other->SetAwake(true);
            }
            // A top-level object whose own transform and anchor are as at the last look has the same
            // placement and scale as then, so it needs no measuring again.
            const ColliderState::Seen seen{o.localPosition_, o.localAngle_, o.localScale_, o.localYaw_,
                                           c.anchor->GetTransform()};
            // Only for objects without a parent: a child's own values can stay the same while an
            // ancestor moves it.
            const bool unchanged = !o.parent() && c.seen && c.seen->same(seen);
            bool rebuilt = false;
            if (!unchanged) {
                Vec2 scale;
                const Object::Affine frame = unscaled(o, scale);
                const Object::Affine placement = affineOf(c.anchor->GetTransform()).inverse().then(frame);
                // A collider carried along rigidly keeps its placement in the anchor's frame and
                // needs only new bounds. A new scale, a mirroring or a shift against the body
                // changes the pieces themselves, so they are built again.
                if (!near(placement, c.placement) || scale != c.scale) {
                    unbuild(c);
                    build(c);
                    rebuilt = true;
                } else if (!o.parent()) {
                    c.seen = seen;
                }
            }
            // A body moved here has already measured its colliders where they now stand.
            if (!rebuilt && (!c.body || c.body->teleportedIn != moves_)) refreshBounds(c);
            markDirty(c);
        });
    });
}

// ---------------------------------------------------------------------------------------------
// A step

void World::step(double seconds) {
    ++steps_;
    // Uses the contacts found in the last step, and comes before `sync` so that the forces it adds
    // can reach the solver in this one.
    applyAreaForces();
    sync();
    // Sweeping every contact for tunnelling costs more than the rest of the step in a large crowd, so
    // it runs only in steps in which some body moves far enough to pass through a wall.
    const double gravity = double(b2Vec2(world_.GetGravity()).Length());
    // An upper estimate of how far the fastest body moves in this step. At 60 steps a second, with
    // gravity 9.81, a speed of 5 gives 0.083 + 0.003 and no sweep; a speed of 6 gives 0.103 and
    // turns it on.
    const double reach = fastest_ * seconds + gravity * seconds * seconds;
    world_.SetContinuousPhysics(reach > tunnelling);
    const auto solving = std::chrono::steady_clock::now();
    // Eight rounds for speeds and three for positions: more make contacts stiffer and cost more
    // time.
    world_.Step(float(seconds), 8, 3);
    // A running total over all steps, not the time of the last one.
    solverSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - solving).count();
    // Objects and bounds have to be where the solver left them before contacts are searched, and
    // the volumes read the objects' new positions.
    writeBack();
    findContacts();
    findVolumeContacts();
}

void World::warmBody(std::size_t i) const {
    // The record is asked for twelve turns ahead, so that six turns later its pointers can be read
    // without a wait. The second address, 64 bytes on, brings in the next part of the record.
    // These are hints and change no result.
    if (i + 12 < bodies_.size()) {
        __builtin_prefetch(bodies_[i + 12]);
        __builtin_prefetch(reinterpret_cast<const char*>(bodies_[i + 12]) + 64);
    }
    if (i + 6 < bodies_.size()) {
        __builtin_prefetch(bodies_[i + 6]->body);
        __builtin_prefetch(bodies_[i + 6]->solid);
        __builtin_prefetch(reinterpret_cast<const char*>(bodies_[i + 6]->solid) + 64);
    }
}

void World::warmPair(std::size_t i) const {
    if (i + 12 < pairs_.size()) {
        __builtin_prefetch(pairs_[i + 12].low);
        __builtin_prefetch(pairs_[i + 12].high);
    }
    if (i + 6 < pairs_.size()) {
        __builtin_prefetch(pairs_[i + 6].low->object);
        __builtin_prefetch(pairs_[i + 6].high->object);
    }
}

// Sends to the solver what differs from the copies in each record, and takes the top speed for the
// sweep in `step` along the way. A second pass rebuilds colliders whose layer, trigger switch or
// outline has changed.
void World::sync() {
    fastest_ = 0;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        warmBody(i);
        BodyState* b = bodies_[i];
        Body& body = *b->body;
        b2Body& solid = *b->solid;
        if (body.type != b->type) {
            b->type = body.type;
            solid.SetType(solverType(body.type));
            // Changing the type or the fixed rotation makes Box2D work out the mass again from the
            // fixtures, so the body's own mass has to be set once more.
            b->massStale = true;
        }
        // A body asleep wakes for what changes how it moves, as it does for a new speed or a push; else
        // it would lie on, heedless, until something touched it.
        if (body.freezeRotation != b->freezeRotation) {
            b->freezeRotation = body.freezeRotation;
            solid.SetFixedRotation(body.freezeRotation);
            b->massStale = true;
        }
        if (body.gravityScale != b->gravityScale) {
            b->gravityScale = body.gravityScale;
            solid.SetGravityScale(body.gravityScale);
            solid.SetAwake(true);
        }
        if (body.mass != b->mass) {
            b->mass = body.mass;
            b->massStale = true;
        }
        if (b->massStale && b->type == BodyType::dynamic) {
            // Starts from the mass Box2D derives from the shapes, then scales the inertia by the
            // same ratio as the mass. A 2 by 1 box has mass 2 at density 1; for a body of mass 6
            // its inertia is tripled. A body mass of zero or less counts as 1, and a solver mass
            // of zero skips the ratio.
            solid.ResetMassData();
            b2MassData data;
            solid.GetMassData(&data);
            const float mass = body.mass > 0 ? body.mass : 1;
            if (data.mass > 0) data.I *= mass / data.mass;
            data.mass = mass;
            solid.SetMassData(&data);
            solid.SetAwake(true);
        }
        // Cleared for bodies that are not dynamic as well; turning dynamic later sets it again
        // above.
        if (b->massStale) b->massStale = false;  // stored only when it changes, like the rest
        if (b->type != BodyType::fixed) {
            // `writeBack` stores the solver's speeds both here and in the component, so a
            // difference means that code has set a new speed since.
            if (body.velocity != b->velocity) {
                b->velocity = body.velocity;
                solid.SetLinearVelocity(toSolver(body.velocity));
            }
            if (body.angularVelocity != b->angularVelocity) {
                b->angularVelocity = body.angularVelocity;
                solid.SetAngularVelocity(body.angularVelocity * degrees);
            }
        }
        if (b->type == BodyType::dynamic && solid.IsAwake()) {
            // What the step will add of the pending force counts too, as well as the speed now.
            const float pushed = solid.GetMass() > 0 ? body.force_.length() / solid.GetMass() : 0;
            fastest_ = std::max(fastest_, double(solid.GetLinearVelocity().Length()) + double(pushed) * 0.1);
        }
        if (body.force_ != Vec2{}) {
            if (b->type == BodyType::dynamic) solid.ApplyForceToCenter(toSolver(body.force_), true);
            // Cleared whatever the type, so a force lasts one step and does not pile up on a body
            // that cannot use it.
            body.force_ = {};
        }
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (i + 12 < colliders_.size()) {
            __builtin_prefetch(colliders_[i + 12]);
            __builtin_prefetch(reinterpret_cast<const char*>(colliders_[i + 12]) + 64);
        }
        if (i + 6 < colliders_.size()) {
            const ColliderState& ahead = *colliders_[i + 6];
            __builtin_prefetch(ahead.collider);
            __builtin_prefetch(ahead.object);
            __builtin_prefetch(ahead.pieces.data());
        }
        ColliderState& c = *colliders_[i];
        Collider& collider = *c.collider;
        const int layer = c.object->layer();
        bool rebuild = layer != c.layer || collider.trigger != c.trigger;
        if (!rebuild) {
            // The outline is made afresh at the scale last built and compared piece by piece,
            // which shows any change that alters the shape. A change of the object's scale is
            // dealt with in `moved`.
            scratchPieces_.clear();
            collider.outline(scratchPieces_, c.scale);
            rebuild = !std::ranges::equal(scratchPieces_, c.pieces);
        }
        if (rebuild) {
            unbuild(c);
            c.layer = layer;
            // Has to be set before `build`, which decides by it whether the pieces get fixtures.
            c.trigger = collider.trigger;
            build(c);
            markDirty(c);
        }
        if (c.oneWay && c.oneWay->offsetAngle != c.oneWayAngle) {
            // `PreSolve` reads this angle, so sleeping neighbours are woken to be judged by the
            // new one.
            c.oneWayAngle = c.oneWay->offsetAngle;
            for (b2ContactEdge* e = c.anchor->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        }
    }
}

void World::applyAreaForces() {
    pushes_.clear();
    for (const Pair& p : pairs_) {
        // The pairs are from the last step, and a collider may have left since. Its record still
        // exists, but it no longer pushes or is pushed.
        if (!p.trigger || p.low->retired || p.high->retired) continue;
        // Either side may be the area. Two triggers that each have a dynamic body can push one
        // another.
        for (int side = 0; side < 2; ++side) {
            ColliderState* area = side == 0 ? p.low : p.high;
            ColliderState* other = side == 0 ? p.high : p.low;
            if (!area->trigger || !other->body || other->body->type != BodyType::dynamic) continue;
            const AreaForce* force = area->collider->object().get<AreaForce>();
            if (!force || !force->activeAndEnabled()) continue;
            pushes_.push_back({area, other->body});
        }
    }
    // A body pushed by one area through several colliders is pushed once.
    std::sort(pushes_.begin(), pushes_.end(), [](const Push& x, const Push& y) {
        // Sorting brings equal pushes together for `unique` and fixes the order in which the loop
        // below draws random numbers.
        return x.area->order != y.area->order ? x.area->order < y.area->order : x.body->order < y.body->order;
    });
    pushes_.erase(std::unique(pushes_.begin(), pushes_.end(),
                              [](const Push& x, const Push& y) { return x.area == y.area && x.body == y.body; }),
                  pushes_.end());
    for (const Push& push : pushes_) {
        const Object& object = push.area->collider->object();
        const AreaForce& force = *object.get<AreaForce>();
        // The angle is in the object's own frame, so the push turns and mirrors with it. Bringing
        // the direction back to length 1 keeps the object's scale from changing the strength.
        Vec2 direction = object.directionToWorld({std::cos(force.angle * degrees), std::sin(force.angle * degrees)});
        const float length = direction.length();
        if (length <= 0) continue;
        direction = direction / length;
        float magnitude = force.magnitude;
        // A magnitude of 10 with a variation of 2 lands between 8 and 12. Without variation
        // nothing is drawn, so the random sequence stays where it was.
        if (force.variation != 0) magnitude += engine_.random().range(-force.variation, force.variation);
        push.body->body->addForce(direction * magnitude);
    }
}

void World::writeBack() {
    moving_.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        warmBody(i);
        BodyState* b = bodies_[i];
        if (b->type == BodyType::fixed) continue;
        const b2Body& solid = *b->solid;
        // Since `sync`, the body's own speeds are those given to the solver; where the solver left them
        // as they were, the body already holds them and is not touched.
        const Vec2 velocity = fromSolver(solid.GetLinearVelocity());
        const float angularVelocity = solid.GetAngularVelocity() / degrees;
        if (velocity != b->velocity || angularVelocity != b->angularVelocity) {
            // Stored in the record and in the component alike, so that the next `sync` does not
            // take the solver's own result for a change made by code.
            b->velocity = velocity;
            b->angularVelocity = angularVelocity;
            b->body->velocity = velocity;
            b->body->angularVelocity = angularVelocity;
        }
        // `position` and `angle` hold where solver and object last agreed, so a body at rest is
        // passed over and its object left alone.
        if (solid.GetPosition() != b->position || solid.GetAngle() != b->angle)
            moving_.push_back({b, depthOf(*b->object)});
    }
    // Parents before their children, so that a child written back stays where its body is.
    std::sort(moving_.begin(), moving_.end(), [](const Moving& x, const Moving& y) {
        return x.depth != y.depth ? x.depth < y.depth : x.body->order < y.body->order;
    });
    // `moved` does nothing while this is set, so placing the objects does not teleport the bodies
    // they were just read from.
    writingBack_ = true;
    for (const Moving& m : moving_) {
        BodyState& b = *m.body;
        Object& object = b.body->object();
        b.position = b.solid->GetPosition();
        b.angle = b.solid->GetAngle();
        // The solver knows only x and y, so the object keeps its own depth.
        object.setPosition({fromSolver(b.position), object.position().z});
        // With rotation frozen the object's angle is left as it is, which spares it the rounding
        // from degrees to radians and back.
        if (!b.freezeRotation) object.setAngle(b.angle / degrees);
        b.wroteBack = steps_;
        for (ColliderState* c : b.colliders) {
            refreshBounds(*c);
            markDirty(*c);
        }
    }
    writingBack_ = false;
    // Bodies carried by a moving parent, but not moving themselves, go where their object now is.
    if (nestedBodies_ == 0 || moving_.empty()) return;
    for (BodyState* b : bodies_) {
        // Bodies without a parent cannot be carried, and those written back in this step already
        // agree with their objects.
        if (!b->nested || b->wroteBack == steps_) continue;
        const b2Transform pose = poseOf(b->body->object());
        if (b2DistanceSquared(pose.p, b->position) > 1e-10f || std::abs(pose.q.GetAngle() - b->angle) > 1e-5f)
            teleport(*b);
    }
}

// ---------------------------------------------------------------------------------------------
// Contacts

namespace {

/// Contacts are found mostly in the order of their colliders already: a few out of place are moved
/// in, and only a list far out of order is sorted whole.
template <class T, class Before>
void sortNearlySorted(std::vector<T>& items, Before before) {
    // Counts places where an item belongs before its left neighbour, and gives up counting at 33.
    // In 1, 2, 5, 3, 4 only the 3 does, so the insertion below runs: 3 slips in before 5, then 4
    // does the same.
    std::size_t outOfPlace = 0;
    for (std::size_t i = 1; i < items.size() && outOfPlace <= 32; ++i) outOfPlace += before(items[i], items[i - 1]);
    if (outOfPlace > 32) {
        std::sort(items.begin(), items.end(), before);
        return;
    }
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!before(items[i], items[i - 1])) continue;
        T item = items[i];
        std::size_t j = i;
        for (; j > 0 && before(item, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
    }
}

}  // namespace

bool World::passing(const ColliderState* a, const ColliderState* b) const {
    // The two may have been stored in either order, so both ways round are tried.
    for (const Passing& p : passing_)
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return true;
    return false;
}

// Joins two sorted lists, the old pairs that nothing disturbed and the pairs found around dirty
// colliders, and compares the result with the last step's list to see what began and what ended.
// Endings are told first, then for each pair its beginning, if new, and its staying.
void World::findContacts() {
    // Colliders that left the world since the last step end their contacts now.
    ending_.swap(retired_);
    // Colliders detached while contacts are told further down collect here and end their contacts
    // in the next step.
    retired_.clear();
    const auto before = [](const Pair& x, const Pair& y) {
        if (x.lowOrder != y.lowOrder) return x.lowOrder < y.lowOrder;
        if (x.highOrder != y.highOrder) return x.highOrder < y.highOrder;
        // A collider switched between trigger and solid therefore ends one contact and begins
        // another with the same partner.
        return x.trigger < y.trigger;
    };

    // Contacts between colliders that neither moved nor changed hold as they were.
    next_.clear();
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        warmPair(i);
        const Pair& p = pairs_[i];
        // Dropping pairs from a sorted list leaves it sorted, which the merge below needs.
        if (!p.low->retired && !p.high->retired && !p.low->dirty && !p.high->dirty) next_.push_back(p);
    }

    // Look again around every collider that moved or changed.
    found_.clear();
    const int layers = int(std::min<std::size_t>(settings_.layers.size(), trees_.size()));
    // Which layers each layer meets, asked of the settings once a step rather than once a collider.
    std::array<std::uint32_t, 32> meets{};
    for (int a = 0; a < layers; ++a)
        for (int b = 0; b < layers; ++b)
            if (meet(a, b)) meets[std::size_t(a)] |= 1u << b;
    for (ColliderState* c : dirty_) {
        if (c->retired) continue;
        const b2Transform& xfc = c->anchor->GetTransform();
        // A layer beyond those in the settings meets nothing.
        const std::uint32_t meetsLayer = c->layer >= 0 && c->layer < layers ? meets[std::size_t(c->layer)] : 0;
        for (const auto& part : c->parts) {
            // Takes the lowest set bit each turn, and `mask & (mask - 1)` clears it: binary 1010
            // searches layer 1, then layer 3.
            for (std::uint32_t mask = meetsLayer & planted_; mask; mask &= mask - 1) {
                query(*trees_[std::size_t(std::countr_zero(mask))], part->box, [&](Part* other) {
                    ColliderState* d = other->owner;
                    // When both colliders are dirty, the pair is taken from the one with the lower
                    // order: with orders 3 and 8, the search from 8 skips it.
                    if (d == c || (d->dirty && d->order < c->order)) return true;
                    // Two colliders that stand still make no contact, nor do two that belong to
                    // the same body.
                    if (!c->body && !d->body) return true;
                    if (c->body && c->body == d->body) return true;
                    const bool trigger = c->trigger || d->trigger;
                    // While a one-way platform lets a body through, the two do not count as
                    // touching. Triggers are told all the same.
                    if (!trigger && passing(c, d)) return true;
                    if (part->testedWith != other || part->testedOwn != c->bounds || part->testedOther != d->bounds) {
                        part->testedWith = other;
                        part->testedOwn = c->bounds;
                        part->testedOther = d->bounds;
                        // The shapes keep Box2D's thin skin here, so bodies at rest on one another
                        // count as touching. `overlap` takes the skin off.
                        part->overlapped =
                            b2TestOverlap(&part->shape(), 0, &other->shape(), 0, xfc, d->anchor->GetTransform());
                    }
                    if (!part->overlapped) return true;
                    const bool lower = c->order < d->order;
                    found_.push_back({lower ? c : d, lower ? d : c, std::min(c->order, d->order),
                                      std::max(c->order, d->order), trigger});
                    return true;
                });
            }
        }
    }
    for (ColliderState* c : dirty_) c->dirty = false;
    dirty_.clear();
    sortNearlySorted(found_, before);
    // Colliders of several pieces can meet through more than one of them; sorting has put such
    // repeats side by side.
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const Pair& x, const Pair& y) {
                                 return x.low == y.low && x.high == y.high && x.trigger == y.trigger;
                             }),
                 found_.end());
    merged_.clear();
    // The lists share no pair: those in `next_` have no dirty side, and those in `found_` have at
    // least one.
    std::merge(next_.begin(), next_.end(), found_.begin(), found_.end(), std::back_inserter(merged_), before);

    // What ended: pairs of the last step that are gone, in order.
    left_.clear();
    std::size_t j = 0;
    // One index walks the new list alongside the old. With A and C before and A and B now, A
    // matches and stays, B sorts before C and is marked fresh, and C finds no match and has ended.
    // Pairs with a retired side end without a look, since the new list holds none.
    for (const Pair& p : pairs_) {
        if (!p.low->retired && !p.high->retired) {
            while (j < merged_.size() && before(merged_[j], p)) merged_[j++].fresh = true;
            if (j < merged_.size() && !before(p, merged_[j])) {
                merged_[j++].fresh = false;
                continue;
            }
        }
        left_.push_back(p);
    }
    for (; j < merged_.size(); ++j) merged_[j].fresh = true;
    pairs_.swap(merged_);

    for (const Pair& p : left_) tell(Heard::left, p);
    // Contacts heard may switch colliders off or create new ones; those wait for the next step.
    const std::size_t count = pairs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        warmPair(i);
        // A pair whose collider leaves while others are being told is skipped from then on; it
        // ends in the next step. The test is made again after the beginning is told, because that
        // call may be what removed it.
        const Pair p = pairs_[i];
        if (p.fresh) {
            if (p.low->retired || p.high->retired) continue;
            tell(Heard::entered, p);
        }
        if (p.low->retired || p.high->retired) continue;
        tell(Heard::staying, p);
    }
    // Frees the retired records, which must wait until `left_`, whose pairs point to them, has
    // been told.
    ending_.clear();
}

void World::tell(Heard heard, const Pair& pair) {
    const auto bodyObject = [](const ColliderState& c) -> Object* {
        if (c.retired) return c.bodyObject.get();
        return c.body ? c.body->object : nullptr;
    };
    Collider& low = *pair.low->collider;
    Collider& high = *pair.high->collider;
    // The earlier collider's side hears first, so the order of calls follows creation order.
    tellSide(heard, pair.trigger, *pair.low->object, bodyObject(*pair.low), high);
    tellSide(heard, pair.trigger, *pair.high->object, bodyObject(*pair.high), low);
}

void World::tellSide(Heard heard, bool trigger, Object& self, Object* bodyObject, Collider& other) {
    // Beginnings and endings share one mark and staying has its own, so an object that hears
    // neither is skipped without a look at its components.
    const std::uint8_t hearing = heard == Heard::staying ? Steps::staying : Steps::contacts;
    const auto tellObject = [&](Object& object) {
        if (!(object.hears_ & hearing)) return;
        // Read by index, with the size asked each turn, because a component told here may add
        // others. `live` is asked just before each call, as an earlier call may have switched the
        // next component off.
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component& c = *object.components()[i];
            if (!Steps::has(c, hearing) || !Dispatch::live(c)) continue;
            switch (heard) {
                case Heard::entered:
                    trigger ? Dispatch::triggerEntered(c, other) : Dispatch::touchStarted(c, other);
                    break;
                case Heard::staying:
                    trigger ? Dispatch::triggerStaying(c, other) : Dispatch::touching(c, other);
                    break;
                case Heard::left:
                    trigger ? Dispatch::triggerLeft(c, other) : Dispatch::touchEnded(c, other);
                    break;
            }
        }
    };
    tellObject(self);
    // The object that holds the body hears its children's contacts too, but not twice when the
    // collider is its own.
    if (bodyObject && bodyObject != &self) tellObject(*bodyObject);
}

// ---------------------------------------------------------------------------------------------
// Box2D's questions: which pairs may touch, and which contacts a one-way platform lets through

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Decides by layer alone, when Box2D is about to make a contact. A change of layer rebuilds
    // the fixtures, so the question is then asked again.
    const auto* pa = reinterpret_cast<const Part*>(a->GetUserData().pointer);
    const auto* pb = reinterpret_cast<const Part*>(b->GetUserData().pointer);
    return pa && pb && meet(pa->owner->layer, pb->owner->layer);
}

// Called for a touching contact before it is solved in each step. It sets the friction, then
// decides whether a one-way platform holds the rider or lets it through.
void World::PreSolve(b2Contact* contact, const b2Manifold*) {
    const auto* pa = reinterpret_cast<const Part*>(contact->GetFixtureA()->GetUserData().pointer);
    const auto* pb = reinterpret_cast<const Part*>(contact->GetFixtureB()->GetUserData().pointer);
    ColliderState* a = pa->owner;
    ColliderState* b = pb->owner;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // A wall holds nothing up: side on, a contact has no friction, so that a body driven against a wall
    // in the air slides down it, while what stands on a floor still grips it.
    // (A friction set here lasts until reset, and one contact may turn from side to top.)
    if (std::abs(manifold.normal.y) < wallNormal)
        contact->SetFriction(0);
    else
        contact->ResetFriction();
    // With a platform on neither side or on both, the contact stays solid.
    if (!a->oneWay == !b->oneWay) return;
    for (const Passing& p : passing_)
        if (p.contact == contact) {
            // Disabling lasts for one step, as Box2D enables the contact again at its next update,
            // so it has to be repeated until the two part.
            contact->SetEnabled(false);
            return;
        }
    const ColliderState& platform = a->oneWay ? *a : *b;
    const ColliderState& rider = a->oneWay ? *b : *a;
    // Box2D's normal points from A to B, so it is turned round when the platform is B.
    const b2Vec2 normal = a->oneWay ? manifold.normal : -manifold.normal;  // from the platform to the rider
    const b2Rot turn(platform.oneWayAngle * degrees);
    const b2Vec2 up = b2Mul(turn, toSolver(platform.collider->object().up()));
    const b2Vec2 closing = rider.anchor->GetLinearVelocity() - platform.anchor->GetLinearVelocity();
    // Solid only for what comes down onto the solid side; anything else passes until the two part.
    const bool fromAbove = b2Dot(normal, up) > 0.5f && b2Dot(closing, up) < 0.5f;
    if (fromAbove) return;
    passing_.push_back({contact, a, b});
    contact->SetEnabled(false);
}

void World::EndContact(b2Contact* contact) {
    // Once the two have parted, their next meeting is judged afresh.
    std::erase_if(passing_, [contact](const Passing& p) { return p.contact == contact; });
}

// ---------------------------------------------------------------------------------------------
// Queries

std::vector<Collider*>* World::borrow() {
    if (freeBuffers_.empty()) {
        buffers_.push_back(std::make_unique<std::vector<Collider*>>());
        buffers_.back()->reserve(64);
        // Makes room for every buffer ever made, so that giving one back, which happens in a
        // destructor, does not have to allocate.
        freeBuffers_.reserve(buffers_.size());
        return buffers_.back().get();
    }
    std::vector<Collider*>* buffer = freeBuffers_.back();
    freeBuffers_.pop_back();
    return buffer;
}

void World::giveBack(std::vector<Collider*>* buffer) {
    // Clearing keeps the buffer's memory for the next query.
    buffer->clear();
    freeBuffers_.push_back(buffer);
}

Overlaps World::overlap(const b2Shape& shape, LayerMask layers) {
    std::vector<Collider*>* found = borrow();
    // Each query has its own number, so a collider of several pieces is reported once and no flags
    // need resetting.
    const std::uint64_t stamp = ++stamp_;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    // The shape is already in world coordinates, hence the identity transform here and in the
    // tests below.
    shape.ComputeAABB(&box, identity, 0);
    for (std::uint32_t mask = layers.bits & planted_; mask; mask &= mask - 1) {
        query(*trees_[std::size_t(std::countr_zero(mask))], box, [&](Part* part) {
            ColliderState& c = *part->owner;
            if (c.stamp == stamp) return true;
            bool overlaps;
            if (part->round) {
                overlaps = b2TestOverlap(&shape, 0, &part->circle, 0, identity, c.anchor->GetTransform());
            } else {
                // The outline as written, without the solver's thin skin.
                b2PolygonShape core = part->polygon;
                core.m_radius = 0;
                overlaps = b2TestOverlap(&shape, 0, &core, 0, identity, c.anchor->GetTransform());
            }
            if (overlaps) {
                // Stamped only on a hit: a piece that misses leaves the collider open to its other
                // pieces.
                c.stamp = stamp;
                found->push_back(c.collider);
            }
            return true;
        });
    }
    // The trees give no useful order, so results are put in creation order.
    std::sort(found->begin(), found->end(),
              [](const Collider* x, const Collider* y) { return x->order() < y->order(); });
    return Overlaps(this, found);
}

namespace {
template <class F>
struct TreeRay {
    const b2DynamicTree* tree;
    F f;
    // The result steers Box2D: 0 ends the search in this tree, and a positive fraction shortens
    // the ray to that point. Returning `maxFraction` unchanged means the part was passed over.
    float RayCastCallback(const b2RayCastInput& input, int proxy) {
        return f(input, static_cast<Part*>(tree->GetUserData(proxy)));
    }
};
}  // namespace

RayHit World::rayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, bool reportInside) {
    RayHit hit;
    const float length = direction.length();
    // The negated comparisons also refuse a NaN length or distance. The result is then a hit left
    // at its defaults.
    if (!(length > 0) || !(distance > 0) || !std::isfinite(distance) || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y))
        return hit;
    const Vec2 along = direction / length;
    b2RayCastInput input;
    input.p1 = toSolver(origin);
    input.p2 = toSolver(origin + along * distance);
    input.maxFraction = 1;
    const std::uint64_t stamp = ++stamp_;
    // Beyond any real fraction, which lies between 0 and 1, so the first hit is taken.
    float best = 2;
    const ColliderState* bestCollider = nullptr;
    b2Vec2 bestNormal(0, 0);
    const auto visit = [&](const b2RayCastInput& in, Part* part) -> float {
        ColliderState& c = *part->owner;
        const b2Transform& xf = c.anchor->GetTransform();
        // Asked once for each collider and ray, over all its pieces: starting inside one of them
        // counts as starting inside the whole collider.
        if (c.stamp != stamp) {
            c.stamp = stamp;
            c.inside = false;
            for (const auto& p : c.parts)
                if (p->shape().TestPoint(xf, input.p1)) c.inside = true;
        }
        if (c.inside) {
            // The whole collider is ignored then, including pieces the start point is not in.
            if (!reportInside) return in.maxFraction;
            if (best > 0 || (bestCollider && c.order < bestCollider->order)) {
                // The hit lies at the start point, with a normal facing back along the ray. The 0
                // returned ends this tree, and `best > 0` in the loop below ends the rest.
                best = 0;
                bestCollider = &c;
                bestNormal = -toSolver(along);
            }
            return 0;
        }
        b2RayCastOutput out;
        if (!part->shape().RayCast(&out, in, xf, 0)) return in.maxFraction;
        // At equal distance the collider created first wins, so the answer does not hang on the
        // order of the search.
        if (out.fraction < best || (out.fraction == best && bestCollider && c.order < bestCollider->order)) {
            best = out.fraction;
            bestCollider = &c;
            bestNormal = out.normal;
        }
        return out.fraction;
    };
    for (std::uint32_t mask = layers.bits & planted_; mask && best > 0; mask &= mask - 1) {
        b2DynamicTree& tree = *trees_[std::size_t(std::countr_zero(mask))];
        TreeRay<decltype(visit)&> ray{&tree, visit};
        b2RayCastInput in = input;
        // Later trees search only as far as the best hit so far: after a hit at 0.4 the next one
        // looks at the first 40 percent of the ray.
        in.maxFraction = std::min(1.0f, best);
        tree.RayCast(&ray, in);
    }
    if (!bestCollider) return hit;
    hit.collider = bestCollider->collider;
    // Fractions are shares of the distance asked for: 0.25 of a ray of 8 is 2.
    hit.distance = best * distance;
    hit.point = origin + along * hit.distance;
    hit.normal = fromSolver(bestNormal);
    return hit;
}

// ---------------------------------------------------------------------------------------------
// Three-dimensional volumes

void World::attach(TriggerVolume& volume) {
    if (volume.state_) return;
    auto* v = new VolumeState{&volume, volume.order()};
    volume.state_ = v;
    volumes_.push_back(v);
}

void World::detach(TriggerVolume& volume) {
    VolumeState* v = volume.state_;
    if (!v) return;
    volume.state_ = nullptr;
    // The record outlives the volume, because the pairs of the last step still point to it. A null
    // volume marks it until `findVolumeContacts` deletes it.
    v->volume = nullptr;
    std::erase(volumes_, v);
    volumesGone_.push_back(v);
}

// Measures every volume's box, sweeps the boxes along x for overlaps, marks the pairs that the
// last step did not have, and tells both sides. Beginnings and staying are told here, but not
// endings.
void World::findVolumeContacts() {
    for (VolumeState* v : volumes_) {
        const Object& object = v->volume->object();
        const Vec2 scale = object.worldScale();
        const Vec2 centre = object.toWorld(v->volume->offset.xy());
        // Depth is simply added: the scale acts on x and y, not on z.
        const float z = object.position().z + v->volume->offset.z;
        const Vec3 half{std::abs(v->volume->size.x * scale.x) / 2, std::abs(v->volume->size.y * scale.y) / 2,
                        std::abs(v->volume->size.z) / 2};
        v->low = {centre.x - half.x, centre.y - half.y, z - half.z};
        v->high = {centre.x + half.x, centre.y + half.y, z + half.z};
    }
    sweep_ = volumes_;
    std::sort(sweep_.begin(), sweep_.end(), [](const VolumeState* a, const VolumeState* b) {
        return a->low.x != b->low.x ? a->low.x < b->low.x : a->order < b->order;
    });
    volumeNext_.clear();
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        VolumeState* a = sweep_[i];
        // Sorted by low x, so the first box that starts at or beyond this one's far side ends the
        // scan. With x ranges 0 to 2, 1 to 3 and 5 to 6, the first is tested against the second
        // and stops at the third. Boxes that only share a face do not overlap.
        for (std::size_t k = i + 1; k < sweep_.size() && sweep_[k]->low.x < a->high.x; ++k) {
            VolumeState* b = sweep_[k];
            if (!(a->low.y < b->high.y && b->low.y < a->high.y && a->low.z < b->high.z && b->low.z < a->high.z))
                continue;
            if (!meet(a->volume->object().layer(), b->volume->object().layer())) continue;
            const bool lower = a->order < b->order;
            volumeNext_.push_back({lower ? a : b, lower ? b : a});
        }
    }
    const auto before = [](const VolumePair& x, const VolumePair& y) {
        return x.low->order != y.low->order ? x.low->order < y.low->order : x.high->order < y.high->order;
    };
    std::sort(volumeNext_.begin(), volumeNext_.end(), before);
    std::size_t j = 0;
    // Both lists are in the same order, so one index walks the old list once for all the new
    // pairs.
    for (VolumePair& p : volumeNext_) {
        while (j < volumePairs_.size() && before(volumePairs_[j], p)) ++j;
        p.fresh = !(j < volumePairs_.size() && volumePairs_[j].low == p.low && volumePairs_[j].high == p.high);
    }
    volumePairs_.swap(volumeNext_);
    // Not sooner, as the walk above reads the old pairs, which may point to these records. The
    // list swapped out still holds such pointers, but it is cleared before it is read again.
    for (VolumeState* v : volumesGone_) delete v;
    volumesGone_.clear();

    const auto tellObject = [](Object& object, TriggerVolume& other, bool entered) {
        const std::uint8_t hearing = entered ? Steps::contacts : Steps::staying;
        if (!(object.hears_ & hearing)) return;
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component& c = *object.components()[i];
            if (!Steps::has(c, hearing) || !Dispatch::live(c)) continue;
            entered ? Dispatch::volumeEntered(c, other) : Dispatch::volumeStaying(c, other);
        }
    };
    const std::size_t count = volumePairs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const VolumePair p = volumePairs_[i];
        for (const bool entered : {true, false}) {
            if (entered && !p.fresh) continue;
            // A component told here may remove either volume. The record then stays with a null
            // volume until the next step, so this is tested before each side is told.
            if (!p.low->volume || !p.high->volume) break;
            tellObject(p.low->volume->object(), *p.high->volume, entered);
            if (!p.low->volume || !p.high->volume) break;
            tellObject(p.high->volume->object(), *p.low->volume, entered);
        }
    }
}

}  // namespace detail
}  // namespace engine
