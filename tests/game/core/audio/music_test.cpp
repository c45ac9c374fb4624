/*
 * Checks when the level music stops, resumes, fades or is switched off. MusicManager shows a halt
 * as a pitch of 0 and normal play as 1, driven by the pause flag and the level-complete flags,
 * while the quit button's flag starts a fade of the volume. The tests raise those flags
 * themselves, after a first frame in which the manager starts and clears old level-complete flags.
 * StartFade is also called directly, for its edge cases and its use of game time. The last test
 * needs no manager: it moves a tagged body onto a StopBossMusic1 trigger.
 */
#include "game/core/audio/music.h"

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/bodies.h"
#include "engine/settings.h"
#include "game/flow_menus/level_exits.h"
#include "game/flow_menus/pause_quit.h"
#include "support/stage.h"

using namespace engine;
using namespace game;

namespace {

/// The level music playing, with its manager and the pause menu's quit button.
struct Level {
    explicit Level(test::Stage& stage) {
        // 30 s is longer than the pause test runs, so the looping clip does not wrap there and a
        // later position is a larger one.
        stage.engine().audio().setLength("MP3/Music/Forest", 30);
        auto& menu = stage.place("Quit");
        quit = &stage.add<Quit>(menu);
        auto& music = stage.place("Music");
        source = &stage.add<SoundSource>(music);
        source->clip = "MP3/Music/Forest";
        source->loop = true;
        source->play();
        manager = &stage.add<MusicManager>(music);
        manager->qt = quit;
    }
    Quit* quit;
    SoundSource* source;
    MusicManager* manager;
};

TEST(Music, ThePauseMenuHaltsTheMusicInPlaceAndClosingItResumes) {
    test::Stage stage;
    Level level(stage);
    stage.run(1);
    EXPECT_FLOAT_EQ(level.source->pitch, 1);

    Pause::isPaused = true;
    stage.engine().clock().setTimeScale(0);
    // One frame with the time scale at 0 must be enough, so the halt cannot wait for game time to
    // pass.
    stage.frames(1);
    EXPECT_FLOAT_EQ(level.source->pitch, 0) << "at once, with time stopped";
    const double at = level.source->position();
    stage.run(2);
    EXPECT_DOUBLE_EQ(level.source->position(), at);

    Pause::isPaused = false;
    stage.engine().clock().setTimeScale(1);
    stage.run(0.5);
    EXPECT_FLOAT_EQ(level.source->pitch, 1);
    // The test never calls play() again: the voice was held by its pitch, not stopped, and goes on
    // from the same position.
    EXPECT_TRUE(level.source->playing());
    EXPECT_GT(level.source->position(), at);
}

TEST(Music, EachLevelCompleteFlagHaltsTheMusic) {
    struct Flag {
        const char* name;
        // A reference to the class-wide flag itself, so that setting it through the table reaches
        // the manager.
        ClassWide<bool>& flag;
    };
    const Flag flags[] = {
        {"NextScene.nextLevel3", NextScene::nextLevel3},
        {"NextSceneBoss.nextLevel2", NextSceneBoss::nextLevel2},
        {"NextSceneEpilogue.nextLevel2", NextSceneEpilogue::nextLevel2},
        {"NextSceneLast.nextLevel2", NextSceneLast::nextLevel2},
        {"NextSceneLast2.nextLevel2", NextSceneLast2::nextLevel2},
    };
    for (const Flag& f : flags) {
        test::Stage stage;
        Level level(stage);
        // The manager lowers these flags when it starts, so one raised before this frame would be
        // lost.
        stage.frames(1);
        f.flag = true;
        stage.run(1);
        EXPECT_FLOAT_EQ(level.source->pitch, 0) << f.name;
    }
}

// All five flags go up before the manager exists; any one left standing would halt the new level's
// music at once.
TEST(Music, AFlagLeftUpByAnEarlierSceneIsClearedWhenTheMusicStarts) {
    test::Stage stage;
    NextScene::nextLevel3 = true;
    NextSceneBoss::nextLevel2 = true;
    NextSceneEpilogue::nextLevel2 = true;
    NextSceneLast::nextLevel2 = true;
    NextSceneLast2::nextLevel2 = true;
    Level level(stage);
    stage.frames(1);
    EXPECT_FALSE(NextScene::nextLevel3 || NextSceneBoss::nextLevel2 || NextSceneEpilogue::nextLevel2 ||
                 NextSceneLast::nextLevel2 || NextSceneLast2::nextLevel2);
    EXPECT_FLOAT_EQ(level.source->pitch, 1);
}

TEST(Music, QuittingFadesTheMusicToSilenceInOneSecondOnce) {
    test::Stage stage;
    Level level(stage);
    level.source->volume = 0.8f;
    stage.frames(1);

    level.quit->gameQuit = true;
    stage.frames(1);  // the first change falls in the frame the fade starts
    // One frame of a 1 s fade from 0.8 leaves 0.8 * 59 / 60, about 0.787.
    EXPECT_NEAR(level.source->volume, 0.8f * (1 - 1.0f / 60), 1e-4);
    stage.run(0.5);
    EXPECT_NEAR(level.source->volume, 0.4f, 0.02f);
    stage.run(0.5);
    EXPECT_FLOAT_EQ(level.source->volume, 0);

    level.source->volume = 1;  // the quit button stays down, but the fade ran once
    stage.run(1);
    EXPECT_FLOAT_EQ(level.source->volume, 1);
}

TEST(Music, AFadeOfNoLengthOrToWhereTheVolumeStandsChangesNothing) {
    test::Stage stage;
    Level level(stage);
    stage.frames(1);
    Ref<SoundSource> source = level.source;

    // The target is 0, so a fade that jumped to its end when given no length would show here as
    // silence.
    std::ignore = MusicManager::FadeAudioSource::StartFade(*level.manager, source, 0, 0);
    stage.run(1);
    EXPECT_FLOAT_EQ(level.source->volume, 1);

    std::ignore = MusicManager::FadeAudioSource::StartFade(*level.manager, source, 2, 1);
    stage.run(3);
    EXPECT_FLOAT_EQ(level.source->volume, 1);
}

TEST(Music, AFadeRunsInGameTimeAndStallsWhileTimeStands) {
    test::Stage stage;
    Level level(stage);
    stage.frames(1);
    // The returned value is dropped, and the fade runs on without it. Halfway through its 2 s, the
    // volume is 1 + (0.5 - 1) * 1 / 2 = 0.75.
    std::ignore = MusicManager::FadeAudioSource::StartFade(*level.manager, Ref<SoundSource>(level.source), 2, 0.5f);
    stage.run(1);
    EXPECT_NEAR(level.source->volume, 0.75f, 0.01f);
    stage.engine().clock().setTimeScale(0);
    stage.run(5);
    EXPECT_NEAR(level.source->volume, 0.75f, 0.01f);
    stage.engine().clock().setTimeScale(1);
    // The 5 stalled seconds do not count: 1 s before them and 1.1 s after cover the 2 s length.
    stage.run(1.1);
    EXPECT_FLOAT_EQ(level.source->volume, 0.5f);
}

TEST(Music, OnlyThePlayerPassingTheTriggerSwitchesTheBossMusicOff) {
    struct Case {
        const char* tag;
        bool off;
    };
    for (const Case c : {Case{"Player", true}, Case{"Red Fire", false}, Case{"Purple Fire", false}}) {
        Settings settings = test::Stage::defaultSettings();
        // The case's tags are listed in the settings from which the stage is built, before any
        // object is given one.
        settings.tags = {"Untagged", "Player", "Red Fire", "Purple Fire"};
        test::Stage stage(settings);
        auto& bossMusic = stage.place("BossMusic");
        auto& zone = stage.place("Zone", {5, 0});
        stage.add<BoxCollider>(zone).trigger = true;
        stage.add<StopBossMusic1>(zone).bossMusic1 = &bossMusic;
        auto& hero = stage.place("Hero");
        hero.setTag(c.tag);
        stage.add<Body>(hero).type = BodyType::kinematic;
        stage.add<BoxCollider>(hero);
        // Out of the zone at first, so a switch that worked without contact would fail the next
        // check.
        stage.frames(2);
        EXPECT_TRUE(bossMusic.activeSelf());
        hero.setPosition({5, 0});
        stage.frames(2);
        EXPECT_EQ(bossMusic.activeSelf(), !c.off) << c.tag;
    }
}

}  // namespace
