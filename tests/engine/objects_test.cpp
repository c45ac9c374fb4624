/*
 * These tests check the object tree and the references into it: cloning, removal, transforms,
 * changes of parent, kept objects and paths. They build small trees on a stage, act through the
 * engine or the objects, and compare pointers, places or the engine's object count. Removal takes
 * effect as frames run, so counts are read after at least one frame, while changes of transform
 * and parent are read at once.
 */
#include <gtest/gtest.h>

#include "support/stage.h"

using namespace engine;

namespace {

class Health : public Component {
public:
    float currentHealth = 10;
    bool dead = false;
    // A clone gets its values through the fields named here; the clone test reads the changed
    // health from the copy.
    void expose(Fields& f) override {
        f("currentHealth", currentHealth);
        f("dead", dead);
    }
};

/// Holds references into and out of its own object, as enemies do.
class Watcher : public Component {
public:
    Ref<Object> self;
    Ref<Object> child;
    Ref<Health> health;
    Ref<Object> outside;
    std::vector<Ref<Object>> marks;
    void expose(Fields& f) override {
        f("self", self);
        f("child", child);
        f("health", health);
        f("outside", outside);
        f("marks", marks);
    }
};

TEST(Objects, ACloneLeadsItsInnerReferencesToItselfAndKeepsTheOthers) {
    test::Stage stage;
    auto& player = stage.place("Player");
    auto& enemy = stage.place("Enemy");
    auto& eye = stage.place("Eye", {0.5f, 1}, &enemy);
    stage.add<Health>(enemy);
    auto& w = stage.add<Watcher>(enemy);
    w.self = &enemy;
    w.child = &eye;
    w.health = enemy.get<Health>();
    w.outside = &player;
    // One mark lies inside the cloned tree and one outside, so the list must be treated item by
    // item and not as a whole.
    w.marks = {Ref<Object>(&eye), Ref<Object>(&player)};
    enemy.get<Health>()->currentHealth = 4;

    Object& copy = stage.engine().clone(enemy, {10, 0, 0});
    auto* cw = copy.get<Watcher>();
    ASSERT_NE(cw, nullptr);
    EXPECT_EQ(cw->self.get(), &copy);
    EXPECT_EQ(cw->child.get(), copy.child("Eye"));
    EXPECT_EQ(cw->health.get(), copy.get<Health>());
    EXPECT_EQ(cw->outside.get(), &player);
    EXPECT_EQ(cw->marks[0].get(), copy.child("Eye"));
    EXPECT_EQ(cw->marks[1].get(), &player);
    EXPECT_EQ(copy.get<Health>()->currentHealth, 4);
    // The eye sits 0.5 to the right of the enemy and the copy was placed at x 10, hence 10.5.
    EXPECT_FLOAT_EQ(copy.child("Eye")->position().x, 10.5f);
}

TEST(Objects, AReferenceToARemovedComponentStillReadsWhatItLastHeld) {
    test::Stage stage;
    auto& reader = stage.add<Watcher>(stage.place("Reader"));
    auto& boss = stage.place("Boss");
    auto& h = stage.add<Health>(boss);
    reader.health = &h;
    h.dead = true;
    stage.engine().remove(boss);
    // Lets the removal take place, so that the reference is read afterwards and not merely while
    // the boss is due to go.
    stage.frames(2);
    ASSERT_TRUE(reader.health);
    EXPECT_TRUE(reader.health->dead);
    EXPECT_TRUE(reader.health->object().removed());
}

TEST(Objects, ARemovedCloneThatRefersToItselfIsFreed) {
    test::Stage stage;
    auto& shot = stage.place("Shot");
    auto& w = stage.add<Watcher>(shot);
    // In every clone this reference leads to the clone itself. If a reference were enough to keep
    // its target in memory, such a ring would never be freed and the count would grow by 100.
    w.self = &shot;
    stage.frames(1);
    const auto before = stage.engine().objectCount();
    for (int i = 0; i < 100; ++i) {
        Object& c = stage.engine().clone(shot, {float(i), 0, 0});
        stage.engine().remove(c, 0.05);
        stage.frames(1);
    }
    // The last clones still have part of their 0.05 s to live when the loop ends.
    stage.frames(10);
    EXPECT_EQ(stage.engine().objectCount(), before);
}

TEST(Objects, AChildAndItsParentRemovedInOneFrameAreEachFreedOnce) {
    test::Stage stage;
    stage.frames(1);
    const auto before = stage.engine().objectCount();
    auto& parent = stage.place("Enemy");
    auto& child = stage.place("Spark", {}, &parent);
    stage.place("Ember", {}, &child);
    stage.frames(1);
    // The child is removed first and then again as part of its parent's tree. Freeing it for both
    // requests would be a double free, and the grandchild is reached by both ways too.
    stage.engine().remove(child);
    stage.engine().remove(parent);
    stage.frames(1);
    EXPECT_EQ(stage.engine().objectCount(), before);
}

TEST(Objects, ANegativeXScaleMirrorsChildrenAndTheRightAxis) {
    test::Stage stage;
    auto& body = stage.place("Body", {2, 0});
    auto& hand = stage.place("Hand", {3, 1}, &body);
    hand.setLocalPosition({1, 0.5f, 0});
    EXPECT_FLOAT_EQ(hand.position().x, 3);
    body.setLocalScale({-1, 1, 1});
    // The hand's local x of 1 is multiplied by -1 and added to the body's 2, giving 1.
    EXPECT_FLOAT_EQ(hand.position().x, 1);
    EXPECT_FLOAT_EQ(hand.position().y, 0.5f);
    EXPECT_FLOAT_EQ(body.right().x, -1);
    EXPECT_LT(hand.worldScale().x, 0);
    // A depth scale of 0 is harmless.
    body.setLocalScale({-1, 1, 0});
    EXPECT_FLOAT_EQ(hand.position().x, 1);
}

TEST(Objects, ChangingTheParentKeepsTheWorldPlace) {
    test::Stage stage;
    auto& platform = stage.place("Platform", {5, 2});
    platform.setLocalScale({2, 1, 1});
    auto& rider = stage.place("Rider", {6, 3, -1});
    // To stay at x 6 under a platform at x 5 with scale 2, the rider gets a local x of (6 - 5) / 2
    // = 0.5 and a local x scale of 0.5.
    rider.setParent(&platform);
    EXPECT_FLOAT_EQ(rider.position().x, 6);
    EXPECT_FLOAT_EQ(rider.position().y, 3);
    EXPECT_FLOAT_EQ(rider.position().z, -1);
    EXPECT_FLOAT_EQ(rider.worldScale().x, 1);
    platform.setPosition({7, 2});
    // 7 + 0.5 * 2 = 8: the local place is kept as the platform moves.
    EXPECT_FLOAT_EQ(rider.position().x, 8);
    rider.setParent(nullptr);
    EXPECT_FLOAT_EQ(rider.position().x, 8);
    // The platform's scale has to be worked back into the rider, or it would come off at half its
    // width.
    EXPECT_FLOAT_EQ(rider.localScale().x, 1);
}

// A kept object that rides a platform of the scene belongs to the scene while it rides: it goes with
// the platform's scene, and once it steps off it is a root of the running scene.
TEST(Objects, AKeptObjectParentedIntoTheSceneGoesWithItsNewParent) {
    test::Stage stage;
    Engine& engine = stage.engine();
    auto& rider = stage.place("Rider");
    engine.keepAcrossLoads(rider);
    auto& platform = stage.place("Platform");
    rider.setParent(&platform);
    EXPECT_EQ(engine.roots(), std::vector<Object*>{&platform});

    auto& walker = stage.place("Walker");
    engine.keepAcrossLoads(walker);
    walker.setParent(&platform);
    // Riding ended its being kept. Stepping off makes it a root of the scene, listed last, and so
    // unloading takes it as well.
    walker.setParent(nullptr);
    EXPECT_EQ(engine.roots(), (std::vector<Object*>{&platform, &walker}));

    engine.unloadScene();
    EXPECT_TRUE(engine.roots().empty());
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(Objects, PathsFindObjectsFromTheRootAndTheirChildren) {
    test::Stage stage;
    auto& root = stage.place("Level");
    auto& gate = stage.place("Gate", {}, &root);
    auto& torch = stage.place("Torch", {}, &gate);
    EXPECT_EQ(stage.engine().find("/Level/Gate/Torch"), &torch);
    EXPECT_EQ(gate.child("Torch"), &torch);
    // From Torch the first ".." leads to Gate and the second to Level, from where Gate is found by
    // name.
    EXPECT_EQ(torch.child("../../Gate"), &gate);
    EXPECT_EQ(stage.engine().find("/Level/Nothing"), nullptr);
}

}  // namespace
