#include "app/route_player.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/core.h>
#include <map>
#include <set>
#include <yaml-cpp/yaml.h>

#include "engine/input.h"
#include "engine/interface.h"
#include "engine/physics.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"

namespace app {

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

using Kind = RouteStep::Kind;

const std::map<std::string, Kind, std::less<>> stepKinds = {
    {"to", Kind::to},         {"press", Kind::press}, {"hold", Kind::hold},   {"wait", Kind::wait},
    {"button", Kind::button}, {"fight", Kind::fight}, {"until", Kind::until}, {"checkpoint", Kind::checkpoint},
};

std::optional<RouteStep> readStep(const YAML::Node& node, std::string& why) {
    if (!node.IsMap() || node.size() == 0) {
        why = "a step is a map such as {to: 12}";
        return std::nullopt;
    }
    RouteStep step;
    step.line = node.Mark().line + 1;
    const std::string first = node.begin()->first.as<std::string>();
    const auto kind = stepKinds.find(first);
    if (kind == stepKinds.end()) {
        why = "unknown step \"" + first + "\"";
        return std::nullopt;
    }
    step.kind = kind->second;
    const YAML::Node value = node.begin()->second;
    try {
        switch (step.kind) {
            case Kind::to:
                step.x = value.as<float>();
                if (node["y"]) step.y = node["y"].as<float>();
                if (node["jump"]) step.jumps = node["jump"].as<bool>();
                break;
            case Kind::press:
            case Kind::button:
                step.name = value.as<std::string>();
                break;
            case Kind::hold:
                step.name = value.as<std::string>();
                step.value = node["value"] ? node["value"].as<float>() : 1.0f;
                step.seconds = node["seconds"] ? node["seconds"].as<float>() : 0.5f;
                break;
            case Kind::wait:
                step.seconds = value.as<float>();
                break;
            case Kind::fight:
                step.seconds = value.as<float>();
                if (node["spare"]) step.spare = node["spare"].as<std::vector<std::string>>();
                break;
            case Kind::until:
                step.name = value.as<std::string>();
                step.active = node["active"] ? node["active"].as<bool>() : true;
                break;
            case Kind::checkpoint:
                for (const YAML::Node& inner : node["death"]) {
                    auto deathStep = readStep(inner, why);
                    if (!deathStep) return std::nullopt;
                    if (deathStep->kind == Kind::checkpoint) {
                        why = "a death step can't be a checkpoint";
                        return std::nullopt;
                    }
                    step.death.push_back(std::move(*deathStep));
                }
                break;
        }
    } catch (const YAML::Exception&) {
        why = "step \"" + first + "\" has a value of the wrong kind";
        return std::nullopt;
    }
    return step;
}

}  // namespace

std::optional<Route> readRoute(const std::vector<std::string>& dataFolders, const std::string& scene,
                               std::string& problem) {
    // Later folders lie over earlier ones, as for scenes.
    for (auto folder = dataFolders.rbegin(); folder != dataFolders.rend(); ++folder) {
        const std::string file = *folder + "/routes/" + scene + ".yaml";
        if (!std::filesystem::exists(file)) continue;
        Route route;
        route.scene = scene;
        try {
            const YAML::Node root = YAML::LoadFile(file);
            if (root["ends"]) route.ends = root["ends"].as<std::string>();
            for (const YAML::Node& node : root["steps"]) {
                std::string why;
                auto step = readStep(node, why);
                if (!step) {
                    problem = fmt::format("{}:{}: {}", file, node.Mark().line + 1, why);
                    return std::nullopt;
                }
                route.steps.push_back(std::move(*step));
            }
        } catch (const YAML::Exception& e) {
            problem = fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg);
            return std::nullopt;
        }
        return route;
    }
    problem = "no route for \"" + scene + "\"";
    return std::nullopt;
}

