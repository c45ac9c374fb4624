// The boss controller's shared steps, seen on the fourth lieutenant against the real hero.
#include "game/bosses/boss_controller.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/input.h"
#include "game/bosses/lieutenants/lieutenant4.h"
#include "game/enemies/arena.h"

namespace {

using game::HealthBand;
using test::Arena;

TEST(HealthBand, EachKindHoldsBetweenItsEdgesAsWritten) {
    struct Case {
        HealthBand band;
        float health;
        bool holds;
    };
    for (const Case& c : {
             Case{HealthBand::between(50, 65), 65, true},  // (50, 65]
             Case{HealthBand::between(50, 65), 50, false},
             Case{HealthBand::between(50, 65), 50.01f, true},
             Case{HealthBand::between(50, 65), 65.01f, false},
             Case{HealthBand::above(40), 40, false},
             Case{HealthBand::above(40), 1e6f, true},
             Case{HealthBand::atOrBelow(40), 40, true},
             Case{HealthBand::atOrBelow(40), -5, true},
             Case{HealthBand::atOrBelow(40), 40.5f, false},
         }) {
        SCOPED_TRACE(c.health);
        EXPECT_EQ(c.band.holds(c.health), c.holds);
    }
}

TEST(HealthStages, EachStageFiresOnceAndABandJumpedOverNever) {
    game::HealthStages<4> stages{{HealthBand::between(50, 65), HealthBand::between(30, 50), HealthBand::between(15, 30),
                                  HealthBand::between(0, 15)}};
    EXPECT_EQ(stages.enter(70), std::nullopt);
    EXPECT_EQ(stages.enter(65), 0u);
    EXPECT_EQ(stages.enter(60), std::nullopt);  // spent
    EXPECT_EQ(stages.enter(20), 2u);            // (30, 50] jumped over in one hit
    EXPECT_EQ(stages.enter(15), 3u);
    EXPECT_EQ(stages.enter(0), std::nullopt);
    EXPECT_EQ(stages.fired, (std::array<bool, 4>{true, false, true, true}));
}

// The lieutenant stands `distance` to the hero's right, every attack timer far off unless a test says.
std::string lieutenant(float distance, const std::string& components = "", int chaseWidth = 40) {
    return "  - {use: lieutenant-4, name: Boss, position: [" + std::to_string(Arena::heroX + distance) +
           ", -1.6], components: {EnemyLieutenant4: {chaseRangeX: " + std::to_string(chaseWidth) +
           "}, Lieutenant4FOV: {timeBtwShots: 100},"
           " Lieutenant4FOV2: {timeBtwShots: 100},"
           " Lieutenant4FOV3: {timeBtwShots: 100}" +
           components + "}}\n";
}

float threshold(Arena& a) { return a.object("/Boss").get<engine::Sprite>()->material.getFloat("_Threshold"); }

TEST(BossController, WalksTowardTheHeroAndTurnsToFaceIt) {
    Arena a(lieutenant(12));
    ASSERT_TRUE(a.started);
    const float from = a.object("/Boss").position().x;
    a.run(1);
    EXPECT_NEAR(from - a.object("/Boss").position().x, 1.2f, 0.05f);  // 1.2 units a second
    EXPECT_LT(a.object("/Boss").localScale().x, 0);                   // the hero is on its left
    EXPECT_EQ(a.object("/Boss").get<engine::Sprite>()->material.shader, "Flash");
}

TEST(BossController, HeldByAChaseWidthOfNothingItStandsButStillTurns) {
    struct Case {
        float distance;  // from the hero to the lieutenant
        float facing;    // the x scale it ends with
    };
    for (const Case& c : {Case{3, -1}, Case{-3, 1}}) {
        SCOPED_TRACE(c.distance);
        Arena a(lieutenant(c.distance, "", 0));
        ASSERT_TRUE(a.started);
        auto& boss = a.object("/Boss");
        const float from = boss.position().x;
        a.run(1);
        EXPECT_EQ(boss.position().x, from);
        EXPECT_FALSE(boss.get<engine::SpriteAnimation>()->getBool("Walking"));
        EXPECT_EQ(boss.localScale().x, c.facing);
    }
}

TEST(BossController, AnAttackLockOrTheHeroInReachHoldsTheWalk) {
    // The single shot fires at once: its lock holds the walk for its 0.6 s, then the hero in its circle does.
    Arena a(lieutenant(5, ", Lieutenant4FOV2: {timeBtwShots: 0}"));
    ASSERT_TRUE(a.started);
    a.frames(1);  // the controller may step once before the script has looked
    const float from = a.object("/Boss").position().x;
    a.run(2);
    EXPECT_EQ(a.object("/Boss").position().x, from);
    EXPECT_EQ(a.count("trigger", "Attack2"), 1);
    EXPECT_EQ(a.count("sound", "Spell3"), 1);
}

TEST(BossController, AHitFlashesTheBossWhichWalksOnWithoutRecoil) {
    Arena a(lieutenant(12));
    ASSERT_TRUE(a.started);
    auto& health = *a.object("/Boss").get<game::EnemyHealth>();
    const float from = a.object("/Boss").position().x;
    health.TakeLightDamage(1);
    a.frames(2);
    EXPECT_EQ(threshold(a), 1.1f);
    EXPECT_EQ(a.count("trigger", "Hurt"), 0);
    a.frames(3);
    health.TakeLightDamage(1);  // a second flash overlaps the first
    a.run(1);
    EXPECT_EQ(threshold(a), 0.0f);
    EXPECT_LT(a.object("/Boss").position().x, from - 1);  // walked on toward the hero throughout
}

}  // namespace

