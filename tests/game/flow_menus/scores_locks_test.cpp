// Level entries by their locks, chapter entries by lock and total, and the lifetime totals.
#include <gtest/gtest.h>

#include "engine/interface.h"
#include "engine/preferences.h"
#include "game/core/player/checkpoints.h"
#include "game/flow_menus/level_exits.h"
#include "game/flow_menus/locks.h"
#include "game/flow_menus/scores.h"
#include "level_run.h"
#include "support/stage.h"

namespace {

// A chapter's level select and the chapter select, as a menu scene places them.
constexpr const char* select = R"(
objects:
  - {name: L1}
  - {name: K1}
  - {name: L2}
  - {name: K2}
  - {name: L3}
  - {name: K3}
  - {name: L4, active: false}
  - {name: K4}
  - {name: LB}
  - {name: KB}
  - name: Levels
    components:
      LevelLockManager:
        {level1: /L1, lock1: /K1, levellock1: lock1-1, level2: /L2, lock2: /K2, levellock2: lock1-2,
         level3: /L3, lock3: /K3, levellock3: lock1-3, level4: /L4, lock4: /K4, levellock4: lock1-4,
         levelBoss: /LB, lockboss: /KB, levellock5: lock1-5}
  - {name: Ch1, components: {ChapterScore: {level0: "1-0", level1: "1-1", level2: "1-2", level3: "1-3", level4: "1-4"}}}
  - {name: Ch2, components: {ChapterScore2: {level1: "2-1", level2: "2-2", level3: "2-3", level4: "2-4"}}}
  - {name: Total, components: {ChapterScoreAll: {ch1sc: /Ch1, ch2sc: /Ch2, ch3sc: /Ch2, ch4sc: /Ch2}}}
  - {name: C4}
  - {name: C4Lock}
  - {name: C4Task}
  - name: Chapters
    components:
      ChapterLockerManager: {level4: /C4, lock4: /C4Lock, task3: /C4Task, levellock4: Chapter4lock, chscall: /Total}
)";

TEST(Locks, AnEntryShowsOpenAtTwoLockedAtZeroAndAsPlacedOtherwise) {
    test::LevelRun run;
    run.overlay.write("scenes/Select.yaml", select);
    auto& prefs = run.engine->prefs();
    prefs.setInt("lock1-1", 2);
    prefs.setInt("lock1-2", 0);
    prefs.setInt("lock1-3", 1);  // leaves L3 and K3 as placed, both on
    ASSERT_TRUE(run.engine->scenes().start("Select"));
    run.frames(1);
    struct Case {
        const char *button, *lock;
        bool open;
    };
    // L1, K1, L2 and K2 are all placed on, so each of these pairs needs one object switched off.
    // L4 is placed off with K4 on and its key is never set, and the entry is expected to stay
    // locked.
    for (const Case& c : {Case{"/L1", "/K1", true}, Case{"/L2", "/K2", false}, Case{"/L4", "/K4", false}}) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(run.at(c.button).activeSelf(), c.open);
        EXPECT_EQ(run.at(c.lock).activeSelf(), !c.open);
    }
    EXPECT_TRUE(run.at("/L3").activeSelf());
    EXPECT_TRUE(run.at("/K3").activeSelf());
}

TEST(Locks, AChapterOpensWithItsLockAndTheTotalOfBestScores) {
    test::LevelRun run;
    run.overlay.write("scenes/Select.yaml", select);
    auto& prefs = run.engine->prefs();
    // The lock stays open at 2 for all the totals below, so the total alone decides each case.
    prefs.setInt("Chapter4lock", 2);
    ASSERT_TRUE(run.engine->scenes().start("Select"));
    // Chapter 2 counts three times in this total: 1499 falls short of 1500, and 1500 reaches it.
    for (auto [first, second, open] : {std::tuple{299, 400, false}, {300, 400, true}, {1500, 0, true}}) {
        // The total is the first best plus three times the second: 299 + 1200 = 1499, 300 + 1200 =
        // 1500 and 1500 + 0 = 1500.
        prefs.setInt("1-0", first);
        prefs.setInt("2-1", second);
        // A best goes from the store through the chapter's score and the total to the entry,
        // component by component; three frames leave each a turn whatever order they run in.
        run.frames(3);
        SCOPED_TRACE(first + 3 * second);
        EXPECT_EQ(run.at("/C4").activeSelf(), open);
        EXPECT_EQ(run.at("/C4Lock").activeSelf(), !open);
        EXPECT_EQ(run.at("/C4Task").activeSelf(), !open);
    }
    // The total is still 1500 from the last case, so the entry can close only through its lock.
    prefs.setInt("Chapter4lock", 0);  // locked, whatever the total
    run.frames(1);
    EXPECT_FALSE(run.at("/C4").activeSelf());
}

