/*
 * Checks the asset baker from three sides. It bakes the art into temporary folders and compares
 * the bytes with each other and with the build's assets; it measures the build's sounds, music and
 * sprite sheets against their catalog; and it feeds the baker small faulty sources to see where
 * each fault is reported. Sounds and picture sizes are read from the files by the tests' own code,
 * so a mistake in the baker can't hide itself.
 */
#include "bake.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <unistd.h>

#include "engine/resources.h"
#include "support/wav.h"

namespace fs = std::filesystem;

namespace {

// Where the build put its baked assets; the sound, music and sheet tests read from here and bake
// nothing themselves.
const std::string assets = MORVEL_ASSETS;

/// Every sound name of the six banks, by its resource path.
const std::vector<std::string> bankSounds = {
    "MP3/PlayerSE/Footstep",  "MP3/PlayerSE/Jump",      "MP3/PlayerSE/Dash",
    "MP3/PlayerSE/Attack1",   "MP3/PlayerSE/MorvelHit", "MP3/PlayerSE/Attack2",
    "MP3/PlayerSE/Attack3",   "MP3/Game/Coin",          "MP3/Game/HP",
    "MP3/Game/Win",           "MP3/EnemySE/EnemyHit",   "MP3/EnemySE/Bite",
    "MP3/EnemySE/Slash1",     "MP3/EnemySE/Block1",     "MP3/EnemySE/Bow",
    "MP3/Game/Chest",         "MP3/EnemySE/Spell1",     "MP3/EnemySE/Spell2",
    "MP3/EnemySE/Impact1",    "MP3/EnemySE/Breath1",    "MP3/EnemySE/Slash2",
    "MP3/EnemySE/Axe1",       "MP3/EnemySE/Axe2",       "MP3/EnemySE/Axe3",
    "MP3/EnemySE/Axe4",       "MP3/EnemySE/Punch1",     "MP3/EnemySE/Punch2",
    "MP3/EnemySE/Spear1",     "MP3/EnemySE/Spell3",     "MP3/EnemySE/Spell4",
    "MP3/EnemySE/Spell5",     "MP3/EnemySE/Spell6",     "MP3/EnemySE/Spell7",
    "MP3/EnemySE/Spell8",     "MP3/EnemySE/Spell9",     "MP3/EnemySE/Spell10",
    "MP3/EnemySE/Spell11",    "MP3/EnemySE/Spell12",    "MP3/EnemySE/Explosion1",
    "MP3/EnemySE/Explosion2", "MP3/EnemySE/Spell13",    "MP3/EnemySE/Spell14",
    "MP3/Game/Click0",        "MP3/Game/Click1",        "MP3/Game/Click2",
};

/// Decibels of full scale of the loudest 50 ms, measured here rather than by the baker.
double loudest(const std::vector<float>& s, int rate) {
    // At 44100 samples a second the window is 2205 samples. A shorter clip is measured over its
    // whole length.
    const std::size_t window = std::min<std::size_t>(s.size(), std::size_t(rate / 20));
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        // Dropping the sample that has just left the window keeps a running sum of squares, so
        // each step costs the same however long the window is.
        if (i >= window) sum -= double(s[i - window]) * s[i - window];
        best = std::max(best, sum);
    }
    // The mean square goes straight into 10 log10: a steady level of 1 gives 0 dB and a steady 0.1
    // gives -20 dB.
    return 10 * std::log10(best / double(window));
}

// Keys are paths relative to the folder, with forward slashes, so the maps of two different
// folders are equal exactly when their files' names and bytes are.
std::map<std::string, std::vector<char>> filesUnder(const fs::path& folder) {
    std::map<std::string, std::vector<char>> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            out[fs::relative(entry.path(), folder).generic_string()] = test::readBytes(entry.path().string());
    return out;
}

}  // namespace

