// The two knights' shipped level: from the entrance to the open exit, on a first try and after a death,
// and the knights falling in every way, each of which reaches exactly one closing line.
#include <gtest/gtest.h>

#include "boss_fight_run.h"
#include "game/bosses/knights/knight_controllers.h"
#include "game/bosses/knights/knight_skills.h"

namespace {

using test::BossFightRun;

constexpr float dialogueZone = -10.5f, inArena = -2.5f, exitX = 23;
constexpr const char* closingLines[] = {"/Knight 1 Last Words", "/Knight 2 Last Words", "/Both Fall"};

game::EnemyHealth& knight(BossFightRun& run, int which) {
    return run.get<game::EnemyHealth>(which == 1 ? "/Knight 1" : "/Knight 2");
}

bool anyClosingLineEnded(BossFightRun& run) {
    return run.get<game::VampireDialogue4>(closingLines[0]).dialogueEnded ||
           run.get<game::VampireDialogue4>(closingLines[1]).dialogueEnded ||
           run.get<game::VampireDialogue5>(closingLines[2]).dialogueEnded;
}

/// Walks in, through the four lines in turn on a first try, into the arena, which wakes the knights.
void enterTheHall(BossFightRun& run, bool firstTry) {
    if (firstTry) {
        ASSERT_TRUE(run.engine->scenes().start("Boss 6"));
        run.frames(2);
    }
    EXPECT_FALSE(run.active("/Knight 1"));
    run.runRightTo(dialogueZone);
    if (firstTry) {
        const char* lines[] = {"/Knight 1 Words", "/Knight 2 Words"};
        for (const char* line : lines) {
            auto& words = run.get<game::VampireDialogue>(line);
            ASSERT_TRUE(run.talkUntil([&] { return words.firstDialogueEnded; })) << line;
            EXPECT_EQ(run.get<game::EnemyKnight1>("/Knight 1").chaseRangeX, 0);
        }
        for (const char* line : {"/Knight 1 Answer", "/Knight 2 Answer"}) {
            auto& words = run.get<game::VampireDialogue0>(line);
            ASSERT_TRUE(run.talkUntil([&] { return words.firstDialogueEnded; })) << line;
        }
    } else {
        EXPECT_FALSE(run.heroController().dialogue);
    }
    EXPECT_EQ(run.get<game::EnemyKnight1>("/Knight 1").chaseRangeX, 50);
    EXPECT_EQ(run.get<game::Knight1Skill>("/Knight 1").skillRangeX, 50);
    run.runRightTo(inArena);
    run.frames(2);
    EXPECT_TRUE(run.active("/Knight 1"));
    EXPECT_TRUE(run.active("/Knight 2"));
    EXPECT_TRUE(run.active("/Kit/Camera/View/Knight 1 Bar"));
}

/// After the knights have fallen: exactly one closing line, both deaths, the arena gone and the exit open.
/// `deaths`: the falls heard before the fight, the hero's own on an earlier try among them.
void closeTheFight(BossFightRun& run, int deaths) {
    ASSERT_TRUE(run.talkUntil([&] { return anyClosingLineEnded(run); }, 40));
    run.frames(120);
    int ended = run.get<game::VampireDialogue4>(closingLines[0]).dialogueEnded +
                run.get<game::VampireDialogue4>(closingLines[1]).dialogueEnded +
                run.get<game::VampireDialogue5>(closingLines[2]).dialogueEnded;
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(run.triggered("Death") - deaths, 2);
    EXPECT_FALSE(run.active("/Kit/Camera/View/Knight 1 Bar"));
    EXPECT_FALSE(run.active("/Arena"));
    EXPECT_TRUE(run.doorOpen("/Exit Door"));
    EXPECT_FALSE(run.get<game::CameraController2>("/Kit/Camera").stopFollow);
}

void leave(BossFightRun& run) {
    run.runRightTo(exitX);
    run.frames(2);
    EXPECT_TRUE(game::NextSceneBoss::nextLevel2);
    EXPECT_EQ(run.engine->prefs().getInt("Chapter4lock", 0), 2);
}

TEST(KnightsFight, AFirstTryRunsFromTheEntranceThroughTheFourLinesAndTheFightToTheOpenExit) {
    BossFightRun run;
    enterTheHall(run, true);
    const int deaths = run.triggered("Death");
    ASSERT_TRUE(run.strikeDown(knight(run, 1), 3));
    ASSERT_TRUE(run.strikeDown(knight(run, 2), 3));
    closeTheFight(run, deaths);
    leave(run);
}

TEST(KnightsFight, AfterADeathInTheFightTheLinesAreSkippedAndTheKnightsReleasedAtOnce) {
    BossFightRun run;
    enterTheHall(run, true);
    run.frames(60);
    run.fall();
    ASSERT_EQ(run.loads.size(), 2u);
    EXPECT_NEAR(run.hero().x, -17, 0.5f);
    EXPECT_EQ(run.dialogueState(), 2);
    run.frames(2);
    for (const char* line : {"/Knight 1 Words", "/Knight 2 Words"})
        EXPECT_FALSE(run.get<game::VampireDialogue>(line).enabled());
    enterTheHall(run, false);
    const int deaths = run.triggered("Death");
    ASSERT_TRUE(run.strikeDown(knight(run, 2), 3));
    ASSERT_TRUE(run.strikeDown(knight(run, 1), 3));
    closeTheFight(run, deaths);
    leave(run);
}

// However the knights fall, one closing line runs, both die and the hall opens.
struct Fall {
    const char* name;
    void (*fell)(BossFightRun& run);
};

void strikeDown(BossFightRun& run, int which) {
    knight(run, which).TakeLightDamage(1000);
    run.frames(1);
}

const Fall falls[] = {
    {"the first, then the second",
     [](BossFightRun& run) {
         strikeDown(run, 1);
         run.frames(600);
         strikeDown(run, 2);
     }},
    {"the second, then the first",
     [](BossFightRun& run) {
         strikeDown(run, 2);
         run.frames(600);
         strikeDown(run, 1);
     }},
    {"both in one frame",
     [](BossFightRun& run) {
         knight(run, 1).TakeLightDamage(1000);
         knight(run, 2).TakeLightDamage(1000);
         run.frames(1);
     }},
    {"the second while the first one's line runs",
     [](BossFightRun& run) {
         strikeDown(run, 1);
         run.frames(30);
         ASSERT_TRUE(run.get<game::VampireDialogue3>("/Knight 1 Falls").UI->activeSelf());
         strikeDown(run, 2);
     }},
    // The heal comes 1.5 s after it starts, onto a first knight fallen meanwhile; the second knight falls
    // in the very frame it lands, while the fallen one's health stands above 0 for a moment.
    {"the second as a heal lands on the fallen first",
     [](BossFightRun& run) {
         auto& first = knight(run, 1);
         auto& heal = run.get<game::Knight2Heal>("/Knight 2");
         first.currentHealth = heal.healthTrigger - 1;
         heal.cooldDown = 0;
         run.frames(2);
         ASSERT_TRUE(heal.healing);
         strikeDown(run, 1);
         for (int i = 0; i < 120 && first.currentHealth <= 0; ++i) run.frames(1);
         ASSERT_GT(first.currentHealth, 0);
         ASSERT_TRUE(first.dead);
         knight(run, 2).TakeLightDamage(1000);
         run.frames(1);
     }},
};

TEST(KnightsFight, HoweverTheKnightsFallExactlyOneClosingLineRunsBothDieAndTheHallOpens) {
    for (const Fall& fall : falls) {
        SCOPED_TRACE(fall.name);
        BossFightRun run;
        enterTheHall(run, true);
        run.frames(30);
        const int deaths = run.triggered("Death");
        fall.fell(run);
        closeTheFight(run, deaths);
        leave(run);
    }
}

TEST(KnightsFight, ItsStoredRoutePlaysItToTheEndOnKeysAndOnTheScreen) { test::storedRouteFinishes("Boss 6"); }

}  // namespace
