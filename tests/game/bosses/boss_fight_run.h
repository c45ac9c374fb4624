#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/route_player.h"
#include "app/session.h"
#include "engine/preferences.h"
#include "engine/scene_files.h"
#include "game/bosses/boss_arenas.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/enemies/controllers/enemy_controller.h"
#include "game/flow_menus/level_exits.h"
#include "game/flow_menus/level_run.h"
#include "game/level_objects/doors.h"
#include "game/story/boss_dialogues.h"

namespace test {

/// A shipped boss level played through: the hero walks and talks by keys, and its blows land on a boss
/// through the same hit entry that the light attack calls, so that a fight takes a known number of
/// hits; the hero is kept standing while it fights, unless a test lets it fall.
class BossFightRun : public LevelRun {
public:
    template <class T>
    T& get(std::string_view path) {
        return *at(path).get<T>();
    }
    game::MorvelController& heroController() { return get<game::MorvelController>("/Kit/Player"); }

    /// Presses the interact key every half second until `done()` holds, for at most `seconds`.
    template <class Done>
    bool talkUntil(Done done, double seconds = 30) {
        for (int i = 0; i < seconds * 2 && !done(); ++i) {
            key("key:e");
            frames(29);
        }
        return done();
    }

    /// Strikes `boss` with blows of `damage` a third of a second apart until it is dead, keeping the hero
    /// at full health meanwhile; false if it still stands after `seconds`.
    bool strikeDown(game::EnemyHealth& boss, float damage, double seconds = 60) {
        for (int i = 0; i < seconds * 3 && !boss.dead; ++i) {
            boss.TakeLightDamage(damage);
            heroController().currentHealth = heroController().maxHealth;
            frames(20);
            for (engine::Object* root : engine->roots()) seenDuringTheFight.insert({root->name(), root->id()});
        }
        frames(2);
        return boss.dead;
    }

    /// Lets the hero fall where it stands, declines the revive offer and waits for the reload.
    void fall() {
        heroController().TakeMeleeDamage(1000);
        frames(30);
        key("key:backspace");
        frames(90);
    }

    bool doorOpen(std::string_view path) { return get<game::DoorAnim>(path).trigger; }
    int dialogueState() { return engine->prefs().getInt("dialogueState", 0); }
    int triggered(std::string_view what) const { return int(std::count(triggers.begin(), triggers.end(), what)); }
    /// How many objects of that name stood in the scene at some moment of `strikeDown`.
    int seenInTheFight(const std::string& name) const {
        return int(std::count_if(seenDuringTheFight.begin(), seenDuringTheFight.end(),
                                 [&](const auto& seen) { return seen.first == name; }));
    }