/// One play of a route: what is held now, which step it is on, and what it has seen.
struct RoutePlayer::Run {
    engine::Engine& engine;
    Controls controls;
    const Route& route;
    RouteResult result;
    const std::function<void(const std::string&)>& moment;

    std::size_t step = 0;
    std::size_t resumeAt = 0;  // the step after the last checkpoint passed
    int checkpointsPassed = 0;

    // A run that dies at a checkpoint: which one, and where it stands in that checkpoint's death steps.
    std::optional<int> dieAt;
    const std::vector<RouteStep>* dying = nullptr;
    std::size_t dyingStep = 0;
    bool diedThere = false;
    bool toldEnd = false;
    double stepStarted = 0;  // game time
    double now = 0;
    bool loaded = false;  // a scene loaded in the last frame
    std::string loadedScene;

    // What is held this frame, by button or axis name, and what was held in the last.
    std::map<std::string, float, std::less<>> want, held;
    std::set<std::string, std::less<>> pressedLastFrame;

    // The hero's walk: how long it has made no headway, and its jumps.
    float lastX = 0;
    int stuckFrames = 0;
    int airFrames = 0;
    bool jumpedTwice = false;
    double lastSwing = -1;
    double lastJump = -1;

    Run(engine::Engine& e, Controls c, const Route& r, const std::function<void(const std::string&)>& m)
        : engine(e), controls(c), route(r), moment(m) {}

    void tell(const std::string& what) const {
        if (moment) moment(what);
    }

    game::MorvelController* hero() const {
        for (game::MorvelController* c : engine.all<game::MorvelController>())
            if (c->object().active()) return c;
        return nullptr;
    }

    // ---- presses ---------------------------------------------------------------------------

    void hold(std::string_view name, float value = 1) { want[std::string(name)] = value; }

    /// A press lasts one frame, and a button pressed in the last frame is let go first, so that
    /// each press is seen going down.
    void press(std::string_view name) {
        if (!pressedLastFrame.contains(name)) hold(name);
    }

    /// The key that drives `name` at `value` on the device layer.
    std::string keyFor(std::string_view name, float value) const {
        for (const engine::InputBinding& b : engine.settings().inputs)
            if (b.name == name && b.source.starts_with("key:") && (b.value > 0) == (value > 0)) return b.source;
        return {};
    }

    void applyPresses() {
        engine::Input& input = engine.input();
        if (controls == Controls::screen) {
            for (const auto& [name, value] : held)
                if (!want.contains(name)) input.screen().set(name, 0);
            for (const auto& [name, value] : want) input.screen().set(name, value);
        } else {
            std::set<std::string> keysNow;
            for (const auto& [name, value] : want)
                if (std::string key = keyFor(name, value); !key.empty()) keysNow.insert(key);
            for (const auto& [name, value] : held)
                if (std::string key = keyFor(name, value); !key.empty() && !keysNow.contains(key)) input.keyUp(key);
            for (const std::string& key : keysNow) input.keyDown(key);
        }
        pressedLastFrame.clear();
        for (const auto& [name, value] : want) pressedLastFrame.insert(name);
        held = std::move(want);
        want.clear();
    }

    void letGoOfEverything() {
        want.clear();
        applyPresses();
    }

    /// The button on screen that answers to `key`: its click key, or else its name.
    engine::Button* buttonFor(std::string_view key) const {
        engine::Button* found = nullptr;
        for (engine::Button* b : engine.all<engine::Button>()) {
            if (!b->object().active() || !b->interactable) continue;
            if (b->key.empty() ? b->object().name() == key : b->key == key) found = b;
        }
        return found;
    }
    bool buttonShows(std::string_view key) const { return buttonFor(key) != nullptr; }

