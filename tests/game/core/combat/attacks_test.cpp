/*
 * Exercises the hero's attacks from button press to damage: a press fires an animation trigger and
 * raises a busy flag, and the hit lands later by testing a circle for enemies. CombatStage
 * supplies the hero's components, the enemies and a record of triggers, sounds and pop-ups that
 * the tests query. A frame lasts 1/60 s, so timing tests stop one frame short of an event and then
 * step once more to pin its moment. The tests run one frame before the first tap, so that the
 * components have started.
 */
#include <gtest/gtest.h>

#include "combat_stage.h"
#include "engine/bodies.h"
#include "engine/interface.h"
#include "engine/object.h"

namespace {

using namespace engine;
using test::CombatStage;
using Layer = test::Stage::Layer;

TEST(Attacks, LightAttackStrikesTheCircleAFifthOfASecondAfterThePress) {
    CombatStage s;
    auto& eh = s.enemy(20);
    s.frames(1);
    s.tap("Fire1");
    EXPECT_TRUE(s.light.lA);
    EXPECT_EQ(s.count("trigger", "LightAttack"), 1);
    EXPECT_EQ(s.count("sound", "Attack1"), 1);
    EXPECT_TRUE(s.lightCD.activeSelf());  // the indicator comes on at the press

    s.frames(11);
    EXPECT_EQ(eh.currentHealth, 20);  // 0.2 s is 12 frames, not 11
    s.frames(1);
    // The hit takes 20 - 2 = 18, and the same hit sets inCombat to 3 and stops regeneration.
    EXPECT_EQ(eh.currentHealth, 18);
    EXPECT_EQ(s.rp.inCombat, 3);
    EXPECT_TRUE(s.rp.stopRegen);
    s.frames(1);
    EXPECT_EQ(s.popUps(), std::vector<std::string>{"2"});  // blue, with the attack's damage
    EXPECT_EQ(s.count("sound", "EnemyHit"), 1);
}

// Each attack: its button and layer, its trigger, its sound and how many times it hits.
struct AttackCase {
    const char* button;
    Layer layer;
    const char* trigger;
    const char* sound;  // empty: none
    double soundAt;     // seconds after the press
    int hits;
    float damage;
};

class EachAttack : public testing::TestWithParam<AttackCase> {};

TEST_P(EachAttack, HitsAsOftenAsItsTableSays) {
    const AttackCase& c = GetParam();
    CombatStage s;
    auto& eh = s.enemy(100);
    eh.insertKnockBackCD = 0;
    s.frames(1);
    s.tap(c.button, c.layer);
    EXPECT_EQ(s.count("trigger", c.trigger), 1);
    if (*c.sound && c.soundAt == 0) {
        EXPECT_EQ(s.count("sound", c.sound), 1);
    }
    if (*c.sound && c.soundAt > 0) {
        // Stops one frame before the sound is due, checks for silence, then steps onto it: 0.35 s
        // is 20 frames and then 1, 0.4 s is 23 and then 1.
        s.run(c.soundAt - 1.0 / 60);
        EXPECT_EQ(s.count("sound", c.sound), 0);
        s.frames(1);
        EXPECT_EQ(s.count("sound", c.sound), 1);
    }
    // Long enough for the last hit, which for Fire5 lands 1.5 s after the press. The remaining
    // health then tells the number of hits: 100 - 2 * 3 = 94 for Fire22 and 100 - 6 * 4 = 76 for
    // Fire5.
    s.run(2);
    EXPECT_FLOAT_EQ(eh.currentHealth, 100 - c.hits * c.damage);
    if (!*c.sound) {
        for (const char* any : {"Attack1", "Attack2", "Spell10"}) EXPECT_EQ(s.count("sound", any), 0);
    }
}

// Fire1 has two rows because the light attack answers to both the device and the on-screen button.
INSTANTIATE_TEST_SUITE_P(Attacks, EachAttack,
                         testing::Values(AttackCase{"Fire1", Layer::device, "LightAttack", "Attack1", 0, 1, 2},
                                         AttackCase{"Fire1", Layer::screen, "LightAttack", "Attack1", 0, 1, 2},
                                         AttackCase{"Fire6", Layer::screen, "HeavyAttack", "", 0, 1, 5},
                                         AttackCase{"Fire22", Layer::device, "SpecialAttack", "Attack2", 0.35, 2, 3},
                                         AttackCase{"Fire5", Layer::screen, "SpecialAttack2", "Spell10", 0.4, 6, 4}));

TEST(Attacks, TheSecondSpecialHitsSixTimesWithinOneAndAHalfSecondsAndKeepsTheHeroInCombat) {
    CombatStage s;
    auto& eh = s.enemy(100);
    eh.insertKnockBackCD = 0;
    s.frames(1);
    s.tap("Fire5");
    // After 89 frames five hits are in and the health is 80; the sixth is due on the 90th and
    // brings it to 76.
    s.run(1.5 - 1.0 / 60);
    EXPECT_FLOAT_EQ(eh.currentHealth, 100 - 5 * 4);
    // Cleared by hand so that the 3 below has to come from the last hit; a value left by an
    // earlier one could otherwise pass for a refresh.
    s.rp.inCombat = 0;
    s.frames(1);
    EXPECT_FLOAT_EQ(eh.currentHealth, 100 - 6 * 4);
    EXPECT_EQ(s.rp.inCombat, 3);  // refreshed by the last hit too
}

TEST(Attacks, TheHeavyAttackHearsOnlyTheOnScreenButtonAndLeavesRegenerationAlone) {
    CombatStage s;
    s.enemy(100);
    s.frames(1);
    s.tap("Fire6", Layer::device);
    EXPECT_FALSE(s.heavy.hA);
    s.tap("Fire6", Layer::screen);
    EXPECT_TRUE(s.heavy.hA);
    // One second is enough for the heavy hit to land, as its pop-up test shows, yet unlike the
    // light attack it neither sets inCombat nor stops regeneration.
    s.run(1);
    EXPECT_FALSE(s.rp.stopRegen);
    EXPECT_EQ(s.rp.inCombat, 0);
}

// No attack starts in the air, mid-dash, in a dialogue, after death, or while another is busy.
TEST(Attacks, NoAttackStartsWhileTheHeroCannotFight) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this pointer type. The "dead" case ignores its stage
        // because that flag is static: an attack needs it false, whichever stage it runs in.
        void (*set)(CombatStage&);
    };
    const Case cases[] = {
        {"in the air", [](CombatStage& s) { s.rp.grounded = false; }},
        {"dashing", [](CombatStage& s) { s.rp.evade = true; }},
        {"in a dialogue", [](CombatStage& s) { s.rp.dialogue = true; }},
        {"dead", [](CombatStage&) { game::MorvelController::dead = true; }},
        {"while another is busy", [](CombatStage& s) { s.special.sA = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CombatStage s;
        s.frames(1);
        // Set after the first frame, so that start-up cannot overwrite the state before the press.
        c.set(s);
        s.tap("Fire1");
        EXPECT_FALSE(s.light.lA);
        EXPECT_EQ(s.count("trigger", "LightAttack"), 0);
    }
}

TEST(Attacks, OnlyTheCooldownLimitsAnAttacksOwnRepeat) {
    CombatStage s;
    s.light.insertCoolDown = 0.5f;
    s.frames(1);
    s.tap("Fire1");
    s.frames(20);
    s.tap("Fire1");  // 0.35 s after the first press: still cooling down
    EXPECT_EQ(s.count("trigger", "LightAttack"), 1);
    // Ten more frames carry the third press past 0.5 s. The refused press at 0.35 s must not
    // restart the cooldown, or this one would be refused as well.
    s.frames(10);
    s.tap("Fire1");
    EXPECT_EQ(s.count("trigger", "LightAttack"), 2);
}

// Kept as the hero's rules have it: the busy timer runs only while the cooldown does.
TEST(Attacks, ABusyFlagStaysUpWhenTheCooldownIsShorterThanTheBusyWindow) {
    CombatStage s;
    // The busy timer gets 0.1 s to run and then stands still with the cooldown, so the flag is
    // still up two seconds later. For the flag to fall, the cooldown has to last at least as long
    // as the busy window.
    s.light.insertCoolDown = 0.1f;
    s.frames(1);
    s.tap("Fire1");
    s.run(2);
    EXPECT_TRUE(s.light.lA);
    s.tap("Fire3");  // any other button: nothing changes
    EXPECT_TRUE(s.light.lA);
}

TEST(Attacks, TheCircleIsTestedWhenTheHitLandsNotAtThePress) {
    CombatStage s;
    auto& arriving = s.enemy(10, {5, 0});
    auto& leaving = s.enemy(10, {1, 0});
    s.frames(1);
    s.tap("Fire1");
    // Both enemies move between the press and the hit 0.2 s later. The one now at 1.5 is inside
    // the circle and drops to 8, the one now at 5 is outside and keeps its 10; targets gathered at
    // the press would give the reverse.
    arriving.object().setPosition({1.5f, 0});
    leaving.object().setPosition({5, 0});
    s.run(0.3);
    EXPECT_EQ(arriving.currentHealth, 8);
    EXPECT_EQ(leaving.currentHealth, 10);
}

// Kept: every collider of an enemy in the circle takes the hit.
TEST(Attacks, AnEnemyWithTwoCollidersIsHitTwice) {
    CombatStage s;
    auto& eh = s.enemy(10);
    // The circle finds this enemy once per collider, so it loses 2 * 2 and ends at 6. Giving an
    // enemy another collider therefore raises the damage it takes.
    s.add<CircleCollider>(eh.object()).radius = 0.2f;
    s.frames(1);
    s.tap("Fire1");
    s.run(0.3);
    EXPECT_EQ(eh.currentHealth, 6);
}

TEST(Attacks, AColliderWithoutHealthOnTheEnemyLayersIsPassedOver) {
    CombatStage s;
    // The shield is within reach on an enemy layer but has no health. The search has to go on past
    // it to the enemy behind the same hit, which still puts the hero in combat.
    Object& shield = s.place("Shield", {1, 0});
    shield.setLayer(2);
    s.add<BoxCollider>(shield);
    auto& eh = s.enemy(10);
    s.frames(1);
    s.tap("Fire1");
    s.run(0.3);
    EXPECT_EQ(eh.currentHealth, 8);
    EXPECT_EQ(s.rp.inCombat, 3);
}

TEST(Attacks, PopUpsTakeTheColourOfTheFireStateAndTheLaterStatesShowNone) {
    struct Case {
        int state;
        const char* colour;  // none: no pop-up
    };
    for (const Case& c : {Case{1, "Blue"}, Case{2, "Red"}, Case{3, "Purple"}, Case{4, nullptr}, Case{5, nullptr}}) {
        SCOPED_TRACE(c.state);
        CombatStage s;
        s.fireState(c.state);
        s.enemy(10);
        s.frames(1);
        s.tap("Fire1");
        s.run(0.3);
        const auto texts = s.popUps();
        if (!c.colour) {
            EXPECT_TRUE(texts.empty());
            // The colour is null for these states, so the row has to end before the name
            // comparison below.
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        int named = 0;
        // A pop-up's colour shows in the name of its root object, and one hit should leave exactly
        // one such object.
        for (Object* root : s.engine().roots()) named += root->name() == c.colour;
        EXPECT_EQ(named, 1);
    }
}

TEST(Attacks, TheHeavyAttackColoursItsPopUpByTheBodysTagInAnyFireState) {
    struct Case {
        const char* tag;
        const char* colour;
    };
    for (const Case& c : {Case{"Player", "Blue"}, Case{"Red Fire", "Red"}, Case{"Purple Fire", "Purple"}}) {
        SCOPED_TRACE(c.tag);
        CombatStage s;
        // In state 5 the light attack shows no pop-up. A coloured "5" here proves that the heavy
        // attack goes by the tag of the object in heavy.morvel and not by the fire state.
        s.fireState(5);
        Object& body = s.place("Body");
        body.setTag(c.tag);
        s.heavy.morvel = &body;
        s.enemy(10);
        s.frames(1);
        s.tap("Fire6", Layer::screen);
        s.run(1);
        EXPECT_EQ(s.popUps(), std::vector<std::string>{"5"});
        int named = 0;
        for (Object* root : s.engine().roots()) named += root->name() == c.colour;
        EXPECT_EQ(named, 1);
    }
}

}  // namespace
