// The enemies that shoot or throw, placed by their templates, against the real hero and the real physics.
#include <gtest/gtest.h>

#include "arena.h"
#include "engine/bodies.h"
#include "game/enemies/ranged/ranged_attacks.h"

namespace {

using test::Arena;

std::string placed(const std::string& use, float x, const std::string& components = "",
                   const std::string& children = "") {
    return "  - {use: " + use + ", name: Foe, position: [" + std::to_string(x) + ", -1.6], components: {" + components +
           "}" + (children.empty() ? "" : ", children: [" + children + "]") + "}\n";
}

engine::Object* rootNamed(Arena& a, std::string_view name) {
    for (engine::Object* root : a.engine->roots())
        if (root->name() == name && !root->removed()) return root;
    return nullptr;
}

TEST(RangedAttacks, TheArcherLoosesOneArrowEveryTwoSecondsAndItsArrowHurtsTheHero) {
    Arena a(placed("archer", Arena::heroX + 3));
    ASSERT_TRUE(a.started);
    auto& ea = *a.object("/Foe").get<game::EnemyArcherFOV>();
    const float full = a.hero().currentHealth;
    bool alwaysInReach = true;
    for (int i = 0; i < 5 * 60; ++i) {
        a.frames(1);
        alwaysInReach = alwaysInReach && ea.stopChasing;
    }
    EXPECT_TRUE(alwaysInReach);
    // The hero stands in its circle from the start: an attack at once, then one per 2 s. The timer runs
    // down by single-precision frame times, so 120 of them may leave it a hair above 0 for one more frame.
    const auto drawn = a.framesOf("trigger", "Attack");
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_LE(drawn[0], 1u);
    EXPECT_NEAR(double(drawn[1] - drawn[0]), 120, 1);
    EXPECT_NEAR(double(drawn[2] - drawn[1]), 120, 1);
    // "Bow" sounds 0.35 s after each attack starts.
    const auto bow = a.framesOf("sound", "Bow");
    ASSERT_EQ(bow.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(bow[i], drawn[i] + 21);
    EXPECT_LT(a.hero().currentHealth, full);
}

struct Throw {
    const char* name;
    float dx, dy;  // where the mark stands from the archer
};

// The arrow leaves the bow 0.4 s after the attack starts and, flown by the physics, passes through the
// mark 0.8 s later, wherever the mark is.
TEST(RangedAttacks, AThrownArrowArcsOntoItsMarkOnEitherSide) {
    for (const Throw& t : {Throw{"right", 3, 1.5f}, Throw{"left", -2, 2}, Throw{"right, below the bow", 2.5f, 0.3f}}) {
        SCOPED_TRACE(t.name);
        const std::string mark = "{name: Mark, position: [" + std::to_string(t.dx) + ", " + std::to_string(t.dy) + "]}";
        Arena a(placed("archer", Arena::heroX + 3, "EnemyArcherFOV: {target: ./Mark}", mark));
        ASSERT_TRUE(a.started);
        a.frames(1);
        ASSERT_EQ(a.count("trigger", "Attack"), 1);
        a.frames(24);
        engine::Object* arrow = rootNamed(a, "ArrowShot");
        ASSERT_NE(arrow, nullptr);
        const engine::Vec2 goal = a.object("/Foe/Mark").position().xy();
        a.frames(48);
        ASSERT_FALSE(arrow->removed());
        // The physics steps the fall in whole steps, which leaves it a little short of the exact arc.
        EXPECT_NEAR(arrow->position().x, goal.x, 0.05f);
        EXPECT_NEAR(arrow->position().y, goal.y, 0.12f);
    }
}

// Kept as it was: a mark straight above the bow gives no sideways arc, and the arrow leaves at rest.
TEST(RangedAttacks, AThrowStraightUpIsReleasedAtRest) {
    Arena a(placed("archer", Arena::heroX + 3, "EnemyArcherFOV: {target: ./Up}", "{name: Up, position: [0.35, 3]}"));
    ASSERT_TRUE(a.started);
    a.frames(25);
    engine::Object* arrow = rootNamed(a, "ArrowShot");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->get<engine::Body>()->velocity, (engine::Vec2{0, 0}));
}

struct Interrupted {
    const char* use;
    const char* shot;
    bool stillThrows;
};

// The hero's light attack lands 0.2 s after the enemy started its attack, before the release.
TEST(RangedAttacks, AHitBeforeTheReleaseDropsTheArchersArrowButNotTheCyclopssRock) {
    for (const Interrupted& c : {Interrupted{"archer", "ArrowShot", false}, Interrupted{"cyclops", "Rock", true}}) {
        SCOPED_TRACE(c.use);
        Arena a(placed(c.use, Arena::heroX + 0.9f));
        ASSERT_TRUE(a.started);
        a.frames(1);
        a.tap("Fire1");
        bool thrown = false;
        for (int i = 0; i < 50; ++i) {
            a.frames(1);
            thrown = thrown || rootNamed(a, c.shot);
        }
        EXPECT_GE(a.count("sound", "EnemyHit"), 1);
        EXPECT_EQ(thrown, c.stillThrows);
        if (!c.stillThrows) {
            EXPECT_EQ(a.count("sound", "Bow"), 0);
        }
    }
}

TEST(RangedAttacks, AFlightTimeAtOrBelowZeroIsRefusedWhenTheSceneIsChecked) {
    for (const char* time : {"0", "-0.5"}) {
        Arena a(placed("archer", Arena::heroX + 3, std::string("EnemyArcherFOV: {timeTillHit: ") + time + "}"));
        EXPECT_FALSE(a.started);
        const auto problems = a.files->checkScene("Arena", a.settings, a.engine->resources());
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].what.find("timeTillHit must be above 0"), std::string::npos);
    }
}

}  // namespace

