/*
 * Runs a world of objects arranged in parent-child trees: makes, places, copies, switches and
 * removes them, and drives their components through each frame. Engine::advance() sets the order
 * of a frame: input, physics steps, frame steps, delayed calls, sequences, animation, removals,
 * scene change. The lists in Store are shared by the passes and the searches, and a component
 * enters them through join() when it or its object enters the world. Objects are reference
 * counted, with one hold taken for the world when they are made. Removal has two stages: remove()
 * marks and queues a tree, and finishRemovals() later switches it off, unlinks it and gives up
 * that hold.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <unordered_set>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/class_wide.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/internal/fields_walk.h"
#include "engine/internal/scheduling.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/settings.h"

namespace engine {

// The world's lists hold plain pointers. They stay valid because of the hold taken when an object
// is made, so an object must leave the lists before that hold is released.
struct Engine::Store {
    // Ids start at 1 and are never reused, which is why objectsMade() can answer with this value
    // less one.
    std::uint64_t nextObject = 1;
    std::uint64_t nextComponent = 1;
    std::vector<Object*> sceneRoots;
    std::vector<Object*> keptRoots;
    std::vector<Object*> templates;    // roots of the scene's templates
    std::vector<Component*> stepping;  // every component of an object in the world, in creation order
    // Those of them whose class has a physics step, a frame step, an after-animation step of its own.
    std::vector<Component*> physicsStepping, frameStepping, afterStepping;
    // Call once for a component, when it enters the world; a second call would make it step twice.
    // Sorting by the steps its class has lets each pass visit only the components that have
    // something to do in it.
    void join(Component* c) {
        stepping.push_back(c);
        if (detail::Steps::has(*c, detail::Steps::physics)) physicsStepping.push_back(c);
        if (detail::Steps::has(*c, detail::Steps::frame)) frameStepping.push_back(c);
        if (detail::Steps::has(*c, detail::Steps::afterAnimation)) afterStepping.push_back(c);
    }
    // Components switched on but not yet started, in the order they were switched on. Their
    // startQueued_ flag keeps one from standing here twice.
    std::vector<Component*> startQueue;
    // Roots of trees that remove() has marked. A queued tree stands whole here once: its parts are
    // not queued beside it.
    std::vector<Object*> removals;
    // The due time is game time, so a wait stretches when time is slowed and stands still when
    // time is stopped. The reference keeps the object readable even if something else removes it
    // first.
    struct TimedRemoval {
        double due;
        Ref<Object> object;
    };
    std::vector<TimedRemoval> timedRemovals;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::vector<Object*>, std::less<>> byTag;  // objects in the world, by id
    // Counts templates too, and objects marked for removal until finishRemovals() releases them.
    std::size_t objects = 0;
    // While set, finishRemovals() cuts every reference a removed object holds, not just those into
    // the trees being removed, so no cycle through other objects survives the engine.
    bool tearingDown = false;
};

// ---------------------------------------------------------------------------------------------
// References

namespace detail {

void retain(Object* object) {
    if (object) ++object->refs_;
}

// Deleting an object destroys its components, whose references may be the last hold on other
// objects, so one call can free a whole chain.
void release(Object* object) {
    if (object && --object->refs_ == 0) delete object;
}

Object* ownerOf(Component* component) { return component ? &component->object() : nullptr; }
Object* objectOf(Component* component) { return ownerOf(component); }

// Gives the first match in the order the components were added, whether it is switched on or not.
Component* findComponent(Object* object, bool (*matches)(Component*)) {
    if (!object) return nullptr;
    for (const auto& c : object->components())
        if (matches(c.get())) return c.get();
    return nullptr;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Object

Object::Object(Engine& engine, std::uint64_t id) : engine_(&engine), id_(id) {
    static_assert(offsetof(Object, hears_) < 64, "what the frame reads of an object stands in its first 64 bytes");
}

Object::~Object() {
    // Components go first: their references may keep other objects alive, which they release here.
    components_.clear();
}

// Keeps the tag index in step with the name. An object marked for removal has already left the
// index, and putting it back would leave a pointer there after the object is freed.
void Object::setTag(std::string_view tag) {
    if (tag_ == tag) return;
    auto& index = engine_->store_->byTag;
    if (inWorld_ && !removing_) {
        auto it = index.find(tag_);
        if (it != index.end()) std::erase(it->second, this);
    }
    tag_ = std::string(tag);
    if (inWorld_ && !removing_) {
        auto& list = index[tag_];
        // Inserted by id, so a search by tag does not depend on when a tag was given: object 5
        // joining a list of 3 and 9 goes between them.
        list.insert(std::upper_bound(list.begin(), list.end(), this,
                                     [](const Object* a, const Object* b) { return a->id_ < b->id_; }),
                    this);
    }
}

void Object::setLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    if (inWorld_) engine_->physics().moved(*this);  // its colliders join the new layer's queries at once
}

// Changes only the object's own switch. Whether it is really on also depends on its parent, whose
// active_ already takes in everything above it.
void Object::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    refreshActive(parent_ ? parent_->active_ : true);
}

// An object is on when its own switch is on, its parent is on and it is in the world. Only a
// change is passed on, first to its components and then to its children, so a branch whose state
// stands costs nothing. A child with its own switch on under a parent that is off stays off, and
// comes on with the parent.
void Object::refreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive && inWorld_;
    if (now == active_) return;
    active_ = now;
    Engine& e = *engine_;
    if (now) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!c->created_) {
                c->create();
                if (!active_) return;  // the creation step switched its own object off
            }
            if (c->enabled_) {
                c->switchedOn();
                // A component starts once in its life, so one switched off and on again hears
                // switchedOn() but is not queued again after it has started.
                if (!c->started_ && !c->startQueued_) {
                    c->startQueued_ = true;
                    e.store_->startQueue.push_back(c);
                }
            }
        }
    } else {
        // A switched-off step may add components; those came on with the object off and hear nothing.
        const std::size_t count = components_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (components_[i]->enabled_) components_[i]->switchedOff();
        e.sequences().endAllOf(*this);
    }
    // Passes active_ as it is now and not the value worked out above, since a component's step may
    // have switched this object again in the meantime.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(active_);
}

// Moves the object in the tree without moving it in the world. Its world position, angle and scale
// must be read before parent_ changes, because they are worked out by walking up the parents; the
// local values are then derived from the new parent.
void Object::setParent(Object* parent) {
    if (parent == parent_) return;
    const Vec3 position = this->position();
    const float angle = this->angle();
    const Vec2 scale = worldScale();
    auto& siblings = parent_ ? parent_->children_ : engine_->store_->sceneRoots;
    if (inWorld_ || parent_) std::erase(siblings, this);
    // A kept root given a parent belongs to that parent's tree from now on, and goes when it goes.
    if (!parent_ && parent) std::erase(engine_->store_->keptRoots, this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else if (inWorld_)
        engine_->store_->sceneRoots.push_back(this);
    // Keep the world transform.
    const Vec2 parentScale = parent_ ? parent_->worldScale() : Vec2{1, 1};
    // World scale 2 under a parent of scale 4 becomes a local 0.5. Under a parent flattened to 0
    // no local value could restore it, so the world scale is taken as it is.
    localScale_ = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                   parentScale.y != 0 ? scale.y / parentScale.y : scale.y, localScale_.z};
    localAngle_ = localAngleFor(angle);
    localPosition_ = localPositionFor(position);
    // Even where it stands as it stood, what carries its bodies and colliders may have changed.
    transformChanged();
    // The new parent may be off where the old one was on, or the other way round, so the object
    // and its tree are switched to match.
    refreshActive(parent_ ? parent_->active_ : true);
}

// Walks the path one part at a time: "Arm/Hand" looks for Arm among the children, then Hand among
// Arm's. A ".." steps up to the parent, and "." or an empty part stays put. The first child of a
// name wins. An empty path gives the object itself; a missing part, or stepping above a root,
// gives null.
Object* Object::child(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part == "." || part.empty()) continue;
        if (part == "..") {
            at = at->parent_;
            continue;
        }
        const Object* found = nullptr;
        for (const Object* c : at->children_)
            if (c->name_ == part) {
                found = c;
                break;
            }
        at = found;
    }
    return const_cast<Object*>(at);
}

// The result applies the argument first and this one second, so a parent's transform goes on the
// left. With this scaling by 2 and shifting by 10, an inner shift of 3 comes out as 2 * 3 + 10 =
// 16.
Object::Affine Object::Affine::then(const Affine& in) const {
    Affine r;
    r.a = a * in.a + b * in.c;
    r.b = a * in.b + b * in.d;
    r.c = c * in.a + d * in.c;
    r.d = c * in.b + d * in.d;
    r.tx = a * in.tx + b * in.ty + tx;
    r.ty = c * in.tx + d * in.ty + ty;
    return r;
}

// A transform flattened by a zero scale has no inverse and gives a default Affine. Otherwise the
// shift is undone through the inverted matrix: scaling x by 2 and shifting by 10 inverts to
// scaling by 0.5 and shifting by -5.
Object::Affine Object::Affine::inverse() const {
    const float det = determinant();
    if (det == 0) return {};
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = -(r.a * tx + r.b * ty);
    r.ty = -(r.c * tx + r.d * ty);
    return r;
}

Object::Affine Object::localTransform() const {
    // Most objects are never turned; the sine and cosine of a zero angle are the angle itself and 1.
    const float turn = localAngle_ * degrees;
    const float cs = turn == 0 ? 1.0f : std::cos(turn);
    const float sn = turn == 0 ? turn : std::sin(turn);
    // Yaw turns the object about its vertical axis, which seen flat only narrows or mirrors its
    // width: 180 degrees multiplies x by -1, 60 degrees by 0.5.
    const float sx = localScale_.x * (localYaw_ == 0 ? 1 : std::cos(localYaw_ * degrees));
    Affine t;
    t.a = cs * sx;
    t.b = -sn * localScale_.y;
    t.c = sn * sx;
    t.d = cs * localScale_.y;
    t.tx = localPosition_.x;
    t.ty = localPosition_.y;
    return t;
}

// Worked out afresh up to the root on each call, with nothing stored. A parent can therefore move
// without telling its children, at a cost that grows with the depth of the tree.
Object::Affine Object::worldTransform() const {
    Affine t = localTransform();
    for (const Object* p = parent_; p; p = p->parent_) t = p->localTransform().then(t);
    return t;
}

Vec3 Object::position() const {
    if (!parent_) return localPosition_;
    const Vec2 xy = parent_->worldTransform().apply(localPosition_.xy());
    return {xy, parent_->worldZ() + localPosition_.z};
}

// Depth simply adds up along the parents; their turns and scales leave it alone.
float Object::worldZ() const { return parent_ ? parent_->worldZ() + localPosition_.z : localPosition_.z; }

// The reverse of position(). Under a parent at x 10 with scale 2, world x 14 becomes local 0.5 *
// 14 - 5 = 2.
Vec3 Object::localPositionFor(Vec3 position) const {
    if (!parent_) return position;
    const Vec2 local = parent_->worldTransform().inverse().apply(position.xy());
    return {local, position.z - parent_->position().z};
}

void Object::setPosition(Vec3 position) { setLocalPosition(localPositionFor(position)); }

// A write of what already stands moves nothing: enemies write their facing every frame, nearly always
// the same, and that must not cost the world a move.

void Object::setLocalPosition(Vec3 position) {
    const bool same = position == localPosition_;
    localPosition_ = position;
    if (!same) transformChanged();
}

void Object::setLocalAngle(float value) {
    const bool same = value == localAngle_;
    localAngle_ = value;
    if (!same) transformChanged();
}

void Object::setLocalScale(Vec3 scale) {
    const bool same = scale == localScale_;
    localScale_ = scale;
    if (!same) transformChanged();
}

// Reduced to less than one full turn with its sign kept, so 540 is stored as 180 and -450 as -90.
// A write of 360 over a yaw of 0 thus counts as no change.
void Object::setLocalYaw(float value) {
    const float yaw = std::fmod(value, 360.0f);
    const bool same = yaw == localYaw_;
    localYaw_ = yaw;
    if (!same) transformChanged();
}

// A parent mirrored on exactly one axis reverses the sense of the turns below it. A local 30 under
// such a parent turned by 10 gives -30 + 10 = -20.
float Object::angle() const {
    float total = localAngle_;
    for (const Object* p = parent_; p; p = p->parent_) {
        const bool mirrored = (p->localScale_.x < 0) != (p->localScale_.y < 0);
        total = (mirrored ? -total : total) + p->localAngle_;
    }
    return total;
}

// The reverse of angle(): takes off the parent's world angle, then flips the sign if an odd number
// of ancestors are mirrored. World -20 under a mirrored parent at 10 gives -30, flipped back to
// 30.
float Object::localAngleFor(float value) const {
    const float parentAngle = parent_ ? parent_->angle() : 0;
    bool mirrored = false;
    for (const Object* p = parent_; p; p = p->parent_)
        if ((p->localScale_.x < 0) != (p->localScale_.y < 0)) mirrored = !mirrored;
    const float local = value - parentAngle;
    return mirrored ? -local : local;
}

void Object::setAngle(float value) { setLocalAngle(localAngleFor(value)); }

// Reads the scale as the lengths of the matrix's two columns, which carry no sign. The determinant
// tells that there is a mirroring but not on which axis, so it is reported on x: a lone object of
// scale (1, -1) reads as (-1, 1).
Vec2 Object::worldScale() const {
    const Affine t = worldTransform();
    const float sx = std::sqrt(t.a * t.a + t.c * t.c);
    const float sy = std::sqrt(t.b * t.b + t.d * t.d);
    return {t.determinant() < 0 ? -sx : sx, sy};
}

// Has unit length even for a scaled object, and falls back to the world's own axis when a zero
// scale leaves no direction; up() does the same.
Vec2 Object::right() const {
    const Vec2 r = worldTransform().applyDirection({1, 0});
    const float len = r.length();
    return len > 0 ? r / len : Vec2{1, 0};
}

Vec2 Object::up() const {
    const Vec2 u = worldTransform().applyDirection({0, 1});
    const float len = u.length();
    return len > 0 ? u / len : Vec2{0, 1};
}

Vec2 Object::toWorld(Vec2 local) const { return worldTransform().apply(local); }
Vec2 Object::toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
Vec2 Object::directionToWorld(Vec2 local) const { return worldTransform().applyDirection(local); }

// An object outside the world tells physics nothing when it moves, so clone() and activateLoaded()
// report it once it has come in.
void Object::transformChanged() {
    if (inWorld_) engine_->physics().moved(*this);
}

// The object gathers the contact and staying bits of its components in hears_, so that one look at
// it tells whether any of them has such a step.
void Object::holdComponent(std::unique_ptr<Component> component) {
    hears_ |= component->steps_ & (detail::Steps::contacts | detail::Steps::staying);
    components_.push_back(std::move(component));
}

// The object takes ownership. On an object that is on, the component is created and switched on
// before this returns, but its start waits for the next runStarts(). On one that is off, all of
// that waits until refreshActive() switches the object on.
Component& Object::add(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    c->id_ = engine_->store_->nextComponent++;
    holdComponent(std::move(component));
    if (inWorld_) {
        engine_->store_->join(c);
        if (active_) {
            c->create();
            // Tested again because the creation step may have switched the object off.
            if (active_ && c->enabled_) {
                c->switchedOn();
                if (!c->started_ && !c->startQueued_) {
                    c->startQueued_ = true;
                    engine_->store_->startQueue.push_back(c);
                }
            }
        }
    }
    return *c;
}

// ---------------------------------------------------------------------------------------------
// Component

Engine& Component::engine() const { return object_->engine(); }

// The flag is set before any outside code runs, so switching the object off and on from within the
// creation step cannot create the component twice. The engine's hook hears of it before the
// component's own step.
void Component::create() {
    created_ = true;
    if (engine().onCreate) engine().onCreate(*this);
    created();
}

std::string_view Component::className() const {
    const auto* entry = engine().registry().find(typeid(*this));
    return entry ? std::string_view(entry->name) : std::string_view("?");
}

// With the object off only the flag changes, and refreshActive() acts on it when the object comes
// on. Creation is also put off until then, so a component that was off from the beginning is
// created here on its first switching on.
void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!object_ || !object_->active()) return;
    if (on) {
        if (!created_) create();
        switchedOn();
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            engine().store_->startQueue.push_back(this);
        }
    } else {
        switchedOff();
    }
}

bool Component::activeAndEnabled() const { return enabled_ && object_ && object_->active(); }

void Component::scheduleCall(const MethodSlot& call, double delay, double interval) {
    engine().calls().schedule(this, call, delay, interval);
}

Physics& Component::physics() const { return engine().physics(); }
Input& Component::input() const { return engine().input(); }
Preferences& Component::prefs() const { return engine().prefs(); }
Log& Component::log() const { return engine().log(); }
Random& Component::random() const { return engine().random(); }
Scenes& Component::scenes() const { return engine().scenes(); }
Clock& Component::clock() const { return engine().clock(); }
Audio& Component::audio() const { return engine().audio(); }
Services& Component::services() const { return engine().services(); }
Resources& Component::resources() const { return engine().resources(); }
float Component::frameTime() const { return engine().clock().frameTime(); }
double Component::timeSinceLoad() const { return engine().clock().sinceLoad(); }
Object* Component::findWithTag(std::string_view tag) const { return engine().findWithTag(tag); }
Object& Component::clone(const Object& original, Vec3 position, float angle, Object* parent) const {
    return engine().clone(original, position, angle, parent);
}
void Component::remove(Object& object, double delay) const { engine().remove(object, delay); }

// ---------------------------------------------------------------------------------------------
// Dispatch

namespace detail {

bool Dispatch::live(const Component& c) { return c.started_ && c.activeAndEnabled(); }

// The flag goes up before the step, so a start that leads back here does not run again. A
// component that is off is left unstarted and is queued again when it is next switched on.
void Dispatch::ensureStarted(Component& c) {
    if (!c.started_ && c.activeAndEnabled()) {
        c.started_ = true;
        c.started();
    }
}

void Dispatch::triggerEntered(Component& c, Collider& other) { c.triggerEntered(other); }
void Dispatch::triggerStaying(Component& c, Collider& other) { c.triggerStaying(other); }
void Dispatch::triggerLeft(Component& c, Collider& other) { c.triggerLeft(other); }
void Dispatch::touchStarted(Component& c, Collider& other) { c.touchStarted(other); }
void Dispatch::touching(Component& c, Collider& other) { c.touching(other); }
void Dispatch::touchEnded(Component& c, Collider& other) { c.touchEnded(other); }
void Dispatch::volumeEntered(Component& c, TriggerVolume& other) { c.volumeEntered(other); }
void Dispatch::volumeStaying(Component& c, TriggerVolume& other) { c.volumeStaying(other); }

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Engine

Engine::Engine(const Settings& settings, const Registry& registry, std::uint64_t seed)
    : settings_(&settings), registry_(&registry), random_(seed), store_(std::make_unique<Store>()) {
    // Settings and registry are kept by pointer, so both must outlive the engine.
    detail::restoreClassWideFields();
    clock_.stepTime_ = settings.physicsStep;
    sequences_ = std::make_unique<detail::Sequences>(*this);
    calls_ = std::make_unique<detail::Calls>(*this);
    physics_ = std::make_unique<Physics>(*this, settings);
    input_ = std::make_unique<Input>(settings);
    prefs_ = std::make_unique<Preferences>();
    scenes_ = std::make_unique<Scenes>(*this);
    audio_ = std::make_unique<Audio>(*this);
    services_ = std::make_unique<Services>(*this);
    resources_ = std::make_unique<Resources>();
    animations_ = std::make_unique<Animations>(*this);
    interface_ = std::make_unique<Interface>(*this);
}

Engine::~Engine() {
    store_->tearingDown = true;
    // Class-wide references must not outlive the objects they lead to.
    detail::restoreClassWideFields();
    // Takes only the scene's objects and templates; the kept roots follow separately below.
    unloadScene();
    std::vector<Object*> kept = store_->keptRoots;
    for (Object* o : kept) remove(*o);
    // Must run before the sequences and calls are reset, because finishRemovals() uses both for
    // each object it takes out.
    finishRemovals();
    sequences_.reset();
    calls_.reset();
    // The parts go before the store: their components are gone, but they may still hold references.
    interface_.reset();
    animations_.reset();
    scenes_.reset();
    physics_.reset();
}

void Engine::trace(std::string_view kind, std::string_view value) const {
    if (tracer) tracer(TraceEvent{kind, value});
}

Object& Engine::create(std::string name, Object* parent) {
    auto* o = new Object(*this, store_->nextObject++);
    detail::retain(o);  // the world's hold
    ++store_->objects;
    o->name_ = std::move(name);
    o->inWorld_ = true;
    o->parent_ = parent;
    if (parent)
        parent->children_.push_back(o);
    else
        store_->sceneRoots.push_back(o);
    // A new id is higher than all before it, so appending keeps the list in id order.
    store_->byTag[o->tag_].push_back(o);
    o->refreshActive(parent ? parent->active_ : true);
    return *o;
}

// Like create(), but the object stays out of the world: it is never on, its components take no
// steps and no search by tag finds it. It can serve as an original for clone(), or enter the world
// through activateLoaded().
Object& Engine::createTemplate(std::string name, Object* parent) {
    auto* o = new Object(*this, store_->nextObject++);
    detail::retain(o);
    ++store_->objects;
    o->name_ = std::move(name);
    o->parent_ = parent;
    if (parent)
        parent->children_.push_back(o);
    else
        store_->templates.push_back(o);
    return *o;
}

namespace {

// Lists a parent before its children. clone() relies on this to find a copied parent ready for
// each child.
void collectTree(const Object& root, std::vector<const Object*>& out) {
    out.push_back(&root);
    for (const Object* c : root.children()) collectTree(*c, out);
}

}  // namespace

// Copies a whole tree in passes: first the objects, then their components, then entry into the
// world, and last the switching on. Position and angle are world values that replace the
// original's, while local scale and yaw carry over, so a copy under a scaled parent is scaled with
// it.
Object& Engine::clone(const Object& original, Vec3 position, float angle, Object* parent) {
    std::vector<const Object*> sources;
    collectTree(original, sources);
    std::map<const Object*, Object*> copies;

    // Build the copy switched off, so nothing runs until every field is in place.
    std::vector<Object*> made;
    for (const Object* s : sources) {
        Object* copyParent = s == &original ? nullptr : copies.at(s->parent_);
        auto* o = new Object(*this, store_->nextObject++);
        detail::retain(o);
        ++store_->objects;
        o->name_ = s->name_;
        o->tag_ = s->tag_;
        o->layer_ = s->layer_;
        o->activeSelf_ = s->activeSelf_;
        o->localPosition_ = s->localPosition_;
        o->localAngle_ = s->localAngle_;
        o->localScale_ = s->localScale_;
        o->localYaw_ = s->localYaw_;
        o->parent_ = copyParent;
        if (copyParent) copyParent->children_.push_back(o);
        copies[s] = o;
        made.push_back(o);
    }
    // Runs once every object has its copy, so that a reference to an object later in the tree can
    // be redirected as well.
    for (const Object* s : sources) {
        Object* o = copies.at(s);
        for (const auto& c : s->components_) {
            const auto* entry = registry_->find(typeid(*c));
            assert(entry && "a cloned component must be registered");
            auto copy = entry->make();
            copy->object_ = o;
            copy->id_ = store_->nextComponent++;
            copy->enabled_ = c->enabled_;
            // References within the tree lead to the matching copies, and others are kept. A
            // copied enemy that refers to its own child gets its copy's child, but still refers to
            // the same player outside the tree.
            detail::copyFields(*c, *copy, [&](Object* target) -> Object* {
                auto it = copies.find(target);
                return it == copies.end() ? target : it->second;
            });
            o->holdComponent(std::move(copy));
        }
    }

    Object& root = *copies.at(&original);
    root.parent_ = parent;
    if (parent) parent->children_.push_back(&root);
    root.localAngle_ = angle;
    if (parent) {
        root.setAngle(angle);
        root.setPosition(position);
    } else {
        root.localPosition_ = position;
    }
    if (!parent) store_->sceneRoots.push_back(&root);
    // The whole copy is in the world before any of it is switched on, since refreshActive() treats
    // an object outside the world as off.
    for (Object* o : made) {
        o->inWorld_ = true;
        store_->byTag[o->tag_].push_back(o);
        for (const auto& c : o->components_) store_->join(c.get());
    }
    root.refreshActive(parent ? parent->active_ : true);
    if (root.active_) physics_->moved(root);
    return root;
}

// Marks the whole tree but leaves it in place. Until finishRemovals() runs its components still
// take their steps, though a start still waiting is skipped. Asking again for an object already
// marked does nothing. With a delay nothing is marked until the time is due.
void Engine::remove(Object& object, double delay) {
    if (object.removing_) return;
    if (delay > 0) {
        store_->timedRemovals.push_back({clock_.now_ + delay, Ref<Object>(&object)});
        return;
    }
    std::vector<const Object*> tree;
    collectTree(object, tree);
    for (const Object* o : tree) {
        auto* m = const_cast<Object*>(o);
        if (m->inWorld_) {
            auto it = store_->byTag.find(m->tag_);
            if (it != store_->byTag.end()) std::erase(it->second, m);
        }
        m->removing_ = true;
    }
    // Parts of the tree that were queued on their own now go with it, so nothing is freed twice.
    std::erase_if(store_->removals,
                  [&](const Object* queued) { return std::find(tree.begin(), tree.end(), queued) != tree.end(); });
    store_->removals.push_back(&object);
}

// Keeps the whole tree, since a child cannot outlive its root. unloadScene() walks only the
// scene's roots and the templates, so what is listed as kept stays.
void Engine::keepAcrossLoads(Object& object) {
    Object* root = &object;
    while (root->parent_) root = root->parent_;
    if (std::find(store_->keptRoots.begin(), store_->keptRoots.end(), root) != store_->keptRoots.end()) return;
    std::erase(store_->sceneRoots, root);
    store_->keptRoots.push_back(root);
}

Object* Engine::findWithTag(std::string_view tag) const {
    auto it = store_->byTag.find(tag);
    if (it == store_->byTag.end()) return nullptr;
    for (Object* o : it->second)
        if (o->active_ && !o->removing_) return o;
    return nullptr;
}

std::vector<Object*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    auto it = store_->byTag.find(tag);
    if (it == store_->byTag.end()) return out;
    for (Object* o : it->second)
        if (o->active_ && !o->removing_) out.push_back(o);
    return out;
}

// The leading slash is optional, and objects that are off are found too, unlike by tag. Scene
// roots come before kept ones, and the first root of the name decides: if the rest of the path is
// not under it, the answer is null.
Object* Engine::find(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto* list : {&store_->sceneRoots, &store_->keptRoots})
        for (Object* o : *list)
            if (o->name_ == first && !o->removing_) return rest.empty() ? o : o->child(rest);
    return nullptr;
}

std::vector<Object*> Engine::roots() const {
    std::vector<Object*> out = store_->keptRoots;
    out.insert(out.end(), store_->sceneRoots.begin(), store_->sceneRoots.end());
    return out;
}

std::size_t Engine::objectCount() const { return store_->objects; }
std::uint64_t Engine::objectsMade() const { return store_->nextObject - 1; }

// Gives only components that are on, in the order they joined the world.
std::vector<Component*> Engine::componentsOfType(bool (*matches)(Component*)) const {
    std::vector<Component*> out;
    for (Component* c : store_->stepping)
        if (c->activeAndEnabled() && matches(c)) out.push_back(c);
    return out;
}

void Engine::runStarts() {
    // Starts may switch on more objects, whose starts join the queue and run in this same pass.
    for (std::size_t i = 0; i < store_->startQueue.size(); ++i) {
        Component* c = store_->startQueue[i];
        // Cleared before the start is tried, so a component switched off before its turn can queue
        // again later.
        c->startQueued_ = false;
        if (c->object_->removing_) continue;
        detail::Dispatch::ensureStarted(*c);
    }
    store_->startQueue.clear();
}

// Makes one pass of one kind of step over the list named by the member pointer. Waiting starts run
// first, so a component switched on since the last pass takes part in this one. The list may grow
// during the pass, hence the index and the count taken beforehand.
template <class F>
void Engine::forEachStepping(std::vector<Component*> Store::*list, F&& step) {
    runStarts();
    // Components added during the pass wait for the next one: they have not started.
    const std::vector<Component*>& stepping = (*store_).*list;
    const std::size_t n = stepping.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A pass over thousands of components waits on memory for each once the scene outgrows the
        // caches: for the component, its object and the children it aims from (a reach, a spawn point).
        // Each is asked for some turns ahead, in the order in which one leads to the next, so that it is
        // there when its turn comes.
        if (i + 16 < n) __builtin_prefetch(stepping[i + 16]);
        if (i + 10 < n) {
            const char* object = reinterpret_cast<const char*>(stepping[i + 10]->object_);
            __builtin_prefetch(object);
            __builtin_prefetch(object + 64);
        }
        if (i + 6 < n) __builtin_prefetch(stepping[i + 6]->object_->children_.data());
        if (i + 3 < n) {
            const auto& children = stepping[i + 3]->object_->children_;
            for (std::size_t k = 0; k < children.size() && k < 4; ++k) __builtin_prefetch(children[k]);
        }
        Component* c = stepping[i];
        // Asked at each component's turn, so one that an earlier step in this pass switched off is
        // skipped.
        if (detail::Dispatch::live(*c)) step(*c);
    }
}

// Spends the game time owed in steps of fixed length. With a step of 0.02 and 0.05 owed, two steps
// run and 0.01 waits for the next frame. The tolerance lets a debt that rounding left a hair short
// still count as a full step.
void Engine::physicsSteps() {
    const double step = clock_.stepTime_;
    while (clock_.timeScale_ > 0 && clock_.owed_ + detail::timeTolerance >= step) {
        clock_.owed_ -= step;
        clock_.inPhysicsStep_ = true;
        forEachStepping(&Store::physicsStepping, [](Component& c) { c.physicsStep(); });
        // Objects switched on by the physics steps get their starts before the simulation moves
        // them.
        runStarts();
        physics_->step(step);
        clock_.inPhysicsStep_ = false;
    }
    // A step may stop time with steps still owed. Dropping the debt keeps them from running in a
    // burst when time goes on.
    if (clock_.timeScale_ <= 0) clock_.owed_ = 0;
}

void Engine::advance(double realSeconds) {
    // A negative time counts as 0, and a long stall as no more than longestFrame, which limits how
    // many physics steps one frame can owe.
    const double real = std::clamp(realSeconds, 0.0, settings_->longestFrame);
    clock_.realFrameTime_ = real;
    clock_.frameTime_ = real * clock_.timeScale_;
    clock_.now_ += clock_.frameTime_;
    clock_.owed_ += clock_.frameTime_;
    ++clock_.frames_;

    // Sound plays in real time: what played during the frame that passed moves on.
    audio_->advance(real);

    // 1. Input, clicks and notices, also while time is stopped.
    input_->beginFrame();
    runStarts();
    interface_->deliverInput();
    services_->deliverNotices();

    // 2. Physics steps, as many as game time owes.
    physicsSteps();

    // 3. Frame steps.
    forEachStepping(&Store::frameStepping, [](Component& c) { c.frame(); });

    // 4. Delayed calls that are due; 5. sequences whose wait has run out.
    calls_->runDue();
    sequences_->resumeDue();

    // 6. Animation, then the after-animation steps.
    animations_->advance(float(clock_.frameTime_));
    forEachStepping(&Store::afterStepping, [](Component& c) { c.afterAnimation(); });

    // 7. Removals, then a requested scene load.
    for (std::size_t i = 0; i < store_->timedRemovals.size();) {
        auto& r = store_->timedRemovals[i];
        if (r.due <= clock_.now_ + detail::timeTolerance) {
            // Taken out of the entry first, so the object is still held when the entry is erased.
            // The index then stays put, because the next entry has moved into this place.
            Ref<Object> o = std::move(r.object);
            store_->timedRemovals.erase(store_->timedRemovals.begin() + std::ptrdiff_t(i));
            remove(*o);
        } else {
            ++i;
        }
    }
    finishRemovals();
    scenes_->finishFrame();
    prefs_->tick(real);
}

// Goes on until the queue is empty, because switched-off steps and destructors may remove more
// objects. The batch is swapped out first, so those new ones wait for the next round instead of
// changing the list being worked on.
void Engine::finishRemovals() {
    while (!store_->removals.empty()) {
        std::vector<Object*> batch;
        batch.swap(store_->removals);
        std::vector<const Object*> all;
        for (Object* root : batch) collectTree(*root, all);
        std::unordered_set<const Object*> removedSet(all.begin(), all.end());

        // Out of the world and so off: its components hear it, its sequences end, its colliders part.
        for (const Object* o : all) const_cast<Object*>(o)->inWorld_ = false;
        for (Object* root : batch) root->refreshActive(false);
        for (const Object* o : all) {
            auto* m = const_cast<Object*>(o);
            // refreshActive() passes over objects that were already off, so what they still have
            // waiting is dropped here.
            sequences_->endAllOf(*m);
            calls_->dropAllOf(*m);
            // A removed object's references into itself would keep it alive for ever; cut those.
            detail::severReferences(
                *m, [&](const Object* target) { return store_->tearingDown || removedSet.count(target) != 0; });
        }
        for (Object* root : batch) {
            if (root->parent_)
                std::erase(root->parent_->children_, root);
            else {
                std::erase(store_->sceneRoots, root);
                std::erase(store_->keptRoots, root);
                std::erase(store_->templates, root);
            }
            // Readers that kept a reference see where it last stood.
            const Vec3 at = root->position();
            // The position above is read while the parent is still linked: local x 2 under an
            // unturned, unscaled parent at 10 is left standing at 12.
            root->parent_ = nullptr;
            root->localPosition_ = at;
        }
        // Must come before the releases below, which may free these components and leave the lists
        // pointing at nothing.
        for (auto* list : {&store_->stepping, &store_->physicsStepping, &store_->frameStepping, &store_->afterStepping})
            std::erase_if(*list, [](Component* c) { return c->object_->removing_; });
        std::erase_if(store_->startQueue, [](Component* c) { return c->object_->removing_; });
        // An outside reference may keep one object of the tree alive after its neighbours are
        // freed, so it must not keep pointers to them.
        for (const Object* o : all) {
            auto* m = const_cast<Object*>(o);
            m->parent_ = nullptr;
            m->children_.clear();
        }
        // The object is freed here if nothing else refers to it, and otherwise when the last
        // reference goes. It leaves the count either way.
        for (const Object* o : all) {
            --store_->objects;
            detail::release(const_cast<Object*>(o));
        }
    }
}

// Takes the scene's roots and templates out at once, without waiting for the end of the frame.
// References are cut before the objects are switched off, so a switched-off step that runs here
// cannot count on them.
void Engine::unloadScene() {
    std::vector<Object*> roots = store_->sceneRoots;
    std::vector<Object*> templates = store_->templates;
    std::vector<const Object*> all;
    for (Object* r : roots) collectTree(*r, all);
    for (Object* r : templates) collectTree(*r, all);
    // Nothing of the old scene reads through its references again, so cut them all: no cycle survives.
    for (const Object* o : all) detail::severReferences(*const_cast<Object*>(o), [](const Object*) { return true; });
    for (Object* r : roots) remove(*r);
    for (Object* r : templates) {
        std::vector<const Object*> tree;
        collectTree(*r, tree);
        for (const Object* o : tree) const_cast<Object*>(o)->removing_ = true;
        store_->removals.push_back(r);
    }
    // Waiting removals of these objects have nothing left to do, and their references would keep
    // the objects from being freed. Those for kept objects still stand.
    std::erase_if(store_->timedRemovals, [](const Store::TimedRemoval& r) { return r.object->removed(); });
    finishRemovals();
}

// Brings loaded trees, built outside the world, into it. All of them join the tag index and the
// step lists first; then each root moves from the templates to the scene's roots and is switched
// on, in the order given.
void Engine::activateLoaded(const std::vector<Object*>& roots) {
    std::vector<const Object*> all;
    for (Object* r : roots) collectTree(*r, all);
    for (const Object* o : all) {
        auto* m = const_cast<Object*>(o);
        m->inWorld_ = true;
        store_->byTag[m->tag_].push_back(m);
        for (const auto& c : m->components_) store_->join(c.get());
    }
    for (Object* r : roots) {
        if (!r->parent_) std::erase(store_->templates, r), store_->sceneRoots.push_back(r);
        r->refreshActive(true);
        // Physics heard nothing of moves made while the tree was outside the world, so it is told
        // now where the tree stands.
        if (r->active_) physics_->moved(*r);
    }
}

void Engine::setLoadTime() { clock_.loadedAt_ = clock_.now_; }

}  // namespace engine
