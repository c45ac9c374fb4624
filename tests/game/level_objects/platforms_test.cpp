// Moving and one-way platforms, with the real hero and the real physics.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/bodies.h"
#include "game/core/player/morvel_controller.h"
#include "game/level_objects/moving_platforms.h"
#include "game/level_objects/objects_stage.h"

namespace {

using test::ObjectsRun;

/// A level with one platform of a kind, its path two units long from where it stands, and the hero
/// standing on it.
struct Ride {
    std::string kind;       // the template
    std::string className;  // its mover
    int axis;               // 0: along x, 1: along y
};

const Ride rides[] = {
    {"moving-platform-x", "MovingPlatformX", 0},           {"moving-platform-y", "MovingPlatformY", 1},
    {"auto-platform-x", "AutoMovingPlatformX", 0},         {"auto-platform-x-pausing", "AutoMovingPlatformX2", 0},
    {"auto-platform-y-pausing", "AutoMovingPlatformY", 1}, {"auto-platform-y", "AutoMovingPlatformY2", 1},
};

std::string platformAt(const Ride& ride, float x, float y, float speed = 2, float length = 2) {
    const char low = ride.axis == 0 ? 'x' : 'y';
    const float from = ride.axis == 0 ? x : y;
    return "  - {use: " + ride.kind + ", name: Lift, position: [" + std::to_string(x) + ", " + std::to_string(y) +
           "], components: {" + ride.className + ": {" + low + "1: " + std::to_string(from) + ", " + low +
           "2: " + std::to_string(from + length) + ", moveSpeed: " + std::to_string(speed) + "}}}\n";
}

class PlatformRun : public ObjectsRun {
public:
    /// Starts the level and puts the hero on the platform named Lift, which stands still until then.
    bool beginOnLift() {
        if (!begin()) return false;
        heroObject = &at("/Kit/Player");
        lift = &at("/Lift");
        if (auto* switched = lift->get<game::SwitchedPlatform>()) switched->platTrigger = false;
        const engine::Vec3 top = lift->position();
        heroObject->setPosition({top.x, top.y + 0.7f, -1});
        frames(40);
        return heroObject->parent() == lift;
    }
    /// The hero, wherever it is parented: riding, it is no longer found by its path in the kit.
    game::MorvelController& hero() { return *heroObject->get<game::MorvelController>(); }
    /// Where the hero stands on the platform.
    engine::Vec2 offset() const { return heroObject->position().xy() - lift->position().xy(); }
    /// Sets the platform going (a switched one's lever would, every frame).
    void run() {
        if (auto* switched = lift->get<game::SwitchedPlatform>()) switched->platTrigger = true;
    }