TEST(Bake, BakingTwiceGivesTheSameBytesInSeconds) {
    const fs::path first = fs::temp_directory_path() / ("morvel-bake-first-" + std::to_string(::getpid()));
    const fs::path second = fs::temp_directory_path() / ("morvel-bake-second-" + std::to_string(::getpid()));
    // Leftovers of an earlier process with the same number would otherwise be counted as baked
    // files.
    fs::remove_all(first);
    fs::remove_all(second);
    const auto start = std::chrono::steady_clock::now();
    bake::bakeAll(bake::readArt(MORVEL_ART), first.string(), (first / "contact.png").string());
    // Covers the first bake alone, with the reading of its art.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bake::bakeAll(bake::readArt(MORVEL_ART), second.string(), (second / "contact.png").string());

    const auto a = filesUnder(first), b = filesUnder(second);
    // Two empty folders would also compare equal, so this makes sure that something was baked.
    EXPECT_GT(a.size(), 50u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of both maps.
    EXPECT_TRUE(a == b) << "two bakes of the same art differ";
#ifndef __SANITIZE_ADDRESS__
    // Under the sanitizers every access is checked and the time says nothing of the baker.
    EXPECT_LT(seconds, 10);
#else
    (void)seconds;
#endif
    // And the build's own bake is the same again.
    for (const auto& [name, bytes] : a) {
        // The contact sheet is written to a path of its own choosing and isn't compared with the
        // build. The loop goes through the fresh bake's files, so an extra file among the build's
        // assets goes unnoticed.
        if (name != "contact.png") {
            EXPECT_EQ(test::readBytes(assets + "/" + name), bytes) << name;
        }
    }
    fs::remove_all(first);
    fs::remove_all(second);
}

TEST(Bake, EverySoundNameHasItsOwnClipAtALikeLoudnessAndNoneClips) {
    engine::Resources resources;
    ASSERT_TRUE(resources.loadCatalog(assets + "/catalog.txt"));
    // Whole sample lists are the keys, so two names with identical sound leave one entry and the
    // count at the end falls short.
    std::set<std::vector<float>> distinct;
    for (const std::string& path : bankSounds) {
        SCOPED_TRACE(path);
        // The binary search relies on the catalog's sound names being sorted.
        EXPECT_TRUE(std::binary_search(resources.sounds().begin(), resources.sounds().end(), path));
        const test::Wav wav = test::readWav(assets + "/sounds/" + path + ".wav");
        // An unreadable file leaves the rate at 0, and the rate is a divisor below, so the test
        // has to stop here.
        ASSERT_EQ(wav.rate, 44100);
        ASSERT_EQ(wav.channels, 1);
        const double seconds = double(wav.samples.size()) / wav.rate;
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 1.5) << "an effect is short";
        // Accepts -17 to -15 dB, which keeps the effects close to each other in loudness.
        EXPECT_NEAR(loudest(wav.samples, wav.rate), -16, 1.0);
        float peak = 0;
        for (float s : wav.samples) peak = std::max(peak, std::abs(s));
        EXPECT_LT(peak, 0.9f) << "no clip reaches full scale";
        // No click at either end.
        EXPECT_LT(std::abs(wav.samples.front()), 0.01f);
        EXPECT_LT(std::abs(wav.samples.back()), 0.01f);
        distinct.insert(wav.samples);
    }
    EXPECT_EQ(distinct.size(), bankSounds.size()) << "each name sounds its own";
}

TEST(Bake, MusicLoopsOnWholeBarsWithoutAClick) {
    const test::Wav music = test::readWav(assets + "/sounds/MP3/Music/Forest.wav");
    // The checks below use the first and last sample and index into the steps, so there must be
    // some. The expected length is 16 beats of 0.625 s, which makes 10 s or 441000 samples.
    ASSERT_FALSE(music.samples.empty());
    // Four bars of four beats at 96 beats a minute.
    EXPECT_EQ(music.samples.size(), std::size_t(std::lround(16 * 60.0 / 96 * 44100)));
    // Going round, the step from the last sample to the first is no larger than the steps inside.
    std::vector<float> steps;
    for (std::size_t i = 1; i < music.samples.size(); ++i)
        steps.push_back(std::abs(music.samples[i] - music.samples[i - 1]));
    std::sort(steps.begin(), steps.end());
    // This is near the top of the sorted steps, not their middle: of 440999 steps it takes index
    // 440558, which leaves 440 above it. A few sharp attacks in the music therefore can't loosen
    // the limit for the seam.
    const float typical = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::abs(music.samples.front() - music.samples.back()), typical);
    EXPECT_NEAR(loudest(music.samples, music.rate), -18, 1.0);
}

