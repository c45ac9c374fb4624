/*
 * Reads a list of scenes and menus from YAML into one flat run of stops, then plays that run in a
 * single engine and checks that each stop leads to the next. The stops shared by all endings come
 * first and the chosen ending's are appended. Each stop but the last becomes a Route for a
 * RoutePlayer, a menu's buttons turning into button steps; the last only has to be reached. Stops
 * depend on their order, because each is played in the scene and with the preferences that the one
 * before left behind. Reading reports trouble through `problem`, playing through the result's
 * `where`.
 */
#include "app/campaign.h"

#include <algorithm>
#include <filesystem>
#include <fmt/core.h>
#include <map>
#include <yaml-cpp/yaml.h>

#include "engine/field_text.h"
#include "engine/interface.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "game/flow_menus/locks.h"
#include "game/flow_menus/scores.h"

namespace app {

namespace {

/// A stop is a scene's name (played by its own route), {scene: NAME, route: ROUTE}, or a menu:
/// {menu: NAME, buttons: [KEY, ...]}.
std::optional<CampaignStop> readStop(const YAML::Node& node, std::string& why) {
    CampaignStop stop;
    stop.line = node.Mark().line + 1;
    if (node.IsScalar()) {
        stop.scene = node.as<std::string>();
        return stop;
    }
    if (!node.IsMap()) {
        why = "a stop is a scene's name, {scene: NAME, route: ROUTE} or {menu: NAME, buttons: [...]}";
        return std::nullopt;
    }
    // Unknown keys are refused before anything is read, so a misspelt `buttns` is reported instead
    // of passing as a menu without buttons.
    for (const auto& entry : node) {
        const std::string key = entry.first.as<std::string>();
        if (key != "scene" && key != "route" && key != "menu" && key != "buttons") {
            why = "a stop has no \"" + key + "\"";
            return std::nullopt;
        }
    }
    if (node["menu"]) {
        stop.menu = true;
        stop.scene = node["menu"].as<std::string>();
        // Missing buttons are let through here, because only readCampaign knows whether this menu
        // is the last stop, which needs none.
        if (node["buttons"]) stop.buttons = node["buttons"].as<std::vector<std::string>>();
        if (node["scene"] || node["route"]) {
            why = "a menu is played by its buttons, not by a route";
            return std::nullopt;
        }
    } else if (node["scene"]) {
        stop.scene = node["scene"].as<std::string>();
        if (node["route"]) stop.route = node["route"].as<std::string>();
        if (node["buttons"]) {
            why = "only a menu has buttons";
            return std::nullopt;
        }
    } else {
        why = "a stop names its scene or its menu";
        return std::nullopt;
    }
    return stop;
}

// Appends to `out` without clearing it, which lets readCampaign join two lists in one vector.
// After a failure the stops read before the bad one are still in `out`.
bool readStops(const YAML::Node& list, const std::string& file, std::vector<CampaignStop>& out, std::string& problem) {
    if (!list.IsSequence()) {
        problem = fmt::format("{}:{}: wants a list of scenes", file, list.Mark().line + 1);
        return false;
    }
    for (const YAML::Node& node : list) {
        std::string why;
        auto stop = readStop(node, why);
        if (!stop) {
            problem = fmt::format("{}:{}: {}", file, node.Mark().line + 1, why);
            return false;
        }
        out.push_back(std::move(*stop));
    }
    return true;
}

/// Every object of the scene, also those that are off, with their children.
template <class F>
void forEachObject(engine::Object& object, F&& visit) {
    // The parent is visited before its children, and nothing here asks whether an object is
    // active, so whyNoButton can find a button that is off.
    visit(object);
    for (engine::Object* child : object.children()) forEachObject(*child, visit);
}

template <class F>
void forEachObject(const engine::Engine& engine, F&& visit) {
    for (engine::Object* root : engine.roots()) forEachObject(*root, visit);
}

}  // namespace

std::optional<Campaign> readCampaign(const std::vector<std::string>& dataFolders, int ending, std::string& problem) {
    // The search runs backwards, so with folders {base, overlay} the overlay's file wins. The
    // first file found settles the matter: if it is faulty, the reading fails and does not fall
    // back to an earlier folder.
    for (auto folder = dataFolders.rbegin(); folder != dataFolders.rend(); ++folder) {
        const std::string file = *folder + "/routes/campaign.yaml";
        if (!std::filesystem::exists(file)) continue;
        Campaign campaign;
        campaign.ending = ending;
        try {
            const YAML::Node root = YAML::LoadFile(file);
            if (!readStops(root["scenes"], file, campaign.stops, problem)) return std::nullopt;
            const YAML::Node endings = root["endings"];
            // The endings are a map keyed by number. The tests go from left to right, so the
            // lookup by `ending` happens only once `endings` is known to be a map.
            if (!endings || !endings.IsMap() || !endings[ending]) {
                problem = fmt::format("{}: no ending {}", file, ending);
                return std::nullopt;
            }
            if (!readStops(endings[ending], file, campaign.stops, problem)) return std::nullopt;
        } catch (const YAML::Exception& e) {
            problem = fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg);
            return std::nullopt;
        }
        if (campaign.stops.empty()) {
            problem = file + ": no scenes";
            return std::nullopt;
        }
        // Every menu but the last, where the run ends, is left by a button.
        for (std::size_t i = 0; i + 1 < campaign.stops.size(); ++i) {
            const CampaignStop& stop = campaign.stops[i];
            if (stop.menu && stop.buttons.empty()) {
                problem =
                    fmt::format("{}:{}: the menu \"{}\" has no buttons to leave it by", file, stop.line, stop.scene);
                return std::nullopt;
            }
        }
        return campaign;
    }
    problem = "no campaign in routes/campaign.yaml";
    return std::nullopt;
}

