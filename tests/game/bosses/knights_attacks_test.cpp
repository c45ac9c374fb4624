// The knights' attacks, placed by their templates in a flat arena beside the real hero.
#include <gtest/gtest.h>

#include "engine/bodies.h"
#include "game/bosses/knights/knight_attacks.h"
#include "game/bosses/knights/knight_controllers.h"
#include "game/bosses/knights/knight_skills.h"
#include "game/core/combat/guards.h"
#include "game/enemies/arena.h"

namespace {

using test::Arena;

/// Both knights, switched on and released, the first `distance` to the hero's right and the second
/// far off, with the points their teleports and crystals use.
std::string knights(float distance = 1.4f, const std::string& more = "") {
    std::string crystals;
    for (int i = 1; i <= 12; ++i)
        crystals += "{name: \"" + std::to_string(i) + "\", position: [" + std::to_string(-30 + i) + ", -1.1]}, ";
    return "  - name: Arena\n"
           "    children:\n"
           "      - {name: Centre, position: [-20, 0]}\n"
           "      - {name: Posts, children: [{name: Knight1, position: [-20, -1.6]}, {name: Knight2, position: [-5, "
           "-1.6]}]}\n"
           "      - {name: Crystals, children: [" +
           crystals +
           "]}\n"
           "  - {use: knight-1, name: Knight 1, active: true, position: [" +
           std::to_string(Arena::heroX + distance) +
           ", -1.6], components: {Knight1Skill: {skillRangeX: 0}}}\n"
           "  - {use: knight-2, name: Knight 2, active: true, position: [-2, -1.6]}\n" +
           more;
}

template <class T>
T& on(Arena& a, std::string_view knight) {
    return *a.object(std::string(knight)).get<T>();
}

TEST(KnightSwords, RightAfterATeleportBothTimersAreZeroSoAHeroInReachIsStruckAtOnce) {
    Arena a(knights());
    ASSERT_TRUE(a.started);
    auto& sword = on<game::Knight1FOVMelee>(a, "/Knight 1");
    auto& teleport = on<game::Knight1FOVSpecial>(a, "/Knight 1");
    a.frames(1);
    sword.cooldDown = 100;
    sword.freeze = 100;
    a.frames(1);
    teleport.Teleport = true;  // as a teleport leaves it
    a.frames(1);
    EXPECT_EQ(a.count("trigger", "Attack"), 1);
    EXPECT_TRUE(sword.aa);
}

TEST(KnightSwords, TheSwordStaysQuietWhileTheKnightCasts) {
    Arena a(knights());
    auto& sword = on<game::Knight1FOVMelee>(a, "/Knight 1");
    auto& cast = on<game::Knight1Skill>(a, "/Knight 1");
    a.frames(1);
    cast.Casting = true;
    cast.freeze = 100;
    a.run(2);
    EXPECT_EQ(a.count("trigger", "Attack"), 0);
    EXPECT_FALSE(sword.stopChasing);
    cast.freeze = 0;
    a.run(1);
    EXPECT_GE(a.count("trigger", "Attack"), 1);
}

// A knight dashing aside may still swing, but its sound and blow are called off in the next frame.
TEST(KnightSwords, ADashingKnightStillSwingsButNeitherItsSoundNorItsBlowCome) {
    Arena a(knights());
    ASSERT_TRUE(a.started);
    auto& knight = a.object("/Knight 1");
    auto& sword = on<game::Knight1FOVMelee>(a, "/Knight 1");
    a.frames(1);
    knight.get<game::Knight1Dash>()->setEnabled(false);
    knight.get<game::Knight1FOVSpecial>()->setEnabled(false);
    knight.get<game::Knight1Dash>()->evade = true;
    sword.cooldDown = 0;
    const float full = a.hero().currentHealth;
    a.frames(1);
    EXPECT_EQ(a.count("trigger", "Attack"), 1);
    EXPECT_TRUE(sword.aa);
    a.run(1.5);
    EXPECT_EQ(a.count("sound", "Slash2"), 0);
    EXPECT_EQ(a.hero().currentHealth, full);
}

// The flag stands for the frame of the teleport, in which the sword reads it, and falls before the next.
TEST(KnightTeleport, AHeroInItsBoxSendsTheKnightToItsPost) {
    Arena a(knights(0.5f));
    auto& teleport = on<game::Knight1FOVSpecial>(a, "/Knight 1");
    a.frames(1);
    teleport.cooldDown = 0;
    for (int i = 0; i < 10 && a.count("trigger", "Walking") == 0; ++i) a.frames(1);
    ASSERT_EQ(a.count("trigger", "Walking"), 1);
    EXPECT_NEAR(a.object("/Knight 1").position().x, -20, 0.01f);
    EXPECT_FALSE(teleport.Teleport);
    EXPECT_GT(teleport.cooldDown, 8.9f);
}

TEST(KnightIce, TheCastGrowsTwelveCrystalsWhichChillTheHeroUnlessItDashes) {
    for (bool dashing : {false, true}) {
        SCOPED_TRACE(dashing);
        Arena a(knights(20));
        auto& cast = on<game::Knight1Skill>(a, "/Knight 1");
        a.frames(1);
        on<game::Knight1FOVSpecial>(a, "/Knight 1").setEnabled(false);
        cast.skillRangeX = 50;
        cast.skillRangeY = 8;
        cast.cooldDown = 0;
        a.hero().evade = dashing;
        const float full = a.hero().currentHealth;
        a.run(1.8);
        int crystals = 0;
        for (engine::Object* root : a.engine->roots()) crystals += root->name() == "Ice Crystal";
        EXPECT_EQ(crystals, 12);
        EXPECT_EQ(a.count("sound", "Spell7"), 1);
        a.run(1);
        // The crystal at the hero's feet pulses every second.
        if (dashing)
            EXPECT_EQ(a.hero().currentHealth, full);
        else
            EXPECT_LT(a.hero().currentHealth, full);
    }
}

// The heal starts strictly below its trigger, while both knights stand, wherever the hero is.
TEST(KnightHeal, TheSecondKnightHealsTheFirstOnlyBelowItsTriggerWhileBothStand) {
    struct Case {
        const char* name;
        float first;  // the first knight's health when the heal could start
        bool firstDead;
        bool heals;
    };
    const Case cases[] = {
        {"at its trigger", 12, false, false},
        {"just below", 11.9f, false, true},
        {"at 0", 0, false, false},
        {"fallen", 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena a(knights(30));
        auto& heal = on<game::Knight2Heal>(a, "/Knight 2");
        auto& first = on<game::EnemyHealth>(a, "/Knight 1");
        a.frames(1);
        first.currentHealth = c.first;
        first.dead = c.firstDead;
        heal.cooldDown = 0;
        a.frames(1);
        EXPECT_EQ(heal.healing, c.heals);
    }
}

TEST(KnightHeal, AHealUnderWayIsAddedEvenToAFirstKnightFallenMeanwhile) {
    Arena a(knights(30));
    auto& heal = on<game::Knight2Heal>(a, "/Knight 2");
    auto& first = on<game::EnemyHealth>(a, "/Knight 1");
    a.frames(1);
    first.currentHealth = 5;
    heal.cooldDown = 0;
    a.frames(1);
    ASSERT_TRUE(heal.healing);
    first.currentHealth = 0;
    a.run(0.5);
    ASSERT_TRUE(first.dead);
    float highest = 0;
    for (int i = 0; i < 90; ++i) {
        a.frames(1);
        highest = std::max(highest, first.currentHealth);
    }
    EXPECT_EQ(highest, heal.healAmount);  // for the moment before the fallen knight's health settles
    EXPECT_EQ(first.currentHealth, 0);
    EXPECT_EQ(a.count("sound", "HP"), 1);
}

TEST(KnightMending, TheSecondKnightMendsBelowTenUpToTenButNotAtTenNorAtNothing) {
    struct Case {
        float from, after;  // a second later
    };
    for (const Case& c : {Case{9, 9.05f}, Case{9.99f, 10}, Case{10, 10}, Case{0, 0}}) {
        SCOPED_TRACE(c.from);
        Arena a(knights(30));
        auto& second = on<game::EnemyHealth>(a, "/Knight 2");
        a.frames(1);
        second.currentHealth = c.from;
        a.run(1);
        EXPECT_NEAR(second.currentHealth, c.after, 0.002f);
    }
}

}  // namespace

namespace {

bool passable(engine::Object& knight) {
    return knight.get<engine::Body>()->type == engine::BodyType::kinematic &&
           knight.get<engine::CapsuleCollider>()->trigger;
}

// A knight lets the hero through while either of them dashes, faces the hero through its own dash, and
// stays a kinematic trigger once dead.
TEST(KnightBodies, AKnightIsPassableWhileItOrTheHeroDashesAndOnceDead) {
    Arena a(knights(3));
    engine::Object& second = a.object("/Knight 2");
    auto& dash = *second.get<game::Knight2Dash>();
    a.frames(2);
    EXPECT_FALSE(passable(second));
    dash.evade = true;
    second.setLocalScale({1, 1, 0});  // facing away from the hero, to its left
    a.frames(1);
    EXPECT_TRUE(passable(second));
    EXPECT_EQ(second.localScale().x, -1);
    dash.evade = false;
    a.frames(1);
    EXPECT_FALSE(passable(second));
    a.hero().evade = true;
    a.frames(1);
    EXPECT_TRUE(passable(second));
    a.hero().evade = false;
    second.get<game::EnemyHealth>()->currentHealth = 0;
    a.frames(2);
    EXPECT_TRUE(passable(second));
}

// The walk holds for the knight's own swing, its sight of the hero, its special and its death.
TEST(KnightBodies, TheFirstKnightStandsWhileItCastsAndWalksOnAfter) {
    Arena a(knights(6));
    engine::Object& first = a.object("/Knight 1");
    auto& cast = *first.get<game::Knight1Skill>();
    a.frames(1);
    first.get<game::Knight1FOVSpecial>()->setEnabled(false);
    cast.Casting = true;
    cast.freeze = 100;
    const float x = first.position().x;
    a.run(1);
    EXPECT_EQ(first.position().x, x);
    cast.freeze = 0;
    a.run(0.5);
    EXPECT_LT(first.position().x, x);  // walking to the hero on its left
}

}  // namespace