    /// Clicks the button that answers to `key`: by its key on keys, by a tap on screen. False while no
    /// such button is on.
    bool clickButton(std::string_view key) {
        engine::Button* found = buttonFor(key);
        if (!found) return false;
        if (controls == Controls::screen) {
            engine.interface().click(found->object());
            return true;
        }
        for (const engine::InputBinding& b : engine.settings().clickKeys) {
            if (b.name != key) continue;
            engine.input().keyDown(b.source);
            engine.advance(frameSeconds);
            engine.input().keyUp(b.source);
            return true;
        }
        return false;  // a button with no key can't be reached on keys
    }

    // ---- looking at the scene -----------------------------------------------------------------

    /// Whether there is ground to stand on at `x`, no deeper than a step below the hero's feet.
    bool groundBelow(game::MorvelController& h, float x, float depth) const {
        const engine::Vec3 at = h.object().position();
        return bool(engine.physics().rayCast({x, at.y}, {0, -1}, depth, h.whatIsGround));
    }

    /// The nearest living enemy within `range` of the hero, and how far it is along x (signed). Only
    /// those tagged one of `among` when it is given, and none tagged one of `spared`.
    std::optional<float> enemyNear(game::MorvelController& h, float range, const std::vector<std::string>& spared = {},
                                   const std::vector<std::string>* among = nullptr) const {
        const auto tagged = [](const engine::Object& o, const std::vector<std::string>& tags) {
            return std::ranges::any_of(tags, [&](const std::string& t) { return o.hasTag(t); });
        };
        const engine::Vec3 at = h.object().position();
        std::optional<float> nearest;
        for (game::EnemyHealth* e : engine.all<game::EnemyHealth>()) {
            if (e->dead || !e->object().active()) continue;
            if (tagged(e->object(), spared) || (among && !tagged(e->object(), *among))) continue;
            const engine::Vec3 p = e->object().position();
            const float dx = p.x - at.x;
            if (std::abs(dx) > range || std::abs(p.y - at.y) > 2.5f) continue;
            if (!nearest || std::abs(dx) < std::abs(*nearest)) nearest = dx;
        }
        return nearest;
    }

    /// Stands and swings at an enemy `dx` away: steps in until it is in reach, faces it, and attacks
    /// a few times a second.
    void swingAt(float dx) {
        const float dir = dx > 0 ? 1.0f : -1.0f;
        if (std::abs(dx) > 1.1f) hold("Horizontal", dir);
        game::MorvelController* h = hero();
        const bool facing = h && h->facingRight == (dir > 0);
        if (!facing) hold("Horizontal", dir);
        if (now - lastSwing > 0.3) {
            press("Fire1");
            lastSwing = now;
        }
    }

    /// Walks toward `x`: jumps when blocked or at a gap, again in the air over a wide one, and stops to
    /// fight what stands in the way. True once there.
    bool walkTo(const RouteStep& s) {
        game::MorvelController* h = hero();
        if (!h) return false;
        const engine::Vec3 at = h->object().position();
        const float dx = s.x - at.x;
        const bool heightOk = !s.y || std::abs(at.y - *s.y) < 1.0f;
        if (std::abs(dx) < 0.3f && heightOk && h->grounded) return true;
        if (auto enemy = enemyNear(*h, 2.0f); enemy && (*enemy > 0) == (dx > 0)) {
            swingAt(*enemy);
            return false;
        }
        const float dir = dx > 0 ? 1.0f : -1.0f;
        if (std::abs(dx) >= 0.3f) hold("Horizontal", dir);

        stuckFrames = std::abs(at.x - lastX) < 0.01f ? stuckFrames + 1 : 0;
        lastX = at.x;
        if (h->grounded && now - lastJump > 0.25) {
            // (Just after a jump the feet still touch the ground for a frame or two.)
            airFrames = 0;
            jumpedTwice = false;
            const bool gap = !groundBelow(*h, at.x + dir * 0.8f, 1.5f);
            const bool below = s.y && *s.y > at.y + 1.0f && std::abs(dx) < 2.0f;
            if (s.jumps && (stuckFrames > 6 || gap || below)) {
                press("Jump");
                lastJump = now;
                stuckFrames = 0;
            }
        } else if (!h->grounded) {
            ++airFrames;
            const bool gapAhead = !groundBelow(*h, at.x + dir * 1.5f, 4.0f);
            if (s.jumps && !jumpedTwice && airFrames > 16 && (gapAhead || stuckFrames > 3 || (s.y && *s.y > at.y))) {
                press("Jump");
                jumpedTwice = true;
            }
        }
        return false;
    }