TEST(Scores, TheTotalsShowInHoursWithOneDecimal) {
    test::Stage stage;
    auto& totals = stage.add<game::DeathAandTime>(stage.place("Totals"));
    totals.timeText = &stage.add<engine::ScreenText>(stage.place("Time"));
    totals.deathText = &stage.add<engine::ScreenText>(stage.place("Deaths"));
    // 5400 s over 3600 is 1.5; zero and whole hours keep their decimal, 0.0 and 10.0.
    for (auto [seconds, shown] : {std::pair{5400.0f, "1.5 Hours"}, {0.0f, "0.0 Hours"}, {36000.0f, "10.0 Hours"}}) {
        stage.engine().prefs().setFloat("TimeTotal", seconds);
        stage.engine().prefs().setInt("DeathsTotal", 7);
        // The same component serves all three cases, so the text has to follow the store while it
        // runs and not just at its start.
        stage.frames(1);
        EXPECT_EQ(totals.timeText->text, shown);
        EXPECT_EQ(totals.deathText->text, "7");
    }
}

TEST(Locks, EachChapterEntryOpensAtItsOwnTotal) {
    test::Stage stage;
    auto& prefs = stage.engine().prefs();
    auto& first = stage.add<game::ChapterScore>(stage.place("Ch1"));
    // Only this key gets a best score below, so the total equals that score.
    first.level[0] = "1-0";
    auto& later = stage.add<game::ChapterScore2>(stage.place("Ch2"));
    auto& total = stage.add<game::ChapterScoreAll>(stage.place("Total"));
    total.ch1sc = &first;
    // One component is wired in as three chapters; it is given no keys and is expected to add
    // nothing to the total.
    total.ch2sc = total.ch3sc = total.ch4sc = &later;
    auto& chapters = stage.add<game::ChapterLockerManager>(stage.place("Chapters"));
    chapters.chscall = &total;
    const char* keys[] = {"Chapter2lock", "Chapter3lock", "Chapter4lock", "Chapter5lock"};
    for (std::size_t i = 0; i < 4; ++i) {
        game::ChapterLockerManager::Chapter& c = chapters.chapters[i];
        const std::string n = std::to_string(i + 2);
        c.entry.button = &stage.place("Entry" + n);
        c.entry.lock = &stage.place("Lock" + n);
        c.entry.key = keys[i];
        c.task = &stage.place("Task" + n);
        // The last chapter gets no score object, and the loop below skips that check for it.
        if (i < 3) c.score = &stage.place("Score" + n);
        prefs.setInt(keys[i], 2);
    }
    // The second, third and fourth chapters and the last open at 500, 1000, 1500 and 2000.
    const int thresholds[] = {500, 1000, 1500, 2000};
    // Zero, then each threshold with the value just under it: 999 opens the first entry alone, and
    // 1000 opens the second too.
    for (int best : {0, 499, 500, 999, 1000, 1499, 1500, 1999, 2000}) {
        prefs.setInt("1-0", best);
        stage.frames(3);
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::to_string(best) + " against " + std::to_string(thresholds[i]));
            const bool open = best >= thresholds[i];
            const game::ChapterLockerManager::Chapter& c = chapters.chapters[i];
            EXPECT_EQ(c.entry.button->activeSelf(), open);
            EXPECT_EQ(c.entry.lock->activeSelf(), !open);
            EXPECT_EQ(c.task->activeSelf(), !open);
            if (c.score) {
                EXPECT_EQ(c.score->activeSelf(), open);
            }
        }
    }
}

