// The vampire's attacks and its bats, placed by their templates in a flat arena beside the real hero.
#include "game/bosses/vampire/vampire_attacks.h"

#include <gtest/gtest.h>

#include "engine/bodies.h"
#include "game/bosses/vampire/bats.h"
#include "game/bosses/vampire/vampire_controller.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/guards.h"
#include "game/enemies/arena.h"

namespace {

using test::Arena;

/// The vampire at `health`, released, `distance` to the hero's right, with its closing words and the
/// points of its fire walls.
std::string vampire(float health, float distance = 1.4f, const std::string& more = "") {
    return "  - {use: dialogue-panel, name: Boss Panel}\n"
           "  - {use: post-fight-dialogue, name: Closing}\n"
           "  - {name: Arena, children: [{name: Walls, children: [{name: Left, position: [-36, 0]}, "
           "{name: Right, position: [-18, 0]}]}]}\n"
           "  - {use: vampire, name: Boss, position: [" +
           std::to_string(Arena::heroX + distance) +
           ", -1.6], components: {EnemyHealth: {currentHealth: " + std::to_string(health) +
           "}, EnemyVampire: {chaseRangeX: 40}}}\n" + more;
}

engine::Object& boss(Arena& a) { return a.object("/Boss"); }
template <class T>
T& script(Arena& a) {
    return *boss(a).get<T>();
}

int named(Arena& a, std::string_view name) {
    int n = 0;
    for (engine::Object* root : a.engine->roots()) n += root->name() == name && !root->removed();
    return n;
}

/// Only the two swings: the lunge and the volley are switched off after their start.
void swingsOnly(Arena& a) {
    a.frames(1);
    script<game::VampireFOVMelee3>(a).setEnabled(false);
    script<game::VampireFOVRanged>(a).setEnabled(false);
}

// The vampire's bands as its scripts compare them: the axe above 40, the life steal at or below 40, the
// fire walls at or below 20.
TEST(VampireBands, EachBandHoldsBetweenItsEdgesAsWritten) {
    struct Edge {
        float health;
        const char* swing;  // the trigger of the swing that comes
        bool lifeStealOn;
        int fireWalls;
    };
    const Edge edges[] = {
        {40.5f, "Attack", false, 0},
        {40, "Attack2", true, 0},
        {20.5f, "Attack2", true, 0},
        {20, "Attack2", true, 2},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.health);
        Arena a(vampire(edge.health));
        ASSERT_TRUE(a.started);
        swingsOnly(a);
        a.run(1.5);
        EXPECT_EQ(script<game::VampireFOVMelee2>(a).enabled(), edge.lifeStealOn);
        EXPECT_GE(a.count("trigger", edge.swing), 1);
        EXPECT_EQ(a.count("trigger", std::string_view(edge.swing) == "Attack" ? "Attack2" : "Attack"), 0);
        EXPECT_EQ(named(a, "FireWall"), edge.fireWalls);
    }
}

TEST(VampireBands, TheFireWallsComeOnceEvenWhenOneBlowTakesTheVampireFromAboveTwentyToNothing) {
    Arena a(vampire(25));
    swingsOnly(a);
    script<game::EnemyHealth>(a).currentHealth = 0;
    a.run(1.5);
    EXPECT_EQ(named(a, "FireWall"), 2);
    a.run(1);
    EXPECT_EQ(a.count("trigger", "Attack3"), 1);
}

TEST(VampireLifeSteal, EachBlowHealsTheVampireAndAHealPastFortyBringsTheAxeBack) {
    Arena a(vampire(60));
    swingsOnly(a);
    script<game::EnemyHealth>(a).currentHealth = 38;
    const float full = a.hero().currentHealth;
    for (int i = 0; i < 120 && a.hero().currentHealth == full; ++i) a.frames(1);
    ASSERT_EQ(a.hero().currentHealth, full - 1.5f);             // the template's blow
    EXPECT_EQ(script<game::EnemyHealth>(a).currentHealth, 39);  // and its life steal
    EXPECT_EQ(named(a, "HealPopup"), 1);
    EXPECT_FLOAT_EQ(a.object("/Kit/Camera").get<game::CameraController2>()->insertShakeDuration, 0.15f);

    script<game::EnemyHealth>(a).currentHealth = 43;
    a.frames(1);
    EXPECT_FALSE(script<game::VampireFOVMelee2>(a).enabled());
    EXPECT_FALSE(script<game::VampireFOVMelee2>(a).aa2);
    a.run(2);
    EXPECT_GE(a.count("trigger", "Attack"), 1);
}

