// morvel-sim: the game without a window. Lists the component classes, checks the data folder, and
// runs a scene for a number of frames, printing what is heard as JSON lines; plays the stored routes.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fmt/core.h>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/campaign.h"
#include "app/coverage.h"
#include "app/route_player.h"
#include "app/session.h"
#include "bench.h"
#include "engine/engine.h"
#include "engine/field_text.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/preferences.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/scene_files.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "game/registration.h"
#include "platform/screenshot.h"

namespace {

// The step given to every engine.advance call in run, so simulated time depends on the number of
// frames and not on how fast the machine gets through them: 600 frames are 10 simulated seconds.
constexpr double frameSeconds = 1.0 / 60.0;

// Kind and value go through jsonString, which supplies the quotes, as the format has none around
// those two places. The doubled braces are fmt's escape for one literal brace.
void printEvent(std::uint64_t frame, std::string_view kind, std::string_view value) {
    fmt::print("{{\"frame\": {}, \"kind\": {}, \"value\": {}}}\n", frame, engine::jsonString(kind),
               engine::jsonString(value));
}

/// Opens the game's data with `--data` laid over it; nothing, with the reasons printed, if it can't.
std::unique_ptr<app::Session> openSession(const char* program, const std::string& overlay, std::uint64_t seed) {
    // Null means the caller has to stop, so each caller tests the result before touching the
    // engine. The seed is handed on unchanged, which lets a caller open several sessions that
    // begin alike.
    const auto folders = app::dataFolders(program, overlay);
    if (folders.empty()) {
        fmt::print(stderr, "morvel-sim: no data folder found beside the program; name one with --data\n");
        return nullptr;
    }
    // The list is printed whether or not a session came back, so a session can open and still have
    // lines on stdout ahead of the command's own output. Only the missing folder message goes to
    // stderr.
    std::vector<std::string> problems;
    auto session = app::Session::open(folders, app::assetFolder(), seed, problems);
    for (const auto& p : problems) fmt::print("{}\n", p);
    return session;
}

// ---------------------------------------------------------------------------------------------
// Inputs: lines "FRAME device|screen NAME VALUE" and "FRAME click /Path"; a value holds until changed.

struct InputLine {
    // One parsed line of the inputs file. "30 device Jump 1" gives frame 30, kind "device", name
    // "Jump" and value 1; a click line has no value, so its value stays 0.
    std::uint64_t frame = 0;
    std::string kind;  // device, screen, click
    std::string name;  // a button or axis, or the path of what is clicked
    float value = 0;
};

// Reads the whole file before anything runs: the first bad line prints its place and gives nothing
// back, so a run never starts on half of its inputs. An empty file is valid and gives an empty
// list. Lines come back in file order; sorting them by frame is left to the caller.
std::optional<std::vector<InputLine>> readInputs(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        fmt::print(stderr, "{}: can't be read\n", file);
        return std::nullopt;
    }
    std::vector<InputLine> lines;
    std::string text;
    // The count goes up in the loop header, so blank and comment lines skipped by continue are
    // still counted and an error names the line as an editor shows it.
    for (int number = 1; std::getline(in, text); ++number) {
        // Everything from the first # is dropped, wherever it stands, so a name or path that holds
        // a # can't be written here.
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::vector<std::string> parts;
        // Words are split on white space with no quoting. A click path with a space in it becomes
        // two words, makes four parts instead of three, and is refused below.
        for (std::string w; words >> w;) parts.push_back(w);
        if (parts.empty()) continue;
        InputLine line;
        const auto fail = [&](std::string_view why) {
            fmt::print(stderr, "{}:{}: {}\n", file, number, why);
            return std::nullopt;
        };
        const std::string& f = parts[0];
        // The number has to use up the whole word, so "12a" is refused. The target is unsigned and
        // from_chars takes no sign there, so "-1" is refused too.
        if (std::from_chars(f.data(), f.data() + f.size(), line.frame).ptr != f.data() + f.size())
            return fail("a line starts with a frame number");
        if (parts.size() >= 2) line.kind = parts[1];
        if (line.kind == "click" && parts.size() == 3) {
            line.name = parts[2];
        } else if ((line.kind == "device" || line.kind == "screen") && parts.size() == 4) {
            line.name = parts[2];
            const std::string& v = parts[3];
            // Both tests are needed: ec catches a word that is no number or is out of range, and
            // end catches a tail, as in "0.5x", where the leading part alone would parse.
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), line.value);
            if (ec != std::errc() || end != v.data() + v.size()) return fail("the value is a number");
        } else {
            return fail("wants FRAME device|screen NAME VALUE or FRAME click /Path");
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

/// Hands one recorded input to the engine's device layer, on-screen layer or interface.
void feed(engine::Engine& engine, const InputLine& line) {
    // A click is looked up at the moment it is fed, not when the file is read, so it can name an
    // object that appears during the run. If nothing is at that path the click is dropped without
    // a message.
    if (line.kind == "click") {
        if (engine::Object* o = engine.find(line.name)) engine.interface().click(*o);
    } else if (line.kind == "device") {
        engine.input().device().set(line.name, line.value);
    } else {
        // Only "screen" is left for this branch, because readInputs lets through no kinds but the
        // three.
        engine.input().screen().set(line.name, line.value);
    }
}

// ---------------------------------------------------------------------------------------------
// Watches: /Path:Class.field, printed whenever the value changes.

struct Watch {
    // The request is kept as it was typed, to label the printed lines; the other three are its
    // parts, which sample uses for the lookup.
    std::string request, path, className, field;
    // Empty until the first sample. An empty optional equals no string, so the first value is
    // printed whatever it is, even "none".
    std::optional<std::string> last;
};

std::optional<Watch> parseWatch(const std::string& request) {
    // Cuts at the last colon, then at the first dot after it, so colons and dots in the path do no
    // harm. For "/Hero:Mover.speed" the colon is at 5 and the dot at 11, giving "/Hero", "Mover"
    // and "speed".
    const auto colon = request.rfind(':');
    // Without a colon this takes the colon's npos, so the single test on dot below covers both a
    // missing colon and a missing dot. A colon at 0 would mean an empty path.
    const auto dot = colon == std::string::npos ? colon : request.find('.', colon);
    if (dot == std::string::npos || colon == 0) return std::nullopt;
    return Watch{
        request, request.substr(0, colon), request.substr(colon + 1, dot - colon - 1), request.substr(dot + 1), {}};
}

// Looks the object up afresh on each call and keeps no pointer, so a watch can outlast its object
// and pick up another that later stands at the same path. "none" stands for no object, no such
// component and a field without text alike.
std::string sample(engine::Engine& engine, const Watch& w) {
    engine::Object* o = engine.find(w.path);
    if (!o) return "none";
    // The first component of the class decides: if an object has two of them, the second is never
    // read.
    for (const auto& c : o->components())
        if (c->className() == w.className) return engine::fieldText(*c, w.field).value_or("none");
    return "none";
}

void watchAll(engine::Engine& engine, std::vector<Watch>& watches) {
    for (Watch& w : watches) {
        std::string now = sample(engine, w);
        // The comparison is on the text, so a change too small to show in the field's text prints
        // nothing. Values that change and change back between two calls go unseen as well.
        if (w.last == now) continue;
        fmt::print("{{\"frame\": {}, \"kind\": \"watch\", \"name\": {}, \"value\": {}}}\n", engine.clock().frameCount(),
                   engine::jsonString(w.request), engine::jsonString(now));
        w.last = std::move(now);
    }
}

// ---------------------------------------------------------------------------------------------

int listComponents() {
    // Needs no session or data folder: the registry is filled directly, and one instance of each
    // class is made just to ask it for its field names.
    engine::Registry registry;
    game::registerAll(registry);
    for (const auto& entry : registry.entries()) {
        auto component = entry.make();
        std::string line = entry.name;
        for (const auto& name : engine::fieldNames(*component)) line += " " + name;
        fmt::print("{}\n", line);
    }
    return 0;
}

struct CheckOptions {
    bool coverage = false;
    double seconds = 3;
};

// Works in two stages. The data check comes first, and any line from it ends the command with 1.
// Coverage runs only on data that passed, and then gives 1 for a class that nothing started as
// well as for any problem met on the way.
int check(const char* program, const std::string& data, const CheckOptions& options) {
    auto session = openSession(program, data, 1);
    if (!session) return 1;
    const auto lines = session->check();
    for (const auto& line : lines) fmt::print("{}\n", line);
    if (!lines.empty()) return 1;
    fmt::print("{} scenes ok\n", session->files().scenes().size());
    if (!options.coverage) return 0;

    std::vector<std::string> problems;
    const auto folders = app::dataFolders(program, data);

    // Every scene a moment; then, for what comes on only in play, each stored route and the campaign to
    // both endings, each from an empty store. A run that does not finish counts for what it started.
    std::set<std::string> started;
    // The same set is passed for this session, for each route's session and for both campaigns, so
    // it grows into the union of them all; a class counts as run if a single one of them started
    // it.
    app::recordStarts(session->engine(), started);
    app::runEachScene(*session, options.seconds, problems);
    int routes = 0;
    for (const std::string& scene : session->files().scenes()) {
        // The reason a route can't be read is thrown away: a scene without one is simply skipped
        // here and not counted in the routes total, where play would report it as a failure.
        std::string ignored;
        const auto route = app::readRoute(folders, scene, ignored);
        if (!route) continue;
        // A new session for each route keeps the store and the changes left by one run out of the
        // next. The routes are played with keys and the campaign with the screen controls, so both
        // ways of control get used.
        auto run = openSession(program, data, 1);
        if (!run || !run->engine().scenes().start(scene)) continue;
        app::recordStarts(run->engine(), started);
        const app::RouteResult result = app::RoutePlayer(run->engine(), app::Controls::keys).play(*route);
        // What a scene asks of its data and lacks: an animation parameter, a sound's clip.
        for (const std::string& what : result.missing) problems.push_back(scene + ": missing " + what);
        ++routes;
    }
    for (int ending : {1, 2}) {
        std::string ignored;
        const auto campaign = app::readCampaign(folders, ending, ignored);
        auto run = campaign ? openSession(program, data, 1) : nullptr;
        if (!run) continue;
        app::recordStarts(run->engine(), started);
        const app::CampaignResult result =
            app::CampaignPlayer(run->engine(), app::Controls::screen, folders).play(*campaign);
        for (const app::CampaignScene& played : result.scenes)
            for (const std::string& what : played.result.missing)
                problems.push_back(played.scene + ": missing " + what);
    }

    const app::Coverage found = app::coverage(session->engine().registry(), started);
    for (const auto& p : problems) fmt::print("{}\n", p);
    for (const auto& name : found.unused) fmt::print("no scene runs: {}\n", name);
    // The subtraction is done in int after a cast, as size() is unsigned. With 120 classes and 3
    // unused, the line says 117 of 120 run and 3 run nowhere.
    const int runs = found.classes - int(found.unused.size());
    fmt::print("{} of {} classes run (every scene {} s, {} routes, the campaign), {} run nowhere\n", runs,
               found.classes, options.seconds, routes, found.unused.size());
    return found.unused.empty() && problems.empty() ? 0 : 1;
}

struct RunOptions {
    std::string scene;
    int frames = 600;
    std::uint64_t seed = 1;
    std::string prefs;
    std::string inputs;
    std::vector<std::string> watches;
    std::string screenshot;
};

// Inputs and watches are parsed before the session opens, so a mistake in either ends the command
// with 1 before the data is loaded.
int run(const char* program, const std::string& data, const RunOptions& options) {
    std::vector<InputLine> inputs;
    if (!options.inputs.empty()) {
        auto read = readInputs(options.inputs);
        if (!read) return 1;
        inputs = std::move(*read);
        // The feeding loop walks forward only and relies on this order. The sort is stable so that
        // lines for the same frame keep their order in the file: a press and a release of one
        // button at frame 10 must not change places.
        std::stable_sort(inputs.begin(), inputs.end(),
                         [](const InputLine& a, const InputLine& b) { return a.frame < b.frame; });
    }
    std::vector<Watch> watches;
    for (const auto& request : options.watches) {
        auto w = parseWatch(request);
        if (!w) {
            fmt::print(stderr, "morvel-sim: --watch wants /Path:Class.field, not \"{}\"\n", request);
            return 1;
        }
        watches.push_back(std::move(*w));
    }

    auto session = openSession(program, data, options.seed);
    if (!session) return 1;
    engine::Engine& engine = session->engine();
    // Opened before the scene starts, so what the scene reads from the store while starting is
    // already there.
    if (!options.prefs.empty()) engine.prefs().open(options.prefs);
    // Both hooks are set before the start, so events raised while the scene starts are printed
    // too. They stamp lines with the engine's own frame count, as watchAll does, and not with the
    // loop's counter.
    engine.tracer = [&](const engine::TraceEvent& e) { printEvent(engine.clock().frameCount(), e.kind, e.value); };
    engine.log().sink = [&](std::string_view line) { printEvent(engine.clock().frameCount(), "log", line); };

    if (!engine.scenes().start(options.scene)) return 1;
    // Prints the starting value of each watch before the first frame, so a run with 0 frames still
    // shows them once.
    watchAll(engine, watches);
    std::size_t next = 0;
    for (int frame = 1; frame <= options.frames; ++frame) {
        // Inputs go in before the frame they are meant for is advanced. The test is "at most", so
        // lines for frames 0 and 1 are both fed ahead of the first advance, and a line for frame
        // 700 in a run of 600 is never fed.
        for (; next < inputs.size() && inputs[next].frame <= std::uint64_t(frame); ++next) feed(engine, inputs[next]);
        engine.advance(frameSeconds);
        watchAll(engine, watches);
    }
    // Pushes the JSON lines out before the picture is taken, so they come ahead of any message
    // that a failed screenshot writes to stderr.
    std::fflush(stdout);
    std::string problem;
    if (!options.screenshot.empty() &&
        !platform::writeScreenshot(engine, {1280, 720}, session->assetFolder(), options.screenshot, problem)) {
        fmt::print(stderr, "morvel-sim: {}\n", problem);
        return 1;
    }
    return 0;
}

struct PlayOptions {
    std::vector<std::string> scenes;
    std::string controls = "keys";
    std::uint64_t seed = 1;
    bool verbose = false;
    bool deaths = false;
    std::string screenshots;
    bool campaign = false;
    int ending = 1;
    bool withoutRoutes = false;
    bool hash = false;
};

/// A digest of the running game: every object's name, switch and transform, the clock and the store.
/// Two runs that end with the same digest at every second went the same way.
class StateHash {
public:
    // Folds the present state into the running value and never resets it, so the digest covers
    // each moment added and their order. Two runs compare only if they add at the same moments.
    void add(engine::Engine& engine) {
        addBits(engine.clock().now());
        for (const engine::Object* root : engine.roots()) addTree(*root);
        addText(engine.prefs().serialise());
    }
    std::string text() const { return fmt::format("{:016x}", value_); }

private:
    // Goes depth first, parent before children, in the order the engine keeps them; the same
    // objects in another order give another digest. Inactive objects are walked as well, with
    // their switch as part of the digest.
    void addTree(const engine::Object& o) {
        addText(o.name());
        addBits(o.active());
        const engine::Vec3 p = o.localPosition();
        const engine::Vec3 scale = o.localScale();
        for (const float f : {p.x, p.y, p.z, o.localAngle(), scale.x, scale.y}) addBits(f);
        for (const engine::Object* child : o.children()) addTree(*child);
    }
    // Mixes the value's bytes as they lie in memory, so floats are compared exactly: a difference
    // in the last bit shows, and 0.0 differs from -0.0. Only for types without padding, whose
    // bytes would be indeterminate.
    template <class T>
    void addBits(T value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (unsigned char b : bytes) mix(b);
    }
    void addText(std::string_view text) {
        for (char c : text) mix(static_cast<unsigned char>(c));
        // The closing zero marks where a text ends; without it "ab" then "c" would mix the same
        // bytes as "a" then "bc".
        mix(0);
    }
    void mix(unsigned char byte) { value_ = (value_ ^ byte) * 0x100000001b3ull; }  // FNV-1a

    // The standard 64-bit starting value of FNV-1a. The product in mix wraps modulo 2^64, which is
    // well defined for an unsigned type.
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

/// Prints how one run of a route went; true if it finished.
/// `more` ends a finished run's line: its digest, or a level's best score, as JSON members.
bool report(const std::string& scene, const app::RouteResult& result, std::optional<int> diedAt,
            const std::string& more = {}) {
    // Checkpoints are counted from 0 in the code and from 1 in the output: diedAt 0 prints as
    // "died_at": 1.
    const std::string at = diedAt ? fmt::format(", \"died_at\": {}", *diedAt + 1) : "";
    if (result.finished)
        fmt::print("{{\"scene\": {}{}, \"finished\": true, \"next\": {}, \"deaths\": {}, \"seconds\": {:.1f}{}}}\n",
                   engine::jsonString(scene), at, engine::jsonString(result.next), result.deaths, result.seconds, more);
    else
        fmt::print("{{\"scene\": {}{}, \"finished\": false, \"where\": {}}}\n", engine::jsonString(scene), at,
                   engine::jsonString(result.where));
    for (const std::string& what : result.missing)
        fmt::print("{{\"scene\": {}, \"missing\": {}}}\n", engine::jsonString(scene), engine::jsonString(what));
    std::fflush(stdout);
    // Stricter than finishing alone: a run that reached its end but lacked something in its data
    // also gives false, after a line for each missing thing.
    return result.finished && result.missing.empty();
}

/// The route's checkpoint steps, in order.
std::vector<const app::RouteStep*> checkpoints(const app::Route& route) {
    // The pointers lead into route.steps, so the route has to outlive the list and its steps must
    // not be added to or removed meanwhile.
    std::vector<const app::RouteStep*> found;
    for (const app::RouteStep& s : route.steps)
        if (s.kind == app::RouteStep::Kind::checkpoint) found.push_back(&s);
    return found;
}

/// Plays the whole game in one run from the title to an ending, a JSON line per scene and a summary;
/// 1 if it is not played through. With `withoutRoutes`, only names the scenes that have no route yet.
int playCampaign(const char* program, const std::string& data, const PlayOptions& options) {
    const auto folders = app::dataFolders(program, data);
    std::string problem;
    const auto campaign = app::readCampaign(folders, options.ending, problem);
    if (!campaign) {
        fmt::print(stderr, "morvel-sim: {}\n", problem);
        return 1;
    }
    // Answered before a session is opened, since only the folders and the campaign are needed; a
    // campaign that can't be read has already ended the command with 1.
    if (options.withoutRoutes) {
        for (const std::string& scene : app::scenesWithoutRoutes(folders, *campaign)) fmt::print("{}\n", scene);
        return 0;
    }
    auto session = openSession(program, data, options.seed);
    if (!session) return 1;
    const app::Controls controls = options.controls == "screen" ? app::Controls::screen : app::Controls::keys;
    app::CampaignPlayer player(session->engine(), controls, folders);
    StateHash hash;  // of the whole playthrough, taken once a second and as each scene ends
    // Set before play, like sceneDone below. Both add to the same digest, so with --hash it mixes
    // the states between scene ends with the state at each end.
    player.progress = [&](const std::string& where) {
        if (options.verbose) fmt::print(stderr, "{}\n", where);
        if (options.hash) hash.add(session->engine());
    };
    int missing = 0;  // things a scene asked of its data and did not find
    player.sceneDone = [&](const app::CampaignScene& scene) {
        if (options.hash) hash.add(session->engine());
        // The result of report is not used here: the exit status rests on the campaign's own
        // finished flag and on the sum of missing things, so one missing clip gives 1 even when
        // the ending is reached.
        report(scene.scene, scene.result, std::nullopt,
               scene.best ? fmt::format(", \"best\": {}", *scene.best) : std::string());
        missing += int(scene.result.missing.size());
    };
    const app::CampaignResult result = player.play(*campaign);
    // Each optional member brings its own leading comma, so either, both or neither can be put
    // before the closing brace and the line stays valid JSON.
    std::string where = result.finished ? "" : ", \"where\": " + engine::jsonString(result.where);
    if (options.hash) where += fmt::format(", \"hash\": \"{}\"", hash.text());
    fmt::print(
        "{{\"campaign\": \"ending {}\", \"controls\": {}, \"finished\": {}, \"scenes\": {}, \"deaths\": {}, "
        "\"seconds\": {:.1f}, \"score\": {}{}}}\n",
        campaign->ending, engine::jsonString(options.controls), result.finished, result.scenes.size(), result.deaths,
        result.seconds, result.score, where);
    return result.finished && missing == 0 ? 0 : 1;
}

/// Plays each scene's stored route from an empty store, a JSON line each; 1 if one is not finished.
int play(const char* program, const std::string& data, const PlayOptions& options) {
    const auto folders = app::dataFolders(program, data);
    // Opened even when scenes are named, so data that can't be opened ends the command here,
    // before any run. No route is played in it.
    auto probe = openSession(program, data, options.seed);
    if (!probe) return 1;
    std::vector<std::string> scenes = options.scenes;
    if (scenes.empty()) {
        // Every scene that has a route, in the order of the settings.
        for (const std::string& scene : probe->files().scenes()) {
            std::string ignored;
            if (app::readRoute(folders, scene, ignored)) scenes.push_back(scene);
        }
    }
    const app::Controls controls = options.controls == "screen" ? app::Controls::screen : app::Controls::keys;
    // Counts the runs that report false, plus routes that can't be read and checkpoints without
    // death steps. A failure doesn't stop the loop; the remaining scenes are still played.
    int failures = 0;
    StateHash whole;
    // One run of a route in a fresh session, dying at a checkpoint when asked.
    const auto playOnce = [&](const std::string& scene, const app::Route& route, std::optional<int> dieAt) {
        // Each run gets its own session with the same seed, so no run depends on the ones before
        // it, and a scene's digest is the same whether it is played alone or among others.
        auto session = openSession(program, data, options.seed);
        if (!session || !session->engine().scenes().start(scene)) {
            failures += !report(scene, {.where = "the scene can't be started"}, dieAt);
            return;
        }
        engine::Engine& engine = session->engine();
        app::RoutePlayer player(engine, controls);
        StateHash hash;
        player.progress = [&](const std::string& where) {
            if (options.verbose) fmt::print(stderr, "{}\n", where);
            if (options.hash) hash.add(engine);
        };
        if (!options.screenshots.empty())
            player.moment = [&](const std::string& moment) {
                // Scene and moment are joined as they are: folder "shots", scene "Level 1-4" and
                // moment "m" give "shots/Level 1-4-m.png". A picture that can't be written prints
                // a message but doesn't count as a failure, unlike in run.
                const std::string file = fmt::format("{}/{}-{}.png", options.screenshots, scene, moment);
                std::string problem;
                if (!platform::writeScreenshot(engine, {1280, 720}, session->assetFolder(), file, problem))
                    fmt::print(stderr, "morvel-sim: {}\n", problem);
            };
        const app::RouteResult result = player.play(route, 600, dieAt);
        if (options.hash) {
            hash.add(engine);
            // The overall digest takes just the last state of each run, in playing order, while
            // the run's own also has the states taken on the way. A run that could not start adds
            // nothing to it.
            whole.add(engine);
        }
        failures += !report(scene, result, dieAt,
                            options.hash ? fmt::format(", \"hash\": \"{}\"", hash.text()) : std::string());
    };
    for (const std::string& scene : scenes) {
        std::string problem;
        const auto route = app::readRoute(folders, scene, problem);
        if (!route) {
            failures += !report(scene, {.where = problem}, std::nullopt);
            continue;
        }
        if (!options.deaths) {
            playOnce(scene, *route, std::nullopt);
            continue;
        }
        // Once for each checkpoint, dying there once: every checkpoint must say how.
        const auto found = checkpoints(*route);
        // k is both the position in the list and the number given to playOnce, which hands it to
        // the player from 0; only the messages add 1.
        for (int k = 0; k < int(found.size()); ++k) {
            if (!found[k]->death.empty())
                playOnce(scene, *route, k);
            else
                failures += !report(scene,
                                    {.where = fmt::format("{}: checkpoint {} (line {}) has no death steps", scene,
                                                          k + 1, found[k]->line)},
                                    k);
        }
    }
    if (options.hash) fmt::print("{{\"hash\": \"{}\"}}\n", whole.text());
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The game without a window."};
    // Exactly one subcommand is accepted. That allows one data variable to serve the --data of
    // several, and lets the last line of main take run as the only case left.
    app.require_subcommand(1);

    app.add_subcommand("components", "a line per class: its name, then the fields that it exposes");

    std::string data;
    CheckOptions checkOptions;
    auto* checkCommand = app.add_subcommand("check", "checks every scene and template");
    checkCommand->add_option("--data", data, "a folder laid over data/");
    checkCommand->add_flag("--coverage", checkOptions.coverage,
                           "then runs each scene a moment and lists the classes that no scene starts");
    checkCommand->add_option("--seconds", checkOptions.seconds, "with --coverage: how long each scene runs")
        ->check(CLI::PositiveNumber);

    RunOptions options;
    auto* runCommand = app.add_subcommand("run", "runs a scene and prints what is heard as JSON lines");
    runCommand->add_option("scene", options.scene, "the scene's name")->required();
    runCommand->add_option("--data", data, "a folder laid over data/");
    runCommand->add_option("--frames", options.frames, "frames of 1/60 s to run")->check(CLI::NonNegativeNumber);
    runCommand->add_option("--seed", options.seed, "the random seed");
    runCommand->add_option("--prefs", options.prefs, "a preferences file to read and write");
    runCommand->add_option("--inputs", options.inputs, "lines FRAME device|screen NAME VALUE and FRAME click /Path");
    runCommand->add_option("--watch", options.watches, "/Path:Class.field, printed when it changes");
    runCommand->add_option("--screenshot", options.screenshot, "writes the last frame as the window shows it, as PNG");

    PlayOptions playOptions;
    auto* playCommand = app.add_subcommand("play", "plays the stored routes; a line per scene");
    playCommand->add_option("scene", playOptions.scenes, "the scenes; every scene with a route when none");
    playCommand->add_option("--data", data, "a folder laid over data/");
    playCommand->add_option("--controls", playOptions.controls, "keys or screen")
        ->check(CLI::IsMember({"keys", "screen"}));
    playCommand->add_option("--seed", playOptions.seed, "the random seed");
    playCommand->add_flag("--verbose", playOptions.verbose, "says where each run stands, once a second");
    playCommand->add_flag("--deaths", playOptions.deaths,
                          "plays each route once for each of its checkpoints, dying there once on the way");
    playCommand->add_option("--screenshots", playOptions.screenshots,
                            "a folder for pictures at the start, at each checkpoint and at the end");
    playCommand->add_flag("--campaign", playOptions.campaign, "the whole game in one run, from the title to an ending");
    playCommand->add_option("--ending", playOptions.ending, "the ending the campaign leads to: 1 or 2")
        ->check(CLI::IsMember({1, 2}));
    playCommand->add_flag("--without-routes", playOptions.withoutRoutes,
                          "with --campaign: names the scenes it needs that have no route yet, and plays nothing");
    playCommand->add_flag("--hash", playOptions.hash, "adds a digest of the game's state, taken once a second");

    std::string benchKind;
    // Optional, so that a number left out can be told from one given: scenes then takes 600 and
    // reload 1000, crowd refuses to go on, and launch doesn't look at it.
    std::optional<int> benchSize;
    std::string benchScene = "Level 1-4";
    auto* benchCommand = app.add_subcommand("bench", "times the game: a crowd, every scene, reloads, the launch");
    benchCommand->add_option("kind", benchKind, "what to time: crowd, scenes, reload or launch")
        ->required()
        ->check(CLI::IsMember({"crowd", "scenes", "reload", "launch"}));
    benchCommand->add_option("n", benchSize, "crowd: how many enemies; scenes: frames timed in each; reload: how many")
        ->check(CLI::PositiveNumber);
    benchCommand->add_option("--scene", benchScene, "reload: the scene reloaded");
    benchCommand->add_option("--data", data, "a folder laid over data/");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here as well, since CLI11 throws for it; exit prints the help
        // or the error and returns the matching status.
        return app.exit(e);
    }

    if (app.got_subcommand("components")) return listComponents();
    if (app.got_subcommand("check")) return check(argv[0], data, checkOptions);
    if (app.got_subcommand("play"))
        return playOptions.campaign ? playCampaign(argv[0], data, playOptions) : play(argv[0], data, playOptions);
    if (app.got_subcommand("bench")) {
        if (benchKind == "scenes") return sim::benchScenes(argv[0], data, benchSize.value_or(600));
        if (benchKind == "reload") return sim::benchReload(argv[0], data, benchScene, benchSize.value_or(1000));
        if (benchKind == "launch") return sim::benchLaunch(argv[0], data);
        // The parser can't demand the number, as the other kinds do without it, so crowd checks
        // for it here and returns 2.
        if (!benchSize) {
            fmt::print(stderr, "morvel-sim: bench crowd needs the number of enemies\n");
            return 2;
        }
        return sim::benchCrowd(argv[0], data, *benchSize);
    }
    return run(argv[0], data, options);
}
