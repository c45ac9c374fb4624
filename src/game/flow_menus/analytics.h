#pragma once

#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/sequence.h"

namespace game {

/// Keeps the level's play time and deaths in the preferences and, once the level is complete, sends
/// its event (named by the level) once and adds the level's figures to the lifetime totals.
class PlayerAnalytics final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    std::string levelName;  // the level's event name
    float timePassed = 0;   // seconds of play in the level
    int numDeaths = 0;
    int score = 0;
    int adsWatched = 0;
    float timePassedTotal = 0;
    int numDeathsTotal = 0;

protected:
    void started() override;
    void frame() override;

private:
    void read();
    engine::Sequence ResetLevelStats();

    bool deathCounted = false;  // this load's death is counted
    bool sent = false;          // the level event has been sent
};

/// Sends the route's event each time the hero's plain body passes its trigger.
class RoutesTakenFinal final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    std::string routName;  // the route's name

protected:
    void triggerEntered(engine::Collider& other) override;
};

/// Sends the secret-found event, for a scene binding.
class EventTest1 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void ReportSecretFound(int secretID);

private:
    void reportBound(float secretID) { ReportSecretFound(int(secretID)); }
};

}  // namespace game