TEST(VampireLunge, AHeroInItsBoxIsStruckAboutEveryTwentiethOfASecondForEightTenthsThenRests) {
    Arena a(vampire(60, 3));
    a.frames(1);
    script<game::VampireFOVMelee>(a).setEnabled(false);
    script<game::VampireFOVRanged>(a).setEnabled(false);
    a.run(3);
    const auto strikes = a.framesOf("trigger", "Attack4");
    ASSERT_GE(strikes.size(), 2u);
    // The flurry: a strike at most once a frame and at least 0.05 s apart, until the reload 0.8 s on.
    std::size_t flurry = 1;
    while (flurry < strikes.size() && strikes[flurry] - strikes[0] <= 49) ++flurry;
    EXPECT_GE(flurry, 8u);
    EXPECT_LE(flurry, 17u);
    for (std::size_t i = 1; i < flurry; ++i) EXPECT_GE(strikes[i] - strikes[i - 1], 3u);
    // Then the cooldown of 7 s from the last reload: nothing more in these 3 s.
    EXPECT_EQ(strikes.size(), flurry);
}

// While the vampire dashes its three swings wait, each timer held at a tenth, and none of its four
// attacks starts; the fire walls still come. A lunge strike already under way lands all the same.
TEST(VampireDash, EveryAttackWaitsButTheFireWallsAndAStrikeUnderWay) {
    Arena a(vampire(30, 1.2f));
    a.frames(1);
    boss(a).get<game::EnemyDash>()->setEnabled(false);
    boss(a).get<game::EnemyDash>()->evade = true;
    script<game::EnemyHealth>(a).currentHealth = 15;
    a.frames(30);
    for (float timer : {script<game::VampireFOVMelee>(a).cooldDown, script<game::VampireFOVMelee2>(a).cooldDown,
                        script<game::VampireFOVMelee3>(a).cooldDown})
        EXPECT_NEAR(timer, 0.1f - 1.0f / 60, 1e-4f);
    for (const char* attack : {"Attack", "Attack2", "Attack4"}) EXPECT_EQ(a.count("trigger", attack), 0) << attack;
    EXPECT_EQ(a.count("trigger", "Attack3"), 1) << "the fire walls, not the volley";

    Arena b(vampire(60, 1.2f));
    b.frames(1);
    boss(b).get<game::EnemyDash>()->setEnabled(false);
    script<game::VampireFOVMelee>(b).setEnabled(false);
    script<game::VampireFOVRanged>(b).setEnabled(false);
    const float full = b.hero().currentHealth;
    for (int i = 0; i < 60 && b.count("trigger", "Attack4") == 0; ++i) b.frames(1);
    ASSERT_EQ(b.count("trigger", "Attack4"), 1);
    boss(b).get<game::EnemyDash>()->evade = true;
    b.run(1);
    EXPECT_NEAR(full - b.hero().currentHealth, 0.15f, 1e-4f) << "one strike, the template's meleeDMG";
}

std::string bat(float x, bool active = true) {
    return "  - {use: bat, name: Bat, position: [" + std::to_string(x) + ", -0.6]" + (active ? "" : ", active: false") +
           "}\n";
}

