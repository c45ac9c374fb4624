// The route player: it finishes a level by presses and clicks alone, on keys and on the on-screen layer,
// and when it can't, it says where the hero was stuck.
#include "app/route_player.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "engine/scene_files.h"
#include "engine/scenes.h"
#include "game/core/combat/enemy_health.h"
#include "support/data_folder.h"

namespace {

/// The game's data with a test folder laid over it, opened as the programs open it.
struct Game {
    // Declared before the session so that it is destroyed after it: members go in reverse order.
    test::DataFolder overlay;
    std::vector<std::string> folders;
    std::unique_ptr<app::Session> session;

    Game() {
        overlay.write("routes/.keep", "");
        folders = {engine::findDataFolder(""), overlay.path()};
    }
    // Kept apart from the constructor so that a test can first write its scenes and routes into
    // the overlay. It returns void because a failed ASSERT_TRUE leaves by a bare return.
    void open() {
        std::vector<std::string> problems;
        session = app::Session::open(folders, "", 1, problems);
        ASSERT_TRUE(session) << (problems.empty() ? "" : problems.front());
    }
    // Reads the route and starts the scene of the same name, then hands the engine to a player
    // that lives for this one call. The session stays open, so a test can look into the engine
    // afterwards. dieAt counts checkpoints from 0.
    app::RouteResult play(const std::string& scene, app::Controls controls, double limit = 600,
                          std::optional<int> dieAt = std::nullopt) {
        std::string problem;
        const auto route = app::readRoute(folders, scene, problem);
        EXPECT_TRUE(route) << problem;
        // ASSERT can't be used in a function with a result, so the failure is recorded above and
        // an empty result returned before the optional is dereferenced.
        if (!route) return {};
        EXPECT_TRUE(session->engine().scenes().start(scene));
        app::RoutePlayer player(session->engine(), controls);
        return player.play(*route, limit, dieAt);
    }
};

TEST(RoutePlayer, FinishesTheFirstLevelOnKeysAndOnTheScreen) {
    for (app::Controls controls : {app::Controls::keys, app::Controls::screen}) {
        SCOPED_TRACE(controls == app::Controls::keys ? "keys" : "screen");
        Game game;
        game.open();
        const app::RouteResult result = game.play("Level 1-0", controls);
        EXPECT_TRUE(result.finished) << result.where;
        EXPECT_EQ(result.next, "Level 1-1");
    }
}

TEST(RoutePlayer, SaysWhereTheHeroWasStuck) {
    Game game;
    // The wall is 1 wide and centred on x = 4, so its near face stands at 3.5, with the exit
    // behind it at 12.
    game.overlay.write("scenes/Walled.yaml", R"(
name: Walled
objects:
  - use: kit
  - {name: Ground, tag: Platform, layer: Ground, position: [-10, -2.1], components: {BoxCollider: {size: [50, 1]}}}
  - {name: Wall, layer: Ground, position: [4, 3], components: {BoxCollider: {size: [1, 10]}}}
  - {use: no-first-check, position: [-23, 2]}
  - {use: level-exit, position: [12, -0.1]}
)");
    game.overlay.write("routes/Walled.yaml", "steps:\n  - to: 13\n  - button: next\n");
    game.open();
    const app::RouteResult result = game.play("Walled", app::Controls::keys, 20);
    EXPECT_FALSE(result.finished);
    EXPECT_NE(result.where.find("Walled: step 1 (line 2), the hero at (3."), std::string::npos) << result.where;
}

TEST(RoutePlayer, AFightLeavesAnEnemyAloneWhileItCarriesASparedTag) {
    // The nearer enemy, to the right, carries the spared tag; the other, to the left, is fought down.
    Game game;
    game.overlay.write("scenes/Shielded.yaml", R"(
name: Shielded
objects:
  - use: kit
  - {name: Ground, tag: Platform, layer: Ground, position: [-10, -2.1], components: {BoxCollider: {size: [50, 1]}}}
  - {use: no-first-check, position: [-20, 2]}
  - {use: enemy-body, name: Warded, tag: Zazezader, position: [-25.5, -1.6]}
  - {use: enemy-body, name: Foe, position: [-30, -1.6]}
  - {use: level-exit, position: [12, -0.1]}
)");
    // The wait is far longer than the limit of 10 given below, so the play runs out after the
    // fight and is expected to end unfinished.
    game.overlay.write("routes/Shielded.yaml", "steps:\n  - {fight: 8, spare: [Zazezader]}\n  - wait: 60\n");
    game.open();
    const app::RouteResult result = game.play("Shielded", app::Controls::keys, 10);
    EXPECT_FALSE(result.finished);
    engine::Engine& e = game.session->engine();
    EXPECT_EQ(e.find("/Warded")->get<game::EnemyHealth>()->currentHealth, 6);
    const engine::Object* foe = e.find("/Foe");  // gone a while after its death, or still lying there
    EXPECT_TRUE(!foe || foe->get<game::EnemyHealth>()->dead);
}

TEST(RoutePlayer, DiesOnceAtACheckpointByItsDeathStepsAndGoesOnFromThere) {
    // A killing bar hangs above the way, low enough to touch with a jump: the plain route walks under it.
    const char* scene = R"(
name: Hanging
objects:
  - use: kit
  - {name: Ground, tag: Platform, layer: Ground, position: [-10, -2.1], components: {BoxCollider: {size: [50, 1]}}}
  - {use: no-first-check, position: [-23, 2]}
  - {use: checkpoint, position: [-15, -1.13, -1]}
  - {name: Bar, tag: Trap, position: [-12, 0.3], components: {BoxCollider: {size: [1, 0.6], trigger: true}}}
  - {use: level-exit, position: [12, -0.1], components: {NextScene: {sceneName: Main Menu}}}
)";
    struct Case {
        const char* death;
        bool finished;
        const char* where;
    };
    // The first case stops under the bar, which spans x from -12.5 to -11.5, and jumps into it.
    // The second walks on to -8 without a jump and stays alive, so the player has to report that
    // the death steps ran out.
    for (const Case& c : {Case{"[to: -12, press: Jump, wait: 3]", true, ""},
                          Case{"[to: -8, wait: 1]", false, "Hanging: the death steps of checkpoint 1 are done"}}) {
        SCOPED_TRACE(c.death);
        Game game;
        game.overlay.write("scenes/Hanging.yaml", scene);
        // The walk to -14 passes the checkpoint at -15 first. Then jump: false keeps the hero
        // below the bar, whose underside is at y = 0, 1.6 above the ground.
        game.overlay.write("routes/Hanging.yaml",
                           std::string("steps:\n  - to: -14\n  - checkpoint: true\n    death: ") + c.death +
                               "\n  - {to: 13, jump: false}\n  - button: next\n");
        game.open();
        // The last argument picks checkpoint 0, which the message calls checkpoint 1.
        const app::RouteResult result = game.play("Hanging", app::Controls::keys, 60, 0);
        EXPECT_EQ(result.finished, c.finished) << result.where;
        EXPECT_EQ(result.deaths, c.finished ? 1 : 0);
        EXPECT_NE(result.where.find(c.where), std::string::npos) << result.where;
    }
    // Without being asked to die, the same route walks under the bar to the end.
    Game game;
    game.overlay.write("scenes/Hanging.yaml", scene);
    // The death steps stay in the route but go unused, as play() gets no dieAt.
    game.overlay.write("routes/Hanging.yaml",
                       "steps:\n  - to: -14\n  - checkpoint: true\n    death: [wait: 1]\n  - {to: 13, jump: false}\n"
                       "  - button: next\n");
    game.open();
    const app::RouteResult result = game.play("Hanging", app::Controls::keys, 60);
    EXPECT_TRUE(result.finished) << result.where;
    EXPECT_EQ(result.deaths, 0);
}

TEST(RoutePlayer, ARouteThatCantBeReadSaysWhereAndWhy) {
    Game game;
    game.overlay.write("routes/Odd.yaml", "steps:\n  - to: 3\n  - fly: 9\n");
    std::string problem;
    // Reading needs just the folders, so no session is opened.
    EXPECT_FALSE(app::readRoute(game.folders, "Odd", problem));
    EXPECT_EQ(problem, game.overlay.path() + "/routes/Odd.yaml:3: unknown step \"fly\"");
    game.overlay.write("routes/Nested.yaml", "steps:\n  - checkpoint: true\n    death: [checkpoint: true]\n");
    EXPECT_FALSE(app::readRoute(game.folders, "Nested", problem));
    EXPECT_EQ(problem, game.overlay.path() + "/routes/Nested.yaml:2: a death step can't be a checkpoint");
    // With no file to point at, the message names the scene. The exact match also shows that
    // problem is replaced from call to call, not added to.
    EXPECT_FALSE(app::readRoute(game.folders, "Nowhere", problem));
    EXPECT_EQ(problem, "no route for \"Nowhere\"");
}

}  // namespace
