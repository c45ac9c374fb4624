// Levers and traps, with the real hero: their state survives a death past a checkpoint and starts over
// in the level-start zone.
#include <gtest/gtest.h>

#include "engine/bodies.h"
#include "engine/input.h"
#include "game/level_objects/doors.h"
#include "game/level_objects/levers.h"
#include "game/level_objects/moving_platforms.h"
#include "game/level_objects/objects_stage.h"
#include "game/level_objects/traps.h"

namespace {

using test::ObjectsRun;

// A door lever at the checkpoint, an electric trap's lever and a gear's lever beside it; the trap and
// the gear stand far off.
const char* const levers = R"(
  - {use: no-first-check, position: [-25, 2]}
  - {use: checkpoint, position: [-22, -1.13, -1]}
  - {use: door-lever, name: Lever, position: [-22, -0.8]}
  - {use: door, name: Door, position: [-19, -0.1]}
  - {use: electric-lever, name: ElectricLever, position: [-22, -0.8]}
  - {use: electric-trap, name: ElectricTrap, position: [20, -1]}
  - {use: gear-lever-x, name: GearLever, position: [-22, -0.8], components: {Trap9TriggerX: {stategear: testGear}}}
  - {use: gear-x, name: GearX, position: [15, -1], components: {TrapGearX: {x1: 14, x2: 16}}}
)";

void pressOnDevice(ObjectsRun& run) {
    run.engine->input().device().set("Fire7", 1);
    run.frames(1);
    run.engine->input().device().set("Fire7", 0);
}

TEST(Levers, ThePressedLeversKeepTheirStateThroughADeathAndTheLevelStartPutsThemBack) {
    ObjectsRun run;
    run.level(levers);
    ASSERT_TRUE(run.begin());
    // The level start writes the initial values: the door shut, the trap and the gear working.
    EXPECT_EQ(run.key("doorState1"), 2);
    EXPECT_EQ(run.key("electroTrapState1"), 1);
    EXPECT_EQ(run.key("testGear"), 1);
    EXPECT_FALSE(run.get<game::DoorAnim>("/Door").trigger);
    EXPECT_TRUE(run.get<game::TrapElctro>("/ElectricTrap").trapTrigger);

    run.runRightTo(-22.2f);
    run.frames(2);
    run.log.clear();
    // The screen's button throws the door and trap levers, not the gear's.
    run.tap("Fire7");
    EXPECT_EQ(run.key("doorState1"), 1);
    EXPECT_EQ(run.key("electroTrapState1"), 2);
    EXPECT_EQ(run.key("testGear"), 1);
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), "Button Pressed"), 1);  // the electric lever is silent
    EXPECT_FALSE(run.get<game::DoorAnim>("/Door").trigger);                      // it follows a frame later
    run.frames(1);
    EXPECT_TRUE(run.get<game::DoorAnim>("/Door").trigger);
    EXPECT_FALSE(run.get<game::TrapElctro>("/ElectricTrap").trapTrigger);
    // A key or pad throws all three.
    pressOnDevice(run);
    run.frames(2);
    EXPECT_EQ(run.key("doorState1"), 2);
    EXPECT_EQ(run.key("testGear"), 2);
    pressOnDevice(run);
    run.frames(2);
    EXPECT_EQ(run.key("doorState1"), 1);
    EXPECT_EQ(run.key("electroTrapState1"), 2);
    EXPECT_EQ(run.key("testGear"), 1);
    pressOnDevice(run);
    run.tap("Fire7");
    run.frames(2);
    // The door open, the trap working... and the gear stopped.
    ASSERT_EQ(run.key("doorState1"), 1);
    ASSERT_EQ(run.key("electroTrapState1"), 2);
    ASSERT_EQ(run.key("testGear"), 2);

    // After a death past the checkpoint all of it stands from the first frame.
    run.dieAndComeBack();
    EXPECT_NEAR(run.hero().x, -22, 1e-3);
    EXPECT_TRUE(run.get<game::DoorAnim>("/Door").trigger);
    EXPECT_TRUE(run.animBool("/Lever", "Activated"));
    EXPECT_FALSE(run.at("/Door").get<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(run.get<game::TrapElctro>("/ElectricTrap").trapTrigger);
    EXPECT_FALSE(run.animBool("/ElectricTrap", "Working"));
    EXPECT_FALSE(run.at("/GearX").get<engine::CircleCollider>()->enabled());

    // From the level start they start over.
    game::GameMaster::instance.get()->lastCheckPointPos = {-27.44f, -1.13f, -1};
    run.engine->scenes().reload();
    run.frames(5);
    EXPECT_EQ(run.key("doorState1"), 2);
    EXPECT_EQ(run.key("electroTrapState1"), 1);
    EXPECT_EQ(run.key("testGear"), 1);
    EXPECT_FALSE(run.get<game::DoorAnim>("/Door").trigger);
    EXPECT_TRUE(run.at("/Door").get<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(run.at("/GearX").get<engine::CircleCollider>()->enabled());
}

TEST(Levers, AKeyNeverWrittenLeavesTheDoorAsPlacedAndTheLeverInert) {
    ObjectsRun run;
    run.levelAwayFromStart(R"(
  - {use: door-lever, name: Lever, position: [-27.44, -0.8]}
  - {use: door, name: Door, position: [-25, -0.1], components: {DoorAnim: {trigger: true}}}
)");
    ASSERT_TRUE(run.begin());
    run.tap("Fire7");
    run.frames(3);
    EXPECT_EQ(run.key("doorState1"), 0);
    EXPECT_TRUE(run.get<game::DoorAnim>("/Door").trigger);
    EXPECT_FALSE(run.logged("Button Pressed"));
}

// Everything a lever may drive, far from the hero.
const char* const driven = R"(
  - {use: door, name: Door, position: [10, -0.1]}
  - {use: moving-platform-x, name: PlatformX, position: [0, 5], components: {MovingPlatformX: {x1: 0, x2: 2}}}
  - {use: moving-platform-y, name: PlatformY, position: [5, 5], components: {MovingPlatformY: {y1: 5, y2: 7}}}
  - {use: electric-trap, name: ElectricTrap, position: [20, 5]}
  - {use: gear-x, name: GearX, position: [15, 9], components: {TrapGearX: {x1: 14, x2: 16}}}
  - {use: gear-y, name: GearY1, position: [12, 5], components: {TrapGearY: {y1: 5, y2: 6}}}
  - {use: gear-y, name: GearY2, position: [13, 5], components: {TrapGearY: {y1: 5, y2: 6}}}
  - {use: gear-y, name: GearY3, position: [14, 5], components: {TrapGearY: {y1: 5, y2: 6}}}
  - {use: gear-y, name: GearY4, position: [15, 5], components: {TrapGearY: {y1: 5, y2: 6}}}
)";

