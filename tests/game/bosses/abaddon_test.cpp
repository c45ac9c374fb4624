// Abaddon's own steps, in his shipped arena: the black shields' pulses, his swing, the ground's shake
// under his anger, and his gate.
#include <gtest/gtest.h>

#include "abaddon_and_zazezader.h"
#include "game/bosses/abaddon/abaddon_scripts.h"
#include "game/bosses/abaddon/black_shields.h"
#include "game/core/camera/camera_rig.h"
#include "game/enemies/melee/melee_script.h"

namespace {

using test::abaddon;
using test::Fight;

/// The first stage's demon, summoned but kept from fighting, so that only the shield hurts the hero.
void stageOneWithAHarmlessDemon(Fight& f) {
    ASSERT_EQ(f.stageAt(79), 1);
    for (const auto& c : f.followerObject(1).components())
        if (dynamic_cast<game::MeleeScript*>(c.get())) c->setEnabled(false);
}

TEST(BlackShield, ItBurnsTheHeroNearHimOnceASecondAlsoWhenItFindsNoHero) {
    struct Case {
        const char* what;
        std::vector<std::string> playerTags;
    };
    for (const Case& c : {Case{"found by its first tag", {"Player", "Red Fire", "Purple Fire"}},
                          Case{"a tag that nobody carries", {"Nobody"}}, Case{"no tags at all", {}}}) {
        SCOPED_TRACE(c.what);
        Fight f(abaddon);
        f.at("/Abaddon Fight/BlackShield1").get<game::Skill02>()->playerTags = c.playerTags;
        f.at("/Kit/Player").setPosition({4.5f, -1.13f, -1});  // inside its circle about him
        stageOneWithAHarmlessDemon(f);
        const float before = f.hero().currentHealth;
        f.run(3);  // pulses 0.5, 1.5 and 2.5 s after it came, each hitting 0.2 s later
        EXPECT_FLOAT_EQ(before - f.hero().currentHealth, 3);
    }
}

// A pulse that finds the hero dashing as it starts is skipped, though the hero stops dashing before it
// would hit; the next one comes a full period later.
TEST(BlackShield, APulseThatFindsTheHeroDashingIsSkippedAndTheNextComesAPeriodLater) {
    Fight f(abaddon);
    auto& shield = *f.at("/Abaddon Fight/BlackShield1").get<game::Skill02>();
    f.at("/Kit/Player").setPosition({4.5f, -1.13f, -1});
    stageOneWithAHarmlessDemon(f);
    f.hero().evade = true;
    float last = shield.cooldDown;
    for (int frame = 0; frame < 2 * 60 && shield.cooldDown <= last; ++frame) {
        last = shield.cooldDown;
        f.frames(1);
    }
    ASSERT_GT(shield.cooldDown, last);  // the pulse's moment came while the hero dashed
    f.hero().evade = false;
    const float before = f.hero().currentHealth;
    f.run(0.5);  // past the skipped pulse's hit
    EXPECT_FLOAT_EQ(f.hero().currentHealth, before);
    f.run(shield.insertCoolDown);  // the next pulse and its hit
    EXPECT_FLOAT_EQ(before - f.hero().currentHealth, shield.skill01DMG);
}

TEST(BlackShield, ItSparesAHeroOutsideItsCircle) {
    Fight f(abaddon);
    stageOneWithAHarmlessDemon(f);
    const float before = f.hero().currentHealth;
    f.run(3);
    EXPECT_FLOAT_EQ(f.hero().currentHealth, before);
}

// A swing needs both timers run out: the second is reloaded at the swing, the first a second after it.
// Within one lock only the first swing is seen and heard.
TEST(AbaddonSwing, ItWaitsOnBothTimersAndShowsOnlyTheLocksFirstSwing) {
    Fight f(abaddon);
    auto& swing = *f.bossObject().get<game::AbaddonFOV3>();
    swing.cooldDown = swing.cooldDown2 = 0;
    swing.insertCoolDown = 2;
    swing.insertCoolDown2 = 0.7f;
    swing.insertFreeze = 10;
    swing.hitDelay[0] = 100;  // no blow lands to move the hero
    f.at("/Kit/Player").setPosition({4.5f, -1.13f, -1});
    f.triggers.clear();
    f.sounds.clear();
    std::vector<int> swungAt;  // frames since the hero came
    float last = swing.cooldDown2;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        f.frames(1);
        if (swing.cooldDown2 > last) swungAt.push_back(frame);
        last = swing.cooldDown2;
    }
    // At once; when the second timer has run out, the first not yet reloaded; then 1 s after that
    // swing plus the first timer's 2 s.
    ASSERT_EQ(swungAt.size(), 3u);
    EXPECT_NEAR(swungAt[1] - swungAt[0], 42, 1);
    EXPECT_NEAR(swungAt[2] - swungAt[1], 180, 1);
    EXPECT_EQ(std::count(f.triggers.begin(), f.triggers.end(), "Attack2"), 1);
    EXPECT_EQ(f.heard("Spell13"), 1);
}

