/*
 * Keeps play time and deaths in the preferences, so that they outlast the scene reload that
 * follows a death, and reports levels, routes and secrets to the analytics service. The level's
 * tracker reads the preferences afresh on every frame, writes back what it changed, and turns to
 * reporting once `levelComplete` holds. The two other components send one event per call and keep
 * no count.
 */
#include "game/flow_menus/analytics.h"

#include <tuple>

#include "engine/bodies.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "game/core/player/morvel_controller.h"
#include "game/flow_menus/level_exits.h"
#include "game/shared/names.h"

namespace game {

void PlayerAnalytics::expose(engine::Fields& f) {
    f("levelName", levelName);
    f("timePassed", timePassed);
    f("numDeaths", numDeaths);
    f("score", score);
    f("adsWatched", adsWatched);
    f("timePassedTotal", timePassedTotal);
    f("numDeathsTotal", numDeathsTotal);
}

void PlayerAnalytics::read() {
    timePassed = prefs().getFloat(prefs::Time);
    numDeaths = prefs().getInt(prefs::Deaths);
    score = prefs().getInt(prefs::Score);
    adsWatched = prefs().getInt(prefs::VideoReward);
    timePassedTotal = prefs().getFloat(prefs::TimeTotal);
    numDeathsTotal = prefs().getInt(prefs::DeathsTotal);
}

void PlayerAnalytics::started() {
    read();
    deathCounted = false;
    sent = false;
}

// A death reloads the scene, so each load counts at most one.
void PlayerAnalytics::frame() {
    // `Next` resets these preferences while this component still runs, so a value carried over
    // from the last frame would undo the reset when it is written back below.
    read();
    if (MorvelController::dead && !deathCounted) {
        deathCounted = true;
        numDeaths += 1;
    }
    prefs().setInt(prefs::Deaths, numDeaths);
    timePassed += frameTime();
    prefs().setFloat(prefs::Time, timePassed);
    if (!levelComplete()) return;
    // Started on every frame of the complete menu, these waits run once `Next` restores time.
    std::ignore = ResetLevelStats();
    if (sent) return;
    const engine::AnalyticsData data{
        {"timeElapsed", timePassed}, {"deathNumber", numDeaths}, {"score", score}, {"videosWatched", adsWatched}};
    log().write(engine::resultName(services().analytics().customEvent(levelName, data)));
    // The total was read at the top of this frame, so a stored 300 s and a level of 42.5 s give
    // 342.5 s; `sent` keeps a later frame from adding the level again.
    prefs().setFloat(prefs::TimeTotal, timePassedTotal + timePassed);
    prefs().setInt(prefs::DeathsTotal, numDeaths + numDeathsTotal);
    sent = true;
}

engine::Sequence PlayerAnalytics::ResetLevelStats() {
    co_await engine::seconds(0.2);
    prefs::resetLevelStats(prefs());
}

void RoutesTakenFinal::expose(engine::Fields& f) { f("routName", routName); }

void RoutesTakenFinal::triggerEntered(engine::Collider& other) {
    if (other.object().tag() != tags::Player) return;
    const engine::AnalyticsData data{{"Route", routName}};
    log().write(engine::resultName(services().analytics().customEvent("RoutRaken", data)));
}

// The binding goes through `reportBound`, which takes a float and cuts it toward zero: 7.0 becomes
// secret 7.
void EventTest1::expose(engine::Fields& f) { f.method("ReportSecretFound", &EventTest1::reportBound); }

void EventTest1::ReportSecretFound(int secretID) {
    const engine::AnalyticsData data{{"secret_id", secretID}, {"time_elapsed", float(timeSinceLoad())}};
    log().write(engine::resultName(services().analytics().customEvent("secret_found", data)));
}

}  // namespace game