std::vector<std::string> scenesWithoutRoutes(const std::vector<std::string>& dataFolders, const Campaign& campaign) {
    std::vector<std::string> missing;
    for (const CampaignStop& stop : campaign.stops) {
        if (stop.menu) continue;
        std::string ignored;
        const std::string name = stop.route.empty() ? stop.scene : stop.route;
        // Reading the route is the test, so a route file that exists but can't be parsed is listed
        // too. The search in `missing` keeps a route used by several stops from being listed
        // twice.
        if (!readRoute(dataFolders, name, ignored) && std::ranges::find(missing, name) == missing.end())
            missing.push_back(name);
    }
    return missing;
}

CampaignPlayer::CampaignPlayer(engine::Engine& engine, Controls controls, std::vector<std::string> dataFolders)
    : engine_(engine), controls_(controls), dataFolders_(std::move(dataFolders)) {}

/// Why the menu's button that answers to `key` does not show: the lock or the score that holds it
/// back, as the menu's lock managers read them.
std::string CampaignPlayer::whyNoButton(const std::string& key) const {
    // Matches as RoutePlayer::buttonFor does, by click key or, when that is empty, by object name,
    // but also takes buttons that are off or not interactable, since those are what has to be
    // explained. If several match, the last one visited is used.
    engine::Object* button = nullptr;
    forEachObject(engine_, [&](engine::Object& o) {
        if (engine::Button* b = o.get<engine::Button>(); b && (b->key.empty() ? o.name() == key : b->key == key))
            button = &o;
    });
    if (!button) return fmt::format("no button answers to \"{}\"", key);
    // A button that is on isn't held back by a lock, so the cause is sought in the click: on keys
    // a click binding must carry this name, and then the button must be interactable.
    if (button->active()) {
        const auto& keys = engine_.settings().clickKeys;
        if (controls_ == Controls::keys &&
            std::ranges::none_of(keys, [&](const engine::InputBinding& b) { return b.name == key; }))
            return fmt::format("no click key reaches the button \"{}\"", key);
        if (!button->get<engine::Button>()->interactable) return fmt::format("the button \"{}\" can't be clicked", key);
        return fmt::format("the button \"{}\" was clicked, and nothing loaded", key);
    }

    // Collects every reason found, each ending in "; ", so that a button held by both a lock and a
    // score reports both.
    std::string why;
    forEachObject(engine_, [&](engine::Object& o) {
        if (auto* chapters = o.get<game::ChapterLockerManager>()) {
            for (const auto& c : chapters->chapters) {
                if (c.entry.button.get() != button) continue;
                const int state = engine_.prefs().getInt(c.entry.key);
                if (state != 2) why += fmt::format("the lock \"{}\" reads {}, not 2; ", c.entry.key, state);
                // With scores adding up to 120 and a threshold of 200, the text says 120 is short
                // of 200. A manager without `chscall` is judged by its lock alone.
                if (chapters->chscall && chapters->chscall->scoreAll < c.threshold)
                    why += fmt::format("the best scores add up to {}, short of the {} it needs; ",
                                       chapters->chscall->scoreAll, c.threshold);
            }
        }
        for (const auto& component : o.components()) {
            auto* locks = dynamic_cast<game::LevelLocks*>(component.get());
            if (!locks) continue;
            // An entry's fields come in turn: its button, its lock picture, its key.
            const std::string path = engine::pathOf(*button);
            bool found = false;
            // Fields are walked in order until one holds the button's path; from there the first
            // whose name starts with "levellock" belongs to the same entry. The break keeps the
            // locks of later entries out of the report.
            for (const std::string& field : engine::fieldNames(*locks)) {
                if (!found) {
                    found = engine::fieldText(*locks, field) == path;
                } else if (field.starts_with("levellock")) {
                    // The field's text is itself the name of a preference, and the lock's state is
                    // stored under that name.
                    const std::string lock = engine::fieldText(*locks, field).value_or("");
                    if (const int state = engine_.prefs().getInt(lock); state != 2)
                        why += fmt::format("the lock \"{}\" reads {}, not 2; ", lock, state);
                    break;
                }
            }
        }
    });
    if (why.empty()) return fmt::format("the button \"{}\" ({}) is off", key, engine::pathOf(*button));
    // Drops the last "; ", two characters. `why` isn't empty here, so there is always that much to
    // cut.
    why.resize(why.size() - 2);
    return fmt::format("the button \"{}\" is locked: {}", key, why);
}

