// Doors and push blocks, with the real hero and the real physics.
#include <gtest/gtest.h>

#include "engine/bodies.h"
#include "game/level_objects/doors.h"
#include "game/level_objects/objects_stage.h"
#include "game/level_objects/push_blocks.h"

namespace {

using test::ObjectsRun;

// A block two steps ahead of the hero, a plate beyond it that holds the door past the plate open.
const char* const blockOnPlate = R"(
  - {use: push-block, name: Block, position: [-25.5, -1.12]}
  - {use: pressure-plate, name: Plate, position: [-22.5, -1.4]}
  - {use: door, name: Door, position: [-19, -0.1]}
)";

TEST(PushBlocks, TheHeroShovesABlockOntoAPlateThatOpensTheDoorAndPurpleFireMakesItLight) {
    struct Case {
        int fireState;
        float mass;
    };
    int framesToPlate[2] = {};
    const Case cases[] = {{1, 60}, {3, 20}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].fireState);
        ObjectsRun run;
        run.levelAwayFromStart(blockOnPlate);
        run.prefs().setInt("FireState", cases[i].fireState);
        ASSERT_TRUE(run.begin());
        engine::Object& block = run.at("/Block");
        EXPECT_FALSE(run.get<game::DoorAnim>("/Door").trigger);
        run.engine->input().keyDown("key:right");
        for (; framesToPlate[i] < 600 && !run.get<game::DoorAnim>("/Door").trigger; ++framesToPlate[i]) run.frames(1);
        run.engine->input().keyUp("key:right");
        EXPECT_FLOAT_EQ(block.get<engine::Body>()->mass, cases[i].mass);
        EXPECT_EQ(block.get<engine::Body>()->freezeRotation, cases[i].fireState != 3);
        // The hero stops; the block on the plate holds the door open on its own.
        run.frames(60);
        EXPECT_NEAR(block.position().x, run.at("/Plate").position().x, 0.9f);
        EXPECT_TRUE(run.get<game::DoorAnim>("/Door").trigger);
        EXPECT_TRUE(run.animBool("/Door", "HasOccupant"));
        EXPECT_TRUE(run.animBool("/Plate", "Trigger"));
        EXPECT_FALSE(run.at("/Door").get<engine::BoxCollider>()->enabled());
    }
    EXPECT_LT(framesToPlate[0], 600);  // heavy, but it moves
    EXPECT_LT(framesToPlate[1] * 4, framesToPlate[0] * 3);
}

TEST(PushBlocks, AFreePlateShutsItsDoorInEveryFrameAndSaysSo) {
    ObjectsRun run;
    run.levelAwayFromStart(R"(
  - {use: door-lever, name: Lever, position: [-27, -0.8]}
  - {use: pressure-plate, name: Plate, position: [-20, -1.4]}
  - {use: door, name: Door, position: [-17, -0.1]}
)");
    run.prefs().setInt("doorState1", 1);  // the lever holds the door open
    ASSERT_TRUE(run.begin());
    run.log.clear();
    run.frames(10);
    EXPECT_FALSE(run.get<game::DoorAnim>("/Door").trigger);  // the plate writes after the lever
    EXPECT_FALSE(run.animBool("/Door", "HasOccupant"));
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), "Button Pressed"), 10);
}

TEST(PushBlocks, AGoalBlockJumpsToItsSecondPlaceOnceAndStaysThereThroughADeath) {
    ObjectsRun run;
    run.level(R"(
  - {use: no-first-check, position: [-25, 2]}
  - {use: checkpoint, position: [-24, -1.13, -1]}
  - use: goal-block
    name: Block
    position: [-22, -1.12]
    components:
      BlockState: {state: testBlock, pos1: [-22, -1.12, 0], pos2: [-15, -1.12, 0]}
  - {name: Goal, tag: Trigger, position: [-20, -1.1], components: {BoxCollider: {size: [0.4, 1], trigger: true}}}
)");
    run.prefs().setInt("FireState", 3);
    ASSERT_TRUE(run.begin());
    EXPECT_EQ(run.key("testBlock"), 1);  // the level start
    engine::Object& block = run.at("/Block");
    EXPECT_NEAR(block.position().x, -22, 1e-3);

    // Pushed into its goal, it stands at its second place in the next frame.
    run.engine->input().keyDown("key:right");
    for (int i = 0; i < 300 && run.key("testBlock") != 2; ++i) run.frames(1);
    run.engine->input().keyUp("key:right");
    ASSERT_EQ(run.key("testBlock"), 2);
    EXPECT_NEAR(block.position().x, -15, 0.05f);
    EXPECT_EQ(run.get<game::BlockState>("/Block").boxState, 2);
    // Moved off its second place, it is not put back there in this load.
    block.setPosition({-17, -1.12f, 0});
    run.frames(5);
    EXPECT_NEAR(block.position().x, -17, 0.5f);  // give or take the slide it was moving in

    // Past the checkpoint a death keeps it there from the first frame.
    run.dieAndComeBack();
    EXPECT_NEAR(run.hero().x, -24, 1e-3);
    EXPECT_NEAR(run.at("/Block").position().x, -15, 0.05f);

    // Back from the level start, it starts over at its first place.
    game::GameMaster::instance.get()->lastCheckPointPos = {-27.44f, -1.13f, -1};
    run.engine->scenes().reload();
    run.frames(5);
    EXPECT_EQ(run.key("testBlock"), 1);
    EXPECT_NEAR(run.at("/Block").position().x, -22, 0.05f);
}

