// The game's own prologue, epilogue and ending scenes, played from their first frame by keys alone.
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "game/core/player/morvel_controller.h"
#include "game/flow_menus/level_run.h"
#include "game/shared/names.h"
#include "game/story/epilogue.h"

namespace {

using test::LevelRun;

// Counts from the load of the scene, so the times in these tests are measured from its first
// frame.
double now(LevelRun& run) { return run.engine->clock().sinceLoad(); }

/// Runs until `seconds` have passed since the scene started, or time stands still.
void until(LevelRun& run, double seconds) {
    // Stops after 7200 frames, two minutes of play, if the time is never reached. The 1e-9 keeps a
    // rounding error from costing an extra frame, and a stopped clock ends the loop because it
    // would never get there.
    for (int i = 0; i < 120 * 60 && now(run) < seconds - 1e-9 && run.engine->clock().timeScale() > 0; ++i)
        run.frames(1);
}

float musicVolume(LevelRun& run) { return run.at("/Prologue/Music").get<engine::SoundSource>()->volume; }

struct PrologueCase {
    const char* scene;
    const char* leadsTo;
    double loadsAt;
};

// The checks stand around the fade: full at 11.9 s, lower at 13 s, and silent at 14.05 s, as 12 +
// 2 = 14. The load is pinned between 0.05 s before its time and 0.1 s after it.
TEST(Prologues, EachFadesItsMusicAt12sAndLoadsItsChaptersFirstSceneOnTime) {
    for (const PrologueCase& c :
         {PrologueCase{"Prologue 1", "Level 1-0", 24}, PrologueCase{"Prologue 2", "Level 2-1", 14.5},
          PrologueCase{"Prologue 3", "Level 3-1", 14.5}, PrologueCase{"Prologue 4", "Level 4-1", 14.5},
          PrologueCase{"Prologue 5", "Boss 9", 14.5}}) {
        SCOPED_TRACE(c.scene);
        LevelRun run;
        // Any value but 0 would do: it shows at the end that the prologue has reset the timer.
        run.engine->prefs().setFloat(game::prefs::Banner, 150);
        ASSERT_TRUE(run.engine->scenes().start(c.scene));
        // Leaves only loads that the prologue itself asks for.
        run.loads.clear();
        const float full = musicVolume(run);
        until(run, 11.9);
        EXPECT_EQ(musicVolume(run), full);
        until(run, 13);
        EXPECT_LT(musicVolume(run), full);
        until(run, 14.05);
        EXPECT_NEAR(musicVolume(run), 0, 1e-4) << "silent 2 s after the fade began";
        until(run, c.loadsAt - 0.05);
        EXPECT_TRUE(run.loads.empty());
        until(run, c.loadsAt + 0.1);
        ASSERT_EQ(run.loads, std::vector<std::string>{c.leadsTo});
        EXPECT_EQ(run.engine->prefs().getFloat(game::prefs::Banner), 0) << "the banner's timer starts over";
    }
}

TEST(Prologues, TheFirstShowsItsTitleAt15sAndCoversTheScreenAt23s) {
    LevelRun run;
    ASSERT_TRUE(run.engine->scenes().start("Prologue 1"));
    until(run, 14.95);
    EXPECT_FALSE(run.active("/Title"));
    until(run, 15.05);
    EXPECT_TRUE(run.active("/Title"));
    auto* overlay = run.at("/Loading").get<engine::SpriteAnimation>();
    until(run, 22.95);
    EXPECT_FALSE(overlay->inState("Loading"));
    until(run, 23.05);
    EXPECT_TRUE(overlay->inState("Loading"));
    until(run, 23.9);
    EXPECT_TRUE(overlay->inState("Loading")) << "set again on every frame, it stays in its loading state";
}

TEST(Prologues, TheLaterOnesFireNoOverlayOfTheirOwn) {
    LevelRun run;
    ASSERT_TRUE(run.engine->scenes().start("Prologue 3"));
    // Just before the load at 14.5 s, so nearly the whole scene has played without a trigger.
    until(run, 14.4);
    EXPECT_TRUE(run.triggers.empty());
}

/// Holds the right arrow until the hero is held at the ending's final spot.
void walkToTheEnd(LevelRun& run) {
    // The hero's `dialogue` flag rises when the ending takes hold of him, and so serves as the
    // sign of arrival. The walk is given up after 40 s.
    auto* hero = run.at("/Kit/Player").get<game::MorvelController>();
    run.engine->input().keyDown("key:right");
    for (int i = 0; i < 40 * 60 && !hero->dialogue; ++i) run.frames(1);
    run.engine->input().keyUp("key:right");
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(hero->dialogue) << "held at the final spot";
}

/// Waits for the completion menu of an ending, which shows `after` seconds after the choice; its
/// button, pressed with Return, loads the main menu 4 s later.
void toTheMainMenu(LevelRun& run, double chosen, double after) {
    until(run, chosen + after - 0.1);
    EXPECT_FALSE(run.active("/Kit/CompleteMenu"));
    until(run, chosen + after + 0.1);
    ASSERT_TRUE(run.active("/Kit/CompleteMenu"));
    // Time stands still under the menu, so `until` would return at once; the wait for the load
    // below counts frames instead.
    EXPECT_EQ(run.engine->clock().timeScale(), 0);
    run.loads.clear();
    run.key("key:return");
    // Allows five seconds of frames for a load that comes after four.
    for (int i = 0; i < 5 * 60 && run.loads.empty(); ++i) run.frames(1);
    EXPECT_EQ(run.loads, std::vector<std::string>{"Main Menu"});
}

TEST(Endings, TheFirstRunsFromTheArrivalThroughTheBlackFireAndTheCreditsToTheCompletionMenu) {
    LevelRun run;
    ASSERT_TRUE(run.engine->scenes().start("Ending 1"));
    walkToTheEnd(run);
    // The prompt is timed from the arrival and what follows from the choice, so the length of the
    // walk does not matter.
    const double arrived = now(run);
    until(run, arrived + 21.9);
    EXPECT_FALSE(run.active("/Prompt"));
    until(run, arrived + 22.1);
    EXPECT_TRUE(run.active("/Prompt"));
    for (int n = 1; n <= 11; ++n) EXPECT_TRUE(run.active("/Ally" + std::to_string(n))) << "the allies have come";

    run.key("key:j");
    auto* choice = run.at("/Kit/Player").get<game::Epilogue1>();
    ASSERT_TRUE(choice->theEND);
    EXPECT_TRUE(run.active("/Kit/Player/BlackAnger"));
    // The choice is also written to the preferences, not just shown on the hero.
    EXPECT_EQ(run.engine->prefs().getInt(game::prefs::FireState), 4);
    const double chosen = now(run);
    // Checked a tenth of a second after the statue is due at 4 s, as the credits are after 12 s.
    until(run, chosen + 4.1);
    EXPECT_TRUE(run.active("/Statue"));
    until(run, chosen + 12.1);
    EXPECT_TRUE(run.active("/Credits"));
    EXPECT_TRUE(run.active("/CreditsMusic"));
    EXPECT_NEAR(run.at("/Kit/Music").get<engine::SoundSource>()->volume, 0, 1e-4) << "the level's music has faded";
    toTheMainMenu(run, chosen, 48);
    EXPECT_TRUE(game::Epilogue1::theEND2) << "the choice outlives its scene, for the music";
}

TEST(Endings, TheSecondRunsFromTheArrivalThroughTheStatueAndTheCreditsToTheCompletionMenu) {
    LevelRun run;
    ASSERT_TRUE(run.engine->scenes().start("Ending 2"));
    walkToTheEnd(run);
    const double arrived = now(run);
    until(run, arrived + 4.1);
    ASSERT_TRUE(run.active("/Prompt"));

    run.key("key:j");
    ASSERT_TRUE(run.at("/Kit/Player").get<game::Epilogue2>()->theEND);
    const double chosen = now(run);
    until(run, chosen + 3.1);
    // Here the statue and the light are children of the hero, while the first ending has its
    // statue in the scene itself.
    EXPECT_TRUE(run.active("/Kit/Player/Statue"));
    EXPECT_TRUE(run.active("/Kit/Player/Light"));
    until(run, chosen + 4.1);
    EXPECT_TRUE(run.active("/Credits"));
    toTheMainMenu(run, chosen, 53);
}

// The two runs are the same up to the last page; from there the arrow that is held decides which
// exit the hero reaches.
TEST(Epilogue, TheFlameSpeaksAndEachWayLeadsToItsEnding) {
    for (const auto& [key, ending] : {std::pair{"key:left", "Ending 1"}, std::pair{"key:right", "Ending 2"}}) {
        SCOPED_TRACE(ending);
        LevelRun run;
        ASSERT_TRUE(run.engine->scenes().start("Epilogue"));
        run.runRightTo(-21.5);
        EXPECT_TRUE(run.active("/Speaker Panel")) << "the flame speaks by itself";
        for (int page = 0; page < 3; ++page) {
            // Four seconds a page, so that the sentence is complete before the key is pressed.
            run.frames(4 * 60);  // typed, and read
            run.key("key:e");
        }
        EXPECT_FALSE(run.active("/Speaker Panel"));
        run.engine->input().keyDown(key);
        // Reaching an exit stops the clock, which is the sign to let go of the arrow; 30 s without
        // one fails the assertion below.
        for (int i = 0; i < 30 * 60 && run.engine->clock().timeScale() != 0; ++i) run.frames(1);
        run.engine->input().keyUp(key);
        ASSERT_EQ(run.engine->clock().timeScale(), 0) << "an exit is reached";
        // Cleared so that the ending loaded by Return is the only entry.
        run.loads.clear();
        run.key("key:return");
        for (int i = 0; i < 5 * 60 && run.loads.empty(); ++i) run.frames(1);
        EXPECT_EQ(run.loads, std::vector<std::string>{ending});
    }
}

}  // namespace