// Needs at least one stop, which readCampaign ensures. With exactly one, the run is finished as
// soon as that scene has started.
CampaignResult CampaignPlayer::play(const Campaign& campaign) {
    CampaignResult out;
    // Keyed so that a level played twice counts once: 300 and later 450 under the same key add 450
    // to the total, not 750.
    std::map<std::string, int> best;  // by best-score key
    // Returns a copy of `out` as it stands, so a failed run still carries the scenes, deaths and
    // seconds gathered so far.
    const auto fail = [&](std::string where) {
        out.where = std::move(where);
        return out;
    };
    // The game at launch starts its title; every later scene the game loads itself.
    if (!engine_.scenes().start(campaign.stops.front().scene))
        return fail(fmt::format("\"{}\" can't be started", campaign.stops.front().scene));

    for (std::size_t i = 0; i + 1 < campaign.stops.size(); ++i) {
        const CampaignStop& stop = campaign.stops[i];
        const std::string& next = campaign.stops[i + 1].scene;
        Route route;
        double limit = 600;
        if (stop.menu) {
            // A button step is tried again each frame until its button is on, so a menu that shows
            // its buttons late needs no wait steps. `menuSeconds` bounds the whole menu, not each
            // button.
            for (const std::string& key : stop.buttons) {
                RouteStep step;
                step.kind = RouteStep::Kind::button;
                step.name = key;
                step.line = stop.line;
                route.steps.push_back(std::move(step));
            }
            limit = menuSeconds;
        } else {
            std::string problem;
            auto stored = readRoute(dataFolders_, stop.route.empty() ? stop.scene : stop.route, problem);
            if (!stored) return fail(stop.scene + ": " + problem);
            route = std::move(*stored);
            // Compared before playing, so a route that disagrees with the campaign fails at once
            // and not after a whole level.
            if (!route.ends.empty() && route.ends != next)
                return fail(fmt::format("{}: its route ends at \"{}\", and the campaign goes on to \"{}\"", stop.scene,
                                        route.ends, next));
        }
        // readRoute set this to the route's name, which may differ from the scene's. RoutePlayer
        // takes a load of `route.scene` as a restart after a death, so with the wrong name a
        // restart would look like leaving the level.
        route.scene = stop.scene;
        route.ends.clear();  // any other scene ends it, so that a wrong turn is seen at once

        // A level's best score, read back once it is over.
        std::string scoreKey;
        // Looked up before playing, because play returns successfully only after another scene has
        // loaded. If several scores name a level, the last one's key is kept.
        for (game::Score* s : engine_.all<game::Score>())
            if (!s->level.empty()) scoreKey = s->level;

        RoutePlayer player(engine_, controls_);
        player.progress = progress;
        CampaignScene scene{stop.scene, player.play(route, limit), std::nullopt};
        // A reference into `scene`, so the corrections below also reach the stored copy and the
        // `sceneDone` callback.
        RouteResult& result = scene.result;
        // With `ends` cleared, finished only means that some other scene loaded; whether it was
        // the right one is decided here.
        if (result.finished && result.next != next) {
            result.finished = false;
            result.where = fmt::format("{}: it led to \"{}\", not to \"{}\"", stop.scene, result.next, next);
        } else if (!result.finished && stop.menu) {
            // `step` equals the number of buttons when all were clicked and nothing loaded. With
            // two buttons, step 2 is brought back to index 1, the last one clicked.
            const std::string& key = stop.buttons[std::min(result.step, stop.buttons.size() - 1)];
            result.where = stop.scene + ": " + whyNoButton(key);
        }
        if (!scoreKey.empty()) {
            scene.best = engine_.prefs().getInt(scoreKey);
            best[scoreKey] = *scene.best;
        }
        out.deaths += result.deaths;
        out.seconds += result.seconds;
        // Added up afresh from `best` after every stop, since a key's value may have been
        // replaced.
        out.score = 0;
        for (const auto& [key, value] : best) out.score += value;
        out.scenes.push_back(scene);
        // Called before the failure is returned, so the scene that ended the run is reported as
        // well.
        if (sceneDone) sceneDone(scene);
        if (!result.finished) return fail(result.where);
    }
    out.finished = true;
    return out;
}

}  // namespace app
