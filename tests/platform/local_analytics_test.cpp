/*
 * Sends events through platform::LocalAnalytics, then reads its file back line by line and
 * compares the text. The tests cover the form of a line, the size limit that pushes out the oldest
 * lines, and the result returned for an event that can't be kept. Each test works in a folder
 * named after itself, and the time in a line is cut out before whole lines are compared.
 */
#include "platform/local_analytics.h"

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

#include "engine/services.h"
#include "support/stage.h"

using engine::AnalyticsData;
using engine::AnalyticsResult;
namespace fs = std::filesystem;

namespace {

// Takes its name from the running test, so it has to be created inside a test's body.
struct Folder {
    // Each test its own, as the tests run side by side.
    fs::path path = fs::temp_directory_path() /
                    ("morvel-analytics-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    Folder() {
        // A log carries on from the file it finds, so lines left by an interrupted run would upset
        // the counts.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    std::string file() const { return (path / "analytics.jsonl").string(); }
};

// A missing file gives an empty list. A raw line break inside an event would show up here as an
// extra line.
std::vector<std::string> linesOf(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

/// The line less its time, which differs from run to run.
std::string withoutTime(std::string line) {
    // Needs the time to stand between the event and its data: {"event":"A","at":17,"data":{}}
    // becomes {"event":"A","data":{}}. The second search starts one further on, past the comma
    // that opens the time; a line without a time makes erase throw.
    const auto at = line.find(",\"at\":");
    const auto end = line.find(',', at + 1);
    return line.erase(at, end - at);
}

}  // namespace

TEST(LocalAnalytics, AnEventIsAJsonLineBesideThePreferencesWithNumbersAsInAnyLocale) {
    Folder folder;
    const std::string file = platform::LocalAnalytics::besidePreferences((folder.path / "prefs.txt").string());
    EXPECT_EQ(file, folder.file());
    // A locale that writes a decimal comma, where the machine has one.
    const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;

    test::Stage stage;
    stage.engine().services().setAnalytics(std::make_unique<platform::LocalAnalytics>(file));
    engine::Analytics& analytics = stage.engine().services().analytics();
    // The values go in with timeElapsed first but are expected sorted by key, deathNumber first.
    EXPECT_EQ(analytics.customEvent(
                  "Level 1-1", {{"timeElapsed", 73.25f}, {"deathNumber", 2}, {"score", 130}, {"videosWatched", 0}}),
              AnalyticsResult::sent);
    EXPECT_EQ(analytics.customEvent("RoutRaken", {{"Route", std::string("the \"high\" path\\\n")}}),
              AnalyticsResult::sent);
    EXPECT_EQ(analytics.customEvent("secret_found", {{"secret_id", -3}, {"time_elapsed", 0.1f}}),
              AnalyticsResult::sent);
    // The locale belongs to the whole process, so it is put back before the first ASSERT, which
    // could leave the test early.
    std::setlocale(LC_ALL, "C");

    const std::vector<std::string> lines = linesOf(file);
    ASSERT_EQ(lines.size(), 3u) << (comma ? "with a decimal comma" : "");
    EXPECT_EQ(withoutTime(lines[0]),
              R"({"event":"Level 1-1","data":{"deathNumber":2,"score":130,"timeElapsed":73.25,"videosWatched":0}})");
    EXPECT_EQ(withoutTime(lines[1]), R"({"event":"RoutRaken","data":{"Route":"the \"high\" path\\\n"}})");
    EXPECT_EQ(withoutTime(lines[2]), R"({"event":"secret_found","data":{"secret_id":-3,"time_elapsed":0.1}})");
    EXPECT_NE(lines[0].find(",\"at\":1"), std::string::npos) << "seconds since 1970";
}

TEST(LocalAnalytics, TheFileStaysWithinItsLimitByLettingTheOldestLinesGo) {
    Folder folder;
    const std::size_t limit = 400;
    {
        // A line takes about 50 bytes, so 20 of them come to nearly 1000 and the limit of 400 has
        // room for about 8.
        platform::LocalAnalytics analytics(folder.file(), limit);
        for (int i = 0; i < 20; ++i) ASSERT_EQ(analytics.customEvent("Event", {{"n", i}}), AnalyticsResult::sent);
    }
    // A later run carries on from the file it finds, within the same limit.
    platform::LocalAnalytics again(folder.file(), limit);
    ASSERT_EQ(again.customEvent("Event", {{"n", 20}}), AnalyticsResult::sent);

    EXPECT_LE(fs::file_size(folder.file()), limit);
    const std::vector<std::string> lines = linesOf(folder.file());
    ASSERT_GT(lines.size(), 3u);
    ASSERT_LT(lines.size(), 21u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The events are numbered 0 to 20. With 8 lines left, the first holds 21 - 8 + 0 = 13 and
        // the last 20.
        const int n = 21 - int(lines.size()) + int(i);  // the latest ones, in order
        // The closing brace is part of the search, so that 1 is not found in 13.
        EXPECT_NE(lines[i].find("{\"n\":" + std::to_string(n) + "}"), std::string::npos) << lines[i];
    }
}

TEST(LocalAnalytics, AnEventThatCantBeKeptReturnsAFailure) {
    Folder folder;
    const fs::path inner = folder.path / "inner";
    fs::create_directories(inner);
    const std::string file = (inner / "analytics.jsonl").string();
    platform::LocalAnalytics analytics(file, 300);

    EXPECT_EQ(analytics.customEvent("First", {}), AnalyticsResult::sent);
    // With its folder gone the file can't be written, whatever rights the test runs with.
    fs::remove_all(inner);
    EXPECT_EQ(analytics.customEvent("Lost", {}), AnalyticsResult::notRecorded);
    EXPECT_EQ(engine::resultName(AnalyticsResult::notRecorded), "not recorded");
    fs::create_directories(inner);
    EXPECT_EQ(analytics.customEvent("Third", {}), AnalyticsResult::sent);
    const std::vector<std::string> lines = linesOf(file);
    // First is back although its file went with the folder, so the log has to write out again the
    // lines it holds, but not the lost one.
    ASSERT_EQ(lines.size(), 2u) << "an event reported lost is not written later";
    EXPECT_NE(lines[0].find("First"), std::string::npos);
    EXPECT_NE(lines[1].find("Third"), std::string::npos);

    EXPECT_EQ(analytics.customEvent("", {}), AnalyticsResult::invalid);
    // JSON has no way to write NaN as a number.
    EXPECT_EQ(analytics.customEvent("Odd", {{"x", std::numeric_limits<float>::quiet_NaN()}}), AnalyticsResult::invalid);
    // 400 characters exceed the limit of 300 on their own, so dropping older lines could not make
    // room; the two lines already kept must stay.
    EXPECT_EQ(analytics.customEvent("Long", {{"text", std::string(400, 'a')}}), AnalyticsResult::tooLarge);
    EXPECT_EQ(linesOf(file).size(), 2u);
}