    std::set<std::pair<std::string, std::uint64_t>> seenDuringTheFight;  // by name and id
};

/// A one-boss level as its scene lays it out: the boss `/Boss` behind its words `/BossTalk` and its arena, its
/// bar group, its closing words `/Closing`, and the exit behind the arena's exit door.
struct OneBossLevel {
    const char* scene;
    float health;             // the boss's full health
    float blow;               // the test's blows: they meet each band's edge on the way down
    const char* nextLock;     // the lock the exit opens
    float checkpointX = -17;  // where a death brings the hero back
    float dialogueZone = -10.5f, inArena = -2.5f, exitX = 20.5f;
};

/// The fight of a level whose boss has just been released, to the completed level: the boss struck down,
/// the bar group hidden, the closing words, the arena's teardown and the walk out. `fought` checks what
/// the fight itself showed.
template <class Fought>
void fightToTheExit(BossFightRun& run, const OneBossLevel& level, Fought fought) {
    auto& boss = run.get<game::EnemyHealth>("/Boss");
    EXPECT_EQ(run.get<game::EnemyController>("/Boss").chaseRangeX, 40);
    EXPECT_TRUE(run.active("/Kit/Camera/Boss Bar"));
    EXPECT_FALSE(run.doorOpen("/Arena/EntranceDoor"));
    const std::vector<std::string> before = run.triggers;

    ASSERT_TRUE(run.strikeDown(boss, level.blow));
    fought(before);
    run.frames(2);
    EXPECT_FALSE(run.active("/Kit/Camera/Boss Bar"));
    EXPECT_TRUE(run.active("/Arena"));

    auto& closing = run.get<game::VampireDialogue2>("/Closing");
    ASSERT_TRUE(run.talkUntil([&] { return closing.dialogueEnded; }));
    run.frames(100);
    EXPECT_FALSE(run.active("/Arena"));
    EXPECT_TRUE(run.doorOpen("/Arena/EntranceDoor"));
    EXPECT_TRUE(run.doorOpen("/Arena/ExitDoor"));
    EXPECT_FALSE(run.get<game::CameraController2>("/Kit/Camera").stopFollow);
    EXPECT_GE(run.triggered("Death"), 1);

    run.runRightTo(level.exitX);
    run.frames(2);
    EXPECT_TRUE(game::NextSceneBoss::nextLevel2);
    EXPECT_TRUE(run.active("/Kit/CompleteMenu"));
    EXPECT_EQ(run.engine->prefs().getInt(level.nextLock, 0), 2);
}

/// A first try: held while the words are pending, released at their close, the arena entered.
inline void firstTry(BossFightRun& run, const OneBossLevel& level) {
    ASSERT_TRUE(run.engine->scenes().start(level.scene));
    run.frames(2);
    auto& controller = run.get<game::EnemyController>("/Boss");
    EXPECT_EQ(controller.chaseRangeX, 0);

    run.runRightTo(level.dialogueZone);
    auto& words = run.get<game::VampireDialogue>("/BossTalk");
    EXPECT_TRUE(run.heroController().dialogue);
    ASSERT_TRUE(run.talkUntil([&] { return words.firstDialogueEnded; }));
    EXPECT_EQ(controller.chaseRangeX, 40);

    run.runRightTo(level.inArena);
    EXPECT_TRUE(run.get<game::BossHPUI>("/Arena").spawned);
    run.frames(2);
}

/// A try after a death in the fight: back at the checkpoint with the words counted as seen, the boss
/// whole again and held until the hero is in the arena, which releases it.
inline void tryAfterADeath(BossFightRun& run, const OneBossLevel& level) {
    firstTry(run, level);
    run.frames(60);
    run.get<game::EnemyHealth>("/Boss").TakeLightDamage(level.blow * 4);
    run.fall();

    ASSERT_EQ(run.loads.size(), 2u);
    EXPECT_NEAR(run.hero().x, level.checkpointX, 0.5f);
    EXPECT_EQ(run.dialogueState(), 2);
    EXPECT_EQ(run.get<game::EnemyHealth>("/Boss").currentHealth, level.health);
    run.runRightTo(level.dialogueZone);
    EXPECT_FALSE(run.heroController().dialogue);
    EXPECT_FALSE(run.get<game::VampireDialogue>("/BossTalk").UI->activeSelf());
    EXPECT_EQ(run.get<game::EnemyController>("/Boss").chaseRangeX, 0);

    run.runRightTo(level.inArena);
    run.frames(2);
}

/// Plays a shipped level by its stored route, opened as the programs open it, on keys or on the screen.
inline app::RouteResult playStoredRoute(const std::string& scene, app::Controls controls) {
    const std::vector<std::string> folders{engine::findDataFolder("")};
    std::vector<std::string> problems;
    const auto session = app::Session::open(folders, "", 1, problems);
    EXPECT_TRUE(session) << (problems.empty() ? "" : problems.front());
    std::string problem;
    const auto route = app::readRoute(folders, scene, problem);
    EXPECT_TRUE(route) << problem;
    if (!session || !route) return {};
    EXPECT_TRUE(session->engine().scenes().start(scene));
    app::RoutePlayer player(session->engine(), controls);
    return player.play(*route);
}

/// A boss level's stored route finishes it without a death, on keys and on the screen.
inline void storedRouteFinishes(const std::string& scene) {
    for (app::Controls controls : {app::Controls::keys, app::Controls::screen}) {
        SCOPED_TRACE(controls == app::Controls::keys ? "keys" : "screen");
        const app::RouteResult result = playStoredRoute(scene, controls);
        EXPECT_TRUE(result.finished) << result.where;
        EXPECT_EQ(result.next, "Main Menu");
        EXPECT_EQ(result.deaths, 0);
    }
}

}  // namespace test