// One row of the levers: its key, the value the level start writes, whether it writes that before it
// reads the key, whether the on-screen button throws it, whether a press is logged, and what it drives.
struct LeverCase {
    const char* component;
    const char* wiring;
    const char* key;
    int initial;
    bool writesFirst;
    bool screen;
    bool logs;
    bool (*drives)(ObjectsRun&);  // the flag of what it drives; all of them agree
};

bool doorOpen(ObjectsRun& run) { return run.get<game::DoorAnim>("/Door").trigger; }
bool platformXRuns(ObjectsRun& run) { return run.get<game::MovingPlatformX>("/PlatformX").platTrigger; }
bool platformYRuns(ObjectsRun& run) { return run.get<game::MovingPlatformY>("/PlatformY").platTrigger; }
bool trapWorks(ObjectsRun& run) { return run.get<game::TrapElctro>("/ElectricTrap").trapTrigger; }
bool gearXWorks(ObjectsRun& run) { return run.get<game::TrapGearX>("/GearX").trapTrigger; }
bool gearsYWork(ObjectsRun& run) {
    int working = 0;
    for (const char* gear : {"/GearY1", "/GearY2", "/GearY3", "/GearY4"})
        working += run.get<game::TrapGearY>(gear).trapTrigger;
    EXPECT_TRUE(working == 0 || working == 4) << working;
    return working == 4;
}

const LeverCase leverCases[] = {
    {"DoorTrigger", "dA: /Door", "doorState1", 2, false, true, true, doorOpen},
    {"DoorTrigger2", "dA: /Door", "doorState2", 2, true, true, true, doorOpen},
    {"DoorTrigger3", "dA: /Door", "doorState3", 2, true, true, true, doorOpen},
    {"PlatMoveX", "mpX: /PlatformX", "platStateX1", 2, false, true, true, platformXRuns},
    {"PlatMoveY", "mpY: /PlatformY", "platStateY1", 2, false, true, true, platformYRuns},
    {"Trap12Trigger", "trapElctro: /ElectricTrap", "electroTrapState1", 1, false, true, false, trapWorks},
    {"Trap9Trigger",
     "stategear: testGearsY, trapGearY1: /GearY1, trapGearY2: /GearY2, trapGearY3: /GearY3, trapGearY4: /GearY4",
     "testGearsY", 1, false, false, true, gearsYWork},
    {"Trap9TriggerX", "stategear: testGearX, trapGearX1: /GearX", "testGearX", 1, false, false, true, gearXWorks},
};

