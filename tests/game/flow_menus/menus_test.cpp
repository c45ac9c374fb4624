// The main menu, the chapter select and the first chapter's level select, from an empty store, by keys
// and clicks alone.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/interface.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "game/flow_menus/level_select.h"
#include "game/flow_menus/main_menus.h"
#include "game/flow_menus/scores.h"
#include "level_run.h"

namespace {

using test::LevelRun;

/// Waits out a load begun by a level-select button or an exit: 4 s, then the load.
void waitForLoad(LevelRun& run, const std::string& scene) {
    run.loads.clear();
    for (int i = 0; i < 5 * 60 && run.loads.empty(); ++i) run.frames(1);
    ASSERT_EQ(run.loads, std::vector<std::string>{scene});
    run.frames(2);
}

TEST(Menus, FromAnEmptyStoreThroughTheMenusIntoTheFirstLevelAndBackWithItsLockAndBestScoreKept) {
    LevelRun run;
    const std::string file = run.overlay.path() + "/prefs.txt";
    run.engine->prefs().open(file);
    ASSERT_TRUE(run.engine->scenes().start("Main Menu"));
    run.frames(2);
    // "Menustate" 0: the menu opens as placed, on the title.
    EXPECT_TRUE(run.active("/Menus/Title"));
    EXPECT_FALSE(run.active("/Menus/Chapters"));

    // Return opens the chapters 0.2 s later; only the first chapter is open.
    run.key("key:return");
    run.frames(13);
    EXPECT_TRUE(run.active("/Menus/Chapters"));
    EXPECT_FALSE(run.active("/Menus/Title"));
    EXPECT_EQ(run.engine->prefs().getInt("Menustate"), 3);
    EXPECT_TRUE(run.active("/Menus/Chapters/I"));
    EXPECT_FALSE(run.active("/Menus/Chapters/II"));
    EXPECT_TRUE(run.active("/Menus/Chapters/LockII"));

    // A chapter's level select loads in the same frame, with no overlay.
    run.loads.clear();
    run.triggers.clear();
    run.key("key:1");
    EXPECT_EQ(run.loads, std::vector<std::string>{"Main Menu Ch1"});
    EXPECT_TRUE(run.triggers.empty());
    run.frames(2);
    EXPECT_TRUE(run.active("/Menus/Levels/0"));
    EXPECT_FALSE(run.active("/Menus/Levels/I"));
    EXPECT_TRUE(run.active("/Menus/Levels/LockI"));

    // The prologue: the overlay plays, the music fades, the level's figures start over, 4 s later it loads.
    run.engine->prefs().setInt("Deaths", 3);
    run.key("key:0");
    EXPECT_EQ(std::count(run.triggers.begin(), run.triggers.end(), "Loading"), 1);
    EXPECT_EQ(run.engine->prefs().getInt("Deaths"), 0);
    run.frames(60);
    EXPECT_NEAR(run.at("/Sounds/Music").get<engine::SoundSource>()->volume, 0, 1e-4);
    waitForLoad(run, "Prologue 1");

    // The prologue plays by itself and leads into the first level, played to its exit.
    run.loads.clear();
    for (int i = 0; i < 25 * 60 && run.loads.empty(); ++i) run.frames(1);
    ASSERT_EQ(run.loads, std::vector<std::string>{"Level 1-0"});
    run.frames(30);
    run.runRightTo(-20);
    run.at("/Kit/Score").get<game::Score>()->score = 130;
    run.runRightTo(37, {-5.6f, 0.5f});
    ASSERT_TRUE(run.active("/Kit/CompleteMenu"));
    EXPECT_FALSE(run.active("/Kit/PauseMenu/Pause"));  // no pausing over the completion menu

    // The completion menu's button opens the next level, which the pause menu leaves for the level select.
    run.key("key:return");
    waitForLoad(run, "Level 1-1");
    run.key("key:escape");
    run.frames(30);
    run.key("key:q");
    waitForLoad(run, "Main Menu Ch1");
    EXPECT_TRUE(run.active("/Menus/Levels/I"));
    EXPECT_FALSE(run.active("/Menus/Levels/LockI"));
    EXPECT_FALSE(run.active("/Menus/Levels/II"));
    EXPECT_EQ(run.at("/Menus/Levels/Best0").get<engine::ScreenText>()->text, "130");

    // Escape goes back to the chapters, as last opened.
    run.loads.clear();
    run.key("key:escape");
    EXPECT_EQ(run.loads, std::vector<std::string>{"Main Menu"});
    run.frames(2);
    EXPECT_TRUE(run.active("/Menus/Chapters"));
    EXPECT_FALSE(run.active("/Menus/Title"));

    // The lock and the best score are in the store's file.
    run.engine->prefs().saveNow();
    run.engine->prefs().waitForWriter();
    engine::Preferences reopened;
    ASSERT_TRUE(reopened.open(file));
    EXPECT_EQ(reopened.getInt("lock1-1"), 2);
    EXPECT_EQ(reopened.getInt("1-0"), 130);
}

TEST(Menus, TheRememberedPanelOpensWhenTheMenuStarts) {
    struct Case {
        int state;
        bool title, options, chapters;
    };
    // 0, 8 and -1 leave the panels as placed: the title.
    for (const Case& c : {Case{0, true, false, false}, Case{1, true, false, false}, Case{2, false, true, false},
                          Case{3, false, false, true}, Case{8, true, false, false}, Case{-1, true, false, false}}) {
        SCOPED_TRACE(c.state);
        LevelRun run;
        run.engine->prefs().setInt("Menustate", c.state);
        ASSERT_TRUE(run.engine->scenes().start("Main Menu"));
        run.frames(1);
        EXPECT_EQ(run.active("/Menus/Title"), c.title);
        EXPECT_EQ(run.active("/Menus/Options"), c.options);
        EXPECT_EQ(run.active("/Menus/Chapters"), c.chapters);
        EXPECT_TRUE(run.active("/Camera"));
    }
}

TEST(Menus, LosingFocusOrBeingSentAwayLeavesTheTitleToOpenNext) {
    LevelRun run;
    run.engine->prefs().setInt("Menustate", 3);
    ASSERT_TRUE(run.engine->scenes().start("Main Menu"));
    run.frames(1);
    run.engine->services().notifyFocus(false);
    run.frames(1);
    EXPECT_TRUE(run.logged("Focus Lost"));
    EXPECT_EQ(run.engine->prefs().getInt("Menustate"), 1);

    run.engine->prefs().setInt("Menustate", 3);
    run.engine->services().notifyPause(true);
    run.frames(1);
    EXPECT_TRUE(run.logged("Game Quit"));
    EXPECT_EQ(run.engine->prefs().getInt("Menustate"), 1);
    run.engine->scenes().load("Main Menu");
    run.frames(2);
    EXPECT_TRUE(run.active("/Menus/Title"));
}

TEST(Menus, ErasingProgressAsksFirstAndKeepsItOnNo) {
    LevelRun run;
    run.engine->prefs().setInt("lock1-1", 2);
    run.engine->prefs().setInt("1-0", 130);
    ASSERT_TRUE(run.engine->scenes().start("Main Menu"));
    run.frames(1);
    auto click = [&](const char* path) {
        run.engine->interface().click(run.at(path));
        run.frames(13);
    };
    click("/Menus/Title/Options");
    click("/Menus/Options/Erase");
    EXPECT_TRUE(run.active("/Menus/Confirm"));
    EXPECT_EQ(run.engine->prefs().getInt("lock1-1"), 2);
    click("/Menus/Confirm/No");
    EXPECT_TRUE(run.active("/Menus/Options"));
    EXPECT_FALSE(run.active("/Menus/Confirm"));
    EXPECT_EQ(run.engine->prefs().getInt("lock1-1"), 2);
    EXPECT_EQ(run.engine->prefs().getInt("1-0"), 130);

    click("/Menus/Options/Erase");
    click("/Menus/Confirm/Yes");
    EXPECT_TRUE(run.active("/Menus/Options"));
    EXPECT_FALSE(run.active("/Menus/Confirm"));
    EXPECT_EQ(run.engine->prefs().getInt("lock1-1"), 0);
    EXPECT_EQ(run.engine->prefs().getInt("1-0"), 0);
}

TEST(Menus, TheFinalChapterStartsItsPrologueBehindTheOverlay) {
    LevelRun run;
    run.engine->prefs().setInt("Menustate", 3);
    ASSERT_TRUE(run.engine->scenes().start("Main Menu"));
    run.frames(1);
    auto* finalChapter = run.at("/Menus/Chapters/V").get<game::SceneSelectAll>();
    run.engine->interface().click(run.at("/Menus/Chapters/V"));  // hidden while its lock is shut
    run.frames(1);
    EXPECT_FALSE(finalChapter->finalChapter);  // a hidden button takes no click
    // With its lock open and the best scores at its threshold, the chapter shows in the menu.
    run.engine->prefs().setInt("Chapter5lock", 2);
    run.engine->prefs().setInt("1-0", 2000);
    ASSERT_TRUE(run.engine->scenes().start("Main Menu"));
    run.frames(3);
    ASSERT_TRUE(run.active("/Menus/Chapters/V"));
    finalChapter = run.at("/Menus/Chapters/V").get<game::SceneSelectAll>();
    run.engine->interface().click(run.at("/Menus/Chapters/V"));
    run.frames(2);
    EXPECT_TRUE(finalChapter->finalChapter);
    EXPECT_TRUE(run.at("/Loading").get<engine::SpriteAnimation>()->inState("Loading"));
    waitForLoad(run, "Prologue 5");
}

TEST(Menus, EachLaterChaptersLevelSelectOpensAnEntryByItsLockAndLoadsItsLevelOrBoss) {
    struct Case {
        int chapter;
        const char* boss;
    };
    for (const Case& c : {Case{2, "Boss 3"}, Case{3, "Boss 5"}, Case{4, "Boss 7"}}) {
        const std::string n = std::to_string(c.chapter);
        SCOPED_TRACE(n);
        LevelRun run;
        run.engine->prefs().setInt("lock" + n + "-2", 2);
        run.engine->prefs().setInt("lock" + n + "-5", 2);
        run.engine->prefs().setInt(n + "-1", 40);
        run.engine->prefs().setInt(n + "-2", 25);
        ASSERT_TRUE(run.engine->scenes().start("Main Menu Ch" + n));
        run.frames(2);
        // The prologue's entry is always open; the others follow their keys.
        EXPECT_TRUE(run.active("/Menus/Levels/I"));
        EXPECT_TRUE(run.active("/Menus/Levels/II"));
        EXPECT_FALSE(run.active("/Menus/Levels/LockII"));
        EXPECT_FALSE(run.active("/Menus/Levels/III"));
        EXPECT_TRUE(run.active("/Menus/Levels/LockIII"));
        EXPECT_TRUE(run.active("/Menus/Levels/Boss"));
        EXPECT_EQ(run.at("/Menus/Levels/BestI").get<engine::ScreenText>()->text, "40");
        EXPECT_EQ(run.at("/Menus/Levels/Total").get<engine::ScreenText>()->text, "65");

        run.key("key:2");
        waitForLoad(run, "Level " + n + "-2");
        ASSERT_TRUE(run.engine->scenes().start("Main Menu Ch" + n));
        run.frames(2);
        run.key("key:b");
        waitForLoad(run, c.boss);
    }
}

}  // namespace
