#include <gtest/gtest.h>

#include "engine/input.h"
#include "game/shared/names.h"
#include "hero_stage.h"

using test::HeroStage;

namespace {

// The upward speed one jump gives: a force of 600 for one physics step of 1/60 s on the hero's mass.
constexpr float jumpSpeed = 600.0f / 60.0f / HeroStage::mass;
// What the floor's friction takes off a run speed within one physics step.
constexpr float friction = 0.05f;

TEST(HeroMovement, RunsAtItsSpeedAndTurnsToFaceTheWayItRuns) {
    HeroStage s;
    s.begin();
    s.press("Horizontal", 1);
    s.frames(2);
    EXPECT_NEAR(s.body->velocity.x, 3.8f, friction);
    EXPECT_TRUE(s.mc->walking);
    EXPECT_FLOAT_EQ(s.anim->getFloat("Speed"), 1);

    s.press("Horizontal", -1);
    s.frames(2);
    EXPECT_NEAR(s.body->velocity.x, -3.8f, friction);
    EXPECT_FALSE(s.mc->facingRight);
    EXPECT_LT(s.hero->localScale().x, 0);

    s.release("Horizontal");
    s.frames(2);
    EXPECT_FLOAT_EQ(s.body->velocity.x, 0);
    EXPECT_FALSE(s.mc->walking);
}

// Kept as it stands: the on-screen arrows and the keys add up.
TEST(HeroMovement, BothLayersFullyDeflectedRunAtTwiceTheSpeed) {
    HeroStage s;
    s.begin();
    s.press("Horizontal", 1);
    s.press("Horizontal", 1, HeroStage::Layer::screen);
    s.frames(2);
    EXPECT_NEAR(s.body->velocity.x, 2 * 3.8f, friction);
    EXPECT_FLOAT_EQ(s.mc->move2, 2);
}

TEST(HeroMovement, JumpsFromTheGroundThenOnceInTheAirAndLandingRearms) {
    HeroStage s;
    s.begin();
    ASSERT_TRUE(s.mc->grounded);
    s.tap("Jump");
    s.frames(1);  // the force acts during the next physics step
    EXPECT_NEAR(s.body->velocity.y, jumpSpeed - 9.81f / 60, 1e-3);

    s.frames(10);
    ASSERT_FALSE(s.mc->grounded);
    const float before = s.y();
    s.tap("Jump");
    s.frames(1);
    EXPECT_NEAR(s.body->velocity.y, jumpSpeed - 9.81f / 60, 1e-3);  // the fall speed was cancelled first
    EXPECT_FALSE(s.mc->doubleJumpAllowed);

    s.frames(8);
    s.tap("Jump");  // no third jump
    s.frames(1);
    EXPECT_LT(s.body->velocity.y, jumpSpeed - 1);
    EXPECT_GT(s.y(), before);

    s.run(3);
    EXPECT_TRUE(s.mc->grounded);
    EXPECT_TRUE(s.mc->doubleJumpAllowed);
}

TEST(HeroMovement, WalkingOffALedgeLeavesTheAirJump) {
    HeroStage s;
    s.begin();
    s.hero->setPosition({0, 3});  // dropped from above, as off a ledge
    s.frames(3);
    ASSERT_FALSE(s.mc->grounded);
    s.tap("Jump");
    s.frames(1);
    EXPECT_GT(s.body->velocity.y, 0);
}

TEST(HeroMovement, YellowFireHasNoAirJump) {
    HeroStage s;
    s.hero->setTag("Yellow Fire");
    s.begin();
    s.tap("Jump");
    s.frames(12);
    ASSERT_FALSE(s.mc->grounded);
    s.tap("Jump");
    s.frames(1);
    EXPECT_LT(s.body->velocity.y, jumpSpeed - 1);
}

TEST(HeroMovement, DashIsRefusedForTheFirstTwoSecondsAndTheRestOfThatFrameIsSkipped) {
    HeroStage s;
    s.begin();
    s.press("Fire8");
    s.press("Jump");
    s.frames(1);
    s.release("Fire8");
    s.release("Jump");
    s.frames(2);
    EXPECT_FALSE(s.logged("Dashed"));
    EXPECT_EQ(s.mc->direction, 0);
    EXPECT_TRUE(s.mc->grounded);  // the jump in the same frame was skipped too
    EXPECT_NEAR(s.body->velocity.y, 0, 1e-3);
}

// Switched off during the freeze, the hero loses its timer; the freeze ends 2 s after it is back.
TEST(HeroMovement, TheStartUpFreezeEndsTwoSecondsAfterTheFirstPhysicsStepBackOn) {
    HeroStage s;
    s.begin();
    s.run(1);
    s.hero->setActive(false);
    s.run(2);
    s.hero->setActive(true);
    s.run(1.9);
    EXPECT_TRUE(s.mc->freez);
    s.run(0.2);
    EXPECT_FALSE(s.mc->freez);
}

TEST(HeroMovement, DashRunsLevelAtItsSpeedThenStopsAndCoolsDown) {
    HeroStage s;
    s.begin();
    s.pastFreeze();
    s.tap("Fire8");
    EXPECT_TRUE(s.logged("Dashed"));
    EXPECT_EQ(s.count("trigger", "Dash"), 1);
    EXPECT_EQ(s.mc->direction, 1);
    EXPECT_FALSE(s.mc->evade);  // the press frame only asks

    s.press("Horizontal", -1);  // input does not steer a dash
    s.frames(2);
    EXPECT_TRUE(s.mc->evade);
    EXPECT_TRUE(game::MorvelController::evadeP);
    EXPECT_FLOAT_EQ(s.body->velocity.x, 9);
    EXPECT_TRUE(s.mc->dashAir->activeSelf());

    s.run(0.3);
    EXPECT_FALSE(s.mc->evade);
    EXPECT_FALSE(game::MorvelController::evadeP);
    EXPECT_EQ(s.mc->direction, 0);
    EXPECT_TRUE(s.mc->cDButton->activeSelf());
    EXPECT_FALSE(s.mc->dashAir->activeSelf());

    s.release("Horizontal");
    s.forget();
    s.tap("Fire8");  // cooling down: ignored
    EXPECT_FALSE(s.logged("Dashed"));
    s.run(1);
    s.tap("Fire8");
    EXPECT_TRUE(s.logged("Dashed"));
    EXPECT_EQ(s.mc->direction, 2);  // facing left since the run to the left
}

TEST(HeroMovement, ADashStartedInTheAirSetsNoTrigger) {
    HeroStage s;
    s.begin();
    s.pastFreeze();
    s.tap("Jump");
    s.frames(10);
    s.tap("Fire8");
    EXPECT_TRUE(s.logged("Dashed"));
    EXPECT_EQ(s.count("trigger", "Dash"), 0);
    s.frames(2);
    EXPECT_FLOAT_EQ(s.body->velocity.y, 0);
}

TEST(HeroMovement, AnAttackInProgressHoldsTheHeroAndRefusesTheDash) {
    HeroStage s;
    s.begin();
    s.pastFreeze();
    s.light->lA = true;
    s.press("Horizontal", 1);
    s.frames(3);
    EXPECT_FLOAT_EQ(s.body->velocity.x, 0);
    EXPECT_FLOAT_EQ(s.anim->getFloat("Speed"), 0);
    s.tap("Fire8");
    EXPECT_FALSE(s.logged("Dashed"));
}

TEST(HeroMovement, ADialogueOrAnEpilogueLockRefusesTheDashAndSkipsTheRestOfThatFrame) {
    for (bool game::MorvelController::*lock : {&game::MorvelController::dialogue, &game::MorvelController::isEpilogue,
                                               &game::MorvelController::isEpilogue2}) {
        HeroStage s;
        s.begin();
        s.pastFreeze();
        s.mc->*lock = true;
        s.camera->FollowSpeed = 0;
        s.tap("Fire8");
        EXPECT_FALSE(s.logged("Dashed"));
        EXPECT_EQ(s.mc->direction, 0);
        EXPECT_FLOAT_EQ(s.camera->FollowSpeed, 0);  // the camera step of that frame did not run
        s.frames(1);
        EXPECT_FLOAT_EQ(s.camera->FollowSpeed, 2);
    }
}

TEST(HeroMovement, TheCameraCatchesUpFastForTheFirstSecond) {
    HeroStage s;
    s.begin();
    EXPECT_FLOAT_EQ(s.camera->FollowSpeed, 20);
    s.run(1);
    EXPECT_FLOAT_EQ(s.camera->FollowSpeed, 2);
}

TEST(HeroMovement, IceSlowsTheRunForItsTimeButNotDuringADash) {
    HeroStage s;
    s.begin();
    s.zone("Ice Crystal", {3, 0.5f}, {0.5f, 2});
    s.press("Horizontal", 1);
    s.run(1.2);
    ASSERT_TRUE(s.logged("Slowed"));
    EXPECT_NEAR(s.body->velocity.x, 1, friction);
    s.run(2);
    EXPECT_NEAR(s.body->velocity.x, 3.8f, friction);

    HeroStage d;
    d.begin();
    d.pastFreeze();
    d.zone("Ice Crystal", {1.5f, 0.5f}, {0.5f, 2});
    d.tap("Fire8");
    d.run(0.3);
    EXPECT_FALSE(d.logged("Slowed"));
    EXPECT_FALSE(d.mc->slowed);
}

TEST(HeroMovement, PressingIntoAWallZoneInTheAirStopsPushingUntilTurningAway) {
    HeroStage s;
    s.begin();
    s.zone("Door", {0.5f, 2}, {1, 4});
    s.tap("Jump");
    s.frames(6);
    s.press("Horizontal", 1);
    s.frames(3);
    EXPECT_TRUE(s.mc->wallStick);
    const float stuckAt = s.x();
    s.press("Horizontal", -1);
    s.frames(1);
    EXPECT_FALSE(s.mc->wallStick);
    s.frames(3);
    EXPECT_LT(s.x(), stuckAt);
}

TEST(HeroMovement, AMovingPlatformCarriesTheHeroUntilItJumps) {
    HeroStage s;
    auto& platform = s.place("Lift", {0, -0.5f});
    platform.setTag("PlatformMove");
    platform.setLayer(HeroStage::ground);
    s.add<engine::Body>(platform).type = engine::BodyType::kinematic;
    s.add<engine::BoxCollider>(platform).size = {2, 1.02f};
    s.begin();
    s.frames(2);
    EXPECT_EQ(s.hero->parent(), &platform);
    s.tap("Jump");
    EXPECT_EQ(s.hero->parent(), nullptr);
}

// A ground box whose centre lies inside the ground still finds it: the option is for rays only.
TEST(HeroMovement, TheStartStepMakesRaysStartingInsideAColliderMissIt) {
    HeroStage s;
    s.mc->groundCheck->setLocalPosition({0, -0.8f});
    s.begin();
    EXPECT_FALSE(s.engine().physics().queriesStartInColliders);
    EXPECT_TRUE(s.mc->grounded);
}

}  // namespace
