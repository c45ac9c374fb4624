// The pause menu of a level, by its keys: pause, resume, restart and quit to the level select.
#include "game/flow_menus/pause_quit.h"

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/preferences.h"
#include "game/core/player/checkpoints.h"
#include "level_run.h"

namespace {

using test::LevelRun;

/// Level 1-0, a second in, with the hero walked a little way from the start.
void startLevel(LevelRun& run) {
    // A failed ASSERT leaves only this helper, so the calling test would still run on after it.
    ASSERT_TRUE(run.engine->scenes().start("Level 1-0"));
    run.frames(60);
}

// All three objects must be active for true, so a false result says only that at least one of them
// is off.
bool menuShown(LevelRun& run) {
    return run.active("/Kit/PauseMenu/Panel") && run.active("/Kit/PauseMenu/Buttons") &&
           run.active("/Kit/PauseMenu/UnPause");
}

TEST(PauseMenu, EscapePausesAfterAWhileAndResumesAtOnceWithTheMenuLingering) {
    LevelRun run;
    startLevel(run);
    run.key("key:escape");
    EXPECT_EQ(run.heard("Click1"), 1);
    // At 60 frames a second 0.4 s is 24 frames: 22 stop just short of the pause, and the 2 after
    // the checks reach it.
    run.frames(22);  // the game runs on for 0.4 s
    EXPECT_EQ(run.engine->clock().timeScale(), 1);
    EXPECT_FALSE(menuShown(run));
    run.frames(2);
    EXPECT_EQ(run.engine->clock().timeScale(), 0);
    EXPECT_TRUE(menuShown(run));
    EXPECT_TRUE(game::Pause::isPaused);

    // Stopped time holds while the menu is up.
    const engine::Vec3 held = run.hero();
    // Frames go on while the time scale is 0, so two seconds of them would show any drift of the
    // hero.
    run.frames(120);
    EXPECT_EQ(run.engine->clock().timeScale(), 0);
    EXPECT_EQ(run.hero().x, held.x);

    // Escape now reaches the resume button: time runs at once, the menu goes 0.4 s later.
    run.key("key:escape");
    EXPECT_EQ(run.heard("Click2"), 1);
    EXPECT_EQ(run.engine->clock().timeScale(), 1);
    EXPECT_TRUE(menuShown(run));
    EXPECT_TRUE(game::Pause::isPaused);
    run.frames(24);
    EXPECT_FALSE(menuShown(run));
    EXPECT_FALSE(game::Pause::isPaused);
    EXPECT_EQ(run.engine->clock().timeScale(), 1);
}

TEST(PauseMenu, PressingPauseTwiceQuicklyStillEndsPaused) {
    LevelRun run;
    startLevel(run);
    run.key("key:escape");
    run.frames(5);
    run.key("key:escape");
    // The second press falls inside the first one's 24-frame wait, when time still runs; 30 frames
    // outlast a wait counted from either press.
    run.frames(30);
    EXPECT_EQ(run.engine->clock().timeScale(), 0);
    EXPECT_TRUE(menuShown(run));
    EXPECT_TRUE(game::Pause::isPaused);
}

TEST(PauseMenu, QuitRunsTimeAtOnceShowsTheOverlayAndLoadsTheLevelSelectWithTheHeroBackAtTheStart) {
    LevelRun run;
    startLevel(run);
    run.runRightTo(-20);
    // A checkpoint away from the start, so that the position checked at the end differs from this
    // one.
    game::GameMaster::instance.get()->lastCheckPointPos = {5, 0, -1};
    run.key("key:escape");
    run.frames(30);
    ASSERT_TRUE(menuShown(run));

    // Both records are emptied before the press, so what they hold later came after it.
    run.triggers.clear();
    run.loads.clear();
    run.key("key:q");
    EXPECT_EQ(run.engine->clock().timeScale(), 1);
    auto* quit = run.at("/Kit/PauseMenu/Buttons/Quit").get<game::Quit>();
    run.frames(22);
    EXPECT_FALSE(quit->gameQuit);
    EXPECT_TRUE(run.triggers.empty());
    run.frames(2);
    EXPECT_TRUE(quit->gameQuit);
    EXPECT_TRUE(game::Quit::gameQuit2);
    EXPECT_FALSE(game::Pause::isPaused);
    EXPECT_TRUE(menuShown(run));  // the menu stays behind the overlay
    run.frames(1);
    EXPECT_EQ(std::count(run.triggers.begin(), run.triggers.end(), "Loading"), 1);
    EXPECT_TRUE(run.at("/Kit/Loading").get<engine::SpriteAnimation>()->inState("Loading"));

    // The scene loads 4.4 s after the press.
    run.frames(4 * 60 - 4);
    // 22, 2, 1 and 236 frames make 261 since the press, short of the 264 in 4.4 s; 4 more make 265
    // and take in the load.
    EXPECT_TRUE(run.loads.empty());
    run.frames(4);
    ASSERT_EQ(run.loads, std::vector<std::string>{"Main Menu Ch1"});
    auto* gm = game::GameMaster::instance.get().get();
    ASSERT_NE(gm, nullptr);
    EXPECT_NEAR(gm->lastCheckPointPos.x, -27.44f, 1e-4);
    EXPECT_NEAR(gm->lastCheckPointPos.y, -1.13f, 1e-4);
}

TEST(PauseMenu, BothRestartsReloadTheLevelAndTakeThePauseDown) {
    struct Case {
        const char* key;
        bool backToTheStart;
    };
    // The r key restarts at the checkpoint, x -20, and the n key at the level start, x -27.44.
    for (const Case& c : {Case{"key:r", false}, Case{"key:n", true}}) {
        SCOPED_TRACE(c.key);
        LevelRun run;
        startLevel(run);
        game::GameMaster::instance.get()->lastCheckPointPos = {-20, -1.13f, -1};
        run.key("key:escape");
        run.frames(30);
        run.loads.clear();
        run.key(c.key);
        EXPECT_EQ(run.engine->clock().timeScale(), 1);
        // 26 frames just pass the 24 of a 0.4 s wait, which leaves no room for the 4 s that a quit
        // spends behind its overlay.
        run.frames(26);
        ASSERT_EQ(run.loads, std::vector<std::string>{"Level 1-0"});
        EXPECT_FALSE(game::Pause::isPaused);
        run.frames(2);
        EXPECT_FALSE(menuShown(run));
        EXPECT_NEAR(run.hero().x, c.backToTheStart ? -27.44f : -20, 0.05f);
    }
}

}  // namespace
