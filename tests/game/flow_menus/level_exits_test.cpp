// The first level's exit reached by keys, its menu's button clicked, and the next level loaded.
#include "game/flow_menus/level_exits.h"

#include <functional>
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/interface.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "game/core/player/checkpoints.h"
#include "game/core/player/hero_stage.h"
#include "game/core/player/morvel_controller.h"
#include "game/flow_menus/loading_overlays.h"
#include "game/flow_menus/pause_quit.h"
#include "game/flow_menus/scores.h"
#include "game/story/boss_dialogues.h"
#include "game/story/epilogue.h"
#include "level_run.h"

namespace {

using test::LevelRun;

/// Level 1-0 from its start to its exit: over the pit and the target.
void playToTheExit(LevelRun& run, int deathsOnTheWay = 0) {
    // A failed ASSERT leaves this helper but not the test that called it, which then goes on with
    // whatever state there is.
    ASSERT_TRUE(run.engine->scenes().start("Level 1-0"));
    run.frames(30);
    run.runRightTo(-20);
    // Past the level-start zone, which starts the level's figures over.
    if (deathsOnTheWay) run.engine->prefs().setInt("Deaths", deathsOnTheWay);
    // No coins lie in the level yet: what they would add is written to the score.
    run.at("/Kit/Score").get<game::Score>()->score = 130;
    // The two jump points are taken front first, so they must stand in ascending x. At -5.6 and
    // again at 0.5 the hero jumps, and jumps once more in the air 20 frames later. The run ends
    // past x 37 or after 30 s, so a hero who gets stuck shows up in the caller's checks.
    run.runRightTo(37, {-5.6f, 0.5f});
}

TEST(LevelExits, TheFirstLevelsExitShowsTheMenuAndItsButtonLoadsTheNextLevelAtItsStart) {
    LevelRun run;
    const std::string file = run.overlay.path() + "/prefs.txt";
    // Opened before play, so that what the level stores goes to this file, which a second
    // Preferences reads back at the end.
    run.engine->prefs().open(file);
    playToTheExit(run);

    // Completed: time stops, the menu and its tally show, the controls go, "Win" plays, the lock opens.
    EXPECT_TRUE(game::NextScene::nextLevel3);
    EXPECT_EQ(run.engine->clock().timeScale(), 0);
    EXPECT_TRUE(run.active("/Kit/CompleteMenu"));
    EXPECT_TRUE(run.active("/Kit/CompleteMenu/Tally"));
    EXPECT_FALSE(run.active("/Kit/Controls"));
    EXPECT_EQ(run.heard("Win"), 1);
    EXPECT_EQ(run.engine->prefs().getInt("lock1-1"), 2);
    // Frames go on while time is stopped: the score's text and the stored best score are both
    // there within these three.
    run.frames(3);
    EXPECT_EQ(run.at("/Kit/Score").get<engine::ScreenText>()->text, "130");
    EXPECT_EQ(run.engine->prefs().getInt("1-0"), 130);
    EXPECT_TRUE(run.triggers.empty() || run.triggers.back() != "Loading");

    // The menu's button, by its key: time runs, the level's figures start over, the overlay plays.
    run.engine->prefs().setFloat("Time", 12.5f);
    run.key("key:return");
    EXPECT_EQ(run.engine->clock().timeScale(), 1);
    EXPECT_FALSE(run.active("/Kit/CompleteMenu"));
    EXPECT_FALSE(run.active("/Kit/Controls"));
    run.frames(1);
    EXPECT_EQ(std::count(run.triggers.begin(), run.triggers.end(), "Loading"), 1);
    EXPECT_TRUE(run.at("/Kit/Loading").get<engine::SpriteAnimation>()->inState("Loading"));
    // It stood at 12.5 before the key. Two frames have run since, and time runs again, so a small
    // value is allowed instead of 0.
    EXPECT_LT(run.engine->prefs().getFloat("Time"), 0.1f);

    // 4 s later the next level loads, with the hero at the level start.
    run.loads.clear();
    // The key's own frame and the one after it have already passed: 1 + 1 + 237 = 239 frames, one
    // short of 4 s. The five that follow take the count to 244, past it.
    run.frames(4 * 60 - 3);
    EXPECT_TRUE(run.loads.empty());
    run.frames(5);
    ASSERT_EQ(run.loads, std::vector<std::string>{"Level 1-1"});
    run.frames(2);
    EXPECT_NEAR(run.hero().x, -27.44f, 0.01f);
    EXPECT_NEAR(run.hero().y, -1.13f, 0.05f);
    // The flag is static and outlives the scene. Left up, it would mark the new level as completed
    // from its start.
    EXPECT_FALSE(game::NextScene::nextLevel3);

    // The lock and the best score are on disk.
    run.engine->prefs().saveNow();
    // The file is written by a separate writer, so reopening it before that has finished could
    // read old contents.
    run.engine->prefs().waitForWriter();
    engine::Preferences reopened;
    ASSERT_TRUE(reopened.open(file));
    EXPECT_EQ(reopened.getInt("lock1-1"), 2);
    EXPECT_EQ(reopened.getInt("1-0"), 130);
}

// The first completion stays in the counts: one "Win" is the one from before the key, and a second
// would come from entering the exit again.
TEST(LevelExits, AnExitWhoseLoadHasBegunDoesNotCompleteAgain) {
    LevelRun run;
    playToTheExit(run);
    run.key("key:return");
    // Back into the exit during the 4 s: time keeps running and the level loads.
    run.engine->input().keyDown("key:left");
    run.frames(40);
    run.engine->input().keyUp("key:left");
    run.runRightTo(37);
    EXPECT_EQ(run.engine->clock().timeScale(), 1);
    EXPECT_EQ(run.heard("Win"), 1);
    EXPECT_FALSE(run.active("/Kit/CompleteMenu"));
    // Drops the entry of the level's own start. The way out and back must take less than the 4 s,
    // or the awaited load would be dropped with it: 41 frames are gone before the run back, which
    // leaves it about 199.
    run.loads.clear();
    run.frames(4 * 60);
    EXPECT_EQ(run.loads, std::vector<std::string>{"Level 1-1"});
}

}  // namespace

