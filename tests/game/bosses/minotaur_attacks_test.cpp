// The big minotaur's attacks, placed by its template in a flat arena beside the real hero.
#include "game/bosses/minotaur/minotaur_attacks.h"

#include <gtest/gtest.h>

#include "game/bosses/minotaur/minotaur_controller.h"
#include "game/core/camera/camera_rig.h"
#include "game/enemies/arena.h"
#include "game/story/boss_dialogues.h"

namespace {

using test::Arena;

/// The minotaur at `health`, released, `distance` to the hero's right, with its closing words.
std::string minotaur(float health, float distance = 30) {
    return "  - {use: dialogue-panel, name: Boss Panel}\n"
           "  - {use: post-fight-dialogue, name: Closing}\n"
           "  - {use: minotaur-big, name: Boss, position: [" +
           std::to_string(Arena::heroX + distance) +
           ", -1.6], components: {EnemyHealth: {currentHealth: " + std::to_string(health) +
           "}, EnemyMinotaurBig: {chaseRangeX: 40}}}\n";
}

int rocks(Arena& a) {
    int n = 0;
    for (engine::Object* root : a.engine->roots()) n += root->name() == "Falling Rock" && !root->removed();
    return n;
}

// The rock bands as the spell compares them: (50, 65], (30, 50], (15, 30] and (0, 15].
TEST(BigMinotaurBands, EachRockBandHoldsBetweenItsEdgesAsWritten) {
    struct Edge {
        float health;
        int rocks;  // dropped at that health, once
    };
    const Edge edges[] = {{65.5f, 0}, {65, 2},    {50.5f, 2}, {50, 2},   {30.5f, 2},
                          {30, 2},    {15.5f, 2}, {15, 6},    {0.5f, 6}, {0, 0}};
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.health);
        Arena a(minotaur(edge.health));
        ASSERT_TRUE(a.started);
        a.run(3);
        EXPECT_EQ(rocks(a), edge.rocks);
        EXPECT_EQ(a.count("trigger", "Attack3"), edge.rocks ? 1 : 0);
    }
}

TEST(BigMinotaurBands, EachBandDropsOnceAndABandThatOneBlowJumpsOverNever) {
    Arena a(minotaur(80));
    auto& health = *a.object("/Boss").get<game::EnemyHealth>();
    a.frames(2);
    health.currentHealth = 60;  // into the first band
    a.run(0.2);
    health.currentHealth = 58;  // still in it: nothing more
    a.run(0.2);
    health.currentHealth = 25;  // over the second band, into the third
    a.run(0.2);
    EXPECT_EQ(a.count("trigger", "Attack3"), 2);
}

TEST(BigMinotaurSwings, ADashAtTheHeavySwingStillShakesAndSoundsButDoesNoHarm) {
    for (bool dashing : {false, true}) {
        SCOPED_TRACE(dashing);
        Arena a(minotaur(80, 1.6f));
        auto& swing = *a.object("/Boss").get<game::MinotaurBigFOVMelee>();
        swing.cooldDown = 100;
        a.object("/Boss").get<game::MinotaurBigFOVMelee2>()->cooldDown = 100;
        a.run(2.1);  // past the dash's hold after the load
        const float full = a.hero().currentHealth;
        if (dashing) {
            a.tap("Fire8");
            a.frames(1);
            ASSERT_TRUE(a.hero().evade);
        }
        swing.cooldDown = 0;
        a.frames(1);
        ASSERT_EQ(a.count("trigger", "Attack"), 1);
        auto& camera = *a.object("/Kit/Camera").get<game::CameraController2>();
        a.run(0.55);
        EXPECT_EQ(a.count("sound", "Axe1"), 1);
        EXPECT_FLOAT_EQ(camera.insertShakeDuration, 0.2f);
        EXPECT_EQ(a.hero().currentHealth, dashing ? full : full - 2.5f);  // the template's blow
    }
}

TEST(BigMinotaurSwings, ABlowUnderWayLandsAfterTheMinotaursDeath) {
    Arena a(minotaur(80, 1.6f));
    auto& boss = a.object("/Boss");
    boss.get<game::MinotaurBigFOVMelee>()->cooldDown = 0;
    boss.get<game::MinotaurBigFOVMelee2>()->cooldDown = 100;
    a.frames(2);
    const float full = a.hero().currentHealth;
    boss.get<game::EnemyHealth>()->currentHealth = 0;
    a.run(0.6);
    EXPECT_TRUE(boss.get<game::EnemyHealth>()->dead);
    EXPECT_EQ(a.hero().currentHealth, full - 2.5f);  // the template's blow
}

TEST(BigMinotaurDeath, OnceItsWordsHaveClosedTheDustRisesAgainAndAgain) {
    Arena a(minotaur(80));
    a.frames(2);
    auto& death = *a.object("/Boss").get<game::MinotaurBigDeath>();
    a.object("/Boss").get<game::EnemyHealth>()->currentHealth = 0;
    a.run(1);
    EXPECT_EQ(a.count("trigger", "Death"), 0);  // the words are still open
    death.vD2->dialogueEnded = true;
    std::vector<double> times;
    for (int i = 0; i < 6.6 * 60; ++i) {
        const std::size_t before = a.engine->roots().size();
        a.frames(1);
        for (std::size_t r = before; r < a.engine->roots().size(); ++r)
            if (a.engine->roots()[r]->name() == "Boss Dust") times.push_back(i / 60.0);
    }
    // 0.5 s after the close, then every 2 s.
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[0], 0.5, 0.05);
    EXPECT_NEAR(times[1] - times[0], 2, 0.05);
    EXPECT_NEAR(times[3] - times[2], 2, 0.05);
}

TEST(FallingRock, LandingShakesTheCameraSoundsAndLiesFiveSeconds) {
    Arena a(minotaur(66) + "  - {use: falling-rock, name: Dropped, position: [-20, 2]}\n");
    ASSERT_TRUE(a.started);
    auto& camera = *a.object("/Kit/Camera").get<game::CameraController2>();
    a.frames(1);
    EXPECT_FLOAT_EQ(camera.insertShakeDuration, 0.1f);
    for (int i = 0; i < 180 && a.count("sound", "Spell5") == 0; ++i) a.frames(1);
    ASSERT_EQ(a.count("sound", "Spell5"), 1);
    EXPECT_EQ(a.count("trigger", "Stop"), 1);
    EXPECT_GT(camera.shakeDuration, 0);
    a.run(4.9);
    EXPECT_TRUE(a.engine->find("/Dropped"));
    a.run(0.2);
    EXPECT_FALSE(a.engine->find("/Dropped"));
}

// With no aim point in the scene a rock keeps the way it was placed, and still falls and lands.
TEST(FallingRock, WithoutTheHerosAimPointItNeitherTurnsNorFails) {
    for (bool aimed : {true, false}) {
        SCOPED_TRACE(aimed);
        Arena a(minotaur(66) + "  - {use: falling-rock, name: Dropped, position: [-20, 2], active: false}\n");
        a.frames(1);
        if (!aimed) a.object("/Kit/Player/Aim").setTag("Untagged");
        a.object("/Dropped").setActive(true);  // to the hero's right: an aimed rock turns to its left
        a.frames(1);
        EXPECT_EQ(a.object("/Dropped").localScale().x, aimed ? -1 : 1);
        a.run(3);
        EXPECT_EQ(a.count("sound", "Spell5"), 1);
    }
}

}  // namespace