    /// Fights what is near until nothing living is within reach, or the time is up. An enemy whose tag
    /// the step spares is left alone while it carries it: the hero swings only at enemies well clear of
    /// it, never facing it close by, and otherwise stands back from it, for the others to come out.
    bool fight(const RouteStep& s) {
        game::MorvelController* h = hero();
        if (!h) return false;
        const std::optional<float> target = enemyNear(*h, 10.0f, s.spare);
        const std::optional<float> spared = s.spare.empty() ? std::nullopt : enemyNear(*h, 10.0f, {}, &s.spare);
        if (!target && !spared) return true;
        const float awayFromSpared = spared && *spared > 0 ? -1.0f : 1.0f;
        if (spared && (!target || (*target > 0) == (*spared > 0))) {
            // A swing steps in to the target: it must stand well before the spared one.
            if (target && std::abs(*spared) - std::abs(*target) >= 1.5f)
                swingAt(*target);
            else if (std::abs(*spared) < 5.0f)
                hold("Horizontal", awayFromSpared);
        } else if (target) {
            if (spared && std::abs(*spared) < 2.5f && h->facingRight == (*spared > 0))
                hold("Horizontal", awayFromSpared);  // turn first: a swing now would land on it
            else
                swingAt(*target);
        }
        return now - stepStarted >= s.seconds;
    }

    // ---- the steps ----------------------------------------------------------------------------

    /// Runs this frame's part of the current step; true when the step is over.
    bool act(const RouteStep& s) {
        const double in = now - stepStarted;
        switch (s.kind) {
            case Kind::to:
                return walkTo(s);
            case Kind::press:
                press(s.name);
                return true;
            case Kind::hold:
                hold(s.name, s.value);
                return in >= s.seconds;
            case Kind::wait:
                return in >= s.seconds;
            case Kind::button:
                return clickButton(s.name);
            case Kind::fight:
                return fight(s);
            case Kind::until: {
                engine::Object* o = engine.find(s.name);
                return (o && o->active()) == s.active;
            }
            case Kind::checkpoint:
                resumeAt = step + 1;
                tell(fmt::format("checkpoint-{}", ++checkpointsPassed));
                if (dieAt == checkpointsPassed - 1) {
                    dying = &s.death;
                    dyingStep = 0;
                }
                return true;
        }
        return true;
    }

    /// Runs this frame's part of the death steps; once they are done the hero has a while to die.
    /// False if that while has passed with the hero alive.
    bool actDying() {
        if (dyingStep < dying->size()) {
            if (act((*dying)[dyingStep])) {
                ++dyingStep;
                stepStarted = now;
            }
            return true;
        }
        return now - stepStarted < 15;
    }

    /// Whether a button that shows may cut the step short.
    static bool interruptible(const RouteStep& s) {
        return s.kind == Kind::to || s.kind == Kind::fight || s.kind == Kind::wait || s.kind == Kind::hold;
    }

    /// Where the run stands, for a failure: the step it is on and the hero's place.
    std::string describe() const {
        std::string where;
        if (dying && dyingStep < dying->size())
            where = fmt::format("{}: death step {} (line {}) of checkpoint {}", route.scene, dyingStep + 1,
                                (*dying)[dyingStep].line, checkpointsPassed);
        else if (dying)
            where = fmt::format("{}: the death steps of checkpoint {} are done, and the hero still lives", route.scene,
                                checkpointsPassed);
        else if (step < route.steps.size())
            where = fmt::format("{}: step {} (line {})", route.scene, step + 1, route.steps[step].line);
        else
            where = route.scene + ": every step done, and the scene has not ended";
        if (game::MorvelController* h = hero()) {
            const engine::Vec3 at = h->object().position();
            where += fmt::format(", the hero at ({:.1f}, {:.1f}) with {} health", at.x, at.y, h->currentHealth);
        } else {
            where += ", with no hero in the scene";
        }
        return where;
    }
};

