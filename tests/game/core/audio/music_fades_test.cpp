/*
 * Runs each music fader on a small stage and reads its source's volume and enabled state just
 * before and just after a change is due. One object carries the source, a trigger zone and the
 * fader; enter() puts a tagged body on that zone to set off the boss-area faders. The other causes
 * are direct calls and class-wide story flags, which the tests raise by hand in place of a
 * dialogue or an ending. Most waits have about 0.05 s of slack, as time advances in whole frames.
 */
#include "game/core/audio/music_fades.h"

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/bodies.h"
#include "game/story/boss_dialogues.h"
#include "game/story/epilogue.h"
#include "support/stage.h"

using namespace engine;
using namespace game;

namespace {

/// Music on an object with a fader of class T and, for the boss-area switches, a zone box.
template <class T>
struct Music {
    explicit Music(test::Stage& stage, float volume = 1) {
        auto& o = stage.place("Music");
        source = &stage.add<SoundSource>(o);
        source->clip = "MP3/Music/Boss";
        source->volume = volume;
        zone = &stage.add<BoxCollider>(o);
        zone->size = {2, 2};
        zone->trigger = true;
        fader = &stage.add<T>(o);
    }
    SoundSource* source;
    BoxCollider* zone;
    T* fader;
};

/// The hero's body walking into the zone.
void enter(test::Stage& stage, std::string_view tag = "Player") {
    auto& hero = stage.place("Hero", {0, 0});
    hero.setTag(tag);
    // Without gravity the body stays in the zone through the long waits.
    stage.add<Body>(hero).gravityScale = 0;
    stage.add<BoxCollider>(hero);
}

// The first call alone would reach silence 0.5 s after the second, so sound left at 0.95 s shows
// that the second call sets the end.
TEST(MusicFades, FadeMenuCalledTwiceReachesSilenceOneSecondAfterTheSecondCall) {
    test::Stage stage;
    Music<FadeMenu> m(stage);
    stage.frames(1);
    m.fader->Fadeout();
    stage.run(0.5);
    m.fader->Fadeout();
    stage.run(0.95);
    EXPECT_GT(m.source->volume, 0);
    stage.run(0.1);
    EXPECT_FLOAT_EQ(m.source->volume, 0);
}

TEST(MusicFades, FadeTestFadesOutAtTheEntrySilencesAndComesBackAfterTheFight) {
    test::Stage stage;
    Music<FadeTest> m(stage);
    stage.frames(1);
    enter(stage);
    stage.frames(1);
    EXPECT_FALSE(m.zone->enabled()) << "the entry counts once";
    // Silence and switching off are separate steps: the volume reaches 0 after 2 s, while the
    // source stays enabled until 2.5 s.
    stage.run(2.05);
    EXPECT_FLOAT_EQ(m.source->volume, 0);
    EXPECT_TRUE(m.source->enabled());
    stage.run(0.5);
    EXPECT_FALSE(m.source->enabled()) << "2.5 s after the entry";

    VampireDialogue2::dialogueEnded2 = true;
    // The source returns 6 s after the flag, then takes 2 s more to climb to full volume.
    stage.run(5.95);
    EXPECT_FALSE(m.source->enabled());
    stage.run(0.1);
    EXPECT_TRUE(m.source->enabled());
    stage.run(2.05);
    EXPECT_FLOAT_EQ(m.source->volume, 1);
}

TEST(MusicFades, OnlyThePlainBodyOpensABossAreaSwitch) {
    test::Stage stage;
    Music<FadeTest2> m(stage, 0);
    m.source->setEnabled(false);
    stage.frames(1);
    enter(stage, "Red Fire");
    // 5 s outlasts the 4 s after which a Player's entry brings this fader's source on.
    stage.run(5);
    EXPECT_TRUE(m.zone->enabled());
    EXPECT_FALSE(m.source->enabled());
}

TEST(MusicFades, FadeTest2BringsTheBossMusicInFourSecondsAfterTheEntryAndOutAfterTheFight) {
    test::Stage stage;
    Music<FadeTest2> m(stage, 0);
    m.source->setEnabled(false);
    stage.frames(1);
    enter(stage);
    stage.run(3.95);
    EXPECT_FALSE(m.source->enabled());
    stage.run(0.1);
    EXPECT_TRUE(m.source->enabled());
    stage.run(2.05);
    EXPECT_FLOAT_EQ(m.source->volume, 1);

    VampireDialogue4::dialogueEnded2 = true;
    stage.run(4 + 2.05);
    EXPECT_FLOAT_EQ(m.source->volume, 0);
}

TEST(MusicFades, FadeTest3WaitsItsSecondsAndKeepsTheVolumeItHas) {
    for (int wait : {66, 0}) {
        test::Stage stage;
        Music<FadeTest3> m(stage, 0.6f);
        m.source->setEnabled(false);
        m.fader->timeSecondPart = wait;
        stage.frames(1);
        enter(stage);
        stage.frames(1);
        if (wait > 0) {
            stage.run(wait - 0.05);
            EXPECT_FALSE(m.source->enabled());
            stage.run(0.1);
        } else {
            stage.frames(1);  // the next frame
        }
        EXPECT_TRUE(m.source->enabled()) << wait;
        EXPECT_FLOAT_EQ(m.source->volume, 0.6f) << wait;
    }
}

TEST(MusicFades, AClosingDialogueLeftUpByAnEarlierSceneEndsTheFightMusicFromTheFirstFrame) {
    test::Stage stage;
    // Raised before the fader exists: if starting cleared the flag, the volume would stay at 1.
    VampireDialogue2::dialogueEnded2 = true;
    Music<FadeTest3> m(stage);
    stage.run(4 + 2.05);
    EXPECT_FLOAT_EQ(m.source->volume, 0);
}

TEST(MusicFades, FadeLastSilencesTheEndingBetweenItsDelayAndThreeSecondsLater) {
    test::Stage stage;
    Music<FadeLast> m(stage);
    m.fader->timeToFade = 10;
    stage.frames(1);
    Epilogue2::theEND2 = true;
    stage.run(10);
    EXPECT_FLOAT_EQ(m.source->volume, 1);
    // 1.5 s into a 3 s fade leaves 1 - 1.5 / 3 = 0.5.
    stage.run(1.5);
    EXPECT_NEAR(m.source->volume, 0.5f, 0.03f);
    stage.run(1.55);
    EXPECT_FLOAT_EQ(m.source->volume, 0);
}

}  // namespace
