/*
 * Checks what the player sees around a fight: the cooldown indicator, the upgrade button, the
 * health bar, the skull, pop-ups and short-lived effects. All tests but the last attach the
 * components they need to a CombatStage and step it. The last one runs an Arena with a single
 * skeleton and waits for its blow.
 */
#include <gtest/gtest.h>

#include "combat_stage.h"
#include "engine/bodies.h"
#include "engine/interface.h"
#include "engine/object.h"
#include "game/core/combat/hit_feedback.h"
#include "game/core/combat/indicators.h"
#include "game/enemies/arena.h"

namespace {

using namespace engine;
using test::CombatStage;

TEST(Indicators, TheLightAttacksIndicatorDrainsOverItsCooldownAndGoesOff) {
    CombatStage s;
    s.light.insertCoolDown = 0.5f;
    auto& cd = s.add<game::LightAttackCD>(s.lightCD);
    cd.cDImage = s.lightCD.get<Image>();
    cd.lA = &s.light;
    s.frames(1);
    s.tap("Fire1");
    ASSERT_TRUE(s.lightCD.activeSelf());
    s.run(0.25);
    // Half the cooldown has passed, so half the fill is left. One frame drains (1/60) / 0.5 = 1/30
    // of it, and the tolerance allows for one frame either way.
    EXPECT_NEAR(cd.cDImage->fillAmount, 0.5f, 1.0f / 30 + 1e-4f);
    s.run(0.25 + 1.0 / 60);
    EXPECT_FALSE(s.lightCD.activeSelf());
    EXPECT_EQ(cd.cDImage->fillAmount, 1);  // full again for the next press
}

TEST(Indicators, AnyColliderInTheUpgradeZoneUnlocksTheSecondSpecialButOnlyTheHeroShowsItsButton) {
    for (const char* tag : {"Player", "Enemy"}) {
        SCOPED_TRACE(tag);
        CombatStage s;
        // Off at first, so that the zone must be what switches it on.
        s.special2.setEnabled(false);
        Object& button = s.place("Button");
        button.setActive(false);
        Object& zone = s.place("Zone", {10, 0});
        s.add<BoxCollider>(zone).trigger = true;
        auto& up = s.add<game::Upgrade>(zone);
        up.button = &button;
        up.special2 = &s.special2;
        Object& walker = s.place("Walker", {20, 0});
        walker.setTag(tag);
        s.add<Body>(walker).type = BodyType::kinematic;
        s.add<BoxCollider>(walker);
        s.frames(1);
        // The walker starts outside and moves in after a frame, so the zone sees it enter.
        walker.setPosition({10, 0});
        s.frames(2);
        EXPECT_TRUE(s.special2.enabled());
        EXPECT_EQ(button.activeSelf(), std::string(tag) == "Player");
    }
}

TEST(Feedback, TheHealthBarIsAsWideAsTheHealthAndTheSkullComesOnceAtZero) {
    CombatStage s;
    auto& eh = s.enemy(6);
    Object& bar = s.place("Bar");
    bar.setLocalScale({1, 0.2f, 1});
    s.add<game::EnemyHealthBar>(bar).eh = &eh;
    Object& skull = s.engine().createTemplate("Skull");
    auto& death = s.add<game::SkullDeath>(eh.object());
    death.eh = &eh;
    death.deathanimation = &skull;
    s.frames(1);
    // Only x follows the health, one unit for each point; y and z keep the scale the bar was
    // given.
    EXPECT_EQ(bar.localScale(), Vec3(6, 0.2f, 1));
    s.light.lightDamage = 6;
    s.tap("Fire1");
    // Runs well past the death, so a skull made on each dead frame would be counted many times.
    s.run(1);
    EXPECT_EQ(bar.localScale(), Vec3(0, 0.2f, 1));
    int skulls = 0;
    for (Object* root : s.engine().roots()) skulls += root->name() == "Skull";
    EXPECT_EQ(skulls, 1);
}

TEST(Feedback, APopUpLandsAsideRisesAndRemovesItself) {
    CombatStage s;
    // The script goes on the template, so the pop-up cloned from it is the one that rises and
    // removes itself.
    auto& rise = s.add<game::DamagePOPUPScript>(s.blue);
    rise.destroyTime = 1;
    s.enemy(10);
    s.frames(1);
    s.tap("Fire1");
    s.run(0.2);
    s.frames(1);  // the pop-up comes a frame after the hit
    Object* shown = nullptr;
    for (Object* root : s.engine().roots())
        if (root->name() == "Blue") shown = root;
    ASSERT_NE(shown, nullptr);
    const Vec3 first = shown->position();
    // The aim, which is the spawn point, stands at x = 1. The pop-up may land up to 4 units to
    // either side of it, at an unchanged height.
    EXPECT_LE(std::abs(first.x - 1), 4);
    EXPECT_EQ(first.y, 0);
    s.run(0.5);
    // It rises 4.5 units a second, so 2.25 in half a second. One frame is 0.075, which the
    // tolerance of 0.1 covers.
    EXPECT_NEAR(shown->position().y - first.y, 4.5f * 0.5f, 0.1f);
    EXPECT_EQ(shown->position().x, first.x);
    // More than 1 s since the pop-up came, so `destroyTime` is over.
    s.run(0.6);
    EXPECT_TRUE(s.popUps().empty());
}

TEST(Feedback, EffectsRemoveThemselves) {
    CombatStage s;
    Ref<Object> blood = &s.place("Blood");  // held, to be read after removal
    s.add<game::BloodScript>(*blood);
    Ref<Object> spark = &s.place("Spark");
    s.add<game::HitScript>(*spark).timeToDestroy = 0.5f;
    // One frame past the spark's 0.5 s. The blood keeps its default time, which must end after
    // this but within the next 1.5 s.
    s.run(0.5 + 1.0 / 60);
    EXPECT_TRUE(spark->removed());
    EXPECT_FALSE(blood->removed());
    s.run(1.5);
    EXPECT_TRUE(blood->removed());
}

// The game's own pop-ups, also the one an enemy's blow shows over the hero, rise and go.
TEST(Feedback, AnEnemysBlowShowsAPopUpThatRisesAndGoes) {
    test::Arena a("  - {use: sword-skeleton, position: [" + std::to_string(test::Arena::heroX + 0.9f) + ", -1.6]}\n");
    ASSERT_TRUE(a.started);
    Ref<Object> shown;  // held, to be read after removal
    // Waits at most 240 frames for the skeleton to strike and stops at the first pop-up, so that
    // its height is read early in the rise.
    for (int i = 0; i < 240 && !shown; ++i) {
        a.frames(1);
        for (Object* root : a.engine->roots())
            if (root->name() == "DamagePopup") shown = root;
    }
    ASSERT_TRUE(shown);
    const float first = shown->position().y;
    a.frames(6);
    EXPECT_GT(shown->position().y, first);
    a.run(1);
    EXPECT_TRUE(shown->removed());
}

}  // namespace
