// The attack cycle of a close-fighting enemy, on the sword skeleton placed by its template, against the
// real hero: what a dash at the swing leaves out, when the lock falls and the next swing comes, and what a
// cooldown of 0 does with several colliders in reach.
#include <gtest/gtest.h>

#include "arena.h"
#include "game/enemies/melee/melee_scripts.h"

namespace {

using test::Arena;

// Placed switched off, so that the test chooses the frame of its first swing.
std::string skeleton(const std::string& fields) {
    return "  - {use: sword-skeleton, name: Foe, active: false, position: [" + std::to_string(Arena::heroX + 0.9f) +
           ", -1.6], components: {SkeletonSwordFOV: {" + fields + "}}}\n";
}

game::SkeletonSwordFOV& swingOf(Arena& a) { return *a.object("/Foe").get<game::SkeletonSwordFOV>(); }

int popUps(Arena& a) {
    int n = 0;
    for (engine::Object* root : a.engine->roots()) n += root->name() == "DamagePopup" && !root->removed();
    return n;
}

/// Past the time after a load when the hero may not dash, then dashing.
void dash(Arena& a) {
    a.run(2.1);
    a.tap("Fire8");
    a.frames(1);
    ASSERT_TRUE(a.hero().evade);
}

// A hero dashing at the moment of the swing gets the swing, its sound, its lock and its cooldown, but
// no blow, though the dash is over and the hero stands in the hit area when the hit delay ends.
TEST(MeleeCycle, ADashAtTheSwingLeavesOutOnlyTheBlow) {
    Arena a(skeleton("attackRange: 20, hitRange: 20"));
    ASSERT_TRUE(a.started);
    dash(a);
    const float full = a.hero().currentHealth;
    a.object("/Foe").setActive(true);
    a.frames(1);
    ASSERT_TRUE(a.hero().evade);
    const auto swung = a.framesOf("trigger", "Attack");
    ASSERT_EQ(swung.size(), 1u);
    auto& s = swingOf(a);
    EXPECT_TRUE(s.aa);
    EXPECT_TRUE(s.stopChasing);
    EXPECT_FLOAT_EQ(s.cooldDown, 1.6f);
    a.run(0.6);
    EXPECT_FALSE(a.hero().evade);
    EXPECT_EQ(a.framesOf("sound", "Slash2"), std::vector<std::uint64_t>{swung[0] + 12});
    EXPECT_EQ(a.hero().currentHealth, full);
    EXPECT_EQ(popUps(a), 0);
    EXPECT_EQ(a.count("trigger", "Attack"), 1);
}

// A blow scheduled before the dash lands on the dashing hero.
TEST(MeleeCycle, ADashBegunAfterTheSwingDoesNotEscapeTheBlow) {
    Arena a(skeleton("attackRange: 20, hitRange: 20, hitDelay: 0.15"));
    ASSERT_TRUE(a.started);
    a.run(2.1);
    const float full = a.hero().currentHealth;
    a.object("/Foe").setActive(true);
    a.frames(1);
    ASSERT_EQ(a.count("trigger", "Attack"), 1);
    ASSERT_FALSE(a.hero().evade);
    a.tap("Fire8");
    bool dashingWhenHurt = false;
    for (int i = 0; i < 12 && a.hero().currentHealth == full; ++i) {
        a.frames(1);
        dashingWhenHurt = a.hero().evade;
    }
    EXPECT_FLOAT_EQ(full - a.hero().currentHealth, 2);
    EXPECT_TRUE(dashingWhenHurt);
}

// A hero out of the hit area when the delay ends takes nothing and sees no number; the lock and the
// cooldown run on as if the blow had landed.
TEST(MeleeCycle, AHeroGoneFromTheHitAreaTakesNothing) {
    Arena a(skeleton(""));
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    a.object("/Foe").setActive(true);
    a.frames(1);
    ASSERT_EQ(a.count("trigger", "Attack"), 1);
    a.heroObject().setPosition(a.heroObject().position() + engine::Vec3{-3, 0, 0});
    a.run(0.5);
    EXPECT_EQ(a.hero().currentHealth, full);
    EXPECT_EQ(popUps(a), 0);
    EXPECT_TRUE(swingOf(a).aa);
    EXPECT_FALSE(swingOf(a).stopChasing);
}

// With the hero in reach all along: the lock falls in the first cycle that finds `insertFreeze` used up
// by the frames between the swing and it, and the next swing comes in the first cycle for which the frames
// after the swing, its own included, use up `insertCoolDown`; both counted in whole frames.
TEST(MeleeCycle, TheLockAndTheCooldownRunInWholeFrames) {
    Arena a(skeleton("meleeDMG: 0.01, attackRange: 20, hitRange: 20"));
    ASSERT_TRUE(a.started);
    const float dt = 1.0f / 60;
    int lockFrames = 0;  // the cycles after the swing that still find the lock up: the freeze left > 0
    for (float left = 0.8f; left > 0; left -= dt) ++lockFrames;
    int coolFrames = 0;  // the cycles after the swing until the cooldown, reduced first, is at or below 0
    for (float left = 1.6f; left > 0; left -= dt) ++coolFrames;

    a.object("/Foe").setActive(true);
    auto& s = swingOf(a);
    const std::uint64_t before = a.engine->clock().frameCount();
    std::vector<int> up;  // the lock after each frame, from the first
    for (int i = 0; i < 2 * coolFrames + 5; ++i) {
        a.frames(1);
        up.push_back(s.aa);
    }
    const auto swung = a.framesOf("trigger", "Attack");
    ASSERT_EQ(swung.size(), 3u);
    EXPECT_EQ(swung[1] - swung[0], std::uint64_t(coolFrames));
    EXPECT_EQ(swung[2] - swung[1], std::uint64_t(coolFrames));
    // Up from the swing's own cycle through `lockFrames` cycles after it, down at the next.
    const std::size_t first = std::size_t(swung[0] - before - 1);
    ASSERT_EQ(first, 0u);
    for (int k = 0; k <= lockFrames; ++k) EXPECT_TRUE(up[first + k]) << "cycle " << k << " after the swing";
    EXPECT_FALSE(up[first + lockFrames + 1]);
}

// Something else on the hero's layer in reach: with a cooldown of 0 each collider found starts its own
// swing, sound and blow in the same cycle, and each blow hurts only the hero.
TEST(MeleeCycle, WithACooldownOfZeroEachColliderInReachStartsItsOwnSwing) {
    Arena a(skeleton("insertCoolDown: 0, meleeDMG: 0.5, attackRange: 3, hitRange: 3") +
            "  - {name: Decoy, tag: Player, layer: Player, position: [" + std::to_string(Arena::heroX + 0.5f) +
            ", -1.1], components: {BoxCollider: {size: [0.3, 0.3], trigger: true}}}\n");
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    a.object("/Foe").setActive(true);
    a.frames(1);
    const std::uint64_t swung = a.engine->clock().frameCount();
    EXPECT_EQ(a.framesOf("trigger", "Attack"), (std::vector<std::uint64_t>{swung, swung}));
    // The swing of the next cycle and its blows must not count: the foe is switched off after this one.
    a.object("/Foe").get<game::SkeletonSwordFOV>()->setEnabled(false);
    a.run(0.5);
    EXPECT_EQ(a.framesOf("sound", "Slash2"), (std::vector<std::uint64_t>{swung + 12, swung + 12}));
    EXPECT_FLOAT_EQ(full - a.hero().currentHealth, 2 * 0.5f);
}

}  // namespace
