// morvel: the game in a window. Opens the game's data and the player's progress, then draws the engine's
// state and feeds it the window's input, a frame at a time, until the player quits.
#include <CLI/CLI.hpp>
#include <SDL.h>
#include <SDL_image.h>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <random>

#include "app/session.h"
#include "app/test_scene.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "platform/house_services.h"
#include "platform/input_feed.h"
#include "platform/local_analytics.h"
#include "platform/painter.h"
#include "platform/screenshot.h"
#include "platform/sound_output.h"
#include "platform/window.h"

namespace {

namespace fs = std::filesystem;

// Asked for by a signal from outside (the window tests): write the window's picture at the next frame.
std::atomic<bool> pictureWanted = false;
// Only sets a flag, since a signal handler may not safely draw, allocate or write files through
// SDL. The main loop picks the flag up after drawing a frame.
extern "C" void wantPicture(int) { pictureWanted = true; }

/// The player's progress file: $XDG_DATA_HOME/morvel/progress.txt, or under ~/.local/share.
std::string progressFile() {
    // A variable that is set but empty counts as unset. With neither variable usable, the path is
    // relative to the working directory.
    fs::path home;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        home = data;
    else if (const char* user = std::getenv("HOME"); user && *user)
        home = fs::path(user) / ".local" / "share";
    else
        home = ".";
    return (home / "morvel" / "progress.txt").string();
}

/// Messages for the player, each shown for a few seconds.
struct Messages {
    struct Shown {
        std::string text;
        double until;
    };
    std::vector<Shown> shown;
    // Seconds of measured frame time, added up by the main loop. Messages added before the loop
    // starts are stamped from 0, so they don't run out while the game is still loading.
    double now = 0;