namespace {

TEST(LevelExits, ACompletionSendsOneLevelEventWithTheLevelsFigures) {
    LevelRun run;
    // A total that isn't zero shows that the level's time is added to it and doesn't replace it:
    // 100 becomes 100 + played.
    run.engine->prefs().setFloat("TimeTotal", 100);
    playToTheExit(run, 2);
    // Read right at the completion, as the figure the event and the total are compared with after
    // the menu has been up for 30 frames.
    const float played = run.engine->prefs().getFloat("Time");
    run.frames(30);  // the menu stays up
    auto& analytics = dynamic_cast<engine::PlainAnalytics&>(run.engine->services().analytics());
    ASSERT_EQ(analytics.sent.size(), 1u);
    const auto& event = analytics.sent[0];
    EXPECT_EQ(event.name, "Level 1-0");
    EXPECT_NEAR(std::get<float>(event.data.at("timeElapsed")), played, 0.02f);
    EXPECT_GT(played, 10);
    EXPECT_EQ(std::get<int>(event.data.at("deathNumber")), 2);
    EXPECT_EQ(std::get<int>(event.data.at("score")), 130);
    EXPECT_EQ(std::get<int>(event.data.at("videosWatched")), 0);
    EXPECT_NEAR(run.engine->prefs().getFloat("TimeTotal"), 100 + played, 0.02f);
    EXPECT_EQ(run.engine->prefs().getInt("DeathsTotal"), 2);
    EXPECT_NEAR(run.engine->prefs().getFloat("Time"), played, 0.02f);  // stopped time does not count

    run.key("key:return");
    run.frames(13);
    EXPECT_EQ(run.engine->prefs().getInt("Deaths"), 0);
    // Still one event: neither the frames under the menu nor leaving it sends another, though the
    // deaths have by now gone back to 0.
    EXPECT_EQ(analytics.sent.size(), 1u);
}

}  // namespace