TEST(VampireBats, ABiteHurtsTheHeroAndHealsTheVampireAndADashingHeroIsSparedButTheVampireStillFeeds) {
    struct Case {
        const char* name;
        float vampireHealth;
        bool dashing;
        float heroLoss, vampireGain;
        int healPopUps;
    };
    const Case cases[] = {
        {"a plain bite", 50, false, 1, 1, 1},
        {"at a dashing hero", 50, true, 0, 1, 1},
        {"with the vampire whole", 60, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena a(vampire(60, 20, bat(Arena::heroX + 4)));
        a.frames(1);
        // Only the bite: the vampire, found by its tag, stands far off with its attacks switched off.
        for (auto* s : std::initializer_list<engine::Component*>{
                 &script<game::VampireFOVMelee>(a), &script<game::VampireFOVMelee3>(a),
                 &script<game::VampireFOVRanged>(a), &script<game::EnemyVampire>(a)})
            s->setEnabled(false);
        auto& health = script<game::EnemyHealth>(a);
        health.currentHealth = c.vampireHealth;
        const float full = a.hero().currentHealth;
        a.hero().evade = c.dashing;  // dashing as the bite lands, though the bat still meets the hero
        for (int i = 0; i < 180 && a.engine->find("/Bat"); ++i) a.frames(1);
        EXPECT_FALSE(a.engine->find("/Bat"));
        EXPECT_EQ(a.hero().currentHealth, full - c.heroLoss);
        EXPECT_EQ(health.currentHealth, c.vampireHealth + c.vampireGain);
        EXPECT_EQ(named(a, "HealPopup"), c.healPopUps);
        EXPECT_GE(a.popUpsShown(), 1);  // shown also for a dashing hero
    }
}

TEST(VampireBats, WithoutTheHerosAimPointABatNeitherTurnsNorFliesAndWaits) {
    Arena a(vampire(60, 20, bat(Arena::heroX + 4, false)));
    a.frames(1);
    a.object("/Kit/Player/Aim").setTag("Untagged");
    a.object("/Bat").setActive(true);
    const engine::Vec3 at = a.object("/Bat").position();
    a.run(2);
    ASSERT_TRUE(a.engine->find("/Bat"));
    EXPECT_EQ(a.object("/Bat").position(), at);
    EXPECT_EQ(a.object("/Bat").localScale().x, 1);
}

}  // namespace

namespace {

// The vampire calls itself "Vampire" again in the frame after its dash calls it otherwise, and lets
// the hero through while it lunges.
TEST(VampireBody, ItRetagsItselfEveryFrameAndIsPassableWhileItLunges) {
    Arena a(vampire(50, 8));
    a.frames(1);
    boss(a).setTag("Untagged");
    a.frames(1);
    EXPECT_EQ(boss(a).tag(), "Vampire");
    EXPECT_EQ(boss(a).get<engine::Body>()->type, engine::BodyType::dynamic);
    // As a lunge leaves it: the physics step reads the flag before the lunge's own frame lowers it.
    script<game::VampireFOVMelee3>(a).evadeAttack = true;
    a.frames(1);
    EXPECT_EQ(boss(a).get<engine::Body>()->type, engine::BodyType::kinematic);
    EXPECT_TRUE(boss(a).get<engine::CapsuleCollider>()->trigger);
    a.frames(1);
    EXPECT_EQ(boss(a).get<engine::Body>()->type, engine::BodyType::dynamic);
    EXPECT_FALSE(boss(a).get<engine::CapsuleCollider>()->trigger);
}

// The lunge starts with its rush flag down whatever the scene left in it, so the vampire's first physics
// step finds it solid.
TEST(VampireBody, ALungeStartsWithTheVampireSolidWhateverTheSceneLeftInItsRushFlag) {
    std::string scene = vampire(50, 8);
    const std::string released = "EnemyVampire: {chaseRangeX: 40}";
    scene.replace(scene.find(released), released.size(), released + ", VampireFOVMelee3: {evadeAttack: true}");
    Arena a(scene);
    a.frames(1);
    EXPECT_EQ(boss(a).get<engine::Body>()->type, engine::BodyType::dynamic);
    EXPECT_FALSE(boss(a).get<engine::CapsuleCollider>()->trigger);
}

}  // namespace