    engine::Object* heroObject = nullptr;
    engine::Object* lift = nullptr;
};

TEST(MovingPlatforms, TheHeroRidesEachKindBothWaysWithoutSlidingOrChangingSizeAlsoWhenTurningRound) {
    for (const Ride& ride : rides) {
        SCOPED_TRACE(ride.kind);
        PlatformRun run;
        run.levelAwayFromStart(platformAt(ride, -20, 0));
        ASSERT_TRUE(run.beginOnLift());
        run.run();
        const engine::Vec2 standing = run.offset();
        float lowest = 1e9f, highest = -1e9f, drift = 0;
        for (int i = 0; i < 360; ++i) {
            run.frames(1);
            const float along = ride.axis == 0 ? run.lift->position().x : run.lift->position().y;
            lowest = std::min(lowest, along);
            highest = std::max(highest, along);
            const engine::Vec2 d = run.offset() - standing;
            drift = std::max(drift, std::max(std::fabs(d.x), std::fabs(d.y)));
            ASSERT_EQ(run.heroObject->parent(), run.lift) << i;
        }
        // It went both ways along its path, and the hero stayed where it stood, at its size.
        const float from = ride.axis == 0 ? -20 : 0;
        EXPECT_GT(highest, from + 1.95f);
        EXPECT_LT(lowest, from + 0.05f);
        EXPECT_LT(drift, 0.001f);
        EXPECT_EQ(run.heroObject->worldScale().x, 1.0f);
        EXPECT_EQ(run.heroObject->worldScale().y, 1.0f);
        EXPECT_FLOAT_EQ(run.hero().insertMaxSpeed, 7);

        // Turning round on it mirrors the hero and keeps its size; it stands still again after.
        run.engine->input().keyDown("key:left");
        run.frames(6);
        run.engine->input().keyUp("key:left");
        run.frames(2);
        EXPECT_FALSE(run.hero().facingRight);
        EXPECT_EQ(run.heroObject->worldScale().x, -1.0f);
        EXPECT_EQ(run.heroObject->worldScale().y, 1.0f);
        const engine::Vec2 turned = run.offset();
        run.frames(60);
        EXPECT_EQ(run.heroObject->parent(), run.lift);
        EXPECT_NEAR(run.offset().x, turned.x, 0.01f);
        EXPECT_NEAR(run.offset().y, turned.y, 0.01f);
        run.engine->input().keyDown("key:right");
        run.frames(6);
        run.engine->input().keyUp("key:right");
        run.frames(2);
        EXPECT_EQ(run.heroObject->worldScale().x, 1.0f);
        EXPECT_EQ(run.heroObject->worldScale().y, 1.0f);

        // A jump takes it off, back into the level's kit, where everything that looks for it finds it.
        run.engine->input().keyDown("key:space");
        run.frames(2);
        run.engine->input().keyUp("key:space");
        EXPECT_EQ(run.engine->find("/Kit/Player"), run.heroObject);
    }
}

TEST(MovingPlatforms, APausingPlatformRunsItsFirstLegAtTheScenesSpeedAndEveryLaterOneAtTwo) {
    struct Case {
        Ride ride;
        bool pauses;
    };
    const Case cases[] = {{rides[0], true}, {rides[1], true}, {rides[2], false},
                          {rides[3], true}, {rides[4], true}, {rides[5], false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ride.kind);
        PlatformRun run;
        run.levelAwayFromStart(platformAt(c.ride, -20, 0, 5, 3));
        ASSERT_TRUE(run.begin());
        run.lift = &run.at("/Lift");
        run.run();
        auto& mover = *run.lift->get<game::PingPongPlatform>();
        // The speeds it went at, and the frames in which each began.
        std::vector<float> speeds;
        std::vector<int> from;
        for (int i = 0; i < 420; ++i) {
            run.frames(1);
            if (speeds.empty() || speeds.back() != mover.moveSpeed) {
                speeds.push_back(mover.moveSpeed);
                from.push_back(i);
            }
        }
        if (c.pauses) {
            // 3 units at 5 take 0.6 s; it stands 1 s past the end, goes back at 2, stands 1 s past the
            // other end, and so on.
            ASSERT_GE(speeds.size(), 5u);
            EXPECT_EQ(std::vector<float>(speeds.begin(), speeds.begin() + 5), (std::vector<float>{5, 0, 2, 0, 2}));
            EXPECT_EQ(from[2] - from[1], 60);
            EXPECT_EQ(from[4] - from[3], 60);
            EXPECT_NEAR(from[3] - from[2], 92, 3);  // 3 units and an overshoot, at 2
        } else {
            EXPECT_EQ(speeds, std::vector<float>{5});
        }
    }
}

TEST(MovingPlatforms, AnEndReachedWithinTwoSecondsOfAPauseTurnsItWithoutOne) {
    for (const Ride& ride : {rides[0], rides[1], rides[3], rides[4]}) {
        SCOPED_TRACE(ride.kind);
        PlatformRun run;
        // Legs of 0.7 s at 2: the low end comes 1.7 s after the pause at the high end began, the high
        // end again 2.4 s after it.
        run.levelAwayFromStart(platformAt(ride, -20, 0, 5, 1.4f));
        ASSERT_TRUE(run.begin());
        run.lift = &run.at("/Lift");
        run.run();
        auto& mover = *run.lift->get<game::PingPongPlatform>();
        std::vector<int> pauses;  // the frames in which a pause began
        float speed = mover.moveSpeed;
        for (int i = 0; i < 300; ++i) {
            run.frames(1);
            if (mover.moveSpeed == 0 && speed != 0) pauses.push_back(i);
            speed = mover.moveSpeed;
        }
        ASSERT_GE(pauses.size(), 2u);
        EXPECT_NEAR(pauses[1] - pauses[0], 60 + 2 * 42, 3);
    }
}

TEST(MovingPlatforms, ItsLeverStopsItWhereItIsAndItGoesOnTheSameWayThroughADeath) {
    PlatformRun run;
    run.levelAwayFromStart(platformAt(rides[0], -20, 0, 2, 3) +
                           "  - {use: platform-lever-x, name: Lever, position: [-27.4, -0.8],"
                           " components: {PlatMoveX: {mpX: /Lift}}}\n");
    run.prefs().setInt("platStateX1", 1);  // left running
    ASSERT_TRUE(run.begin());
    engine::Object& lift = run.at("/Lift");
    EXPECT_TRUE(lift.get<game::MovingPlatformX>()->platTrigger);
    EXPECT_TRUE(run.active("/Kit/Controls/Interact"));  // the on-screen button shows at the lever
    run.frames(30);
    EXPECT_GT(lift.position().x, -20);

    // The press writes the key; the lever stops the platform in the next frame, and it stays there.
    run.press("key:e");
    EXPECT_EQ(run.key("platStateX1"), 2);
    EXPECT_TRUE(run.logged("Button Pressed"));
    run.frames(1);
    const float x = lift.position().x;
    run.frames(60);
    EXPECT_EQ(lift.position().x, x);
    EXPECT_FALSE(run.animBool("/Lever", "Activated"));
    run.press("key:e");
    run.frames(10);
    EXPECT_GT(lift.position().x, x + 0.2f);  // on toward its far end

    // Running when the hero dies, running from the first frame after.
    run.dieAndComeBack();
    EXPECT_TRUE(run.at("/Lift").get<game::MovingPlatformX>()->platTrigger);
    EXPECT_TRUE(run.animBool("/Lever", "Activated"));
}

TEST(MovingPlatforms, TheLevelStartStopsALeverPlatform) {
    PlatformRun run;
    run.level(
        platformAt(rides[1], -20, 0) +
        "  - {use: platform-lever-y, name: Lever, position: [-24, -0.8], components: {PlatMoveY: {mpY: /Lift}}}\n");
    run.prefs().setInt("platStateY1", 1);
    ASSERT_TRUE(run.begin());
    EXPECT_EQ(run.key("platStateY1"), 2);
    const float y = run.at("/Lift").position().y;
    run.frames(30);
    EXPECT_FALSE(run.at("/Lift").get<game::MovingPlatformY>()->platTrigger);
    EXPECT_EQ(run.at("/Lift").position().y, y);
}

TEST(MovingPlatforms, TheHeroRunsAtSevenOnARunningPlatformUntilItLeavesItsZone) {
    PlatformRun run;
    run.levelAwayFromStart(platformAt(rides[0], -20, 0, 1, 3));
    ASSERT_TRUE(run.beginOnLift());
    // Standing on it: 3.8 while it stands, whatever was written; 7 once it runs.
    run.hero().insertMaxSpeed = 5;
    run.frames(1);
    EXPECT_FLOAT_EQ(run.hero().insertMaxSpeed, 3.8f);
    run.run();
    run.frames(1);
    EXPECT_FLOAT_EQ(run.hero().insertMaxSpeed, 7);

    // A jump leaves the platform at once, and the speed at 7 until the hero is out of its zone.
    run.press("key:space");
    run.frames(2);
    EXPECT_EQ(run.heroObject->parent(), &run.at("/Kit"));
    EXPECT_FLOAT_EQ(run.hero().insertMaxSpeed, 7);
    bool leftZone = false;
    for (int i = 0; i < 30 && !leftZone; ++i) {
        run.frames(1);
        leftZone = run.hero().insertMaxSpeed == 3.8f;
    }
    EXPECT_TRUE(leftZone);
    EXPECT_GT(run.heroObject->position().y, run.lift->position().y + 0.6f);
    // Back on it, it rides again.
    run.frames(60);
    EXPECT_EQ(run.heroObject->parent(), run.lift);
    EXPECT_FLOAT_EQ(run.hero().insertMaxSpeed, 7);
}

TEST(MovingPlatforms, AnythingRestingOnAStoppedLeverPlatformSetsTheHerosBaseSpeedBack) {
    struct Case {
        Ride ride;
        float speed;  // the hero's base speed after a crate rests in its zone
    };
    for (const Case& c : {Case{rides[0], 3.8f}, Case{rides[1], 3.8f}, Case{rides[2], 5}, Case{rides[3], 5}}) {
        SCOPED_TRACE(c.ride.kind);
        PlatformRun run;
        run.levelAwayFromStart(
            platformAt(c.ride, -10, 0, 0) +
            "  - {name: Crate, position: [-10, 0.3], components: {BoxCollider: {size: [0.5, 0.5]}}}\n");
        ASSERT_TRUE(run.begin());
        run.mc().insertMaxSpeed = 5;
        run.frames(2);
        EXPECT_FLOAT_EQ(run.mc().insertMaxSpeed, c.speed);
    }
}

TEST(MovingPlatforms, TheSwitchStartsBothPlatformsIfOneStandsAndHearsOnlyTheDevice) {
    PlatformRun run;
    run.levelAwayFromStart(
        "  - {use: platform-switch, name: Switch, position: [-27.4, -0.8]}\n"
        "  - {use: moving-platform-x, name: PlatformX, position: [-20, 0],"
        " components: {MovingPlatformX: {x1: -20, x2: -17}}}\n"
        "  - {use: moving-platform-y, name: PlatformY, position: [-14, 0],"
        " components: {MovingPlatformY: {y1: 0, y2: 3}}}\n");
    ASSERT_TRUE(run.begin());
    auto& px = *run.at("/PlatformX").get<game::MovingPlatformX>();
    auto& py = *run.at("/PlatformY").get<game::MovingPlatformY>();
    px.platTrigger = true;
    run.tap("Fire7");  // the on-screen button does nothing
    EXPECT_TRUE(px.platTrigger);
    EXPECT_FALSE(py.platTrigger);
    EXPECT_FALSE(run.logged("Button Pressed"));

    run.press("key:e");
    EXPECT_TRUE(px.platTrigger);
    EXPECT_TRUE(py.platTrigger);
    EXPECT_TRUE(run.logged("Button Pressed"));
    run.press("key:e");
    EXPECT_FALSE(px.platTrigger);
    EXPECT_FALSE(py.platTrigger);
    EXPECT_EQ(std::count(run.triggers.begin(), run.triggers.end(), "Activated"), 1);
    EXPECT_EQ(std::count(run.triggers.begin(), run.triggers.end(), "Deactivated"), 1);
}

TEST(OneWayPlatforms, DownDropsTheHeroThroughAndAJumpMakesItHoldAgain) {
    struct Case {
        const char* how;
        bool screen;  // the on-screen drop button, else down on the keys
    };
    for (const Case& c : {Case{"keys", false}, Case{"screen", true}}) {
        SCOPED_TRACE(c.how);
        PlatformRun run;
        run.levelAwayFromStart("  - {use: one-way-platform, name: Plank, position: [-20, -0.4]}\n");
        ASSERT_TRUE(run.begin());
        run.heroObject = &run.at("/Kit/Player");
        run.heroObject->setPosition({-20, 0.25f, -1});
        run.frames(40);
        const float onPlank = run.heroObject->position().y;
        EXPECT_NEAR(onPlank, -0.275f + 0.475f, 0.03f);  // standing on its top
        EXPECT_TRUE(run.active("/Plank/Down"));         // the drop button shows

        if (c.screen) {
            run.tap("Fire3");
        } else {
            run.engine->input().keyDown("key:down");
            run.frames(5);
            run.engine->input().keyUp("key:down");
        }
        run.frames(60);
        EXPECT_NEAR(run.heroObject->position().y, -1.6f + 0.475f, 0.03f);  // on the floor below
        EXPECT_FLOAT_EQ(run.at("/Plank").get<engine::OneWayPlatform>()->offsetAngle, 180);
        EXPECT_FALSE(run.active("/Plank/Down"));

        // Up through it from below with a double jump, and it holds the hero from above again.
        run.press("key:space");
        EXPECT_FLOAT_EQ(run.at("/Plank").get<engine::OneWayPlatform>()->offsetAngle, 0);
        run.frames(15);
        run.press("key:space");
        run.frames(90);
        EXPECT_NEAR(run.heroObject->position().y, onPlank, 0.03f);
    }
}

}  // namespace