TEST(AbaddonSwing, AHeroDashingAtTheSwingTakesNoBlowThoughTheSwingIsSeenAndHeard) {
    Fight f(abaddon);
    f.run(2.1);  // the dash is refused for 2 s after a load
    f.triggers.clear();
    f.sounds.clear();
    const float before = f.hero().currentHealth;
    f.key("key:lshift");  // the dash runs from the next step
    f.at("/Kit/Player").setPosition({4.5f, -1.13f, -1});
    f.frames(1);
    ASSERT_TRUE(f.hero().evade);
    EXPECT_EQ(std::count(f.triggers.begin(), f.triggers.end(), "Attack2"), 1);
    EXPECT_TRUE(f.bossObject().get<game::AbaddonFOV3>()->aa);
    f.run(0.3);
    f.at("/Kit/Player").setPosition({4.5f, -1.13f, -1});  // back in the blow's box when it would land
    f.run(0.3);
    EXPECT_EQ(f.heard("Spell13"), 1);
    EXPECT_FLOAT_EQ(f.hero().currentHealth, before);
}

TEST(AbaddonSwing, HisDeathCallsThePendingBlowOff) {
    Fight f(abaddon);
    f.at("/Kit/Player").setPosition({4.5f, -1.13f, -1});
    const float before = f.hero().currentHealth;
    f.run(0.2);
    ASSERT_TRUE(f.bossObject().get<game::AbaddonFOV3>()->aa);
    f.boss().currentHealth = 0;
    f.run(0.5);
    EXPECT_FLOAT_EQ(f.hero().currentHealth, before);
}

TEST(AbaddonAnger, TheGroundShakesAsItComesUnlessAHitShortensTheShake) {
    for (bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "hit meanwhile" : "no hit");
        Fight f(abaddon);
        ASSERT_EQ(f.volleyAt(39), "AbaddonFOV5");
        auto& rig = *f.at("/Kit/Camera").get<game::CameraController2>();
        f.run(0.3);
        if (hit) f.boss().TakeLightDamage(1);
        f.frames(17);
        EXPECT_FLOAT_EQ(rig.shakeDuration, 0);
        f.frames(2);  // 0.6 s after the volley
        EXPECT_NEAR(rig.shakeDuration, hit ? 0.1f : 1.4f, 0.04f);
    }
}

TEST(AbaddonGate, WhileHisWordsArePendingHisFourAttacksAreOffAndHisStagesOn) {
    test::LateBossFight f("Boss 8", "Abaddon Fight", "Abaddon");
    f.frames(2);
    engine::Object& him = f.bossObject();
    EXPECT_FALSE(him.get<game::AbaddonFOV>()->enabled());
    EXPECT_FALSE(him.get<game::AbaddonFOV2>()->enabled());
    EXPECT_FALSE(him.get<game::AbaddonFOV3>()->enabled());
    EXPECT_FALSE(him.get<game::AbaddonFOV5>()->enabled());
    EXPECT_TRUE(him.get<game::AbaddonFOV4>()->enabled());
    f.boss().currentHealth = 79;
    f.frames(2);
    EXPECT_TRUE(f.stages().inShield);  // a stage fires, held or not
}

}  // namespace