namespace {

using test::HeroStage;

/// A boss level's exit, first far off and then moved onto the hero, so that the fire state has been
/// read before the hero is inside it.
struct BossExit {
    explicit BossExit(HeroStage& s) {
        auto& zone = s.zone("Exit", {50, 0.5f});
        exit = &s.add<game::NextSceneBoss>(zone);
        exit->sceneName = "Main Menu";
        exit->levellock = "Chapter2lock";
        // Starts switched off, so that finding it on later can only be the exit's doing.
        exit->completeMenu = &s.place("CompleteMenu");
        exit->completeMenu->setActive(false);
        exit->pause = &s.place("Pause");
        exit->morvel = s.hero;
        exit->morvelFire = s.mc->morvelFire;
    }
    // The hero's tag and the stored FireState must be set before this call, because begin starts
    // the components that read them. Moving the zone onto the hero afterwards makes the entry, and
    // the two frames let it be noticed.
    void reach(HeroStage& s) {
        s.begin();
        exit->object().setPosition({0, 0.5f, 0});
        s.frames(2);
    }
    game::NextSceneBoss* exit = nullptr;
};

// Completion needs both the tag "Player" and fire state 1. The cases change one of the two at a
// time, so a failing case tells which condition was missed.
TEST(LevelExits, ABossLevelsExitTakesOnlyTheBlueFiresPlainBody) {
    struct Case {
        const char* tag;
        int fireState;
        bool completes;
    };
    for (const Case& c :
         {Case{"Player", 1, true}, Case{"Player", 2, false}, Case{"Player", 3, false}, Case{"Player", 4, false},
          Case{"Player", 5, false}, Case{"Red Fire", 1, false}, Case{"Purple Fire", 1, false}}) {
        SCOPED_TRACE(std::string(c.tag) + " in fire state " + std::to_string(c.fireState));
        // A new stage for each case, since a completion stops the clock, writes the lock and hides
        // the hero's sprites.
        HeroStage s;
        s.hero->setTag(c.tag);
        s.engine().prefs().setInt("FireState", c.fireState);
        BossExit boss(s);
        boss.reach(s);
        EXPECT_EQ(bool(game::NextSceneBoss::nextLevel2), c.completes);
        EXPECT_EQ(s.engine().clock().timeScale(), c.completes ? 0 : 1);
        EXPECT_EQ(boss.exit->completeMenu->activeSelf(), c.completes);
        EXPECT_EQ(boss.exit->pause->activeSelf(), !c.completes);
        EXPECT_EQ(s.sprite->enabled(), !c.completes);
        EXPECT_EQ(s.fireSprite->enabled(), !c.completes);
        // A key that was not written reads as 0, so 0 means the lock was left alone and 2 that the
        // exit opened it.
        EXPECT_EQ(s.engine().prefs().getInt("Chapter2lock"), c.completes ? 2 : 0);
    }
}

TEST(LevelExits, ARegularExitTakesEachOfTheHerosThreeBodies) {
    // The first element is spelled out as a std::pair because it gives the list its type; bare
    // braces have none to deduce.
    for (auto [tag, completes] :
         {std::pair{"Player", true}, {"Red Fire", true}, {"Purple Fire", true}, {"Enemy", false}}) {
        SCOPED_TRACE(tag);
        HeroStage s;
        s.hero->setTag(tag);
        // Unlike the boss exit, this zone is on the hero from the start, and begin alone is enough
        // for the entry. No fire state is set either: the tag decides here.
        auto& exit = s.add<game::NextScene>(s.zone("Exit"));
        exit.levellock = "lock2-3";
        exit.completeMenu = &s.place("CompleteMenu");
        exit.completeMenu->setActive(false);
        exit.chestCoinPic = &s.place("Tally");
        exit.chestCoinPic->setActive(false);
        s.begin();
        EXPECT_EQ(exit.nextLevel2, completes);
        EXPECT_EQ(bool(game::NextScene::nextLevel3), completes);
        EXPECT_EQ(exit.completeMenu->activeSelf(), completes);
        EXPECT_EQ(exit.chestCoinPic->activeSelf(), completes);
        EXPECT_EQ(s.engine().prefs().getInt("lock2-3"), completes ? 2 : 0);
    }
}

TEST(LevelExits, ABossLevelsNextLoadsFourSecondsLaterAndOpensTheMenuOnTheChapters) {
    HeroStage s;
    s.engine().prefs().setInt("FireState", 1);
    BossExit boss(s);
    boss.reach(s);
    ASSERT_TRUE(game::NextSceneBoss::nextLevel2);
    auto& prefs = s.engine().prefs();
    // Written after the completion and all different from 0, so the zeros below are the work of
    // Next.
    prefs.setFloat("Time", 40.5f);
    prefs.setInt("Deaths", 3);
    prefs.setInt("VideoReward", 1);
    boss.exit->Next();
    EXPECT_EQ(s.engine().clock().timeScale(), 1);
    EXPECT_EQ(prefs.getFloat("Time"), 0);
    EXPECT_EQ(prefs.getInt("Deaths"), 0);
    EXPECT_EQ(prefs.getInt("VideoReward"), 0);
    EXPECT_FALSE(boss.exit->completeMenu->activeSelf());
    EXPECT_FALSE(boss.exit->pause->activeSelf());  // the level is over
    EXPECT_TRUE(boss.exit->nextLevel);
    // 3.9 s and then 0.2 s more bracket the 4 s: the menu state is not yet 3 at 3.9 s and is 3 at
    // 4.1 s.
    s.run(3.9);
    EXPECT_NE(prefs.getInt("Menustate"), 3);
    s.run(0.2);
    EXPECT_EQ(prefs.getInt("Menustate"), 3);
    const engine::Vec3 start = s.gm->lastCheckPointPos;
    EXPECT_FLOAT_EQ(start.x, -27.44f);
    EXPECT_FLOAT_EQ(start.y, -1.13f);
    EXPECT_FLOAT_EQ(start.z, -1);
}

TEST(LevelExits, TheExitIntoTheEpilogueCompletesSixSecondsAfterTheClosingDialogueAndOnce) {
    HeroStage s;
    auto& dialogue = s.add<game::VampireDialogue2>(s.place("ClosingDialogue"));
    auto& exit = s.add<game::NextSceneEpilogue>(s.place("Exit"));
    exit.vD2 = &dialogue;
    exit.completeMenu = &s.place("CompleteMenu");
    exit.completeMenu->setActive(false);
    s.begin();
    dialogue.dialogueEnded = true;  // and it stays up
    s.run(5.9);
    EXPECT_FALSE(game::NextSceneEpilogue::nextLevel2);
    EXPECT_EQ(s.engine().clock().timeScale(), 1);
    s.run(0.2);
    EXPECT_TRUE(game::NextSceneEpilogue::nextLevel2);
    EXPECT_EQ(s.engine().clock().timeScale(), 0);
    EXPECT_TRUE(exit.completeMenu->activeSelf());
    exit.Next();
    s.run(3);
    // The static flag is lowered by hand while dialogueEnded is still up. The ten seconds that
    // follow are longer than the six-second wait, so a second completion would raise the flag and
    // stop time again.
    game::NextSceneEpilogue::nextLevel2 = false;
    s.run(10);
    EXPECT_FALSE(game::NextSceneEpilogue::nextLevel2);
    EXPECT_EQ(s.engine().clock().timeScale(), 1);
}

/// An ending's exit watching an ending that only has to hold its flag.
template <class Ending, class Exit>
game::LevelExit& endingExit(HeroStage& s, engine::Ref<Ending> Exit::*watched, bool*& theEND) {
    auto& ending = s.add<Ending>(s.place("Ending"));
    // Switched off before the stage begins, so the ending doesn't run its own course and the test
    // alone raises theEND.
    ending.object().setActive(false);
    auto& exit = s.add<Exit>(s.place("Exit"));
    // The pointer to member lets one template fill eP1 or eP2; both type arguments are deduced
    // from it.
    exit.*watched = &ending;
    // Points into the ending's component, so it may be used only while the stage lives.
    theEND = &ending.theEND;
    return exit;
}

// The two endings' exits complete 48 and 53 s after their ending's choice and hide the pause button
// (they have no control set to hide); their `Next` loads their scene 4 s later.
TEST(LevelExits, EachEndingsExitCompletesItsOwnTimeAfterTheChoice) {
    struct Case {
        const char* name;
        double delay;
        // A plain function pointer, which the lambdas convert to because they capture nothing. It
        // hides the differing types of the exits and endings from the loop.
        game::LevelExit& (*make)(HeroStage&, bool*&);
    };
    const Case cases[] = {
        {"first ending", 48,
         [](HeroStage& s, bool*& theEND) -> game::LevelExit& {
             return endingExit(s, &game::NextSceneLast::eP1, theEND);
         }},
        {"second ending", 53,
         [](HeroStage& s, bool*& theEND) -> game::LevelExit& {
             return endingExit(s, &game::NextSceneLast2::eP2, theEND);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroStage s;
        bool* theEND = nullptr;
        game::LevelExit& exit = c.make(s, theEND);
        exit.sceneName = "Main Menu";
        exit.completeMenu = &s.place("CompleteMenu");
        exit.completeMenu->setActive(false);
        exit.pause = &s.place("Pause");
        s.begin();
        *theEND = true;  // and it stays up
        // For the first ending this stops at 47.9 s, and the next run goes to 48.1 s, so the
        // completion must fall within that 0.2 s.
        s.run(c.delay - 0.1);
        EXPECT_FALSE(game::levelComplete());
        EXPECT_TRUE(exit.pause->activeSelf());
        s.run(0.2);
        EXPECT_TRUE(game::levelComplete());
        EXPECT_EQ(s.engine().clock().timeScale(), 0);
        EXPECT_TRUE(exit.completeMenu->activeSelf());
        EXPECT_FALSE(exit.pause->activeSelf());
        exit.Next();
        s.run(3.9);
        EXPECT_FALSE(s.logged("Can't load scene \"Main Menu\": no scene files"));
        s.run(0.2);
        // The stage has no scene files, so the attempt to load shows as this log line, and the
        // moment it appears is the moment of the load.
        EXPECT_TRUE(s.logged("Can't load scene \"Main Menu\": no scene files"));
    }
}

// A quit fires a regular level's overlay once and a boss level's once too; the boss exit's load fires
// it on every frame, and once it has, a quit fires it no more.
TEST(LoadingOverlays, ARegularOverlayFiresOnceABossOverlayOnEveryFrameOfTheLoad) {
    enum class Up { quit, exit };
    struct Case {
        const char* name;
        bool boss;
        // One entry for each frame, naming the flag that is up in it. In "boss, quit then exit"
        // the first quit frame fires once, the second not, and the two exit frames once each: 3.
        // In "boss, exit then quit" the exit frame fires and the quits after it add nothing: 1.
        std::vector<Up> frames;
        int fired;
    };
    const std::vector<Case> cases = {
        {"regular, quit then exit", false, {Up::quit, Up::quit, Up::exit, Up::exit}, 1},
        {"regular, exit", false, {Up::exit, Up::exit, Up::exit}, 1},
        {"boss, exit", true, {Up::exit, Up::exit, Up::exit}, 3},
        {"boss, quit then exit", true, {Up::quit, Up::quit, Up::exit, Up::exit}, 3},
        {"boss, exit then quit", true, {Up::exit, Up::quit, Up::quit}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Stage stage;
        stage.engine().animations().define("overlay", R"(
parameters: {Loading: trigger}
states:
  Idle: {loop: true, frames: [Idle1]}
)");
        auto& quit = stage.add<game::Quit>(stage.place("Quit"));
        auto& overlayObject = stage.place("Overlay");
        stage.add<engine::SpriteAnimation>(overlayObject).controller = "overlay";
        bool* loading = nullptr;
        if (c.boss) {
            auto& exit = stage.add<game::NextSceneBoss>(stage.place("Exit"));
            auto& overlay = stage.add<game::EndLevelBoss>(overlayObject);
            overlay.exit = &exit;
            overlay.qt = {&quit};
            // The two exits are different types, so the loop below raises their flag through this
            // pointer.
            loading = &exit.nextLevel;
        } else {
            auto& exit = stage.add<game::NextScene>(stage.place("Exit"));
            auto& overlay = stage.add<game::EndLevel>(overlayObject);
            overlay.exit = &exit;
            overlay.qt = {&quit};
            loading = &exit.nextLevel;
        }
        // A first frame with both flags down lets the components start before the counted frames.
        stage.frames(1);
        for (Up up : c.frames) {
            quit.gameQuit = up == Up::quit;
            *loading = up == Up::exit;
            stage.frames(1);
        }
        EXPECT_EQ(stage.count("trigger", "Loading"), c.fired);
    }
}

}  // namespace
