#include "platform/sound_output.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio.h"
#include "engine/resources.h"
#include "support/stage.h"
#include "support/wav.h"

using namespace engine;

namespace {

const std::string sounds = std::string(MORVEL_ASSETS) + "/sounds";
const std::string coin = "MP3/Game/Coin";
const std::string music = "MP3/Music/Forest";

std::vector<float> clipSamples(const std::string& path) { return test::readWav(sounds + "/" + path + ".wav").samples; }

/// A stage whose sound output has no device, so the test itself hands out the mixed sound.
struct Silent : test::Stage {
    Silent() {
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        engine().resources().addSound(coin);
        engine().resources().addSound(music);
        output = std::make_unique<platform::SoundOutput>(engine(), sounds);
        source = &add<SoundSource>(place("Sounds"));
    }
    ~Silent() override { output.reset(); }

    /// The left channel of the next `frames` frames.
    std::vector<float> heardNext(int frames) {
        output->update();
        std::vector<float> stereo(std::size_t(2 * frames));
        output->render(stereo.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) {
            EXPECT_EQ(stereo[std::size_t(2 * i)], stereo[std::size_t(2 * i + 1)]);
            left.push_back(stereo[std::size_t(2 * i)]);
        }
        return left;
    }

    std::unique_ptr<platform::SoundOutput> output;
    SoundSource* source = nullptr;
};

}  // namespace

TEST(SoundOutput, WithoutADeviceTheGameRunsSilentAndKnowsEachClipsLength) {
    Silent stage;
    EXPECT_FALSE(stage.output->hasDevice());
    const std::vector<float> samples = clipSamples(coin);
    EXPECT_DOUBLE_EQ(stage.engine().audio().length(coin), double(samples.size()) / 44100);
    EXPECT_FALSE(stage.output->load("MP3/Game/NoSuchClip"));

    // Knowing the length, the engine lets the one-shot go once it has played out.
    stage.source->playOneShot(coin);
    stage.output->update();
    stage.run(stage.engine().audio().length(coin) + 0.05);
    stage.output->update();
    EXPECT_TRUE(stage.engine().audio().voices().empty());
}

TEST(SoundOutput, OneShotsOverlapAtTheirSourcesVolumeAndTheMixersDecibels) {
    Silent stage;
    const std::vector<float> clip = clipSamples(coin);
    stage.source->mixer = "Effects";
    stage.source->volume = 0.5f;
    ASSERT_TRUE(stage.engine().audio().setFloat("Effects", "Volume", -6.0206f));  // half again

    stage.source->playOneShot(coin);
    const std::vector<float> first = stage.heardNext(1000);
    stage.source->playOneShot(coin);  // over the first, which plays on
    const std::vector<float> both = stage.heardNext(1000);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_NEAR(first[std::size_t(i)], clip[std::size_t(i)] * 0.25f, 1e-4f) << i;
        EXPECT_NEAR(both[std::size_t(i)], (clip[std::size_t(1000 + i)] + clip[std::size_t(i)]) * 0.25f, 1e-4f) << i;
    }
}

TEST(SoundOutput, APitchOfZeroHaltsMusicInSilenceAndOneResumesItWhereItStood) {
    Silent stage;
    const std::vector<float> clip = clipSamples(music);
    stage.source->clip = music;
    stage.source->loop = true;
    stage.source->play();
    stage.heardNext(4410);

    stage.source->pitch = 0;
    for (float s : stage.heardNext(4410)) ASSERT_EQ(s, 0.0f);

    stage.source->pitch = 1;
    const std::vector<float> resumed = stage.heardNext(100);
    for (int i = 0; i < 100; ++i) EXPECT_NEAR(resumed[std::size_t(i)], clip[std::size_t(4410 + i)], 1e-4f);

    // A pitch of 2 plays twice as fast.
    stage.source->pitch = 2;
    const std::vector<float> fast = stage.heardNext(100);
    for (int i = 0; i < 100; ++i) EXPECT_NEAR(fast[std::size_t(i)], clip[std::size_t(4510 + 2 * i)], 1e-4f);
}

TEST(SoundOutput, MusicGoesRoundItsLoopWithoutAGap) {
    Silent stage;
    const std::vector<float> clip = clipSamples(music);
    stage.source->clip = music;
    stage.source->loop = true;
    stage.source->play();
    const int length = int(clip.size());
    stage.heardNext(length - 50);
    const std::vector<float> seam = stage.heardNext(100);
    for (int i = 0; i < 100; ++i)
        EXPECT_NEAR(seam[std::size_t(i)], clip[std::size_t((length - 50 + i) % length)], 1e-4f);
}

// Records what the device is handed through SDL's disk driver, in real time.
TEST(SoundOutput, TheDeviceHearsAPlayedClipAndSilenceAtPitchZero) {
    // Its own file, so that test runs side by side do not write over each other's recording.
    const std::string recording =
        (std::filesystem::temp_directory_path() / ("morvel-heard-" + std::to_string(::getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    test::Stage stage;
    stage.engine().resources().addSound(coin);
    stage.engine().resources().addSound(music);
    auto output = std::make_unique<platform::SoundOutput>(stage.engine(), sounds);
    ASSERT_TRUE(output->hasDevice());
    auto& effects = stage.add<SoundSource>(stage.place("Effects"));
    auto& band = stage.add<SoundSource>(stage.place("Music"));
    band.clip = music;
    band.loop = true;

    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            stage.engine().advance(1.0 / 60);
            output->update();
            SDL_Delay(16);
        }
    };
    play(6);
    effects.playOneShot(coin);  // as a component plays it during a frame, before the output's update
    output->update();
    play(30);
    band.play();
    play(20);
    band.pitch = 0;
    play(30);
    output.reset();

    // Floats of two channels; the left one is enough.
    const std::vector<char> bytes = test::readBytes(recording);
    std::vector<float> heard(bytes.size() / 8);
    for (std::size_t i = 0; i < heard.size(); ++i) std::memcpy(&heard[i], bytes.data() + 8 * i, sizeof(float));
    ASSERT_GT(heard.size(), 44100u);

    // The coin is somewhere in what was heard, sample for sample: where the sound begins, give or
    // take the silent first samples of the clip.
    const std::vector<float> clip = clipSamples(coin);
    std::size_t first = 0;
    while (first < heard.size() && std::abs(heard[first]) < 1e-6f) ++first;
    ASSERT_LT(first + clip.size(), heard.size());
    double best = 1e9, energy = 0;
    std::size_t start = 0;
    for (float c : clip) energy += double(c) * c;
    for (std::size_t at = first > 8 ? first - 8 : 0; at <= first; ++at) {
        double error = 0;
        for (std::size_t i = 0; i < clip.size(); ++i) error += std::pow(heard[at + i] - clip[i], 2);
        if (error < best) best = error, start = at;
    }
    EXPECT_LT(best, energy * 1e-4) << "the coin starts at frame " << start;

    // Then the music, then silence once its pitch fell to 0.
    const std::size_t quarterSecond = 11025;
    float musicPeak = 0;
    for (std::size_t i = start + clip.size(); i < heard.size() - 2 * quarterSecond; ++i)
        musicPeak = std::max(musicPeak, std::abs(heard[i]));
    EXPECT_GT(musicPeak, 0.05f);
    for (std::size_t i = heard.size() - quarterSecond; i < heard.size(); ++i) ASSERT_EQ(heard[i], 0.0f) << i;
    if (!HasFailure()) std::filesystem::remove(recording);
}