namespace {

// A turret on the plain enemy body, with a bolt to shoot.
std::string shooter(const std::string& health = "6") {
    return "  - use: enemy-body\n"
           "    name: Turret\n"
           "    position: [-24.44, -1.6]\n"
           "    components:\n"
           "      EnemyHealth: {currentHealth: " +
           health +
           "}\n"
           "      EnemyShooterFOV: {startTimeBtwShots: 1, projectile1: {template: bolt}, throwPoint: ./Reach,\n"
           "                        attackPos: ., attackRange: 5, whatIsEnemy: [Player], eh: ., player: /Kit/Player,\n"
           "                        x: 1, y: 1}\n";
}

/// The frames in which a bolt appeared.
std::vector<std::uint64_t> shots(Arena& a, int frames) {
    std::vector<std::uint64_t> out;
    int before = 0;
    for (int i = 0; i < frames; ++i) {
        a.frames(1);
        int now = 0;
        for (engine::Object* root : a.engine->roots()) now += root->name() == "Bolt";
        if (now > before) out.push_back(a.engine->clock().frameCount());
        before = now;
    }
    return out;
}

struct Turret {
    const char* name;
    const char* more;      // what else stands in its circle
    std::uint64_t second;  // the frame of the second bolt
};

// The first bolt leaves 0.5 s after the hero is seen; the timer then runs once per collider found.
TEST(RangedAttacks, AShootersTimerRunsOnlyWhileSomethingIsInItsCircleOncePerCollider) {
    const char* decoy =
        "  - {name: Decoy, layer: Player, position: [-26, 2], components: {BoxCollider: {size: [0.5, 0.5]}}}\n";
    for (const Turret& t : {Turret{"the hero alone", "", 92}, Turret{"the hero and a second collider", decoy, 62}}) {
        SCOPED_TRACE(t.name);
        Arena a(shooter() + t.more);
        ASSERT_TRUE(a.started);
        const auto fired = shots(a, 100);
        ASSERT_GE(fired.size(), 2u);
        EXPECT_EQ(fired[0], 31u);
        EXPECT_NEAR(double(fired[1]), double(t.second), 1);
        EXPECT_LT(a.object("/Turret").localScale().x, 0);  // turned toward the hero on its left
    }
}

// Dead, it neither shoots nor turns; but the bolt it called for in the frame it first saw the hero,
// due 0.5 s later, still leaves after a death 0.2 s into that wait.
TEST(RangedAttacks, ADeadShooterNeitherShootsNorTurnsButABoltAlreadyCalledForStillLeaves) {
    {
        Arena a(shooter("0"));
        ASSERT_TRUE(a.started);
        EXPECT_TRUE(shots(a, 50).empty());
        EXPECT_GT(a.object("/Turret").localScale().x, 0);
    }
    Arena a(shooter());
    ASSERT_TRUE(a.started);
    EXPECT_TRUE(shots(a, 12).empty());
    a.object("/Turret").get<game::EnemyHealth>()->dead = true;
    EXPECT_EQ(shots(a, 90), std::vector<std::uint64_t>{31});
}

TEST(RangedAttacks, TheImpCallsOutInTheNextFrameAndShootsItsFireball0_2sAfterItsAttackStarts) {
    Arena a(
        "  - use: enemy-body\n"
        "    name: Imp\n"
        "    position: [-24.44, -1.6]\n"
        "    components:\n"
        "      ImpFOV: {startTimeBtwShots: 2, insertFreeze: 0.5, attackPos: ., attackRange: 5, whatIsEnemy: [Player],\n"
        "               eh: ., projectile1: {template: fireball}, throwPoint: ./Reach}\n");
    ASSERT_TRUE(a.started);
    std::uint64_t shot = 0;
    for (int i = 0; i < 30 && !shot; ++i) {
        a.frames(1);
        for (engine::Object* root : a.engine->roots())
            if (root->name() == "Fireball") shot = a.engine->clock().frameCount();
    }
    // The hero stands in its circle from the start, so it attacks in the first frame.
    EXPECT_EQ(a.framesOf("sound", "Spell3"), std::vector<std::uint64_t>{2});
    EXPECT_EQ(shot, 13u);
}

}  // namespace