// The menu's progress buttons: every key that each names, by the names the menus and exits use.
TEST(Scores, TheProgressButtonsWriteEveryKeyTheyName) {
    test::Stage stage;
    auto& prefs = stage.engine().prefs();
    auto& place = stage.place("Buttons");
    // Chapter 1 has locks 1 to 5, chapters 2 to 4 have 2 to 5, as their first entry is always
    // open, and the four chapter locks follow: 21 keys.
    const std::vector<std::string> locks = {
        "lock1-1", "lock1-2", "lock1-3", "lock1-4",      "lock1-5",      "lock2-2",      "lock2-3",
        "lock2-4", "lock2-5", "lock3-2", "lock3-3",      "lock3-4",      "lock3-5",      "lock4-2",
        "lock4-3", "lock4-4", "lock4-5", "Chapter2lock", "Chapter3lock", "Chapter4lock", "Chapter5lock"};
    const std::vector<std::string> bests = {"1-0", "1-1", "1-2", "1-3", "1-4", "2-1", "2-2", "2-3", "2-4",
                                            "3-1", "3-2", "3-3", "3-4", "4-1", "4-2", "4-3", "4-4"};
    // The default of -1 tells a key that was never written from one that holds 0. The first key
    // that differs ends the search and is named in the failure.
    auto all = [&](const std::vector<std::string>& keys, int value) {
        for (const std::string& key : keys)
            if (prefs.getInt(key, -1) != value) return testing::AssertionFailure() << key << " is not " << value;
        return testing::AssertionSuccess();
    };
    // The order matters: each reset follows the button that fills the same keys, so its zeros
    // replace 2 or 200 and do not just meet an empty store.
    stage.add<game::LevelUnlcok>(place).LevelUnlocked();
    EXPECT_TRUE(all(locks, 2));
    stage.add<game::SaveReset2>(place).LevelReset();
    EXPECT_TRUE(all(locks, 0));
    stage.add<game::LevelUnlock2>(place).LevelUnlcok();
    EXPECT_TRUE(all(bests, 200));
    stage.add<game::SaveReset>(place).ScoreReset();
    EXPECT_TRUE(all(bests, 0));
    EXPECT_TRUE(all(locks, 0));  // the scores' buttons leave the locks alone

    prefs.setFloat("TimeTotal", 5400);
    prefs.setInt("DeathsTotal", 9);
    stage.add<game::DeathAandTimeR>(place).RestartNum();
    EXPECT_EQ(prefs.getFloat("TimeTotal", -1), 0);
    EXPECT_EQ(prefs.getInt("DeathsTotal", -1), 0);
}

// A completed level keeps its running score as its best when it reaches the best read at the start;
// a lower score, also against the 200 of the unlock button, leaves the best as it was.
TEST(Scores, ACompletionStoresTheScoreOnlyWhenItReachesTheBest) {
    struct Case {
        int best, score, stored;
    };
    for (const Case& c : {Case{130, 130, 130}, Case{130, 129, 130}, Case{130, 131, 131}, Case{200, 150, 200}}) {
        SCOPED_TRACE(std::to_string(c.score) + " against " + std::to_string(c.best));
        // A new stage for each case gives the keeper a fresh start, which is when it reads the
        // best.
        test::Stage stage;
        auto& prefs = stage.engine().prefs();
        // Both values go into the store before the first frame; the running score has to reach the
        // keeper from there, as the test never sets it on the component.
        prefs.setInt("1-2", c.best);
        prefs.setInt("Score", c.score);
        auto& exit = stage.add<game::NextScene>(stage.place("Exit"));
        auto& keeper = stage.add<game::Score>(stage.place("Score"));
        keeper.level = "1-2";
        keeper.nS = &exit;
        keeper.sR = &stage.add<game::StateReset>(stage.place("LevelStart"));
        // With nextLevel2 still false the keeper must leave the best alone, even when the score is
        // higher, as with 131 against 130.
        stage.frames(2);
        EXPECT_EQ(prefs.getInt("1-2"), c.best);  // the level is not complete yet
        // The flag is set by hand in place of a hero reaching the exit; the keeper is linked to it
        // through nS.
        exit.nextLevel2 = true;
        stage.frames(2);
        EXPECT_EQ(prefs.getInt("1-2"), c.stored);
        // Storing a best does not use up the running score, which stays in the store.
        EXPECT_EQ(prefs.getInt("Score"), c.score);
    }
}

}  // namespace
