/*
 * These tests drive SoundSource components on a headless stage and read back the voices that the
 * engine's Audio holds. A clip is given a length by hand, sources start voices, the stage runs for
 * some seconds, and the voice list shows which are still sounding. Starts are also counted through
 * the stage's own record, which tells a new start from a loop going round.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include "engine/resources.h"
#include "support/stage.h"

using namespace engine;

namespace {

// Keeps the order of the voice list, so a comparison checks the order of starting as well as which
// clips sound.
std::vector<std::string> clipsPlaying(const Audio& audio) {
    std::vector<std::string> out;
    for (const Audio::Voice& v : audio.voices()) out.emplace_back(v.clip);
    return out;
}

TEST(Audio, OneShotsOverlapAndEachPlaysItsWholeLength) {
    test::Stage stage;
    Audio& audio = stage.engine().audio();
    audio.setLength("MP3/PlayerSE/Jump", 0.5);
    audio.setLength("MP3/Game/Coin", 0.25);
    auto& bank = stage.add<SoundSource>(stage.place("Sounds"));

    bank.playOneShot("MP3/PlayerSE/Jump");
    stage.run(0.1);
    bank.playOneShot(audio.clip("MP3/PlayerSE/Jump"));
    bank.playOneShot("MP3/Game/Coin", 0.5f);
    EXPECT_EQ(clipsPlaying(audio),
              (std::vector<std::string>{"MP3/PlayerSE/Jump", "MP3/PlayerSE/Jump", "MP3/Game/Coin"}));
    EXPECT_EQ(stage.count("sound", "Jump"), 2);
    EXPECT_EQ(stage.count("sound", "Coin"), 1);
    EXPECT_FLOAT_EQ(audio.volumeOf(audio.voices()[2]), 0.5f);

    // The coin began at 0.1 s and lasts 0.25 s, so it ended at 0.35 s. The jumps end at 0.5 s and
    // 0.6 s, which the next two runs pass one at a time, at 0.55 s and 0.65 s.
    stage.run(0.3);  // 0.4 s after the first jump
    EXPECT_EQ(clipsPlaying(audio), (std::vector<std::string>{"MP3/PlayerSE/Jump", "MP3/PlayerSE/Jump"}));
    stage.run(0.15);
    EXPECT_EQ(clipsPlaying(audio), (std::vector<std::string>{"MP3/PlayerSE/Jump"}));
    stage.run(0.1);
    EXPECT_TRUE(audio.voices().empty());
}

TEST(Audio, APitchOfZeroHaltsMusicInPlaceAndOneResumesIt) {
    test::Stage stage;
    Audio& audio = stage.engine().audio();
    audio.setLength("MP3/Music/Level1", 2);
    auto& music = stage.add<SoundSource>(stage.place("Music"));
    music.clip = "MP3/Music/Level1";
    music.loop = true;
    music.play();
    stage.run(0.5);
    const double at = music.position();
    EXPECT_NEAR(at, 0.5, 1e-6);

    music.pitch = 0;
    stage.engine().clock().setTimeScale(0);  // the pause menu stops time and halts the music
    stage.run(3);
    EXPECT_TRUE(music.playing());
    EXPECT_DOUBLE_EQ(music.position(), at);

    music.pitch = 1;
    // The time scale is still 0 here. From 0.5 s, two real seconds lead to 2.5 s, which wraps to
    // 0.5 s in a clip of 2 s.
    stage.run(2);
    EXPECT_NEAR(music.position(), 0.5, 1e-6) << "a loop goes round";
    EXPECT_EQ(stage.count("sound", "Level1"), 1) << "going round is not a new start";
    // Stopping game time alone does not halt sound, which plays in real time.
    stage.run(0.5);
    EXPECT_NEAR(music.position(), 1.0, 1e-6);
}

TEST(Audio, ASourceStartsWhenSwitchedOnIfSetSoAndSwitchingItOffSilencesIt) {
    test::Stage stage;
    Audio& audio = stage.engine().audio();
    auto& boss = stage.place("BossMusic");
    boss.setActive(false);
    auto& music = stage.add<SoundSource>(boss);
    music.clip = "MP3/Music/Boss";
    music.playWhenOn = true;
    music.mixer = "Music";
    stage.frames(2);
    EXPECT_TRUE(audio.voices().empty());

    // No frame runs between this and the checks: switching the object on must start the source at
    // once.
    boss.setActive(true);
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(stage.count("sound", "Boss"), 1);
    music.playOneShot("MP3/Game/Win");
    ASSERT_TRUE(audio.setFloat("Music", "Volume", -20));
    // Decibels become a factor of 10^(dB/20), so -20 gives 0.1. Voice 0 is the music, started
    // before the one-shot.
    EXPECT_NEAR(audio.volumeOf(audio.voices()[0]), 0.1f, 1e-6);
    float decibels = 0;
    EXPECT_TRUE(audio.getFloat("Music", "Volume", decibels));
    EXPECT_FLOAT_EQ(decibels, -20);
    EXPECT_FALSE(audio.setFloat("Music", "Pitch", 1));

    boss.setActive(false);
    EXPECT_TRUE(audio.voices().empty());
    music.play();
    EXPECT_TRUE(audio.voices().empty()) << "a source that is off plays nothing";
}

TEST(Audio, AClipTheResourcesLackPlaysNothing) {
    test::Stage stage;
    // The other tests register no sound and their clips still play. With one registered here, a
    // name that differs from it just in case finds nothing.
    stage.engine().resources().addSound("MP3/PlayerSE/Jump");
    Audio& audio = stage.engine().audio();
    auto& bank = stage.add<SoundSource>(stage.place("Sounds"));
    EXPECT_FALSE(audio.clip("MP3/PlayerSE/jump"));
    bank.playOneShot("MP3/PlayerSE/jump");
    bank.playOneShot(SoundClip{});
    EXPECT_TRUE(audio.voices().empty());
    EXPECT_EQ(stage.count("sound", "jump"), 0);
    bank.playOneShot("MP3/PlayerSE/Jump");
    EXPECT_EQ(audio.voices().size(), 1u);
}

TEST(Audio, OneShotsOfUnknownLengthStayBoundedWithoutThePlatform) {
    test::Stage stage;
    Audio& audio = stage.engine().audio();
    auto& bank = stage.add<SoundSource>(stage.place("Sounds"));
    for (int i = 0; i < 1000; ++i) {
        bank.playOneShot("MP3/PlayerSE/Dash");
        stage.frames(1);
    }
    // No length was set for this clip, so time alone cannot tell when a voice is over; the cap
    // keeps the list from growing to 1000.
    EXPECT_LE(audio.voices().size(), 32u);
    const std::uint64_t newest = audio.voices().back().id;
    audio.ended(newest);
    EXPECT_NE(audio.voices().back().id, newest);
}

}  // namespace