namespace {

engine::Body& body(Arena& a) { return *a.object("/Boss").get<engine::Body>(); }
engine::CapsuleCollider& capsule(Arena& a) { return *a.object("/Boss").get<engine::CapsuleCollider>(); }

std::string standing(int n, float distance, const std::string& components = "") {
    std::string s = "  - {use: lieutenant-" + std::to_string(n) + ", name: Boss, position: [" +
                    std::to_string(Arena::heroX + distance) + ", -1.6], components: {" + components + "}}\n";
    if (n == 2) {
        s += "  - name: Ghosts\n    children:\n";
        for (int i = 1; i <= 6; ++i)
            s += "      - {use: brute, name: Ghost" + std::to_string(i) + ", active: false, position: [0, 40]}\n";
    }
    return s;
}

TEST(BossController, EachLieutenantFallsInItsOwnWayAndLetsADashingHeroThrough) {
    // The body as a frame leaves it. The blast stages of the first and third give the body back to
    // physics in every frame outside a blast, so their controllers' kinematic body holds only from
    // each physics step to the frame.
    struct Case {
        int lieutenant;
        const char* timers;  // every attack far off
        engine::BodyType deadBody;
        bool deadCapsuleOn;
        bool dashTurnsBodyKinematic;
    };
    const Case cases[] = {
        {1, "Lieutenant1FOV: {cooldDown: 100}, Lieutenant1FOV2: {timeBtwShots: 100}, Lieutenant1FOV3: {cooldDown: 100}",
         engine::BodyType::dynamic, false, false},
        {2,
         "Lieutenant2FOV: {timeBtwShots: 100}, Lieutenant2FOV2: {timeBtwShots: 100}, Lieutenant2FOV3: {timeBtwShots: "
         "100}",
         engine::BodyType::dynamic, false, false},
        {3, "Lieutenant3FOV: {timeBtwShots: 100}, Lieutenant3FOV2: {cooldDown: 100}", engine::BodyType::dynamic, true,
         false},
        {4,
         "Lieutenant4FOV: {timeBtwShots: 100}, Lieutenant4FOV2: {timeBtwShots: 100}, Lieutenant4FOV3: {timeBtwShots: "
         "100}",
         engine::BodyType::kinematic, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lieutenant);
        // Above every band, so that no stage roots it.
        Arena a(standing(c.lieutenant, 4, std::string(c.timers) + ", EnemyHealth: {currentHealth: 100}"));
        ASSERT_TRUE(a.started);
        a.run(2.2);  // the dash is refused for two seconds after a load
        EXPECT_EQ(body(a).type, engine::BodyType::dynamic);
        EXPECT_FALSE(capsule(a).trigger);
        a.engine->input().screen().set("Fire8", 1);
        a.frames(1);
        a.engine->input().screen().set("Fire8", 0);
        a.frames(2);  // the bosses see the dash from the physics step after it began
        ASSERT_TRUE(a.hero().evade);
        EXPECT_TRUE(capsule(a).trigger) << "a dashing hero passes through";
        EXPECT_EQ(body(a).type, c.dashTurnsBodyKinematic ? engine::BodyType::kinematic : engine::BodyType::dynamic);
        a.run(1);
        EXPECT_FALSE(capsule(a).trigger);

        a.object("/Boss").get<game::EnemyHealth>()->TakeLightDamage(1000);
        a.frames(3);
        EXPECT_EQ(body(a).type, c.deadBody);
        EXPECT_EQ(capsule(a).enabled(), c.deadCapsuleOn);
        EXPECT_TRUE(!c.deadCapsuleOn || capsule(a).trigger) << "a dead one that keeps its capsule lets all through";
        EXPECT_EQ(threshold(a), 0.0f) << "no flash once dead";
    }
}

TEST(BossController, TheFirstLieutenantCallsItselfBossAgainInTheFrameAfterAnotherTagIt) {
    Arena a(standing(1, 10, "EnemyDash: {enabled: false}"));
    ASSERT_TRUE(a.started);
    a.frames(1);
    a.object("/Boss").setTag("Untagged");
    a.frames(1);
    EXPECT_EQ(a.object("/Boss").tag(), "Boss");
}

}  // namespace
