#include "bench.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/resource.h>

#include "app/session.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/scenes.h"

namespace sim {

namespace {

namespace fs = std::filesystem;

constexpr double frameSeconds = 1.0 / 60.0;
constexpr int warmUpFrames = 60;
constexpr int timedFrames = 600;
constexpr int runFrames = 120;  // the hero runs this long one way, then as long back
// The floor's top: the level kit starts the hero on ground at this height.
constexpr double floorTop = -1.13;

/// A folder of its own for the crowd's scene and settings, removed when done.
struct Scratch {
    fs::path path;
    Scratch() {
        std::random_device seed;
        path = fs::temp_directory_path() / fmt::format("morvel-bench-{:x}", seed());
        fs::create_directories(path / "scenes");
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    void write(const std::string& relative, const std::string& text) const { std::ofstream(path / relative) << text; }
};

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The settings file the game reads: that of the last folder laid over the others that has one.
fs::path settingsFile(const std::vector<std::string>& folders) {
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        if (fs::exists(fs::path(*folder) / "settings.yaml")) return fs::path(*folder) / "settings.yaml";
    return {};
}

/// The game's settings, except that enemies meet the ground alone: the crowd stands on one floor and its
/// bodies never push one another or the hero.
std::string crowdSettings(const std::string& settings) {
    std::string out = settings;
    const std::string meets = "meets:\n";
    const auto at = out.find(meets);
    if (at != std::string::npos) out.insert(at + meets.size(), "  Enemy: [Ground]\n");
    return out;
}

/// One floor, the real hero at x = 0 with health to spare, and `n` berserkers side by side, number i at
/// x = i - n/2 + 0.5: frictionless capsules 0.5 by 1 that never sleep, with a chase box of 12 by 4 at
/// speed 1.5, detection and hit circles of radius 0.8 held 0.4 in front, a 0.6 s lock, a 1.5 s
/// cooldown and a blow 0.3 s after the swing starts.
std::string crowdScene(int n) {
    std::string scene =
        fmt::format(R"(name: Crowd
objects:
  - use: kit
    children:
      # The fire states' rule of health stays off, so that the health set here lasts the run.
      - name: Player
        position: [0, {floor}]
        components:
          MorvelController: {{currentHealth: 1000000000, maxHealth: 1000000000}}
          StateChanger: {{enabled: false}}
  - name: Floor
    tag: Platform
    layer: Ground
    position: [0, {floorCentre}]
    components:
      BoxCollider: {{size: [{width}, 1]}}
  - {{use: no-first-check, position: [{west}, 2]}}
  - {{use: level-exit, position: [{east}, 0.5]}}
)",
                    fmt::arg("floor", floorTop), fmt::arg("floorCentre", floorTop - 0.5), fmt::arg("width", n + 200),
                    fmt::arg("west", -n / 2.0 - 60), fmt::arg("east", n / 2.0 + 60));
    for (int i = 0; i < n; ++i) {
        scene += fmt::format(R"(  - use: berserker
    name: Crowd{}
    position: [{}, {}]
    components:
      Body: {{mass: 2, freezeRotation: true, canSleep: false}}
      CapsuleCollider: {{size: [0.5, 1], offset: [0, 0.5], friction: 0}}
      EnemyBerserker: {{chaseRangeX: 12, chaseRangeY: 4, speed: 1.5}}
      BerserkerFOV: {{attackRange: 0.8, hitRange: 0.8, insertFreeze: 0.6, insertCoolDown: 1.5, hitDelay: 0.3}}
    children:
      - {{name: Reach, position: [0.4, 0.5]}}
)",
                             i, i - n / 2.0 + 0.5, floorTop);
    }
    return scene;
}

/// The most memory the process has held at once, in kilobytes.
long peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// The memory the process holds now, in kilobytes.
long memoryNowKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return 0;
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The game's data as `morvel-sim` opens it, with the problems printed; nothing if it can't be opened.
std::unique_ptr<app::Session> openGame(const char* program, const std::string& data) {
    const auto folders = app::dataFolders(program, data);
    if (folders.empty()) {
        fmt::print(stderr, "morvel-sim: no data folder found beside the program; name one with --data\n");
        return nullptr;
    }
    std::vector<std::string> problems;
    auto session = app::Session::open(folders, app::assetFolder(), 1, problems);
    for (const auto& p : problems) fmt::print(stderr, "{}\n", p);
    return session;
}

bool startScene(engine::Engine& engine, const std::string& scene) {
    if (engine.scenes().start(scene)) return true;
    for (const auto& line : engine.log().lines()) fmt::print(stderr, "{}\n", line);
    return false;
}

}  // namespace

