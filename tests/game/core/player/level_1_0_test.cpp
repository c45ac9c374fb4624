// The first level played through the engine by input alone, from its own data files.
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/attacks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/checkpoints.h"
#include "game/core/player/morvel_controller.h"
#include "support/game_session.h"

namespace {

class Level10 : public ::testing::Test {
protected:
    Level10() {
        // The baked sprites and sounds, so that a name the art lacks plays or shows nothing, as in the game.
        session = test::openGame({}, MORVEL_ASSETS);
        engine = &session->engine();
        engine->log().sink = [this](std::string_view line) { log.emplace_back(line); };
        engine->tracer = [this](const engine::TraceEvent& e) {
            if (e.kind == "load") loads.emplace_back(e.value);
            if (e.kind == "sound") sounds.emplace_back(e.value);
        };
    }
    ~Level10() override { session.reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->advance(1.0 / 60);
    }
    void tap(std::string_view button) {
        engine->input().screen().set(button, 1);
        frames(1);
        engine->input().screen().set(button, 0);
    }
    game::MorvelController& hero() { return *engine->find("/Kit/Player")->get<game::MorvelController>(); }
    engine::Vec3 at() { return engine->find("/Kit/Player")->position(); }
    bool logged(std::string_view line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    int heard(std::string_view sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
    float cameraX() { return engine->find("/Kit/Camera")->position().x; }
    /// The damage numbers standing in the level now.
    std::vector<std::string> popUps() {
        std::vector<std::string> out;
        for (engine::WorldText* t : engine->all<engine::WorldText>())
            if (t->object().name() == "DamagePopup") out.push_back(t->text);
        return out;
    }

    /// Holds the on-screen arrow toward `x` until the hero passes it, at most `seconds` long.
    void runTo(float x, double seconds = 10) {
        const float way = x > at().x ? 1.0f : -1.0f;
        engine->input().screen().set("Horizontal", way);
        for (int i = 0; i < seconds * 60 && (at().x - x) * way < 0; ++i) frames(1);
        engine->input().screen().set("Horizontal", 0);
        frames(1);
    }

    std::unique_ptr<app::Session> session;
    engine::Engine* engine = nullptr;
    std::vector<std::string> log;
    std::vector<std::string> loads;
    std::vector<std::string> sounds;
};

TEST_F(Level10, RunJumpDashChangeFireDieInThePitAndComeBackAtTheCheckpoint) {
    ASSERT_TRUE(engine->scenes().start("Level 1-0"));
    frames(30);
    EXPECT_NEAR(at().x, -27.44f, 1e-3);
    EXPECT_TRUE(hero().grounded);
    EXPECT_EQ(engine->prefs().getInt("FireState"), 1);  // the level-start zone

    // Run for a second at 3.8.
    engine->input().screen().set("Horizontal", 1);
    frames(60);
    engine->input().screen().set("Horizontal", 0);
    frames(1);
    EXPECT_NEAR(at().x, -27.44f + 3.8f, 0.15f);

    // A jump, and an air jump at the top that climbs higher still.
    const float floor = at().y;
    tap("Jump");
    float top = floor;
    for (int i = 0; i < 18; ++i, frames(1)) top = std::max(top, at().y);
    tap("Jump");
    float top2 = top;
    for (int i = 0; i < 30; ++i, frames(1)) top2 = std::max(top2, at().y);
    EXPECT_GT(top, floor + 0.5f);
    EXPECT_GT(top2, top + 0.3f);
    frames(60);
    EXPECT_TRUE(hero().grounded);
    EXPECT_NEAR(at().y, floor, 0.02f);

    // A dash covers its speed times its time, level.
    const float before = at().x;
    tap("Fire8");
    EXPECT_TRUE(logged("Dashed"));
    frames(30);
    EXPECT_NEAR(at().x - before, 9 * 0.25f, 0.3f);
    EXPECT_NEAR(at().y, floor, 0.02f);

    // Past the marker the level-start zone goes off; the checkpoint takes the respawn point.
    runTo(-14.8f);
    EXPECT_FALSE(engine->find("/Kit/LevelStart")->active());
    const engine::Vec3 checkpoint{-15, -1.13f, -1};
    EXPECT_EQ(game::GameMaster::instance.get()->lastCheckPointPos, checkpoint);

    // The red pedestal: red fire, with its lower maximum health.
    runTo(-10);
    frames(2);
    tap("Fire7");
    frames(2);
    EXPECT_TRUE(logged("Mortal Fire State"));
    EXPECT_EQ(engine->prefs().getInt("FireState"), 2);
    EXPECT_FLOAT_EQ(hero().maxHealth, 20);

    // Into the pit.
    runTo(-3.5f, 3);
    frames(30);
    EXPECT_TRUE(logged("Trapped"));
    EXPECT_TRUE(game::MorvelController::dead);
    loads.clear();
    frames(70);
    ASSERT_EQ(loads, std::vector<std::string>{"Level 1-0"});

    // Back at the checkpoint, alive, still in red fire.
    frames(10);
    EXPECT_FALSE(game::MorvelController::dead);
    EXPECT_NEAR(at().x, -15, 1e-3);
    EXPECT_TRUE(hero().grounded);
    EXPECT_EQ(engine->prefs().getInt("FireState"), 2);
    EXPECT_FLOAT_EQ(hero().currentHealth, 20);
}

TEST_F(Level10, TheWholeKitByInputTrainsOnTheDummyChangesFireDiesAndComesBackWithTheCameraAndTheSounds) {
    ASSERT_TRUE(engine->scenes().start("Level 1-0"));
    frames(60);
    // For its first second the camera catches up fast.
    EXPECT_NEAR(cameraX(), at().x, 0.05f);

    // Running on the ground is heard every 0.35 s.
    engine->input().screen().set("Horizontal", 1);
    frames(60);
    engine->input().screen().set("Horizontal", 0);
    frames(1);
    EXPECT_GE(heard("Footstep"), 2);
    EXPECT_NEAR(at().x, -27.44f + 3.8f, 0.15f);

    // A jump and an air jump, then a dash.
    tap("Jump");
    frames(18);
    tap("Jump");
    frames(80);
    EXPECT_EQ(heard("Jump"), 2);
    EXPECT_TRUE(hero().grounded);
    const float before = at().x;
    tap("Fire8");
    frames(30);
    EXPECT_EQ(heard("Dash"), 1);
    EXPECT_NEAR(at().x - before, 9 * 0.25f, 0.3f);
    // Its cooldown shows from the end of the dash, and drains away over the second it lasts.
    engine::Object& dashShown = *engine->find("/Kit/Controls/DashCooldown");
    EXPECT_TRUE(dashShown.active());
    frames(60);
    EXPECT_FALSE(dashShown.active());

    // Back past the start into the practice corner: walking in unlocks the second special attack.
    engine::Object& dummy = *engine->find("/TrainingDummy");
    game::EnemyHealth& eh = *dummy.get<game::EnemyHealth>();
    ASSERT_FALSE(engine->find("/Kit/Player")->get<game::SpecialAttack2>()->enabled());
    runTo(-31.6f);
    engine->input().screen().set("Horizontal", -1);
    frames(20);  // up against the dummy
    engine->input().screen().set("Horizontal", 0);
    frames(5);
    EXPECT_FALSE(hero().facingRight);
    EXPECT_TRUE(engine->find("/Kit/Player")->get<game::SpecialAttack2>()->enabled());
    EXPECT_TRUE(engine->find("/Kit/Controls/Special2")->active());
    // The camera has come along.
    EXPECT_NEAR(cameraX(), at().x, 1.0f);

    // The four attacks in the blue fire state: each lands, knocks back and shows its number.
    ASSERT_EQ(engine->prefs().getInt("FireState"), 1);
    ASSERT_FLOAT_EQ(eh.currentHealth, 30);
    struct Blow {
        const char* button;
        double firstHit;
        float health;  // after the whole attack
        const char* shown;
        const char* sound;
        const char* indicator;  // the cooldown shown over its button
        double coolDown;
    };
    const Blow blows[] = {{"Fire1", 0.2, 27, "3", "Attack1", "LightCooldown", 0.4},
                          {"Fire6", 0.8, 22, "5", nullptr, nullptr, 1.2},
                          {"Fire22", 0.45, 18, "2", "Attack2", "SpecialCooldown", 1},
                          {"Fire5", 0.5, 10.5f, "1.25", "Spell10", "Special2Cooldown", 2.5}};
    for (const Blow& b : blows) {
        SCOPED_TRACE(b.button);
        const int hits = heard("EnemyHit");
        tap(b.button);
        engine::Object* shownCoolDown =
            b.indicator ? engine->find(std::string("/Kit/Controls/") + b.indicator) : nullptr;
        if (shownCoolDown) {
            EXPECT_TRUE(shownCoolDown->active());
        }
        frames(int(b.firstHit * 60) + 1);  // the number comes a frame after the blow that asks for it
        EXPECT_TRUE(eh.knockBack);
        const std::vector<std::string> shown = popUps();
        EXPECT_NE(std::find(shown.begin(), shown.end(), b.shown), shown.end());
        frames(4);  // the camera shakes 0.05 s after the blow
        EXPECT_GT(engine->find("/Kit/Camera")->get<game::CameraController2>()->shakeDuration, 0);
        frames(116);
        EXPECT_FLOAT_EQ(eh.currentHealth, b.health);
        if (b.sound) {
            EXPECT_EQ(heard(b.sound), 1);
            EXPECT_GT(heard("EnemyHit"), hits);  // not for the heavy blow
        }
        EXPECT_TRUE(popUps().empty());  // the numbers rise and go
        const double waited = b.firstHit + 122.0 / 60;
        if (b.coolDown + 0.1 > waited) frames(int((b.coolDown + 0.1 - waited) * 60) + 1);
        if (shownCoolDown) {
            EXPECT_FALSE(shownCoolDown->active());
        }
    }
    EXPECT_EQ(heard("Attack1") + heard("Attack2") + heard("Spell10"), 3);
    EXPECT_FALSE(eh.dead);

    // The red pedestal: red fire, with its lower maximum health.
    runTo(-10, 12);
    frames(2);
    tap("Fire7");
    frames(2);
    EXPECT_EQ(engine->prefs().getInt("FireState"), 2);
    EXPECT_FLOAT_EQ(hero().maxHealth, 20);
    frames(90);  // the camera trails a running hero, and closes in once it stands
    EXPECT_NEAR(cameraX(), at().x, 0.5f);

    // Into the pit, and back at the checkpoint, with the camera there at once.
    runTo(-3.5f, 3);
    frames(30);
    EXPECT_TRUE(game::MorvelController::dead);
    EXPECT_EQ(heard("MorvelHit"), 1);
    loads.clear();
    frames(70);
    ASSERT_EQ(loads, std::vector<std::string>{"Level 1-0"});
    frames(60);
    EXPECT_FALSE(game::MorvelController::dead);
    EXPECT_NEAR(at().x, -15, 1e-3);
    EXPECT_NEAR(cameraX(), -15, 0.05f);
    EXPECT_EQ(engine->prefs().getInt("FireState"), 2);
    EXPECT_FLOAT_EQ(hero().currentHealth, 20);
}

}  // namespace