std::string leverAtHero(const LeverCase& c) {
    return std::string(
               "  - {name: Lever, position: [-27.44, -0.8], components: {BoxCollider: {size: [1.2, 1.6],"
               " trigger: true}, SpriteAnimation: {controller: lever}, ") +
           c.component + ": {sR: /Kit/LevelStart, " + c.wiring + "}}}\n" + driven;
}

int other(int state) { return state == 1 ? 2 : 1; }

TEST(Levers, EachLeverStartsTheLevelAtItsOwnValueInItsOwnOrder) {
    for (const LeverCase& c : leverCases) {
        SCOPED_TRACE(c.component);
        ObjectsRun run;
        run.level(leverAtHero(c));
        run.prefs().setInt(c.key, other(c.initial));  // left the other way by an earlier run
        ASSERT_TRUE(run.begin());
        EXPECT_EQ(run.key(c.key), c.initial);
        EXPECT_EQ(c.drives(run), c.initial == 1);
        EXPECT_EQ(run.animBool("/Lever", "Activated"), c.initial == 1);

        // Thrown in the level-start zone: the next frame puts it back. A lever that reads before it
        // writes shows the thrown state for that frame.
        run.prefs().setInt(c.key, other(c.initial));
        run.frames(1);
        EXPECT_EQ(run.key(c.key), c.initial);
        EXPECT_EQ(run.get<game::Lever>("/Lever").state, c.writesFirst ? c.initial : other(c.initial));
        run.frames(1);
        EXPECT_EQ(run.get<game::Lever>("/Lever").state, c.initial);
        EXPECT_EQ(c.drives(run), c.initial == 1);
    }
}

TEST(Levers, EachLeverHearsItsButtonsTogglesItsKeyAndDrivesItsObjectAFrameLater) {
    for (const LeverCase& c : leverCases) {
        SCOPED_TRACE(c.component);
        ObjectsRun run;
        run.levelAwayFromStart(leverAtHero(c));
        run.prefs().setInt(c.key, c.initial);
        ASSERT_TRUE(run.begin());
        run.log.clear();
        int expected = c.initial, presses = 0;
        // The on-screen button, then a key.
        run.tap("Fire7");
        if (c.screen) expected = other(expected), ++presses;
        EXPECT_EQ(run.key(c.key), expected);
        run.frames(1);
        EXPECT_EQ(c.drives(run), expected == 1);
        EXPECT_EQ(run.animBool("/Lever", "Activated"), expected == 1);
        pressOnDevice(run);
        expected = other(expected), ++presses;
        EXPECT_EQ(run.key(c.key), expected);
        EXPECT_EQ(c.drives(run), expected != 1);  // not yet
        run.frames(1);
        EXPECT_EQ(c.drives(run), expected == 1);
        EXPECT_EQ(run.animBool("/Lever", "Activated"), expected == 1);
        EXPECT_EQ(std::count(run.log.begin(), run.log.end(), "Button Pressed"), c.logs ? presses : 0);
    }
}

// The hero stands in a trap's box from the start.
struct TrapCase {
    const char* trap;
    int fireState;
    float lost;  // health after the first hit
};

TEST(Traps, AreaTrapsHurtTheHeroInTheirBoxByFireState) {
    const TrapCase cases[] = {{"blade-trap", 1, 10},
                              {"blade-trap", 3, 1},
                              {"fire-trap", 1, 10},
                              {"fire-trap", 2, 1},
                              {"electric-trap", 1, 5}};
    for (const TrapCase& c : cases) {
        SCOPED_TRACE(std::string(c.trap) + " " + std::to_string(c.fireState));
        ObjectsRun run;
        run.levelAwayFromStart(std::string("  - {use: ") + c.trap + ", name: Trap, position: [-27.44, -1.1]}\n");
        run.prefs().setInt("FireState", c.fireState);
        ASSERT_TRUE(run.begin());
        const float health = run.mc().currentHealth;
        // The first test comes `hitDelay` after the first frame.
        const float hitDelay = run.get<game::AreaTrap>("/Trap").hitDelay;
        run.frames(int(hitDelay * 60) - 5);
        EXPECT_FLOAT_EQ(run.mc().currentHealth, health);
        run.frames(4);
        EXPECT_FLOAT_EQ(run.mc().currentHealth, health - c.lost);
    }
}