    void add(std::string text) { shown.push_back({std::move(text), now + 6}); }
    std::vector<std::string> current() {
        // A message added at 10 has `until` 16 and is dropped by the first call at 16 or later.
        // Expired messages are removed only here, so the list is trimmed as it is drawn.
        std::erase_if(shown, [&](const Shown& s) { return s.until <= now; });
        std::vector<std::string> out;
        for (const Shown& s : shown) out.push_back(s.text);
        return out;
    }
};

int fail(const std::string& what) {
    fmt::print(stderr, "morvel: {}\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Morvel, a platformer of fire and steel"};
    std::string scene = "Main Menu", prefsFile, data;
    bool fullscreen = false, verbose = false;
    CLI::Option* sceneOption = cli.add_option("--scene", scene, "the scene to start in");
    cli.add_option("--prefs", prefsFile, "the progress file to read and write, in place of the player's own");
    cli.add_option("--data", data, "a folder laid over the game's data folder");
    cli.add_flag("--fullscreen", fullscreen, "fill the screen");
    cli.add_flag("--verbose", verbose, "print the development log");
    // The macro returns from main on a bad argument and also after printing the help.
    CLI11_PARSE(cli, argc, argv);
    // Counts the option's uses instead of comparing names, so `--scene "Main Menu"` is told apart
    // from the default of the same name. The choice of the first scene below depends on it.
    const bool startNamed = sceneOption->count() > 0;

    // The hints are set before SDL_Init so that they hold from the first event on.
    SDL_SetHint(SDL_HINT_APP_NAME, "Morvel");
    // The game hears fingers as fingers; SDL's copies of them as a mouse, and back, are left out.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        return fail(fmt::format("no display: {}", SDL_GetError()));
    // Sound is started apart from the rest, so that a machine without a sound device still gets
    // the game.
    const bool hasSound = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    IMG_Init(IMG_INIT_PNG);

    const auto folders = app::dataFolders(argv[0], data);
    if (folders.empty()) return fail("no data folder found beside the program; name one with --data");
    std::vector<std::string> problems;
    auto session = app::Session::open(folders, app::assetFolder(), std::random_device{}(), problems);
    for (const auto& p : problems) fmt::print(stderr, "{}\n", p);
    if (!session) return fail("the game's data can't be read");
    engine::Engine& engine = session->engine();
    if (verbose) engine.log().sink = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
    if (!hasSound) engine.log().write("No sound device; the game runs silent");

    const std::string font = platform::findGameFont();
    if (font.empty()) return fail("the game's font, DotGothic16, is not installed");
    std::string problem;
    auto window = platform::Window::open({"Morvel", 1280, 720, fullscreen}, problem);
    if (!window) return fail(problem);
    platform::Painter painter(window->renderer(), font);
    for (const auto& p : painter.artwork().load(session->assetFolder())) problems.push_back(p);
    // The list still holds whatever Session::open reported, so trouble from either step ends the
    // start here.
    if (!problems.empty()) {
        for (const auto& p : problems) fmt::print(stderr, "{}\n", p);
        return fail("an asset is missing or damaged");
    }

    auto application = std::make_unique<platform::WindowApplication>(engine);
    auto adverts = std::make_unique<platform::HouseAdvertising>();
    // The references are taken before the moves below, which leave both pointers empty; the main
    // loop still needs the two objects after the services own them.
    platform::WindowApplication& app = *application;
    platform::HouseAdvertising& advertising = *adverts;
    engine.services().setApplication(std::move(application));
    engine.services().setAdvertising(std::move(adverts));

    Messages messages;
    if (prefsFile.empty()) prefsFile = progressFile();
    std::error_code error;
    // This overload fills `error` instead of throwing, so a folder that can't be made leads to a
    // message on screen and not to an exit.
    fs::create_directories(fs::path(prefsFile).parent_path(), error);
    // Opened before any scene is started, so that the first scene already finds the stored
    // progress.
    engine.prefs().open(prefsFile);
    if (error || !engine.prefs().saving())
        messages.add("Progress is not being saved: " + prefsFile + " can't be written");
    engine.services().setAnalytics(
        std::make_unique<platform::LocalAnalytics>(platform::LocalAnalytics::besidePreferences(prefsFile)));
    // Without a sound device the game runs silent; the clips' lengths are still known.
    platform::SoundOutput sound(engine, session->assetFolder() + "/sounds");

    platform::InputFeed feed(engine, &advertising);
    // Set once by hand, because the loop passes the size on only when a size change is reported.
    feed.setScreen(window->drawingSize(), window->density());
    // A scene that was asked for must exist: an unknown name after `--scene` ends the program.
    // Only the default may be missing, and then the test scene takes its place.
    if (startNamed && scene == app::testSceneName) {
        app::buildTestScene(engine);
    } else if (engine.scenes().indexOf(scene) >= 0) {
        if (!engine.scenes().start(scene)) {
            // The newest log line is taken as the reason, with a general text if the log is empty.
            const auto& lines = engine.log().lines();
            return fail(lines.empty() ? "the scene can't be loaded: " + scene : lines.back());
        }
    } else if (startNamed) {
        return fail("no scene is called " + scene);
    } else {
        engine.log().write("No scene is called " + scene + "; the window's test scene stands in");
        app::buildTestScene(engine);
    }

    const char* pictureFile = std::getenv("MORVEL_SCREENSHOT");
    // The handler is installed only when a file is named, so `pictureFile` is never null once the
    // flag is set.
    if (pictureFile && *pictureFile) std::signal(SIGUSR1, wantPicture);

    platform::FramePacer pacer;
    // Stands in for the first frame's length, before `present` has measured one.
    double measured = 1.0 / 60;
    bool running = true;
    while (running) {
        // Empties the whole queue before the game advances, so that one frame sees all the input
        // that has arrived.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) running = false;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                feed.setScreen(window->drawingSize(), window->density());
            feed.handle(event);
        }
        if (!running || app.quitRequested()) break;
        for (std::string& p : engine.prefs().takeProblems()) messages.add(std::move(p));
        for (std::string& p : engine.scenes().takeFailures()) messages.add(std::move(p));

        // A target of zero or less means that none is set, and 60 is used. A target of 30 asks the
        // pacer for frames of 1/30 second.
        const int rate = engine.clock().targetFrameRate() > 0 ? engine.clock().targetFrameRate() : 60;
        engine.advance(pacer.frameTime(measured, 1.0 / rate));
        sound.update();
        // Uses the measured time, not the paced time given to the engine, so messages last their
        // six seconds by the window's own frames.
        messages.now += measured;

        const engine::Vec2 size = window->drawingSize();
        painter.draw(engine, size);
        painter.drawAdverts(advertising, size);
        painter.drawMessages(messages.current(), size);
        painter.endFrame();
        // `exchange` clears the flag as it reads it, so a request yields one picture. It is taken
        // before `present`, as SDL doesn't keep the back buffer's content valid afterwards.
        if (pictureWanted.exchange(false) && !platform::saveRendered(window->renderer(), pictureFile, problem))
            engine.log().write(problem);
        measured = window->present(rate);
    }

    // Closing the window, quitting from the game and a request to end all save first.
    advertising.abandon();
    engine.prefs().saveNow();
    // Waiting comes before the problems are taken, so a failure of this last save is still
    // reported. It goes to stderr because no further frame will be drawn.
    engine.prefs().waitForWriter();
    for (const std::string& p : engine.prefs().takeProblems()) fmt::print(stderr, "morvel: {}\n", p);
    session.reset();
    window.reset();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