int benchCrowd(const char* program, const std::string& data, int enemies) {
    const auto folders = app::dataFolders(program, data);
    if (folders.empty()) {
        fmt::print(stderr, "morvel-sim: no data folder found beside the program; name one with --data\n");
        return 1;
    }
    Scratch scratch;
    scratch.write("settings.yaml", crowdSettings(readFile(settingsFile(folders))));
    scratch.write("scenes/Crowd.yaml", crowdScene(enemies));
    std::vector<std::string> withCrowd = folders;
    withCrowd.push_back(scratch.path.string());

    std::vector<std::string> problems;
    auto session = app::Session::open(withCrowd, app::assetFolder(), 1, problems);
    for (const auto& p : problems) fmt::print(stderr, "{}\n", p);
    if (!session) return 1;
    engine::Engine& engine = session->engine();
    int hits = 0;
    engine.tracer = [&](const engine::TraceEvent& e) {
        if (e.kind == "sound" && e.value == "MorvelHit") ++hits;
    };
    if (!engine.scenes().start("Crowd")) {
        for (const auto& line : engine.log().lines()) fmt::print(stderr, "{}\n", line);
        return 1;
    }

    Clock::duration timed{};
    double solverAtStart = 0;
    for (int frame = 0; frame < warmUpFrames + timedFrames; ++frame) {
        engine.input().device().set("Horizontal", (frame / runFrames) % 2 == 0 ? 1.0f : -1.0f);
        if (frame == warmUpFrames) solverAtStart = engine.physics().solverSeconds();
        const auto start = Clock::now();
        engine.advance(frameSeconds);
        if (frame >= warmUpFrames) timed += Clock::now() - start;
    }
    const double msPerFrame = std::chrono::duration<double, std::milli>(timed).count() / timedFrames;
    const double solverMs = (engine.physics().solverSeconds() - solverAtStart) * 1000 / timedFrames;
    fmt::print("{{\"enemies\": {}, \"ms_per_frame\": {:.3f}, \"solver_only_ms\": {:.3f}, \"hits\": {}}}\n", enemies,
               msPerFrame, solverMs, hits);
    return 0;
}

int benchScenes(const char* program, const std::string& data, int frames) {
    auto session = openGame(program, data);
    if (!session) return 1;
    engine::Engine& engine = session->engine();
    const std::vector<std::string> scenes = engine.scenes().library();
    std::string heaviest;
    double heaviestMs = 0;
    for (const std::string& scene : scenes) {
        if (!startScene(engine, scene)) return 1;
        // The hero runs ahead, jumps now and then and strikes, so that what stands in the way meets him.
        Clock::duration timed{};
        double slowest = 0;
        for (int frame = 0; frame < warmUpFrames + frames; ++frame) {
            auto& device = engine.input().device();
            device.set("Horizontal", (frame / runFrames) % 4 == 3 ? -1.0f : 1.0f);
            device.set("Jump", frame % 45 < 3 ? 1.0f : 0.0f);
            device.set("Fire1", frame % 20 < 2 ? 1.0f : 0.0f);
            const auto start = Clock::now();
            engine.advance(frameSeconds);
            const auto spent = Clock::now() - start;
            if (frame < warmUpFrames) continue;
            timed += spent;
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(spent).count());
        }
        const double ms = std::chrono::duration<double, std::milli>(timed).count() / frames;
        if (ms > heaviestMs) heaviestMs = ms, heaviest = scene;
        fmt::print("{{\"scene\": {}, \"objects\": {}, \"ms_per_frame\": {:.4f}, \"slowest_ms\": {:.3f}}}\n",
                   engine::jsonString(scene), engine.objectCount(), ms, slowest);
    }
    fmt::print("{{\"heaviest\": {}, \"ms_per_frame\": {:.4f}, \"share_of_frame\": {:.4f}, \"peak_kb\": {}}}\n",
               engine::jsonString(heaviest), heaviestMs, heaviestMs / (frameSeconds * 1000), peakMemoryKb());
    return 0;
}

int benchReload(const char* program, const std::string& data, const std::string& scene, int reloads) {
    auto session = openGame(program, data);
    if (!session) return 1;
    engine::Engine& engine = session->engine();
    if (!startScene(engine, scene)) return 1;
    for (int frame = 0; frame < warmUpFrames; ++frame) engine.advance(frameSeconds);
    // The first reload reads what the first load left for later; memory is measured from after it.
    engine.scenes().reload();
    engine.advance(frameSeconds);
    const long memoryBefore = memoryNowKb();
    std::vector<double> times;
    times.reserve(std::size_t(reloads));
    for (int i = 0; i < reloads; ++i) {
        engine.advance(frameSeconds);
        engine.scenes().reload();
        // The load takes effect at the end of the frame that asked for it: that frame is timed whole.
        const auto start = Clock::now();
        engine.advance(frameSeconds);
        times.push_back(millisecondsSince(start));
        if (engine.scenes().current() != scene) {
            fmt::print(stderr, "morvel-sim: the reload of \"{}\" failed\n", scene);
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    double total = 0;
    for (double t : times) total += t;
    fmt::print(
        "{{\"scene\": {}, \"reloads\": {}, \"ms_per_reload\": {:.3f}, \"median_ms\": {:.3f}, \"slowest_ms\": "
        "{:.3f}, \"memory_kb_before\": {}, \"memory_kb_after\": {}, \"peak_kb\": {}}}\n",
        engine::jsonString(scene), reloads, total / reloads, times[times.size() / 2], times.back(), memoryBefore,
        memoryNowKb(), peakMemoryKb());
    return 0;
}

int benchLaunch(const char* program, const std::string& data) {
    // From here to the first frame of the menu is what a player waits for once the program is loaded.
    const auto start = Clock::now();
    auto session = openGame(program, data);
    if (!session) return 1;
    engine::Engine& engine = session->engine();
    if (!startScene(engine, "Main Menu")) return 1;
    engine.advance(frameSeconds);
    const double ms = millisecondsSince(start);
    fmt::print("{{\"ms_to_menu\": {:.3f}, \"peak_kb\": {}}}\n", ms, peakMemoryKb());
    return 0;
}

}  // namespace sim
