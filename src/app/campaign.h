#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/route_player.h"
#include "engine/engine.h"

namespace app {

/// One scene of the whole game as a player goes through it: a menu, with the buttons pressed there, or
/// a scene played by its stored route (or by the route named).
struct CampaignStop {
    std::string scene;
    std::vector<std::string> buttons;  // a menu's buttons, by click key or name, pressed in turn
    std::string route;                 // the route's name when it is not the scene's own
    bool menu = false;                 // the stop is a menu: its buttons are its route
    int line = 0;                      // in the campaign file, for what is reported
};

/// The whole game from the title to an ending: every scene in the order the game loads it.
struct Campaign {
    int ending = 0;
    std::vector<CampaignStop> stops;
};

/// Reads data/routes/campaign.yaml (from the last data folder that has it) for `ending`, 1 or 2: the
/// scenes up to the epilogue, then those of that ending. Nothing, with the reason in `problem`, if it
/// can't be read or names no such ending.
std::optional<Campaign> readCampaign(const std::vector<std::string>& dataFolders, int ending, std::string& problem);

/// The scenes of a campaign played by routes that no data folder holds yet.
std::vector<std::string> scenesWithoutRoutes(const std::vector<std::string>& dataFolders, const Campaign& campaign);

struct CampaignScene {
    std::string scene;
    RouteResult result;
    std::optional<int> best;  // a level's best score once it is over
};

struct CampaignResult {
    bool finished = false;
    std::string where;  // when not finished: the scene, and where the hero was stuck or what stayed locked
    std::vector<CampaignScene> scenes;
    int deaths = 0;
    double seconds = 0;  // of game time
    int score = 0;       // the best scores of the levels played, added up, as the chapter select adds them
};

/// Plays the whole game in one engine with one store, from the title: it starts the first scene as the
/// game does at launch, and from then on only presses and clicks. Each scene is played by its route,
/// each menu by clicking its buttons; the game loads every scene after the first through its own
/// buttons and exits, and each must be the campaign's next.
class CampaignPlayer {
public:
    CampaignPlayer(engine::Engine& engine, Controls controls, std::vector<std::string> dataFolders);

    CampaignResult play(const Campaign& campaign);

    /// Told of each scene as it ends, for a line per scene.
    std::function<void(const CampaignScene&)> sceneDone;
    /// Told where a scene's run stands once a second of game time.
    std::function<void(const std::string&)> progress;

    /// How long a menu may take to show a button and load the next scene, in game seconds.
    double menuSeconds = 30;

private:
    std::string whyNoButton(const std::string& key) const;

    engine::Engine& engine_;
    Controls controls_;
    std::vector<std::string> dataFolders_;
};

}  // namespace app
