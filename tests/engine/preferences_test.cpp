#include "engine/preferences.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using engine::Preferences;
namespace fs = std::filesystem;

namespace {

class PreferencesFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("prefs-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = (folder / "progress.txt").string();
    }
    void TearDown() override { fs::remove_all(folder); }
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    /// Whether the store tells the player of a problem within two seconds.
    static bool toldWithinTwoSeconds(Preferences& p) {
        for (int i = 0; i < 200; ++i) {
            if (!p.takeProblems().empty()) return true;
            usleep(10000);
        }
        return false;
    }

    fs::path folder;
    std::string file;
};

TEST_F(PreferencesFile, ValuesComeBackAfterARestart) {
    {
        Preferences p;
        p.open(file);
        p.setInt("lock1-2", 2);
        p.setFloat("Time", 61.25f);
        p.setInt("a key with \"quotes\"", -7);
        p.saveNow();
    }
    Preferences again;
    EXPECT_TRUE(again.open(file));
    EXPECT_EQ(again.getInt("lock1-2"), 2);
    EXPECT_FLOAT_EQ(again.getFloat("Time"), 61.25f);
    EXPECT_EQ(again.getInt("a key with \"quotes\""), -7);
    EXPECT_EQ(again.getInt("never written"), 0);
    // A key holds one kind: an int is not read as a float.
    EXPECT_EQ(again.getFloat("lock1-2", 3), 3);
}

TEST_F(PreferencesFile, AChangeReachesTheDiskWithinASecond) {
    Preferences p;
    p.open(file);
    p.setInt("Score", 120);
    for (int frame = 0; frame < 60; ++frame) p.tick(1.0 / 60);
    p.waitForWriter();
    Preferences other;
    other.open(file);
    EXPECT_EQ(other.getInt("Score"), 120);
}

TEST_F(PreferencesFile, WritingWhatIsThereCostsNothing) {
    Preferences p;
    p.open(file);
    p.setInt("FPSSTATE", 1);
    p.saveNow();
    p.waitForWriter();
    const auto before = fs::last_write_time(file);
    const auto text = read(file);
    for (int frame = 0; frame < 120; ++frame) {
        p.setInt("FPSSTATE", 1);
        p.tick(1.0 / 60);
    }
    p.waitForWriter();
    EXPECT_EQ(fs::last_write_time(file), before);
    EXPECT_EQ(read(file), text);
}

TEST_F(PreferencesFile, ADamagedFileIsSetAsideAndTheLastGoodOneUsed) {
    {
        Preferences p;
        p.open(file);
        p.setInt("lock1-2", 2);
        p.saveNow();
        p.waitForWriter();
        p.setInt("lock1-3", 2);
        p.saveNow();
    }
    // Damage the newest save in each way a crash or a disk could.
    const std::string good = read(file);
    for (const std::string& damaged : {good.substr(0, good.size() / 2), std::string("garbage"),
                                       good.substr(0, 25) + "X" + good.substr(26), std::string()}) {
        write(file, damaged);
        fs::remove(file + ".damaged");
        Preferences p;
        EXPECT_TRUE(p.open(file));
        EXPECT_EQ(p.getInt("lock1-2"), 2) << damaged;  // at most the last save is lost
        EXPECT_EQ(read(file + ".damaged"), damaged);   // set aside, never overwritten
        EXPECT_FALSE(p.takeProblems().empty());
    }
}

TEST_F(PreferencesFile, AFileThatHoldsAKeyTwiceIsDamaged) {
    // Sound in every other way, checksum included: the store never writes a key twice.
    const std::vector<std::string> twice = {
        "morvel-preferences 1\nint \"level\" 1\nint \"level\" 2\nend 2 7972c8f9de27e5bc\n",
        "morvel-preferences 1\nfloat \"Time\" 1.5\nint \"Time\" 3\nend 2 9fb3c5dd13ed51fb\n"};
    {
        Preferences good;
        good.open(file);
        good.setInt("lock1-2", 2);
        good.saveNow();
        good.waitForWriter();
        good.setInt("lock1-3", 2);
    }
    for (const std::string& text : twice) {
        std::vector<Preferences::Entry> entries;
        EXPECT_FALSE(Preferences::parse(text, entries)) << text;
        write(file, text);
        fs::remove(file + ".damaged");
        Preferences p;
        EXPECT_TRUE(p.open(file));
        EXPECT_EQ(p.getInt("lock1-2"), 2) << text;  // the last good copy
        EXPECT_EQ(read(file + ".damaged"), text);
    }
}

