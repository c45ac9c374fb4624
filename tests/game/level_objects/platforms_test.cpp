// Moving and one-way platforms, with the real hero and the real physics.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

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

std::string platformAt(const Ride& ride, float x, float y, float speed = 2) {
    const char low = ride.axis == 0 ? 'x' : 'y';
    const float from = ride.axis == 0 ? x : y;
    return "  - {use: " + ride.kind + ", name: Lift, position: [" + std::to_string(x) + ", " + std::to_string(y) +
           "], components: {" + ride.className + ": {" + low + "1: " + std::to_string(from) + ", " + low +
           "2: " + std::to_string(from + 2) + ", moveSpeed: " + std::to_string(speed) + "}}}\n";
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
    }
}

}  // namespace
