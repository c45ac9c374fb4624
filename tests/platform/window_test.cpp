// The real program in a real window on a virtual X display: keys and clicks change what it shows,
// and a request to end saves the player's progress and ends it cleanly.
#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The shell's exit status gives the answer: 0 if it finds the command, and the redirections keep
// the probe out of the test's output. The name goes in unquoted, so it has to be a plain word.
bool installed(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Takes the folder of the running test from /proc/self/exe, so a test at /b/window_test finds
// /b/morvel whatever the working directory is. readlink() adds no closing zero, hence the string
// built from its count.
fs::path programBeside(const char* name) {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? fs::path(std::string(path, std::size_t(n))).parent_path() / name : fs::path(name);
}

/// How many pixels of two pictures of one size differ.
long differing(const fs::path& a, const fs::path& b) {
    SDL_Surface* first = IMG_Load(a.c_str());
    SDL_Surface* second = IMG_Load(b.c_str());
    // -1 stands for pictures that can't be compared, because one didn't load or the sizes differ.
    // It fails the caller's "greater than" checks just as too small a change does.
    long count = -1;
    if (first && second && first->w == second->w && first->h == second->h) {
        // In one common 32-bit format a single comparison covers a whole pixel, alpha included.
        SDL_Surface* x = SDL_ConvertSurfaceFormat(first, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* y = SDL_ConvertSurfaceFormat(second, SDL_PIXELFORMAT_ARGB8888, 0);
        count = 0;
        // The pitch is a row's length in bytes and may exceed the width, so dividing it by 4 gives
        // the step between rows in pixels.
        for (int row = 0; row < x->h; ++row)
            for (int column = 0; column < x->w; ++column)
                count += static_cast<Uint32*>(x->pixels)[row * x->pitch / 4 + column] !=
                         static_cast<Uint32*>(y->pixels)[row * y->pitch / 4 + column];
        SDL_FreeSurface(x);
        SDL_FreeSurface(y);
    }
    SDL_FreeSurface(first);
    SDL_FreeSurface(second);
    return count;
}

TEST(Window, KeysAndClicksChangeThePictureAndEndingSaves) {
    // Without the virtual display the test is skipped, but with it a missing xdotool is a failure.
    if (!installed("xvfb-run") || !installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(installed("xdotool")) << "xdotool is needed to press keys in the window";
    const fs::path folder = fs::temp_directory_path() / ("morvel-window-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path script = folder / "play.sh";
    // The temporary stream closes at the end of the statement, so the script is complete before
    // bash reads it. The script reports through files in the folder: failure.txt if no window
    // appears, three pictures and exit.txt otherwise. It waits for each picture for up to 50 turns
    // of 0.1 s, about 5 s.
    std::ofstream(script) << R"(#!/bin/bash
set -u
cd "$1"
export MORVEL_SCREENSHOT="$1/now.png" SDL_AUDIODRIVER=dummy
"$2" --scene "Window Test" --prefs "$1/progress.txt" 2>"$1/errors.txt" &
game=$!
shot() {  # asks the game for its picture and waits for it
    rm -f now.png; kill -USR1 $game
    for i in $(seq 50); do [ -f now.png ] && break; sleep 0.1; done
    mv now.png "$1.png"
}
window=$(timeout 20 xdotool search --sync --name '^Morvel$' | head -1)
[ -n "$window" ] || { echo "no window" > failure.txt; kill -TERM $game; exit 0; }
xdotool windowfocus --sync $window 2>/dev/null; sleep 0.7
shot start
xdotool keydown Right; sleep 0.5; xdotool keyup Right; sleep 0.2
shot walked
xdotool mousemove --window $window 1220 60 click 1; sleep 0.4
shot toggled
kill -TERM $game; wait $game; echo $? > exit.txt
)";
    fs::permissions(script, fs::perms::owner_all);
    // The paths stand in single quotes, so spaces in them do no harm but a quote would end them
    // early.
    const std::string command = "timeout 90 xvfb-run -a -s '-screen 0 1280x720x24' bash '" + script.string() + "' '" +
                                folder.string() + "' '" + programBeside("morvel").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The script ends with 0 even when it finds no window, so that case shows up here. A failed
    // ASSERT returns before the folder is removed, which leaves errors.txt to look into.
    ASSERT_FALSE(fs::exists(folder / "failure.txt"));
    std::string exit;
    std::ifstream(folder / "exit.txt") >> exit;
    // A process killed by SIGTERM would give 143, that is 128 + 15, so 0 means the program handled
    // the signal and ended by itself. A missing exit.txt leaves the string empty and fails too.
    EXPECT_EQ(exit, "0");
    EXPECT_GT(differing(folder / "start.png", folder / "walked.png"), 1000) << "the hero should have walked";
    EXPECT_GT(differing(folder / "walked.png", folder / "toggled.png"), 500) << "the toggle should have flipped";
    EXPECT_TRUE(fs::exists(folder / "progress.txt")) << "ending should save";
    fs::remove_all(folder);
}

}  // namespace
