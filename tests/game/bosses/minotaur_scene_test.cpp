// The big minotaur's shipped level, played from its entrance to its open exit.
#include <algorithm>
#include <gtest/gtest.h>

#include "boss_fight_run.h"
#include "game/bosses/boss_arenas.h"
#include "game/bosses/minotaur/minotaur_controller.h"
#include "game/core/camera/camera_rig.h"

namespace {

using test::BossFightRun;

constexpr float dialogueZone = -10.5f, inArena = -2.5f, exitX = 20.5f;

int count(const std::vector<std::string>& heard, std::string_view what) {
    return int(std::count(heard.begin(), heard.end(), what));
}

/// From a released minotaur to the completed level: every rock band passed, the closing words, the
/// arena's teardown and the walk out.
void fightToTheExit(BossFightRun& run) {
    auto& minotaur = run.get<game::EnemyHealth>("/Boss");
    EXPECT_EQ(run.get<game::EnemyMinotaurBig>("/Boss").chaseRangeX, 40);
    EXPECT_TRUE(run.active("/Boss Bar"));
    EXPECT_FALSE(run.doorOpen("/Entrance Door"));
    const int rocksBefore = count(run.triggers, "Attack3");

    // Blows of 2.5 from 80 meet each band's upper edge, 65, 50, 30 and 15, so every band drops its rocks.
    ASSERT_TRUE(run.strikeDown(minotaur, 2.5f));
    EXPECT_EQ(count(run.triggers, "Attack3") - rocksBefore, 4);
    run.frames(2);
    EXPECT_FALSE(run.active("/Boss Bar"));
    EXPECT_TRUE(run.active("/Arena"));

    auto& closing = run.get<game::VampireDialogue2>("/Closing Dialogue");
    ASSERT_TRUE(run.talkUntil([&] { return closing.dialogueEnded; }));
    run.frames(100);
    EXPECT_FALSE(run.active("/Arena"));
    EXPECT_TRUE(run.doorOpen("/Entrance Door"));
    EXPECT_TRUE(run.doorOpen("/Exit Door"));
    EXPECT_FALSE(run.get<game::CameraController2>("/Kit/Camera").stopFollow);
    EXPECT_GE(count(run.triggers, "Death"), 1);

    run.runRightTo(exitX);
    run.frames(2);
    EXPECT_TRUE(game::NextSceneBoss::nextLevel2);
    EXPECT_TRUE(run.active("/Kit/CompleteMenu"));
    EXPECT_EQ(run.engine->prefs().getInt("Chapter2lock", 0), 2);
}

TEST(BigMinotaurFight, AFirstTryRunsFromTheEntranceThroughTheWordsAndTheFightToTheOpenExit) {
    BossFightRun run;
    ASSERT_TRUE(run.engine->scenes().start("Boss 2"));
    run.frames(2);
    auto& controller = run.get<game::EnemyMinotaurBig>("/Boss");
    EXPECT_EQ(controller.chaseRangeX, 0);  // held while the words are pending

    run.runRightTo(dialogueZone);
    auto& words = run.get<game::VampireDialogue>("/Pre-fight Dialogue");
    EXPECT_TRUE(run.heroController().dialogue);
    ASSERT_TRUE(run.talkUntil([&] { return words.firstDialogueEnded; }));
    EXPECT_EQ(controller.chaseRangeX, 40);

    run.runRightTo(inArena);
    EXPECT_TRUE(run.get<game::BossHPUI>("/Arena").spawned);
    run.frames(2);
    fightToTheExit(run);
}

TEST(BigMinotaurFight, AfterADeathInTheFightTheWordsAreSkippedAndTheArenaReleasesTheMinotaur) {
    BossFightRun run;
    ASSERT_TRUE(run.engine->scenes().start("Boss 2"));
    run.frames(2);
    run.runRightTo(dialogueZone);
    auto* words = &run.get<game::VampireDialogue>("/Pre-fight Dialogue");
    ASSERT_TRUE(run.talkUntil([&] { return words->firstDialogueEnded; }));
    run.runRightTo(inArena);
    run.frames(60);
    run.get<game::EnemyHealth>("/Boss").TakeLightDamage(20);
    run.fall();

    // Back at the checkpoint, with the words counted as seen.
    ASSERT_EQ(run.loads.size(), 2u);
    EXPECT_NEAR(run.hero().x, -17, 0.5f);
    EXPECT_EQ(run.dialogueState(), 2);
    EXPECT_EQ(run.get<game::EnemyHealth>("/Boss").currentHealth, 80);
    run.runRightTo(dialogueZone);
    words = &run.get<game::VampireDialogue>("/Pre-fight Dialogue");
    EXPECT_FALSE(run.heroController().dialogue);
    EXPECT_FALSE(words->UI->activeSelf());
    EXPECT_EQ(run.get<game::EnemyMinotaurBig>("/Boss").chaseRangeX, 0);  // until the hero is in the arena

    run.runRightTo(inArena);
    run.frames(2);
    fightToTheExit(run);
}

}  // namespace
