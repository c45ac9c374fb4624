/*
 * Starts the morvel-sim program as a child process and checks its exit status and printed text
 * from outside. Each test fills a data folder of its own with a small valid project through
 * writeData, then adds or overwrites a file to set up its case. Expected strings are matched to
 * the letter, down to quotes and line numbers, so a change in the program's wording has to be made
 * here too.
 */
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

#include "support/data_folder.h"

namespace {

struct Output {
    std::string text;
    int status;
};

/// Runs morvel-sim, which is built beside the tests, on a data folder of the test's own, and collects what it prints.
Output sim(const test::DataFolder& data, const std::string& arguments) {
    // /proc/self/exe links to the running test binary, so the program is found from whatever
    // directory the tests are started in.
    const auto program = std::filesystem::canonical("/proc/self/exe").parent_path() / "morvel-sim";
    Output out{{}, -1};
    // Error output is folded into the same pipe by 2>&1, which lets the tests look for fault
    // messages in `text`.
    const std::string command = "MORVEL_DATA='" + data.path() + "' '" + program.string() + "' " + arguments +
                                " --data '" + data.path() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.text.append(buffer, n);
    // pclose gives the raw wait status rather than the exit code, so an exit with 1 doesn't read
    // as 1 here; compare it with 0 only.
    out.status = pclose(pipe);
    return out;
}

void writeData(test::DataFolder& data) {
    data.write("settings.yaml", "layers: [Default, Ground]\ntags: [Player]\nscenes: [Yard]\n");
    data.write("templates/post.yaml", "name: Post\nchildren: [{name: Lamp}]\n");
    data.write("scenes/Yard.yaml",
               "name: Yard\nobjects:\n  - {name: Player, tag: Player}\n  - {use: post, position: [2, 0]}\n");
}

TEST(Sim, RunsASceneTheSameWayForTheSameSeedAndInputs) {
    test::DataFolder data;
    writeData(data);
    data.write("inputs.txt", "# nothing pressed yet\n\n");
    const std::string arguments =
        "run Yard --frames 30 --seed 3 --inputs " + data.path() + "/inputs.txt --watch /Player:Nothing.here";
    const Output first = sim(data, arguments);
    ASSERT_EQ(first.status, 0) << first.text;
    EXPECT_EQ(first.text,
              "{\"frame\": 0, \"kind\": \"load\", \"value\": \"Yard\"}\n"
              "{\"frame\": 0, \"kind\": \"watch\", \"name\": \"/Player:Nothing.here\", \"value\": \"none\"}\n");
    EXPECT_EQ(sim(data, arguments).text, first.text);
}

TEST(Sim, ChecksTheDataFolderAndExitsWithOneOnAProblem) {
    test::DataFolder data;
    writeData(data);
    const Output ok = sim(data, "check");
    EXPECT_EQ(ok.status, 0) << ok.text;
    EXPECT_NE(ok.text.find(" scenes ok\n"), std::string::npos) << ok.text;

    data.write("scenes/Yard.yaml", "objects:\n  - {name: Player, tag: Playr}\n");
    const Output bad = sim(data, "check");
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.text.find("Yard.yaml:2: /Player: unknown tag \"Playr\"\n"), std::string::npos) << bad.text;
    EXPECT_EQ(bad.text.find("scenes ok"), std::string::npos);
}

TEST(Sim, RefusesABadInputsFileWithItsLine) {
    test::DataFolder data;
    writeData(data);
    data.write("inputs.txt", "3 device Jump 1\nsoon click /Player\n");
    const Output out = sim(data, "run Yard --inputs " + data.path() + "/inputs.txt");
    EXPECT_NE(out.status, 0);
    EXPECT_NE(out.text.find("inputs.txt:2: a line starts with a frame number"), std::string::npos) << out.text;
}

}  // namespace