TEST(Bake, SheetsAreGridsOfEqualCellsThatTheCatalogDescribes) {
    engine::Resources resources;
    ASSERT_TRUE(resources.loadCatalog(assets + "/catalog.txt"));
    // The layout words of each sheet's catalog line, by path.
    std::map<std::string, std::string> layouts;
    std::ifstream catalog(assets + "/catalog.txt");
    for (std::string line; std::getline(catalog, line);) {
        std::istringstream words(line);
        std::string kind, path, cell, pivot;
        // Words are split at blanks, so a sheet's line has to give its path, cell and pivot in
        // this order. Lines of other kinds are read the same way and then dropped.
        words >> kind >> path >> cell >> pivot;
        if (kind == "sheet") layouts[path] = cell + " " + pivot;
    }
    struct Case {
        std::string path;
        std::string layout;  // the pivot in shares of the cell from its lower left
        int width, height;   // of one cell
    };
    const std::vector<Case> cases = {
        // Wide cells with the pivot, the middle of the body, left of their middle: each cut is drawn as far
        // ahead as it reaches.
        {"Player/Morvel", "cell=88x64 pivot=0.3409090909090909,0.3125", 88, 64},
        {"Enemies/SwordSkeleton", "cell=64x48 pivot=0.5,0", 64, 48},
        {"Tiles/Forest", "cell=32x32 pivot=0.5,0.5", 32, 32},
        {"Items/Coin", "cell=16x16 pivot=0.5,0.5", 16, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const engine::Resources::Sheet* sheet = resources.sheet(c.path);
        ASSERT_NE(sheet, nullptr);
        // Looking up a path the catalog lacks yields an empty string, which fails the comparison.
        EXPECT_EQ(layouts[c.path], c.layout);
        EXPECT_GE(sheet->sprites.size(), 4u);
        // The PNG's own size, from its header: rows of up to eight cells.
        const std::vector<char> png = test::readBytes(assets + "/sprites/" + c.path + ".png");
        // A PNG opens with an 8-byte signature and the 8-byte head of its first chunk, so the
        // width is at 16 and the height at 20, and both end within 24 bytes.
        ASSERT_GT(png.size(), 24u);
        // PNG numbers have their highest byte first, the reverse of those in a WAV file.
        const auto big = [&](std::size_t at) {
            return int(std::uint8_t(png[at])) << 24 | int(std::uint8_t(png[at + 1])) << 16 |
                   int(std::uint8_t(png[at + 2])) << 8 | int(std::uint8_t(png[at + 3]));
        };
        const int count = int(sheet->sprites.size());
        const int columns = std::min(count, 8);
        EXPECT_EQ(big(16), columns * c.width);
        // The division rounds up to whole rows: 11 sprites make 8 columns and (11 + 7) / 8 = 2
        // rows, while 5 sprites make 5 columns and one row.
        EXPECT_EQ(big(20), (count + columns - 1) / columns * c.height);
    }
    // Each fire state's sheet has the sprites of the hero's own, name for name.
    for (const char* state : {"Player/MorvelRed", "Player/MorvelPurple", "Player/MorvelBlack"}) {
        // Has to stop the test on null because the next line dereferences the sheet. The hero's
        // own sheet was already checked as the first of the cases.
        ASSERT_NE(resources.sheet(state), nullptr) << state;
        EXPECT_EQ(resources.sheet(state)->sprites, resources.sheet("Player/Morvel")->sprites) << state;
        EXPECT_EQ(layouts[state], layouts["Player/Morvel"]);
    }
    EXPECT_TRUE(resources.hasSprite("Player/Morvel:Attack2"));
}

TEST(Bake, AFaultInASourceIsToldByFileAndLine) {
    struct Case {
        std::string text;
        std::string told;
    };
    const std::vector<Case> cases = {
        {"sheet A cell=8x8\nframe One\n  head 1 1\n", "art/bad.txt:3: no part \"head\""},
        {"sheet A cell=8x8\nframe One\n  pixels 0 0\n    |.Q.|\n", "art/bad.txt:1: frame One uses colour 'Q'"},
        {"sheet A\nframe One\n  rect k 0 0 1 1\n", "art/bad.txt:1: a sheet needs cell="},
        {"clip S\n  sine from=440 hold=x\n", "art/bad.txt:2: hold: \"x\" is not a number"},
        {"clip S\n  organ from=440\n", "art/bad.txt:2: unknown wave \"organ\""},
        {"music M\n  instrument a sine\n  a | c4 - |\n  b | c4 |\n", "art/bad.txt:4: no instrument \"b\""},
        {"music M\n  instrument a sine\n  instrument b sine\n  a c4 -\n  b c4\n", "art/bad.txt:1: track b has 1 steps"},
        {"clip ../Outside\n  sine from=440\n", "art/bad.txt:1: a path stays inside the assets"},
    };
    const fs::path folder = fs::temp_directory_path() / ("morvel-bake-faults-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from an empty folder, so neither the previous source nor its output can
        // affect the next.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Defines the single colour k, which makes the Q in the second case unknown.
        std::ofstream(folder / "palette.txt") << "palette\n  k 000000\n";
        std::ofstream(folder / "bad.txt") << c.text;
        // Reading and baking share the try block, so the fault may come from either step. An
        // exception of another type isn't caught here and fails the test.
        try {
            const bake::Art art = bake::readArt(folder.string());
            bake::bakeAll(art, (folder / "out").string(), "");
            ADD_FAILURE() << "no fault found";
        } catch (const bake::SourceError& fault) {
            // Only the beginning has to match, so a message may go on with more detail after the
            // expected words.
            EXPECT_EQ(std::string(fault.what()).substr(0, c.told.size()), c.told);
        }
    }
    fs::remove_all(folder);
}