TEST(Traps, ADashPassesBladesAndFlamesUnhurtButNotTheElectricArc) {
    struct Case {
        const char* trap;
        const char* component;
        bool hurts;
    };
    for (const Case c : {Case{"blade-trap", "Traps", false}, Case{"fire-trap", "FireTraps", false},
                         Case{"electric-trap", "TrapElctro", true}}) {
        SCOPED_TRACE(c.trap);
        ObjectsRun run;
        // A box the dash crosses, tested every three frames.
        run.levelAwayFromStart(std::string("  - {use: ") + c.trap + ", name: Trap, position: [-26.2, -1.1]," +
                               " components: {" + c.component + ": {insertCoolDown: 0.05, hitDelay: 0}}}\n");
        ASSERT_TRUE(run.begin());
        run.frames(130);
        const float health = run.mc().currentHealth;
        run.tap("Fire8");
        run.frames(30);
        EXPECT_GT(run.hero().x, -26.2f + 0.5f + 0.25f);  // past the box
        EXPECT_EQ(run.mc().currentHealth < health, c.hurts);
    }
}

// Stopped before its first frame too: the lever comes before the gear in the scene.
TEST(Traps, AWorkingGearKillsAndAStoppedOneIsHarmless) {
    for (const int gearState : {1, 2}) {
        SCOPED_TRACE(gearState);
        ObjectsRun run;
        run.levelAwayFromStart(R"(
  - {use: gear-lever-x, name: GearLever, position: [-40, -0.8], components: {Trap9TriggerX: {stategear: testGear}}}
  - {use: gear-x, name: GearX, position: [-24, -1.1], components: {TrapGearX: {x1: -24.5, x2: -23.5}}}
)");
        run.prefs().setInt("testGear", gearState);
        ASSERT_TRUE(run.begin());
        const float gearX = run.at("/GearX").position().x;
        run.runRightTo(-20, {}, 3);
        EXPECT_EQ(run.logged("Trapped"), gearState == 1);
        if (gearState == 2) {
            EXPECT_FLOAT_EQ(run.at("/GearX").position().x, gearX);  // it stands where it stopped
            EXPECT_FALSE(run.animBool("/GearX", "Working"));
        }
    }
}

TEST(Traps, AGearRollsBetweenItsEndsAndTurnsBackFromBeyondThem) {
    ObjectsRun run;
    run.levelAwayFromStart(R"(
  - {use: gear-x, name: GearX, position: [13, 2], components: {TrapGearX: {x1: 10, x2: 12, insertMoveSpeed: 2}}}
)");
    ASSERT_TRUE(run.begin());
    // Placed beyond its far end, it heads back at once, at its speed.
    const float x = run.at("/GearX").position().x;
    run.frames(30);
    EXPECT_NEAR(run.at("/GearX").position().x, x - 1, 0.05f);
    EXPECT_FLOAT_EQ(run.at("/GearX").position().z, 0);
    float low = 100, high = -100;
    for (int i = 0; i < 240; ++i, run.frames(1)) {
        low = std::min(low, run.at("/GearX").position().x);
        high = std::max(high, run.at("/GearX").position().x);
    }
    EXPECT_NEAR(low, 10, 2.0f / 60 + 1e-3);
    EXPECT_NEAR(high, 12, 2.0f / 60 + 1e-3);

    // Stopped in the middle on its way to `x1`, it stands, harmless; going again, it keeps that way.
    engine::Object& gear = run.at("/GearX");
    float before = gear.position().x;
    for (int i = 0; i < 240; ++i) {
        run.frames(1);
        const float now = gear.position().x;
        if (now < before && now > 10.5f && now < 11.5f) break;
        before = now;
    }
    const float stoppedAt = gear.position().x;
    ASSERT_LT(stoppedAt, before);
    gear.get<game::TrapGearX>()->trapTrigger = false;
    run.frames(30);
    EXPECT_FLOAT_EQ(gear.position().x, stoppedAt);
    EXPECT_FALSE(gear.get<engine::CircleCollider>()->enabled());
    EXPECT_FALSE(run.animBool("/GearX", "Working"));
    gear.get<game::TrapGearX>()->trapTrigger = true;
    run.frames(1);
    EXPECT_NEAR(gear.position().x, stoppedAt - 2.0f / 60, 1e-4);
    EXPECT_TRUE(gear.get<engine::CircleCollider>()->enabled());
    EXPECT_TRUE(run.animBool("/GearX", "Working"));
}

