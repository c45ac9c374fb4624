// Every scene played by random presses and clicks: nothing it does may leave the game broken. The run
// is short here; MORVEL_ENDURANCE_SECONDS asks for longer (600 for ten minutes a scene), and under the
// sanitizers the same run also shows what they find.
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/internal/scheduling.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/core/player/revive_offer.h"
#include "game/flow_menus/level_run.h"
#include "support/game_session.h"

namespace {

using engine::Object;

double secondsPerScene() {
    const char* asked = std::getenv("MORVEL_ENDURANCE_SECONDS");
    return asked ? std::atof(asked) : 4.0;
}

/// How long the game is left on a menu: five minutes here, an hour with MORVEL_ENDURANCE_HOLD_SECONDS=3600.
double holdSeconds() {
    const char* asked = std::getenv("MORVEL_ENDURANCE_HOLD_SECONDS");
    return asked ? std::atof(asked) : 300.0;
}

bool finite(engine::Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

/// The first object below `root` (itself included) that stands at a position that is not finite.
const Object* notFinite(const Object& root) {
    if (!finite(root.position())) return &root;
    for (const Object* child : root.children())
        if (const Object* found = notFinite(*child)) return found;
    return nullptr;
}

/// Where the scene's objects stood when it loaded, widened by a margin: the hero never leaves it.
struct World {
    float left = 0, right = 0, bottom = 0, top = 0;
    void measure(const Object& o) {
        const engine::Vec3 p = o.position();
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        for (const Object* child : o.children()) measure(*child);
    }
    bool holds(engine::Vec3 p) const {
        constexpr float margin = 40;
        return p.x > left - margin && p.x < right + margin && p.y > bottom - margin && p.y < top + margin;
    }
};

bool aButtonIsUp(engine::Engine& engine) {
    for (engine::Button* b : engine.all<engine::Button>())
        if (b->interactable) return true;
    return false;
}

TEST(Endurance, RandomPressesAndClicksInEverySceneLeaveTheGameWhole) {
    auto session = test::openGame();
    engine::Engine& engine = session->engine();
    std::string loaded;
    engine.tracer = [&](const engine::TraceEvent& e) {
        if (e.kind == "load") loaded = e.value;
    };
    std::set<std::string> buttons;
    for (const engine::InputBinding& b : session->settings().inputs) buttons.insert(b.name);
    std::mt19937 random(7);
    const int framesPerScene = int(secondsPerScene() * 60);

    for (const std::string& scene : engine.scenes().library()) {
        // Each scene is begun as the game's own menus begin one, with time running.
        engine.clock().setTimeScale(1);
        ASSERT_TRUE(engine.scenes().start(scene)) << scene;
        // One finding a scene is enough; the other scenes are still played.
        const auto findings = [] {
            return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        };
        const int foundBefore = findings();
        World world;
        bool measured = false;
        int stoppedFrames = 0, downFrames = 0;
        for (int frame = 0; frame < framesPerScene; ++frame) {
            // Each frame a button or axis may change, and now and then a button on screen is clicked.
            auto& device = engine.input().device();
            for (const std::string& name : buttons)
                if (random() % 30 == 0)
                    device.set(name, name == "Horizontal" ? float(int(random() % 3) - 1) : float(random() % 2));
            if (random() % 90 == 0) {
                const auto up = engine.all<engine::Button>();
                if (!up.empty()) up[random() % up.size()]->click();
            }
            loaded.clear();
            engine.advance(1.0 / 60);
            const std::string where =
                scene + " (now " + engine.scenes().current() + "), frame " + std::to_string(frame);

            for (const Object* root : engine.roots())
                if (const Object* bad = notFinite(*root))
                    ADD_FAILURE() << where << ": " << bad->name() << " stands nowhere";
            Object* heroObject = engine.find("/Kit/Player");
            auto* hero = heroObject ? heroObject->get<game::MorvelController>() : nullptr;
            if (!measured || !loaded.empty()) {
                world = {};
                for (const Object* root : engine.roots()) world.measure(*root);
                measured = true;
            }
            if (hero && hero->activeAndEnabled()) {
                EXPECT_TRUE(world.holds(heroObject->position()))
                    << where << ": the hero left the world, at " << heroObject->position().x << ", "
                    << heroObject->position().y;
                // A hero at no health is dead or offered a revive within moments.
                downFrames =
                    hero->currentHealth <= 0 && !game::MorvelController::dead.get() && !game::MorvelHP::isPaused.get()
                        ? downFrames + 1
                        : 0;
                EXPECT_LT(downFrames, 180) << where << ": the hero is at no health, neither dead nor offered a revive";
            }
            // Time never stands still without a button that can start it again.
            stoppedFrames = engine.clock().timeScale() == 0 && !aButtonIsUp(engine) ? stoppedFrames + 1 : 0;
            EXPECT_LT(stoppedFrames, 60) << where << ": time stands still with no button up";
            if (findings() > foundBefore) break;
        }
    }
}

/// What the engine holds that could grow: sequences, calls, objects, voices.
struct Held {
    std::size_t sequences, calls, objects, voices;
    explicit Held(engine::Engine& e)
        : sequences(e.sequences().count()),
          calls(e.calls().count()),
          objects(e.objectCount()),
          voices(e.audio().voices().size()) {}
};

void expectNoGrowth(const Held& before, const Held& after, const std::string& where) {
    EXPECT_LE(after.sequences, before.sequences) << where << ": sequences";
    EXPECT_LE(after.calls, before.calls) << where << ": delayed calls";
    EXPECT_LE(after.objects, before.objects) << where << ": objects";
    EXPECT_LE(after.voices, before.voices) << where << ": voices";
}

TEST(Endurance, NothingGrowsOnThePauseMenuTheCompletionMenuOrBesideADeadBoss) {
    struct Case {
        std::string name;
        void (*reach)(test::LevelRun&);
    };
    const Case cases[] = {
        {"the pause menu",
         [](test::LevelRun& run) {
             ASSERT_TRUE(run.engine->scenes().start("Level 1-0"));
             run.frames(30);
             run.key("key:escape");
             run.frames(30);
             EXPECT_EQ(run.engine->clock().timeScale(), 0);
         }},
        {"the completion menu",
         [](test::LevelRun& run) {
             ASSERT_TRUE(run.engine->scenes().start("Level 1-0"));
             run.frames(30);
             run.runRightTo(-20);
             run.runRightTo(37, {-5.6f, 0.5f});
             EXPECT_TRUE(run.active("/Kit/CompleteMenu"));
         }},
        {"a dead boss",
         [](test::LevelRun& run) {
             ASSERT_TRUE(run.engine->scenes().start("Boss 1"));
             run.frames(30);
             auto* boss = run.at("/Boss").get<game::EnemyHealth>();
             boss->TakeLightDamage(boss->currentHealth + 1000);
             run.frames(600);
             EXPECT_TRUE(boss->dead);
         }},
    };
    for (const Case& c : cases) {
        test::LevelRun run;
        c.reach(run);
        run.frames(60 * 60);  // a minute, for whatever the situation starts to settle
        const Held settled(*run.engine);
        run.frames(int(holdSeconds() * 60));
        expectNoGrowth(settled, Held(*run.engine), c.name);
    }
}

TEST(Endurance, ReloadingALevelAgainAndAgainHoldsNoMore) {
    test::LevelRun run;
    ASSERT_TRUE(run.engine->scenes().start("Level 1-4"));
    run.frames(60);
    run.engine->scenes().reload();
    run.frames(2);
    const Held first(*run.engine);
    const int reloads = int(std::max(100.0, secondsPerScene() * 25));
    for (int i = 0; i < reloads; ++i) {
        run.engine->scenes().reload();
        run.frames(2);
    }
    expectNoGrowth(first, Held(*run.engine), "after the reloads");
    EXPECT_EQ(run.engine->scenes().current(), "Level 1-4");
}

}  // namespace