namespace {

// Its timer ran out long ago while the hero stood away, so it looses in the very frame the hero walks in.
TEST(RangedAttacks, TheArcherShootsInTheFrameTheHeroComesInReach) {
    Arena a(placed("archer", Arena::heroX + 9));
    ASSERT_TRUE(a.started);
    auto& ea = *a.object("/Foe").get<game::EnemyArcherFOV>();
    a.run(1);
    a.hold(1);
    for (int i = 0; i < 5 * 60 && !ea.stopChasing; ++i) a.frames(1);
    a.hold(0);
    ASSERT_TRUE(ea.stopChasing);
    EXPECT_GT(a.engine->clock().frameCount(), 30u);
    EXPECT_EQ(a.framesOf("trigger", "Attack"), std::vector<std::uint64_t>{a.engine->clock().frameCount()});
}

}  // namespace

namespace {

// Close to the hero, both of the goblin mage's attacks are ready at once. The staff blow, which runs
// first, swings; the spell shot waits until the blow's 0.9 s lock has fallen, and the next staff blow,
// ready 1.6 s after the first, waits in turn for the shot's 0.8 s lock.
TEST(RangedAttacks, TheGoblinMagesShotAndStaffBlowEachWaitForTheOthersLock) {
    Arena a(placed("goblin-mage", Arena::heroX + 0.9f));
    ASSERT_TRUE(a.started);
    a.run(2.5);
    const auto staff = a.framesOf("trigger", "Attack2"), shot = a.framesOf("trigger", "Attack");
    ASSERT_EQ(staff.size(), 2u);
    ASSERT_EQ(shot.size(), 1u);
    EXPECT_EQ(staff[0], 1u);
    // A lock falls at the start of the first cycle after its time has run down in whole frames, which
    // single-precision frame times may put one frame later; the staff blow sees the shot's lock fall a
    // frame late, since it runs before the shot in each frame.
    EXPECT_GE(shot[0], 1u + 55);
    EXPECT_LE(shot[0], 1u + 56);
    EXPECT_GE(staff[1], shot[0] + 49);
    EXPECT_LE(staff[1], shot[0] + 51);
}

}  // namespace