/// The frames among the next `count` in which the hero's health fell.
std::vector<int> framesHurt(ObjectsRun& run, int count) {
    std::vector<int> hurt;
    for (int i = 1; i <= count; ++i) {
        const float health = run.mc().currentHealth;
        run.frames(1);
        if (run.mc().currentHealth < health) hurt.push_back(i);
    }
    return hurt;
}

TEST(Traps, AnElectricTrapSwitchedOffShowsItAtOnceYetItsArmedTestStrikesAndBackOnItStrikesAtOnce) {
    ObjectsRun run;
    // Its companion arc stands far off.
    run.levelAwayFromStart(R"(
  - use: electric-trap
    name: ElectricTrap
    position: [-27.44, -1.1]
    components: {TrapElctro: {insertCoolDown: 1, hitDelay: 0.5, trapElectro: /Arc2}}
  - {use: electric-trap, name: Arc2, position: [10, 5]}
)");
    ASSERT_TRUE(run.begin());
    auto& trap = run.get<game::TrapElctro>("/ElectricTrap");
    // Three frames in, the first cycle's test is armed for 0.5 s after the first frame.
    trap.trapTrigger = false;
    run.frames(1);
    EXPECT_FALSE(run.animBool("/ElectricTrap", "Working"));
    EXPECT_FALSE(run.get<game::TrapElctro>("/Arc2").enabled());
    // That test, 30 frames after the first (the level's frame 31), and no cycle after it.
    EXPECT_EQ(framesHurt(run, 180), std::vector<int>{31 - 4});

    // Its countdown ran on while it was off: a cycle starts at once, and its test comes 0.5 s later.
    trap.trapTrigger = true;
    const std::vector<int> hurt = framesHurt(run, 40);
    EXPECT_TRUE(run.animBool("/ElectricTrap", "Working"));
    EXPECT_TRUE(run.get<game::TrapElctro>("/Arc2").enabled());
    ASSERT_EQ(hurt.size(), 1u);
    EXPECT_NEAR(hurt[0], 31, 1);
}

TEST(Traps, AZoneSwitchesItsTrapOnOnceAndDelaysStaggerTrapsAndSetTheirTags) {
    ObjectsRun run;
    // The hero runs through the zone into a block that its delay makes a killing trap; the others stand
    // far off.
    run.levelAwayFromStart(R"(
  - {use: trap-zone, name: Zone, position: [-26, -1]}
  - {name: Trap, active: false, position: [20, 5]}
  - {name: Lethal, tag: Platform, position: [-24, -1.1], components: {BoxCollider: {size: [1, 1]}, Delay: {tagNumber: 1}}}
  - name: Wall
    tag: Trap
    position: [12, 5]
    components: {BoxCollider: {size: [1, 1], trigger: true}, Delay: {tagNumber: 2}}
  - {name: Other, tag: Platform, position: [14, 5], components: {BoxCollider: {size: [1, 1]}, Delay: {tagNumber: 3}}}
  - {name: Blades, position: [16, 5], components: {SpriteAnimation: {controller: blade-trap}, Delay2: {delay: 0.5}}}
)");
    ASSERT_TRUE(run.begin());
    EXPECT_EQ(run.at("/Lethal").tag(), "Trap");
    EXPECT_TRUE(run.get<engine::BoxCollider>("/Lethal").trigger);
    EXPECT_EQ(run.at("/Wall").tag(), "Untagged");
    EXPECT_FALSE(run.get<engine::BoxCollider>("/Wall").trigger);
    EXPECT_EQ(run.at("/Other").tag(), "Platform");
    EXPECT_FALSE(run.get<engine::BoxCollider>("/Other").trigger);
    // "On" half a second after the start step.
    run.frames(24);
    EXPECT_FALSE(run.animBool("/Blades", "On"));
    run.frames(6);
    EXPECT_TRUE(run.animBool("/Blades", "On"));

    EXPECT_FALSE(run.active("/Trap"));
    run.runRightTo(-20, {}, 3);
    EXPECT_TRUE(run.active("/Trap"));
    EXPECT_FALSE(run.get<engine::BoxCollider>("/Zone").enabled());
    EXPECT_TRUE(run.logged("Trapped"));
}

}  // namespace