TEST(PushBlocks, ABlockThatEntersABlockChangerSetsFast) {
    ObjectsRun run;
    run.levelAwayFromStart(R"(
  - {use: push-block, name: Block, position: [-25.5, -1.12]}
  - {name: Setter, tag: BlockChanger, position: [-23.5, -1.1], components: {BoxCollider: {size: [0.2, 1], trigger: true}}}
)");
    run.prefs().setInt("FireState", 3);
    ASSERT_TRUE(run.begin());
    run.holdRight(3);
    engine::Body& body = *run.at("/Block").get<engine::Body>();
    EXPECT_EQ(body.type, engine::BodyType::fixed);
    const float x = run.at("/Block").position().x;
    EXPECT_LT(x, -23.5f + 0.1f + 0.48f);
    run.holdRight(1);
    EXPECT_FLOAT_EQ(run.at("/Block").position().x, x);
}

TEST(Doors, APressureZoneHoldsItsDoorOpenWhileTheHeroOrABlockStaysInItAndTheIconsFollow) {
    ObjectsRun run;
    // The hero runs through one zone; a block rests in the other.
    run.levelAwayFromStart(R"(
  - {use: pressure-zone, name: Zone, position: [-24, -1.1], components: {DoorBoxTrigger: {dA: /Door}}}
  - {use: door, name: Door, position: [10, -0.1]}
  - {use: door-icons, name: Icons, components: {DoorsUI: {dA: /Door}}}
  - {use: pressure-zone, name: BlockZone, position: [-5, -1.1], components: {DoorBoxTrigger: {dA: /Door2}}}
  - {use: push-block, name: Block, position: [-5, -1.12]}
  - {use: door, name: Door2, position: [14, -0.1]}
)");
    ASSERT_TRUE(run.begin());
    EXPECT_FALSE(run.get<game::DoorAnim>("/Door").trigger);
    EXPECT_TRUE(run.active("/Icons/Closed"));
    EXPECT_FALSE(run.active("/Icons/Open"));
    EXPECT_TRUE(run.get<game::DoorAnim>("/Door2").trigger);

    run.runRightTo(-24);
    run.frames(1);
    EXPECT_TRUE(run.get<game::DoorAnim>("/Door").trigger);
    EXPECT_FALSE(run.active("/Icons/Closed"));
    EXPECT_TRUE(run.active("/Icons/Open"));
    run.runRightTo(-21);
    run.frames(1);
    EXPECT_FALSE(run.get<game::DoorAnim>("/Door").trigger);
    EXPECT_TRUE(run.active("/Icons/Closed"));
    EXPECT_FALSE(run.active("/Icons/Open"));
    EXPECT_TRUE(run.get<game::DoorAnim>("/Door2").trigger);
}

TEST(Doors, AShutDoorStopsADashAndAnOpenOnePassesIt) {
    struct Case {
        int doorState;
        bool passes;
    };
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.doorState);
        ObjectsRun run;
        run.levelAwayFromStart(R"(
  - {use: door, name: Door, position: [-25.5, -0.1]}
  - {use: door-lever, name: Lever, position: [-30, -0.8]}
)");
        run.prefs().setInt("doorState1", c.doorState);
        ASSERT_TRUE(run.begin());
        run.frames(130);  // past the start-up freeze
        run.tap("Fire8");
        ASSERT_TRUE(run.logged("Dashed"));
        run.frames(30);
        if (c.passes)
            EXPECT_GT(run.hero().x, -25.5f + 0.25f);
        else
            EXPECT_LT(run.hero().x, -25.5f - 0.25f);
        EXPECT_EQ(run.animBool("/Lever", "Activated"), c.passes);
    }
}

TEST(Doors, AGuardedDoorOpensASecondAndAHalfAfterItsGuardDiesAndStaysOpen) {
    ObjectsRun run;
    run.levelAwayFromStart(R"(
  - {use: training-dummy, name: Guard, position: [-24, -1], components: {EnemyHealth: {currentHealth: 1}}}
  - {use: guarded-door, name: Door, position: [-20, -0.1]}
)");
    ASSERT_TRUE(run.begin());
    run.frames(60);
    EXPECT_FALSE(run.animBool("/Door", "HasOccupant"));
    // One light blow is enough; the guard dies in the physics step after it.
    run.runRightTo(-25);
    run.tap("Fire1");
    int frame = 0;
    for (; frame < 120 && !run.get<game::Door3>("/Door").trigger; ++frame) run.frames(1);
    ASSERT_TRUE(run.get<game::Door3>("/Door").trigger);
    run.frames(87);
    EXPECT_FALSE(run.animBool("/Door", "HasOccupant"));
    run.frames(4);
    EXPECT_TRUE(run.animBool("/Door", "HasOccupant"));
    run.frames(120);
    EXPECT_TRUE(run.animBool("/Door", "HasOccupant"));
}

}  // namespace
