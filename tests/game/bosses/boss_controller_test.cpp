// The boss controller's shared steps, seen on the fourth lieutenant against the real hero.
#include "game/bosses/boss_controller.h"

#include <gtest/gtest.h>

#include "engine/drawing.h"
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
             Case{HealthBand::from(50, 65), 50, true},  // [50, 65)
             Case{HealthBand::from(50, 65), 65, false},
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
std::string lieutenant(float distance, const std::string& components = "") {
    return "  - {use: lieutenant-4, name: Boss, position: [" + std::to_string(Arena::heroX + distance) +
           ", -1.6], components: {Lieutenant4FOV: {timeBtwShots: 100}, Lieutenant4FOV2: {timeBtwShots: 100},"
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