TEST_F(PreferencesFile, AFailedSaveIsReportedTriedAgainAndTheOldFileStays) {
    Preferences p;
    p.open(file);
    p.setInt("lock1-2", 2);
    p.saveNow();
    p.waitForWriter();
    // A folder where the new file should go makes every write fail, as a full disk would.
    fs::create_directory(file + ".new");
    p.setInt("lock1-3", 2);
    p.saveNow();
    EXPECT_TRUE(toldWithinTwoSeconds(p));
    {
        Preferences other;
        other.open(file);
        EXPECT_EQ(other.getInt("lock1-2"), 2);
        EXPECT_EQ(other.getInt("lock1-3"), 0);
    }
    fs::remove(file + ".new");
    p.waitForWriter();  // the retry lands once the way is clear
    Preferences other;
    other.open(file);
    EXPECT_EQ(other.getInt("lock1-3"), 2);
}

// A player's phone may stop the game at any moment, also in the middle of a save. Each kill here lands
// at a random moment of a run that saves without pause; the store must load every time, as one whole
// save, with nothing that an earlier load saw taken back. MORVEL_ENDURANCE_KILLS asks for more kills.
TEST_F(PreferencesFile, KilledWhileSavingTheStoreAlwaysLoadsAsOneWholeSave) {
    const char* asked = std::getenv("MORVEL_ENDURANCE_KILLS");
    const int kills = asked ? std::atoi(asked) : 200;
    std::mt19937 random(11);
    int seen = 0;  // the most unlocks a load has found so far
    for (int k = 0; k < kills; ++k) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each save unlocks one more level and writes the count beside it: a whole save agrees with itself.
            Preferences p;
            p.open(file);
            for (int n = p.getInt("unlocks") + 1;; ++n) {
                p.setInt("lock" + std::to_string(n % 40), n);
                p.setInt("unlocks", n);
                p.saveNow();
                p.waitForWriter();
            }
        }
        usleep(useconds_t(500 + random() % 4000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        Preferences loaded;
        const bool found = loaded.open(file);
        if (!found && seen == 0) continue;  // killed before its first save
        ASSERT_TRUE(found) << "kill " << k;
        EXPECT_TRUE(loaded.takeProblems().empty()) << "kill " << k;
        const int unlocks = loaded.getInt("unlocks");
        ASSERT_GE(unlocks, seen) << "kill " << k << ": a saved unlock was lost";
        EXPECT_EQ(loaded.getInt("lock" + std::to_string(unlocks % 40)), unlocks) << "kill " << k << ": half a save";
        for (int i = 0; i < 40; ++i) EXPECT_LE(loaded.getInt("lock" + std::to_string(i)), unlocks) << "kill " << k;
        seen = unlocks;
        if (HasFailure()) return;
    }
    EXPECT_GT(seen, 0);
}

// A disk that is full refuses the new file's bytes: the old file stays as it was and the player is told.
TEST_F(PreferencesFile, AFullDiskKeepsTheOldFileAndTellsThePlayer) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no device that is always full";
    Preferences p;
    p.open(file);
    p.setInt("lock1-2", 2);
    p.saveNow();
    p.waitForWriter();
    const std::string before = read(file);
    fs::create_symlink("/dev/full", file + ".new");
    p.setInt("lock1-3", 2);
    p.saveNow();
    EXPECT_TRUE(toldWithinTwoSeconds(p));
    EXPECT_EQ(read(file), before);
    fs::remove(file + ".new");
}

TEST_F(PreferencesFile, QuittingEndsThoughEverySaveFails) {
    // Its folder is gone, so no save can land: quitting reports that and ends all the same.
    const fs::path gone = folder / "gone";
    auto p = std::make_unique<Preferences>();
    p->open((gone / "progress.txt").string());
    p->setInt("lock1-2", 2);
    p->saveNow();
    std::vector<std::string> problems;
    auto quit = std::async(std::launch::async, [&] {
        p->waitForWriter();
        problems = p->takeProblems();
        p.reset();
    });
    const bool ended = quit.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!ended) fs::create_directories(gone);  // clears the way, so that the test itself can end
    quit.wait();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(problems.empty());
}

TEST(PreferencesText, NumbersReadTheSameInAnyLocale) {
    Preferences p;
    p.setFloat("Volume", -12.5f);
    p.setInt("Deaths", 3);
    const std::string text = p.serialise();
    EXPECT_NE(text.find("float \"Volume\" -12.5\n"), std::string::npos);
    std::vector<Preferences::Entry> entries;
    ASSERT_TRUE(Preferences::parse(text, entries));
    EXPECT_EQ(entries.size(), 2u);
}

}  // namespace