RoutePlayer::RoutePlayer(engine::Engine& engine, Controls controls) : engine_(engine), controls_(controls) {}
RoutePlayer::~RoutePlayer() = default;

RouteResult RoutePlayer::play(const Route& route, double limitSeconds, std::optional<int> dieAt) {
    Run run(engine_, controls_, route, moment);
    run.dieAt = dieAt;
    auto earlier = engine_.tracer;
    engine_.tracer = [&](const engine::TraceEvent& e) {
        if (earlier) earlier(e);
        if (e.kind == "load") {
            run.loaded = true;
            run.loadedScene = std::string(e.value);
        } else if (e.kind == "unknown-parameter") {
            run.result.missing.insert("animation parameter " + std::string(e.value));
        } else if (e.kind == "missing-clip") {
            run.result.missing.insert("sound clip " + std::string(e.value));
        }
    };

    const auto finish = [&](RouteResult result) {
        run.letGoOfEverything();
        engine_.tracer = earlier;
        return result;
    };

    for (int frame = 0; run.now < limitSeconds; ++frame) {
        if (run.loaded) {
            run.loaded = false;
            const bool done = route.ends.empty() ? run.loadedScene != route.scene : run.loadedScene == route.ends;
            if (done && dieAt && !run.diedThere) {
                run.result.where = fmt::format("{}: the route ended without a death at checkpoint {} (it passed {})",
                                               route.scene, *dieAt + 1, run.checkpointsPassed);
                run.result.seconds = run.now;
                return finish(run.result);
            }
            if (done) {
                run.result.finished = true;
                run.result.next = run.loadedScene;
                run.result.seconds = run.now;
                return finish(run.result);
            }
            if (run.loadedScene == route.scene) {
                // The level started again after a death: on from the last checkpoint passed.
                ++run.result.deaths;
                run.step = run.resumeAt;
                run.stepStarted = run.now;
                if (run.dying) run.diedThere = true;
                run.dying = nullptr;
            }
        }
        if (frame == 30) run.tell("start");
        // Offered a revive, it declines, as a player without a video to watch would: the level starts
        // again from the last checkpoint, and so does the route.
        if (run.buttonShows("decline")) {
            run.tell(fmt::format("revive-offer-{}", run.result.deaths + 1));
            run.clickButton("decline");
        }
        // A button that the route asks for next is clicked as soon as it shows, even while the walk,
        // fight or wait before it is still under way: the exit's menu comes up wherever the exit stops
        // the hero. A step that waits for something to come on or go off is seen through first.
        if (run.dying) {
            if (!run.actDying()) break;
        } else {
            if (run.step + 1 < route.steps.size() && route.steps[run.step + 1].kind == Kind::button &&
                run.step < route.steps.size() && run.interruptible(route.steps[run.step]) &&
                run.buttonShows(route.steps[run.step + 1].name)) {
                ++run.step;
                run.stepStarted = run.now;
            }
            if (run.step + 1 == route.steps.size() && !run.toldEnd) {
                run.toldEnd = true;
                run.tell("end");
            }
            if (run.step < route.steps.size() && run.act(route.steps[run.step])) {
                ++run.step;
                run.stepStarted = run.now;
            }
        }
        if (progress && frame % 60 == 0) progress(run.describe());
        run.applyPresses();
        engine_.advance(frameSeconds);
        run.now += frameSeconds;
    }
    run.result.where = run.describe();
    run.result.step = run.step;
    run.result.seconds = run.now;
    return finish(run.result);
}

}  // namespace app
