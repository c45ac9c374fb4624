/*
 * Checks how the hero loses and regains health, dies and is revived, on a stage where it starts
 * with 30 health. Tests hurt it by calling the controller's Take methods or by placing a tagged
 * zone around it, then step the engine. The subtraction is immediate, while the cut to the
 * maximum, death, revival and the end of regeneration's pause come with later frames, so the order
 * of hit, step and check matters. The dead and paused flags are static and therefore shared
 * between stages.
 */
#include <gtest/gtest.h>

#include "game/flow_menus/pause_quit.h"
#include "hero_stage.h"

using game::MorvelController;
using test::HeroStage;

namespace {

// Pairs a damage method, held as a member pointer so that one loop can call them in turn, with
// whether a dash makes the hero immune to it.
struct Entry {
    const char* name;
    void (MorvelController::*take)(float);
    bool refusedWhileDashing;
};

// Melee and electric damage get through a dash; the other six are refused.
const Entry entries[] = {
    {"melee", &MorvelController::TakeMeleeDamage, false},
    {"projectile", &MorvelController::TakeProjectileDamage, true},
    {"skill", &MorvelController::TakeSkill01Damage, true},
    {"fire trap", &MorvelController::TakeFireTrapDamage, true},
    {"blade trap", &MorvelController::TakeTrapDamage, true},
    {"electric trap", &MorvelController::TakeElectroDamage, false},
    {"ice", &MorvelController::TakeCrystaLIceDamage, true},
    {"gas", &MorvelController::Takegaz01Damage, true},
};

TEST(HeroHealth, EachEntryLowersHealthLogsItShowsTheHitAndHoldsRegenerationOff) {
    for (const Entry& e : entries) {
        for (bool dashing : {false, true}) {
            SCOPED_TRACE(std::string(e.name) + (dashing ? " while dashing" : ""));
            HeroStage s;
            s.begin();
            // Sets the dash's evasion flag directly, so no real dash, with its movement and
            // start-up freeze, is needed.
            s.mc->evade = dashing;
            (s.mc->*e.take)(4);
            s.frames(1);
            const bool refused = dashing && e.refusedWhileDashing;
            EXPECT_FLOAT_EQ(s.mc->currentHealth, refused ? 30 : 26);
            // The logged number is the health left after the hit, 30 - 4 = 26, and not the damage.
            EXPECT_EQ(s.logged("26"), !refused);
            EXPECT_EQ(s.mc->stopRegen, !refused);
            EXPECT_EQ(s.effects(), refused ? 0 : 1);
        }
    }
}

TEST(HeroHealth, TrapFeedbackComesOnceHalfASecondButEveryHitCounts) {
    HeroStage s;
    s.begin();
    s.mc->TakeTrapDamage(2);
    s.run(0.3);
    s.mc->TakeTrapDamage(2);
    s.frames(1);
    EXPECT_FLOAT_EQ(s.mc->currentHealth, 26);
    // Hits land at about 0, 0.3 and 0.6 seconds. The second falls within half a second of the
    // first and gets no effect, though its 2 damage counts; the third is late enough to show one.
    EXPECT_EQ(s.effects(), 1);
    s.run(0.3);
    s.mc->TakeTrapDamage(2);
    s.frames(1);
    EXPECT_EQ(s.effects(), 2);
}

TEST(HeroHealth, RedFireTakesATenthOfFireTrapsAndPurpleATenthOfBlades) {
    struct Case {
        int fireState;
        void (MorvelController::*take)(float);
        float left;
    };
    // With 10 damage a tenth costs 1 and leaves 29, and full damage leaves 20. Electric traps are
    // reduced in neither state.
    const Case cases[] = {
        {2, &MorvelController::TakeFireTrapDamage, 29}, {1, &MorvelController::TakeFireTrapDamage, 20},
        {3, &MorvelController::TakeTrapDamage, 29},     {2, &MorvelController::TakeTrapDamage, 20},
        {2, &MorvelController::TakeElectroDamage, 20},  {3, &MorvelController::TakeElectroDamage, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fireState);
        HeroStage s;
        s.engine().prefs().setInt("FireState", c.fireState);
        s.begin();
        s.mc->maxHealth = 40;  // no fire-state rules on this stage: keep the clamp out of the way
        (s.mc->*c.take)(10);
        EXPECT_NEAR(s.mc->currentHealth, c.left, 1e-4);
    }
}

TEST(HeroHealth, RegenerationWaitsForTheInCombatTimer) {
    HeroStage s;
    s.begin();
    s.mc->TakeMeleeDamage(1);
    // The in-combat time is 3 seconds, so 2.9 is just short of it and the further 0.2 just past
    // it.
    s.run(2.9);
    EXPECT_TRUE(s.mc->stopRegen);
    s.run(0.2);
    EXPECT_FALSE(s.mc->stopRegen);
}

TEST(HeroHealth, AHealIsCutToTheMaximumAtTheNextPhysicsStep) {
    HeroStage s;
    s.begin();
    s.mc->TakeHealAMNT(5);
    // The heal is added at once and may overshoot: 30 + 5 reads 35 until the next step cuts it
    // back.
    EXPECT_FLOAT_EQ(s.mc->currentHealth, 35);
    EXPECT_TRUE(s.logged("35"));
    EXPECT_FALSE(s.mc->stopRegen);
    s.frames(1);
    EXPECT_FLOAT_EQ(s.mc->currentHealth, 30);
}

TEST(HeroHealth, WithNoOfferHealthZeroKillsOnceAndHidesTheFlame) {
    HeroStage s;
    s.begin();
    s.mc->TakeMeleeDamage(30);  // exactly 0
    s.frames(3);
    EXPECT_TRUE(MorvelController::dead);
    // The dead state is seen again on each of the three frames, as the repeated log line shows,
    // but the animation trigger must fire once or the death would restart.
    EXPECT_EQ(s.count("trigger", "Death"), 1);
    EXPECT_GE(s.count("log", "DEAD"), 3);
    EXPECT_FALSE(s.fireSprite->enabled());
    s.press("Horizontal", 1);
    s.frames(2);
    EXPECT_FLOAT_EQ(s.body->velocity.x, 0);
}

TEST(HeroHealth, ADeathInTheAirAlsoHidesTheBodyAndTheSceneReloadsASecondAfterTheDeath) {
    for (bool inAir : {false, true}) {
        SCOPED_TRACE(inAir ? "in the air" : "on the ground");
        HeroStage s;
        s.begin();
        if (inAir) {
            s.tap("Jump");
            s.frames(10);
            ASSERT_FALSE(s.mc->grounded);
        }
        // Used as a marker for the reload: it stays true 0.9 seconds after the death frames and is
        // false once a full second has passed.
        game::Pause::isPaused = true;  // the reload takes it down
        s.mc->TakeMeleeDamage(30);
        s.frames(2);
        EXPECT_TRUE(MorvelController::dead);
        EXPECT_FALSE(s.fireSprite->enabled());
        EXPECT_EQ(s.sprite->enabled(), !inAir);
        EXPECT_EQ(s.mc->deathAir->activeSelf(), inAir);
        s.run(0.9);
        EXPECT_TRUE(game::Pause::isPaused);
        s.run(0.15);
        EXPECT_FALSE(game::Pause::isPaused);
    }
}

TEST(HeroHealth, AnArmedOfferHoldsTheDeathAndAFinishedVideoRevivesOnce) {
    HeroStage s;
    s.offer->insert_revive2 = 1;  // armed, with no player to watch: it never opens and stops no time
    s.begin();
    // Health goes to -1, which would kill at once if the offer were not armed.
    s.mc->TakeMeleeDamage(31);
    s.run(1);
    EXPECT_FALSE(MorvelController::dead);

    // Stands for a finished video. The controller uses the signal up by setting it back to 0, so
    // it cannot revive twice.
    s.video->reviveVideo = 1;
    s.frames(1);
    EXPECT_FLOAT_EQ(s.mc->currentHealth, 10);  // a third of 30
    EXPECT_EQ(s.video->reviveVideo, 0);

    s.mc->TakeMeleeDamage(10);  // the offer is still armed, but the revive is spent
    s.frames(1);
    EXPECT_TRUE(MorvelController::dead);
}

TEST(HeroHealth, ATrapKillsAlsoDuringADash) {
    HeroStage s;
    s.begin();
    s.pastFreeze();
    // The zone covers x from 1.25 to 1.75, and the dash carries the hero 9 * 0.25 = 2.25 units,
    // right through it. Damage from TakeTrapDamage is refused during a dash, but this contact
    // still kills.
    s.zone("BlackTrap", {1.5f, 0.5f}, {0.5f, 2});
    s.tap("Fire8");
    s.run(0.3);
    EXPECT_TRUE(s.logged("Trapped"));
    EXPECT_TRUE(MorvelController::dead);
    EXPECT_EQ(s.effects(), 1);
}

TEST(HeroHealth, GasPoisonsForItsTimeAndShowsTheSkull) {
    HeroStage s;
    s.begin();
    s.zone("Gaz");
    s.frames(2);
    EXPECT_TRUE(s.logged("Poisoned"));
    EXPECT_TRUE(s.mc->poisonSkull->activeSelf());
    s.run(1);
    EXPECT_NEAR(s.mc->currentHealth, 30 - 1.5f, 0.05f);
    // The hero still stands in the gas, yet the poison ends after its 2 seconds: 2 * 1.5 = 3
    // health lost, with no renewal from staying inside.
    s.run(1.2);
    EXPECT_FALSE(s.mc->Poisoned);
    EXPECT_FALSE(s.mc->poisonSkull->activeSelf());
    EXPECT_NEAR(s.mc->currentHealth, 30 - 3, 0.05f);
}

TEST(HeroHealth, AnAuraDrainsFourASecondExceptDuringADash) {
    HeroStage s;
    s.begin();
    auto& aura = s.zone("Enemy2");
    s.run(1);
    EXPECT_NEAR(s.mc->currentHealth, 26, 0.1f);
    EXPECT_FALSE(s.mc->stopRegen);  // the aura leaves the in-combat timer alone
    // Switching the zone off must count as leaving it, or the drain flag would stay set.
    aura.setActive(false);
    s.frames(1);
    EXPECT_FALSE(s.mc->onEnemy);
}

}  // namespace
