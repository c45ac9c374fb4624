#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace app {

/// How the route player's presses reach the game: keys, as the device layer maps them and as click keys
/// click buttons; or the on-screen layer and taps on buttons, as a finger would.
enum class Controls { keys, screen };

/// One thing a route asks of the player. A route is a short list of them, read from
/// data/routes/SCENE.yaml; the player decides each frame's presses from the scene as it finds it.
struct RouteStep {
    enum class Kind { to, press, hold, wait, button, fight, until, checkpoint };
    Kind kind = Kind::wait;
    float x = 0;                     // to: where the hero goes
    std::optional<float> y;          // to: the height it must reach there, give or take a unit
    bool jumps = true;               // to: jumps where blocked or at a gap (not while pushing a block)
    std::string name;                // press, hold: the button or axis; button: its click name; until: a path
    float value = 1;                 // hold: the value held
    float seconds = 0;               // hold, wait, fight: how long (fight: at most)
    std::vector<std::string> spare;  // fight: the tags of enemies left alone while they carry them
    bool active = true;              // until: the object must be on (or off)
    std::vector<RouteStep> death;    // checkpoint: the steps from there into harm, for a run that dies there
    int line = 0;                    // in the route's file, for what is reported
};

struct Route {
    std::string scene;
    std::vector<RouteStep> steps;
    std::string ends;  // the scene whose load finishes the route; any other scene when empty
};

/// Reads the route of `scene` from the first data folder that has one. Nothing, with the reason in
/// `problem`, if none has it or it can't be read.
std::optional<Route> readRoute(const std::vector<std::string>& dataFolders, const std::string& scene,
                               std::string& problem);

struct RouteResult {
    bool finished = false;
    std::string next;   // the scene that loaded at the end
    std::string where;  // when not finished: the step and where the hero was stuck
    int deaths = 0;
    double seconds = 0;  // of game time
    /// What the scene asked of its data and did not find: animation parameters ("controller:
    /// parameter") and sound clips, each once.
    std::set<std::string> missing;

    std::size_t step = 0;  // when not finished: the step it was on, from 0
};

/// Plays the running scene by its route, as a player would: it holds and presses buttons, clicks, and
/// looks at the scene (the hero's place, the ground ahead, the enemies near) to decide; it never moves
/// the hero or writes to the game. When the hero dies and the level restarts, it goes on from the last
/// checkpoint step that it passed.
class RoutePlayer {
public:
    RoutePlayer(engine::Engine& engine, Controls controls);
    ~RoutePlayer();

    /// Plays until the route's end loads, or `limitSeconds` of game time have gone. Given `dieAt`, it
    /// plays the death steps of that checkpoint step (counted from 0) once it has passed it, and goes on
    /// from there after the death; the run is not finished unless the hero died there.
    RouteResult play(const Route& route, double limitSeconds = 600, std::optional<int> dieAt = std::nullopt);

    /// Told where the run stands once a second of game time, for a route's author.
    std::function<void(const std::string&)> progress;

    /// Told of the moments worth a picture: "start" once the scene has settled, "checkpoint-N" as the
    /// N-th checkpoint step is passed, "revive-offer-N" as the N-th death's offer shows, and "end" as
    /// the route's last step begins.
    std::function<void(const std::string&)> moment;

private:
    struct Run;
    engine::Engine& engine_;
    Controls controls_;
};

}  // namespace app
