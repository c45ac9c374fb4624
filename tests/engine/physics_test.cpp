/*
 * These tests run the physics on small scenes and check contacts, bodies, queries and volumes.
 * Helper components hear contacts, set velocities, rewrite fields or move objects, while the scene
 * type builds boxes and bodies in a line each. A test places its objects, runs frames or seconds,
 * and then compares what was heard, where things ended up or what a query finds. With the default
 * settings a frame of the stage makes one physics step of 1/60 s, on which many of the expected
 * numbers rest.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/bodies.h"
#include "engine/log.h"
#include "support/stage.h"

using namespace engine;

namespace {

/// Hears every contact of its object and writes it down: "Zone enter Crate" and the like, with the
/// physics step in which each stay was heard.
class Listener : public Component {
public:
    // Counted in physicsStep, which comes before the contacts of the same step; a stay heard on
    // the latest step therefore carries a number equal to this count.
    int steps = 0;
    std::vector<std::string> heard;
    std::vector<int> stayedAt;

    // Matches whole lines, so "enter A" does not also count an "enter Aura".
    int count(const std::string& line) const { return int(std::count(heard.begin(), heard.end(), line)); }

protected:
    void physicsStep() override { ++steps; }
    void triggerEntered(Collider& other) override { note("enter", other); }
    void triggerStaying(Collider& other) override {
        note("stay", other);
        stayedAt.push_back(steps);
    }
    void triggerLeft(Collider& other) override { note("left", other); }
    void touchStarted(Collider& other) override { note("touch", other); }
    void touching(Collider& other) override {
        note("touching", other);
        stayedAt.push_back(steps);
    }
    void touchEnded(Collider& other) override { note("parted", other); }
    void volumeEntered(TriggerVolume& other) override { heard.push_back("volume enter " + other.object().name()); }
    void volumeStaying(TriggerVolume& other) override { heard.push_back("volume stay " + other.object().name()); }

private:
    // Names the object that carries the other collider, which need not be the one that carries its
    // body.
    void note(const char* what, Collider& other) { heard.push_back(std::string(what) + " " + other.object().name()); }
};

/// Drives its body at a set velocity on every physics step, as the hero and the enemies do.
class Driver : public Component {
public:
    Vec2 velocity;
    bool keepVertical = false;

protected:
    void physicsStep() override {
        auto* body = object().get<Body>();
        // With keepVertical the speed of falling that gravity has built up is written back
        // unchanged; without it the vertical speed is set anew on each step, and gravity never
        // adds up.
        body->velocity = keepVertical ? Vec2{velocity.x, body->velocity.y} : velocity;
    }
};

/// Rewrites its body's type and its collider's trigger flag, unchanged, on every physics step.
class Rewriter : public Component {
protected:
    void physicsStep() override {
        auto* body = object().get<Body>();
        // Assigning a value to itself is the point: the write must be recognised as no change, or
        // the contacts would end and begin again.
        body->type = body->type;
        auto* collider = object().get<Collider>();
        collider->trigger = collider->trigger;
    }
};

/// Moves its object by writing its position on every frame, as the moving platforms do.
class Mover : public Component {
public:
    Vec2 speed;

protected:
    // Writes the place and no velocity, so the physics has to learn of the movement from the
    // object's position.
    void frame() override { object().setPosition(object().position() + Vec3(speed * frameTime())); }
};

struct Scene : test::Stage {
    using Stage::Stage;

    // The place is the centre of the box. Without a body added afterwards the collider stands
    // still, and it meets nothing that lacks a body too.
    Object& box(std::string name, Vec2 at, Vec2 size, bool trigger = false) {
        Object& o = place(std::move(name), at);
        auto& c = add<BoxCollider>(o);
        c.size = size;
        c.trigger = trigger;
        return o;
    }
    // A gravity scale of 0 gives a dynamic body that stays where it is put, which most contact
    // tests want.
    Body& body(Object& o, BodyType type = BodyType::dynamic, float gravityScale = 1) {
        auto& b = add<Body>(o);
        b.type = type;
        b.gravityScale = gravityScale;
        return b;
    }
    Listener& listen(Object& o) { return add<Listener>(o); }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Contacts

struct StepAndFrame {
    // Both in seconds: the length of a physics step and that of a drawn frame.
    double step;
    double frame;
};

class OncePerPair : public testing::TestWithParam<StepAndFrame> {};

TEST_P(OncePerPair, AKinematicTriggerCrossingAStaticColliderIsHeardOnceOnEachSideOnEachStep) {
    Settings settings = test::Stage::defaultSettings();
    settings.physicsStep = GetParam().step;
    Scene scene(settings);
    Object& wall = scene.box("Wall", {3, 0}, {1, 1});  // no body: it stands still
    Object& ghost = scene.box("Ghost", {0, 0}, {0.5f, 0.5f}, true);
    // The wall spans x 2.5 to 3.5 and the ghost reaches 0.25 to each side, so they overlap while
    // its centre goes from 2.25 to 3.75, at about 0.56 s to 0.94 s.
    scene.body(ghost, BodyType::kinematic).velocity = {4, 0};
    auto& atWall = scene.listen(wall);
    auto& atGhost = scene.listen(ghost);

    // Always 2 s of time, whatever the frame length. The ghost travels 8 units in it and is well
    // past the wall at the end.
    scene.framesOf(int(std::lround(2.0 / GetParam().frame)), GetParam().frame);

    for (Listener* side : {&atWall, &atGhost}) {
        const std::string other = side == &atWall ? "Ghost" : "Wall";
        EXPECT_EQ(side->count("enter " + other), 1);
        EXPECT_EQ(side->count("left " + other), 1);
        ASSERT_FALSE(side->stayedAt.empty());
        // One stay on every step from the entering one until they part.
        for (std::size_t i = 1; i < side->stayedAt.size(); ++i) EXPECT_EQ(side->stayedAt[i], side->stayedAt[i - 1] + 1);
        // They overlap over 1.5 units of travel, crossed at 4 units per second.
        EXPECT_NEAR(double(side->stayedAt.size()) * GetParam().step, 1.5 / 4, 2 * GetParam().step + 0.01);
    }
    EXPECT_EQ(atWall.heard.front(), "enter Ghost");
    // The stay comes on the very step of the entering, not one later.
    EXPECT_EQ(atWall.heard[1], "stay Ghost");
}

// The pairs cover one step to a frame, frames with no step (1/50 s steps at 1/60 s frames), an
// uneven number (2.4 on average) and four steps to a frame. Contacts must not be repeated or lost
// in any of them.
INSTANTIATE_TEST_SUITE_P(Steps, OncePerPair,
                         testing::Values(StepAndFrame{1.0 / 60, 1.0 / 60}, StepAndFrame{1.0 / 50, 1.0 / 60},
                                         StepAndFrame{1.0 / 60, 1.0 / 25}, StepAndFrame{1.0 / 120, 1.0 / 30}));

TEST(Contacts, ABodyAtRestKeepsTouchingTheGroundOnEveryStep) {
    Scene scene;
    Object& ground = scene.box("Ground", {0, -0.5f}, {10, 1});
    Object& crate = scene.box("Crate", {0, 1}, {1, 1});
    scene.body(crate);
    auto& heard = scene.listen(crate);
    auto& floor = scene.listen(ground);
    scene.run(3);  // long enough for the solver to let it sleep

    // The ground is 1 high with its centre at -0.5, so its top is at 0 and the crate's centre
    // rests half its height above.
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
    EXPECT_EQ(heard.count("touch Ground"), 1);
    EXPECT_EQ(floor.count("touch Crate"), 1);
    EXPECT_EQ(heard.count("parted Ground"), 0);
    // 3 s are 180 steps. The fall of 0.5 takes about 0.32 s, or some 20 steps, which leaves about
    // 160 with contact.
    ASSERT_GT(heard.stayedAt.size(), 120u);
    EXPECT_EQ(heard.stayedAt.back(), heard.steps);
    // First and last step span exactly as many steps as there are entries, so there is no gap,
    // even while the body sleeps.
    EXPECT_EQ(heard.stayedAt.back() - heard.stayedAt.front() + 1, int(heard.stayedAt.size()));
}

TEST(Contacts, SwitchingOrRemovingTheOtherColliderEndsTheContact) {
    Scene scene;
    Object& zone = scene.box("Zone", {0, 0}, {4, 4}, true);
    Object& a = scene.box("A", {0, 0}, {1, 1});
    Object& b = scene.box("B", {1, 0}, {1, 1});
    scene.body(a, BodyType::dynamic, 0);
    scene.body(b, BodyType::dynamic, 0);
    auto& heard = scene.listen(zone);
    auto& atA = scene.listen(a);
    scene.frames(3);
    ASSERT_EQ(heard.count("enter A"), 1);

    // Switches off the collider alone. The contact must end for both sides although neither object
    // moved.
    a.get<BoxCollider>()->setEnabled(false);
    scene.frames(2);
    EXPECT_EQ(heard.count("left A"), 1);
    EXPECT_EQ(atA.count("left Zone"), 1);  // its object is still on, so it hears its collider go
    a.get<BoxCollider>()->setEnabled(true);
    scene.frames(2);
    EXPECT_EQ(heard.count("enter A"), 2);

    // One partner is switched off and the other removed. The zone has to hear both go, though
    // neither can be asked about its contact in the usual way any more.
    a.setActive(false);
    scene.engine().remove(b);
    scene.frames(2);
    EXPECT_EQ(heard.count("left A"), 2);
    EXPECT_EQ(heard.count("left B"), 1);
    EXPECT_EQ(atA.count("left Zone"), 1);  // switched off, it hears nothing
    // Taken after the partners are gone; if a contact were left behind, its stays would go on
    // adding to this.
    const int stays = heard.count("stay A") + heard.count("stay B");
    scene.frames(3);
    EXPECT_EQ(heard.count("stay A") + heard.count("stay B"), stays);
}

TEST(Contacts, RewritingAnUnchangedBodyTypeOrTriggerFlagDisturbsNoContact) {
    Scene scene;
    scene.box("Ground", {0, -0.5f}, {10, 1});
    Object& zone = scene.box("Zone", {0, 1}, {4, 4}, true);
    Object& walker = scene.box("Walker", {0, 0.5f}, {1, 1});
    scene.body(walker);
    scene.add<Rewriter>(walker);
    Object& ghost = scene.box("Ghost", {1, 1}, {0.5f, 0.5f}, true);
    scene.body(ghost, BodyType::kinematic);
    scene.add<Rewriter>(ghost);
    auto& heard = scene.listen(zone);
    auto& walked = scene.listen(walker);
    scene.run(2);

    EXPECT_EQ(heard.count("enter Walker"), 1);
    EXPECT_EQ(heard.count("enter Ghost"), 1);
    EXPECT_EQ(heard.count("left Walker") + heard.count("left Ghost"), 0);
    EXPECT_EQ(walked.count("touch Ground"), 1);
    EXPECT_EQ(walked.count("parted Ground"), 0);
    // The walker stands in the zone from the start, so one stay for each step means that the
    // contact began on the first step and was never broken.
    EXPECT_EQ(heard.count("stay Walker"), heard.steps);
}

TEST(Contacts, AColliderBelowItsBodyIsHeardOnItsOwnObjectAndOnTheBodys) {
    Scene scene;
    Object& zone = scene.box("Zone", {0, 0}, {2, 2}, true);
    Object& hero = scene.place("Hero", {0, 0});
    scene.body(hero, BodyType::dynamic, 0);
    Object& feet = scene.box("Feet", {0, 0}, {0.5f, 0.5f}, false);
    // The box has no body of its own. Below the hero it becomes part of the hero's body, which is
    // what lets it meet the zone, a collider without a body.
    feet.setParent(&hero);
    auto& atHero = scene.listen(hero);
    auto& atFeet = scene.listen(feet);
    auto& atZone = scene.listen(zone);
    scene.frames(2);

    EXPECT_EQ(atHero.count("enter Zone"), 1);
    EXPECT_EQ(atFeet.count("enter Zone"), 1);
    // The zone is told of the collider's object and not of the body's, even though both objects on
    // the other side hear the contact.
    EXPECT_EQ(atZone.count("enter Feet"), 1);  // the collider is what meets
    EXPECT_EQ(feet.get<Collider>()->body(), hero.get<Body>());
}

TEST(Contacts, AClassHearsTheKindsOfContactItWritesStepsFor) {
    // One hears only contacts going on, the other only their beginnings and ends: each must still be
    // told what it hears, though the engine skips objects and classes that hear nothing of a kind.
    struct Stays : Component {
        int stays = 0;
        // Overrides the staying step alone, so skipping this class because it has no entering step
        // would lose its calls.
        void triggerStaying(Collider&) override { ++stays; }
    };
    struct Changes : Component {
        int entered = 0, left = 0;
        void triggerEntered(Collider&) override { ++entered; }
        void triggerLeft(Collider&) override { ++left; }
    };
    Scene scene;
    Object& zone = scene.box("Zone", {0, 0}, {2, 2}, true);
    Object& hero = scene.box("Hero", {0, 0}, {0.5f, 0.5f});
    scene.body(hero, BodyType::kinematic);
    auto& stays = scene.add<Stays>(zone);
    auto& changes = scene.add<Changes>(hero);
    scene.frames(10);
    // A jump by position has to end the contact as a movement by velocity does.
    hero.setPosition({20, 0, 0});
    scene.frames(2);
    EXPECT_GE(stays.stays, 8);
    EXPECT_EQ(changes.entered, 1);
    EXPECT_EQ(changes.left, 1);
}

TEST(Contacts, CollidersWithoutABodyOrOnLayersThatDoNotMeetNeverMeet) {
    Settings settings = test::Stage::defaultSettings();
    const int player = settings.layer("Player"), enemy = settings.layer("Enemy");
    // Each layer has a mask with a bit for every layer it meets. The bit is cleared on both sides,
    // so that the two masks agree.
    settings.meets[std::size_t(player)] &= ~(1u << enemy);
    settings.meets[std::size_t(enemy)] &= ~(1u << player);
    Scene scene(settings);
    Object& zone = scene.box("Zone", {0, 0}, {2, 2}, true);
    Object& post = scene.box("Post", {0, 0}, {1, 1});
    Object& hero = scene.box("Hero", {0.5f, 0}, {1, 1}, true);
    scene.body(hero, BodyType::kinematic);
    Object& foe = scene.box("Foe", {-0.5f, 0}, {1, 1}, true);
    scene.body(foe, BodyType::kinematic);
    hero.setLayer(player);
    foe.setLayer(enemy);
    auto& atZone = scene.listen(zone);
    auto& atHero = scene.listen(hero);
    scene.frames(2);

    // The post lies within the zone, but neither of them has a body.
    EXPECT_EQ(atZone.count("enter Post"), 0);
    EXPECT_EQ(atZone.count("enter Hero"), 1);
    EXPECT_EQ(atHero.count("enter Foe"), 0);
    (void)post;
}

TEST(Contacts, EnterAndStayComeInTheOrderTheCollidersWereCreated) {
    Scene scene;
    std::vector<Object*> crates;
    for (int i = 0; i < 6; ++i) {
        // Created left to right, placed so that the tree holds them in another order.
        crates.push_back(&scene.box("C" + std::to_string(i), {float((i * 7) % 6) * 0.3f, 0}, {0.2f, 0.2f}, true));
        scene.body(*crates.back(), BodyType::kinematic);
    }
    Object& zone = scene.box("Zone", {0.75f, 0}, {4, 1}, true);
    auto& heard = scene.listen(zone);
    scene.frames(1);
    // A pair's enter and stay come together before the next pair's; the step does not tell all the
    // enters first.
    const std::vector<std::string> expected{"enter C0", "stay C0", "enter C1", "stay C1", "enter C2", "stay C2",
                                            "enter C3", "stay C3", "enter C4", "stay C4", "enter C5", "stay C5"};
    EXPECT_EQ(heard.heard, expected);
}

TEST(Contacts, NothingStepsWhileTimeStandsStill) {
    Scene scene;
    scene.box("Ground", {0, -0.5f}, {10, 1});
    Object& crate = scene.box("Crate", {0, 3}, {1, 1});
    scene.body(crate);
    auto& heard = scene.listen(crate);
    scene.frames(2);
    const float y = crate.position().y;
    scene.engine().clock().setTimeScale(0);
    scene.frames(30);
    EXPECT_EQ(crate.position().y, y);
    // The two steps made before time stopped; the 30 frames after it add none.
    EXPECT_EQ(heard.steps, 2);
    EXPECT_TRUE(heard.heard.empty());
}

// ---------------------------------------------------------------------------------------------
// Bodies

TEST(Bodies, ABodyDrivenIntoAThinWallStopsAtIt) {
    // At 45 units per second a step of 1/60 s covers 0.75, more than the wall's thickness of 0.5,
    // so a body checked just at the ends of its steps could jump over it. At 20 it covers about
    // 0.33.
    for (const float speed : {20.0f, 45.0f}) {
        Scene scene;
        scene.box("Wall", {5, 0}, {0.5f, 4});
        Object& hero = scene.place("Hero", {0, 0});
        auto& capsule = scene.add<CapsuleCollider>(hero);
        capsule.size = {0.5f, 1};
        scene.body(hero, BodyType::dynamic, 0).freezeRotation = true;
        scene.add<Driver>(hero).velocity = {speed, 0};
        scene.run(1);
        // The wall's near face is at 5 - 0.25 and the capsule's half-width is 0.25, so the centre
        // stops at about 4.5. The lower bound shows that the hero did get there and was not thrown
        // back.
        EXPECT_LT(hero.position().x, 5 - 0.25f - 0.25f + 0.05f) << speed;
        EXPECT_GT(hero.position().x, 4) << speed;
    }
}

TEST(Bodies, ABodyPressedAgainstAWallInTheAirSlidesDownItButStandsFirmOnTheGround) {
    Scene scene;
    scene.box("Wall", {1, 0}, {0.5f, 20});
    scene.box("Floor", {-5, -11}, {20, 1});
    Object& hero = scene.place("Hero", {0, 5});
    auto& capsule = scene.add<CapsuleCollider>(hero);
    capsule.size = {0.5f, 1};
    scene.body(hero, BodyType::dynamic, 2).freezeRotation = true;
    auto& push = scene.add<Driver>(hero);
    push.velocity = {3, 0};
    // Leaves falling to gravity; otherwise the driver would set the vertical speed to 0 on each
    // step and the hero would hang whatever the wall did.
    push.keepVertical = true;
    scene.run(0.5);
    // Free fall at twice the gravity covers about 2.45 units in 0.5 s. Friction from being pressed
    // to the wall may take a little of that, but not hold the hero up.
    EXPECT_LT(hero.position().y, 5 - 1.5f) << "held up against the wall";
    // On the ground, friction still holds a body that is no longer driven.
    scene.run(2);
    // The driver must be off, or it would write its own speed over the one set below and hide the
    // friction.
    push.setEnabled(false);
    auto& body = *hero.get<Body>();
    body.velocity = {-2, 0};
    scene.run(0.2);
    // Starting from -2, the hero must have lost at least 0.2 in 0.2 s; getting rid of friction
    // altogether would pass the wall part and fail here.
    EXPECT_GT(body.velocity.x, -1.8f) << "no friction underfoot";
}

TEST(Bodies, AForceActsDuringTheNextStepOnly) {
    Scene scene;
    Object& crate = scene.box("Crate", {0, 0}, {1, 1});
    auto& body = scene.body(crate, BodyType::dynamic, 0);
    body.mass = 2;
    scene.frames(1);
    body.addForce({0, 600});
    scene.frames(1);
    // Force times step over mass: 600 / 60 / 2 = 5.
    EXPECT_NEAR(body.velocity.y, 600 / 60.0f / 2, 1e-3f);
    scene.frames(3);
    // Gravity is off, so the speed stays at 5. A force that was not cleared would add another 5 on
    // each step.
    EXPECT_NEAR(body.velocity.y, 5, 1e-3f);
}

TEST(Bodies, GravityPullsAsTheSettingsAndTheScaleSay) {
    Scene scene;
    Object& rock = scene.box("Rock", {0, 0}, {1, 1});
    auto& heavy = scene.body(rock);
    Object& leaf = scene.box("Leaf", {5, 0}, {1, 1});
    auto& light = scene.body(leaf, BodyType::dynamic, 0.5f);
    Object& post = scene.box("Post", {10, 0}, {1, 1});
    scene.body(post, BodyType::fixed);
    scene.run(1);
    // After 1 s the speed equals the acceleration, whatever the mass; the half scale gives half of
    // it.
    EXPECT_NEAR(heavy.velocity.y, -9.81f, 0.05f);
    EXPECT_NEAR(light.velocity.y, -9.81f / 2, 0.05f);
    EXPECT_EQ(post.position().y, 0);
}

TEST(Bodies, ABodyAsleepWakesWhenItsGravityChanges) {
    // The crate rests long enough to fall asleep, its facing written unchanged on every frame as the
    // enemies write theirs; then its gravity turns over.
    Scene scene;
    scene.box("Ground", {0, -0.5f}, {10, 1});
    Object& crate = scene.box("Crate", {0, 0.5f}, {1, 1});
    Body& body = scene.body(crate);
    for (int frame = 0; frame < 240; ++frame) {
        // Writing an equal scale must not count as a change, and the body can still fall asleep
        // meanwhile.
        crate.setLocalScale(crate.localScale());
        scene.frames(1);
    }
    ASSERT_NEAR(crate.position().y, 0.5f, 0.02f);
    body.gravityScale = -1;
    scene.run(1);
    // Upward gravity for 1 s lifts the crate by about 4.9 from 0.5. Left asleep, it would still
    // lie on the ground.
    EXPECT_GT(crate.position().y, 4);
}

TEST(Bodies, APositionWrittenByCodeMovesTheBodyAndItsChildrenAtOnce) {
    Scene scene;
    Object& hero = scene.box("Hero", {0, 0}, {1, 1});
    scene.body(hero, BodyType::dynamic, 0);
    Object& sword = scene.box("Sword", {1, 0}, {0.5f, 0.5f}, true);
    sword.setParent(&hero);
    scene.frames(1);
    hero.setPosition({20, 5, 0});
    // Asked before any step runs: the query must already see the new place. The circle lies inside
    // the hero and does not reach the sword, which begins at x 20.75.
    EXPECT_EQ(scene.engine().physics().overlapCircle({20, 5}, 0.1f).size(), 1u);
    EXPECT_EQ(&scene.engine().physics().overlapCircle({21, 5}, 0.1f)[0].object(), &sword);
    scene.frames(1);
    // The body moved along with the object, so the step does not pull the hero back to where it
    // was.
    EXPECT_NEAR(hero.position().x, 20, 1e-4f);
}

TEST(Bodies, ARiderOnAPlatformMovedByItsPositionStaysPut) {
    Scene scene;
    Object& platform = scene.box("Platform", {0, 0}, {4, 0.5f});
    scene.add<Mover>(platform).speed = {2, 1};
    Object& rider = scene.box("Rider", {0.5f, 0.75f}, {1, 1});
    scene.body(rider).freezeRotation = true;
    // The rider has its own body but is also a child, so the platform's movement reaches it
    // through the tree; applied again by the physics, it would drift.
    rider.setParent(&platform);
    scene.run(1);
    // Local places are compared, since the world place changes with the platform. The first second
    // lets the rider settle.
    const Vec3 settled = rider.localPosition();
    float lowest = settled.y, highest = settled.y;
    for (int i = 0; i < 120; ++i) {
        scene.frames(1);
        lowest = std::min(lowest, rider.localPosition().y);
        highest = std::max(highest, rider.localPosition().y);
    }
    // 2 units per second for the 1 s of settling and the 120 frames, 3 s in all, gives 6.
    EXPECT_NEAR(platform.position().x, 6, 0.05f);
    EXPECT_NEAR(rider.localPosition().x, settled.x, 0.01f);
    EXPECT_LT(highest - lowest, 0.01f);
    EXPECT_NEAR(settled.y, 0.75f, 0.03f);
}

TEST(Bodies, AMirroredObjectMirrorsItsColliders) {
    Scene scene;
    Object& hero = scene.place("Hero", {0, 0});
    auto& hit = scene.add<BoxCollider>(hero);
    hit.size = {0.5f, 0.5f};
    hit.offset = {1, 0};
    scene.frames(1);  // fields written by code apply at the next step
    Physics& physics = scene.engine().physics();
    EXPECT_EQ(physics.overlapCircle({1, 0}, 0.1f).size(), 1u);
    hero.setLocalScale({-2, 1, 1});
    // Asked without a step in between: unlike a collider's fields, the object's scale applies to
    // its shapes at once.
    EXPECT_EQ(physics.overlapCircle({1, 0}, 0.1f).size(), 0u);
    // The offset of 1 times -2 puts the centre at x -2, and the width becomes 1, from -2.5 to
    // -1.5. The negative sign may move the box but must not give it a negative size.
    EXPECT_EQ(physics.overlapCircle({-2, 0}, 0.1f).size(), 1u);
    EXPECT_EQ(physics.overlapCircle({-2.4f, 0}, 0.1f).size(), 1u);  // twice as wide
}

TEST(Bodies, TerrainRowsMergeIntoFewRectanglesThatHold) {
    Scene scene;
    // This is the upper left corner of the terrain. Cells are 1 unit wide and high and rows go
    // down, so the eight columns span x -4 to 4 and the first row y 2 to 1.
    Object& ground = scene.place("Ground", {-4, 2});
    auto& terrain = scene.add<Terrain>(ground);
    terrain.rows = {
        "        ",
        "      ##",
        "########",
        "########",
    };
    terrain.legend = {"# stone"};
    const auto rectangles = terrain.rectangles();
    // Merged cells leave fewer inner edges for a moving body to catch on, and the two rectangles
    // together still cover every filled cell.
    ASSERT_EQ(rectangles.size(), 2u);
    EXPECT_EQ(rectangles[0].column, 6);  // the ledge reaches down through the rows below
    EXPECT_EQ(rectangles[0].rows, 3);
    // What is left after the ledge: columns 0 to 5 of the two lowest rows.
    EXPECT_EQ(rectangles[1].columns, 6);
    EXPECT_EQ(rectangles[1].rows, 2);

    Object& crate = scene.box("Crate", {0, 3}, {1, 1});
    scene.body(crate);
    scene.run(2);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.03f);  // the top of the third row is at y 0
    // This point is in the ledge, in column 7 of the second row, so the merged shapes cover the
    // raised part too.
    EXPECT_EQ(scene.engine().physics().overlapCircle({3.5f, 0.5f}, 0.1f).size(), 1u);
}

TEST(Bodies, AOneWayPlatformHoldsWhatComesFromAboveAndLetsTheRestThrough) {
    Scene scene;
    Object& ledge = scene.box("Ledge", {0, 0}, {4, 0.25f});
    auto& platform = scene.add<OneWayPlatform>(ledge);
    Object& hero = scene.box("Hero", {0, -2}, {0.5f, 0.5f});
    auto& body = scene.body(hero);
    body.freezeRotation = true;
    // At 9 units per second the hero rises about 4.1 from y -2, to a peak near 2.1, which is clear
    // of the ledge. It is back on top after about 1.5 s.
    body.velocity = {0, 9};  // a jump from below, through the ledge
    scene.run(2.5);
    EXPECT_NEAR(hero.position().y, 0.125f + 0.25f, 0.03f);  // landed on top

    // Turns the side that holds to face down. The hero is already resting on the ledge, so the
    // change must also reach a contact that is under way.
    platform.offsetAngle = 180;  // dropping through
    scene.run(1);
    EXPECT_LT(hero.position().y, -1);
}

TEST(Bodies, AnAreaForcePushesTheBodiesInside) {
    Scene scene;
    Object& booster = scene.box("Booster", {0, 0}, {4, 4}, true);
    auto& force = scene.add<AreaForce>(booster);
    force.magnitude = 30;
    // In degrees, counted from the right, so 90 pushes straight up.
    force.angle = 90;
    Object& crate = scene.box("Crate", {0, 0}, {0.5f, 0.5f});
    auto& body = scene.body(crate, BodyType::dynamic, 0);
    body.mass = 3;
    scene.frames(11);
    // The first step finds the contact; each one after it pushes.
    EXPECT_NEAR(body.velocity.y, 10 * 30 / 60.0f / 3, 1e-3f);
    EXPECT_NEAR(body.velocity.x, 0, 1e-4f);
}

// ---------------------------------------------------------------------------------------------
// Queries

TEST(Queries, OverlapsFindTargetsWhoseCentreLiesInsideThemAndTriggers) {
    Scene scene;
    Physics& physics = scene.engine().physics();
    physics.queriesStartInColliders = false;  // governs rays only
    Object& foe = scene.box("Foe", {2, 0}, {1, 1});
    foe.setLayer(scene.settings().layer("Enemy"));
    Object& aura = scene.place("Aura", {2, 0});
    scene.add<CircleCollider>(aura).trigger = true;
    // A mask has one bit for each layer, so the layer's number has to be shifted and not used as
    // it is.
    LayerMask enemies{1u << scene.settings().layer("Enemy")};

    EXPECT_EQ(physics.overlapCircle({2, 0}, 3, enemies).size(), 1u);
    // A circle wholly inside both shapes crosses no outline, yet it finds them, and the trigger
    // counts as well.
    EXPECT_EQ(physics.overlapCircle({2, 0}, 0.1f).size(), 2u);
    EXPECT_EQ(physics.overlapBox({2, 0}, {5, 5}, 30).size(), 2u);
    EXPECT_EQ(physics.overlapBox({2.9f, 0}, {0.05f, 0.05f}, 0, enemies).size(), 0u);  // just beside, inside the skin
    EXPECT_EQ(&physics.overlapBox({2.4f, 0}, {0.1f, 2}, 0, enemies)[0], foe.get<Collider>());

    // The ray begins inside the foe and the setting leaves such colliders out, so nothing is hit.
    EXPECT_FALSE(physics.rayCast({2, 0}, {1, 0}, 5, enemies));
    physics.queriesStartInColliders = true;
    const RayHit inside = physics.rayCast({2, 0}, {1, 0}, 5, enemies);
    ASSERT_TRUE(inside);
    // With the setting on, the collider around the start counts as hit right there.
    EXPECT_EQ(inside.distance, 0);
    // The direction has length 2, but it gives the way alone: the distance is in world units, from
    // x -3 to the foe's face at 1.5, which is 4.5.
    const RayHit hit = physics.rayCast({-3, 0}, {2, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->object(), &foe);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    // A reach of 4 ends at x 1, half a unit before the foe.
    EXPECT_FALSE(physics.rayCast({-3, 0}, {1, 0}, 4));
}

TEST(Queries, AShapeOfZeroWidthOrHeightFindsNothing) {
    Scene scene;
    scene.box("Ground", {0, 0}, {10, 10});
    Physics& physics = scene.engine().physics();
    EXPECT_EQ(physics.overlapBox({0, 0}, {0, 1}, 0).size(), 0u);
    EXPECT_EQ(physics.overlapBox({0, 0}, {1, 0}, 0).size(), 0u);
    EXPECT_EQ(physics.overlapCircle({0, 0}, 0).size(), 0u);
    // A ray without a direction cannot be brought to unit length; it must report no hit and not
    // divide by zero.
    EXPECT_FALSE(physics.rayCast({-8, 0}, {0, 0}, 10));
    // The same place with a real size finds the ground, so the empty results above come from the
    // sizes.
    EXPECT_EQ(physics.overlapBox({0, 0}, {1, 1}, 0).size(), 1u);
}

TEST(Queries, ResultsComeOnceEachInCreationOrderAndNestWithoutAllocating) {
    Scene scene;
    std::vector<Object*> made;
    // Placed from right to left, so an order by position would be the reverse of the expected one.
    for (int i = 0; i < 5; ++i) made.push_back(&scene.box("B" + std::to_string(i), {float(4 - i), 0}, {1.5f, 1}));
    Object& land = scene.place("Land", {-3, 1});
    auto& terrain = scene.add<Terrain>(land);
    terrain.rows = {"## ##", "#####"};  // several rectangles, one collider
    scene.frames(1);
    Physics& physics = scene.engine().physics();

    const Overlaps all = physics.overlapBox({1, 0}, {12, 3}, 0);
    // Five boxes and the terrain, which counts once however many of its rectangles the query
    // meets.
    ASSERT_EQ(all.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(&all[i].object(), made[i]);
    EXPECT_EQ(&all[5].object(), &land);
    for (const Collider& outer : all) {
        // Runs while the outer result is still being read: a result kept in a single shared buffer
        // would be overwritten here, and the outer loop would go wrong.
        const Overlaps near = physics.overlapCircle(outer.object().position().xy(), 0.2f);
        EXPECT_GE(near.size(), 1u);
    }
    EXPECT_EQ(all.size(), 6u);
}

// ---------------------------------------------------------------------------------------------
// Volumes

TEST(Volumes, VolumesThatOverlapInAllThreeDimensionsHearEachOther) {
    Scene scene;
    Object& marker = scene.place("Marker", {0, 0, 0});
    scene.add<TriggerVolume>(marker).size = {2, 2, 2};
    // In x and y the two already overlap; the depth of 5 alone keeps them apart.
    Object& hero = scene.place("Hero", {0.5f, 0, 5});
    scene.add<TriggerVolume>(hero);
    auto& heard = scene.listen(marker);
    scene.frames(2);
    EXPECT_TRUE(heard.heard.empty());
    hero.setPosition({0.5f, 0, 0.5f});
    scene.frames(3);
    EXPECT_EQ(heard.count("volume enter Hero"), 1);
    // One stay for each of the three steps, the entering one included.
    EXPECT_EQ(heard.count("volume stay Hero"), 3);
}

namespace {

/// Explodes on the first trigger it meets, as a projectile does: a call after 0 s, then its own removal.
class Shell : public Component {
public:
    void explode() { log().write("boom"); }

protected:
    void triggerEntered(Collider&) override {
        // Issued before the removal and due at once; the call has to survive although its object
        // goes in the same frame.
        invoke(&Shell::explode, 0);
        remove(object());
    }
};

}  // namespace

TEST(Contacts, ANoughtSecondCallIssuedInAContactRunsThoughItsObjectIsRemovedThatFrame) {
    Scene scene;
    Object& wall = scene.box("Wall", {2, 0}, {1, 4});
    Object& shell = scene.box("Shell", {0, 0}, {0.5f, 0.5f}, true);
    // The mover changes the place by itself, but without a body the shell would meet no wall that
    // lacks one too.
    scene.body(shell, BodyType::kinematic);
    scene.add<Shell>(shell);
    scene.add<Mover>(shell).speed = {6, 0};
    (void)wall;
    // The shell's centre reaches x 1.25 after about 0.21 s, where its edge meets the wall's at
    // 1.5. The remaining time would show a second explosion.
    scene.run(1);
    EXPECT_EQ(scene.count("log", "boom"), 1);
    EXPECT_EQ(scene.engine().findAllWithTag("Untagged").size(), 1u);  // only the wall is left
}
