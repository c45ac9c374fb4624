// A frame that clones nothing and starts no sequence allocates nothing: 400 components at 60 frames
// a second on a phone leave no room for the heap in the frame loop.
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/internal/fields_walk.h"
#include "engine/internal/scheduling.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "support/game_session.h"
#include "support/stage.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

// Every allocation of the test program goes through here, so that a test can count those of a frame.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace engine;

namespace {

/// What a busy enemy does in every frame: it asks the physics around it, writes what is already
/// set, sets its animation's trigger, issues a call and keeps a sequence waiting from frame to frame.
class Busy : public Component {
public:
    Ref<Body> body;
    Ref<Collider> area;
    Ref<SpriteAnimation> animation;
    int calls = 0, ticks = 0, found = 0;

    void call() { ++calls; }
    Sequence tick() {
        for (;;) {
            co_await nextFrame();
            ++ticks;
        }
    }

protected:
    void started() override {
        std::ignore = tick();
        repeat(&Busy::call, 0.1, 0.1);
    }
    void frame() override {
        for (Collider& c : physics().overlapCircle(object().position().xy(), 3)) found += c.trigger ? 1 : 2;
        if (physics().rayCast(object().position().xy(), {0, -1}, 5)) ++found;
        body->type = BodyType::dynamic;
        area->trigger = true;
        animation->setTrigger("Loading");
        prefs().setInt("Deaths", 3);
        invoke(&Busy::call, 0);
        invoke(&Busy::call, 0.5);
    }
};

TEST(Allocation, AFrameThatClonesNothingAndStartsNoSequenceAllocatesNothing) {
    test::Stage stage;
    stage.engine().animations().define("overlay", R"(
parameters: {Loading: trigger}
start: Hidden
states:
  Hidden: {sprites: [[0, Blank]]}
  Loading:
    loop: true
    rate: 10
    frames: [Load1, Load2, Load3]
    set:
      - {component: Object, field: angle, blend: linear, keys: [[0, 0], [0.3, 90]]}
transitions:
  - {from: any, to: Loading, when: Loading}
)");

    Object& ground = stage.place("Ground", {0, -1});
    stage.add<BoxCollider>(ground).size = {20, 1};
    Object& crate = stage.place("Crate", {0, 0});
    auto& body = stage.add<Body>(crate);
    stage.add<BoxCollider>(crate);
    Object& zone = stage.place("Zone", {0, 0});
    auto& area = stage.add<BoxCollider>(zone);
    area.trigger = true;
    area.size = {4, 4};
    Object& overlay = stage.place("Overlay", {5, 5});
    stage.add<Sprite>(overlay);
    auto& animation = stage.add<SpriteAnimation>(overlay);
    animation.controller = "overlay";

    Object& enemy = stage.place("Enemy", {1, 0});
    auto& busy = stage.add<Busy>(enemy);
    busy.body = &body;
    busy.area = &area;
    busy.animation = &animation;

    Object& jump = stage.place("Jump");
    auto& rect = stage.add<ScreenRect>(jump);
    rect.anchor = {1, 1};
    rect.offset = {-100, -100};
    rect.size = {100, 100};
    stage.add<TouchButton>(jump);
    stage.engine().input().pointerDown(1, {1180, 620});  // a thumb resting on jump

    stage.frames(120);                // the crate comes to rest, every buffer has grown to its size
    stage.engine().tracer = nullptr;  // the stage's own record of what it heard is no part of a frame
    allocations = 0;
    counting = true;
    stage.frames(60);
    counting = false;

    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(busy.ticks, 170);
    EXPECT_GT(busy.found, 0);
    EXPECT_TRUE(stage.engine().input().screen().held("Jump"));
}

// The same holds in a shipped level: its enemies, the hero and the level kit, with the hero running,
// jumping and striking through it. Frames that clone, remove or start a sequence may allocate; no other.
TEST(Allocation, AQuietFrameOfAShippedLevelAllocatesNothing) {
    auto session = test::openGame({}, MORVEL_ASSETS);  // with the catalogue of sounds the game ships
    Engine& engine = session->engine();
    ASSERT_TRUE(engine.scenes().start("Level 3-1"));
    ASSERT_FALSE(engine.findAllWithTag("Enemy").empty());
    const auto press = [&](int frame) {
        auto& device = engine.input().device();
        device.set("Horizontal", (frame / 120) % 4 == 3 ? -1.0f : 1.0f);
        device.set("Jump", frame % 45 < 3 ? 1.0f : 0.0f);
        device.set("Fire1", frame % 20 < 2 ? 1.0f : 0.0f);
    };
    for (int frame = 0; frame < 120; ++frame) {  // every buffer grows to its size
        press(frame);
        engine.advance(1.0 / 60);
    }
    int quiet = 0;
    long allocatedInQuiet = 0;
    for (int frame = 120; frame < 1320; ++frame) {
        press(frame);
        const std::uint64_t sequences = engine.sequences().started();
        const std::uint64_t made = engine.objectsMade();
        const std::size_t objects = engine.objectCount();
        allocations = 0;
        counting = true;
        engine.advance(1.0 / 60);
        counting = false;
        if (engine.sequences().started() != sequences || engine.objectsMade() != made ||
            engine.objectCount() != objects)
            continue;
        ++quiet;
        allocatedInQuiet += allocations.load();
    }
    EXPECT_GT(quiet, 600);
    EXPECT_EQ(allocatedInQuiet, 0);
}

/// Holds references into its own object and out of it, in every form a class exposes them.
class Holder : public Component {
public:
    Ref<Object> self;
    Ref<Object> outside;
    std::vector<Ref<Object>> marks;
    Event onHit;
    void expose(Fields& f) override {
        f("self", self);
        f("outside", outside);
        f("marks", marks);
        f("onHit", onHit);
    }
};

// A removed object's references into itself are cut when it goes; the walk that cuts them lists
// nothing on the way, so that it adds nothing to the heap in a frame that removes an enemy.
TEST(Allocation, CuttingARemovedObjectsReferencesAllocatesNothing) {
    test::Stage stage;
    Object& player = stage.place("Player");
    Object& enemy = stage.place("Enemy");
    Object& eye = stage.place("Eye", {0.5f, 1}, &enemy);
    auto& holder = stage.add<Holder>(enemy);
    holder.self = &enemy;
    holder.outside = &player;
    holder.marks = {Ref<Object>(&eye), Ref<Object>(&player)};
    holder.onHit.bindings.push_back({.target = &enemy, .component = "Holder", .method = "hit"});
    holder.onHit.bindings.push_back({.target = &player, .component = "Holder", .method = "hit"});

    const auto inside = [&](const Object* target) { return target == &enemy || target == &eye; };
    allocations = 0;
    counting = true;
    detail::severReferences(enemy, inside);
    counting = false;

    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(holder.self.get(), nullptr);
    EXPECT_EQ(holder.outside.get(), &player);
    EXPECT_EQ(holder.marks[0].get(), nullptr);
    EXPECT_EQ(holder.marks[1].get(), &player);
    EXPECT_EQ(holder.onHit.bindings[0].target.get(), nullptr);
    EXPECT_EQ(holder.onHit.bindings[1].target.get(), &player);
}

}  // namespace
