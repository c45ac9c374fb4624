// The bands of Abaddon's and Zazezader's health in which each of their scripts acts, and their shields:
// each holds the boss's attacks until it ends, by its followers' fall, by its time or by the next stage.
// Their swings, which both bosses keep at any health, and how their scripts' flags hold their turn.
#include <gtest/gtest.h>

#include "abaddon_and_zazezader.h"
#include "engine/bodies.h"
#include "game/bosses/abaddon/abaddon_scripts.h"
#include "game/bosses/zazezader/zazezader_scripts.h"
#include "game/enemies/controllers/enemy_controller.h"
#include "game/enemies/melee/melee_script.h"
#include "game/shared/names.h"

namespace {

using test::abaddon;
using test::Boss;
using test::Fight;
using test::zazezader;

struct Edge {
    const Boss* boss;
    float health;
    const char* volley;  // the volley script that acts, or ""
    int stage;           // the summon stage that fires, or 0
};

// The bands as the two bosses' scripts compare them, all (low, high]: Abaddon's projectiles
// (80, 100], spikes (40, 80], anger (0, 40]; Zazezader's lightning (75, 100] and (25, 50], tornadoes
// (50, 75] and (0, 25]; both bosses' stages (60, 80], (40, 60], (20, 40], (0, 20]. Above 100 only the
// swing, at 0 nothing.
const Edge edges[] = {
    {&abaddon, 100.5f, "", 0},
    {&abaddon, 100, "AbaddonFOV", 0},
    {&abaddon, 80.5f, "AbaddonFOV", 0},
    {&abaddon, 80, "AbaddonFOV2", 1},
    {&abaddon, 60.5f, "AbaddonFOV2", 1},
    {&abaddon, 60, "AbaddonFOV2", 2},
    {&abaddon, 40.5f, "AbaddonFOV2", 2},
    {&abaddon, 40, "AbaddonFOV5", 3},
    {&abaddon, 20.5f, "AbaddonFOV5", 3},
    {&abaddon, 20, "AbaddonFOV5", 4},
    {&abaddon, 0.5f, "AbaddonFOV5", 4},
    {&abaddon, 0, "", 0},
    {&zazezader, 100.5f, "", 0},
    {&zazezader, 100, "ZazezaderFOV", 0},
    {&zazezader, 80, "ZazezaderFOV", 1},
    {&zazezader, 75.5f, "ZazezaderFOV", 1},
    {&zazezader, 75, "ZazezaderFOV2", 1},
    {&zazezader, 60, "ZazezaderFOV2", 2},
    {&zazezader, 50.5f, "ZazezaderFOV2", 2},
    {&zazezader, 50, "ZazezaderFOV", 2},
    {&zazezader, 40, "ZazezaderFOV", 3},
    {&zazezader, 25.5f, "ZazezaderFOV", 3},
    {&zazezader, 25, "ZazezaderFOV2", 3},
    {&zazezader, 20, "ZazezaderFOV2", 4},
    {&zazezader, 0.5f, "ZazezaderFOV2", 4},
    {&zazezader, 0, "", 0},
};

TEST(LateBossBands, EachScriptActsInsideItsBandsAndNowhereElse) {
    for (const Edge& e : edges) {
        SCOPED_TRACE(std::string(e.boss->name) + " at " + std::to_string(e.health));
        {
            Fight f(*e.boss);
            ASSERT_TRUE(f.started);
            EXPECT_EQ(f.volleyAt(e.health), e.volley);
        }
        Fight f(*e.boss);
        EXPECT_EQ(f.stageAt(e.health), e.stage);
    }
}

TEST(LateBossBands, OneHitAcrossABandSkipsItsStageAndEndsItsShieldBeforeItCame) {
    for (const Boss* b : {&abaddon, &zazezader}) {
        SCOPED_TRACE(b->name);
        Fight f(*b);
        EXPECT_EQ(f.stageAt(61), 1);
        EXPECT_EQ(f.stageAt(39), 3);
        EXPECT_FALSE(f.shieldObject(2).active());
        EXPECT_FLOAT_EQ(f.shield(2).timeToDestroy, 0);
        EXPECT_FALSE(f.followerObject(2).active());
    }
}

TEST(LateBossSwing, OneSwingIsSeenAndHeardOnceAndItsBlowLandsAfterItsDelay) {
    struct Case {
        const Boss* boss;
        const char* sound;  // through the second spell bank
    };
    for (const Case& c : {Case{&abaddon, "Spell13"}, Case{&zazezader, "Spell14"}}) {
        SCOPED_TRACE(c.boss->name);
        Fight f(*c.boss);
        auto& swing = *f.bossObject().get<game::MeleeScript>();
        f.at("/Kit/Player").setPosition(swing.attackPos->position());
        f.triggers.clear();
        f.sounds.clear();
        const float before = f.hero().currentHealth;
        f.run(0.4);
        EXPECT_EQ(std::count(f.triggers.begin(), f.triggers.end(), "Attack2"), 1);
        EXPECT_EQ(f.heard(c.sound), 1);
        EXPECT_TRUE(swing.aa);
        EXPECT_FLOAT_EQ(f.hero().currentHealth, before);
        f.run(0.1);
        EXPECT_FLOAT_EQ(before - f.hero().currentHealth, swing.meleeDMG);
        // The hero in the swing's reach holds the volleys.
        for (game::RangedScript* v : f.volleys()) EXPECT_FALSE(v->aa);
    }
}

/// Stage 1 comes and its shield stands.
void shieldUp(Fight& f) {
    ASSERT_EQ(f.stageAt(79), 1);
    ASSERT_TRUE(f.stages().inShield);
    ASSERT_TRUE(f.followerObject(1).active());
}

/// Under the shield no volley starts, ready as they are; once it ends they start again.
void attacksHeldThenFree(Fight& f, const std::function<void()>& end) {
    for (game::RangedScript* v : f.volleys()) v->timeBtwShots = 0;
    f.run(2);  // the stage's own lock is long over
    for (game::RangedScript* v : f.volleys()) EXPECT_FALSE(v->aa);
    end();
    // The shield sees the fall in the first frame, the stage in the second, the volleys in the third.
    f.frames(3);
    EXPECT_TRUE(f.shield(1).shieldEnd);
    EXPECT_FALSE(f.shieldObject(1).active());
    EXPECT_FALSE(f.stages().inShield);
    bool attacked = false;
    for (game::RangedScript* v : f.volleys()) attacked = attacked || v->aa;
    EXPECT_TRUE(attacked);
}

TEST(LateBossShields, AShieldHoldsTheAttacksUntilItsFollowerFalls) {
    for (const Boss* b : {&abaddon, &zazezader}) {
        SCOPED_TRACE(b->name);
        Fight f(*b);
        shieldUp(f);
        attacksHeldThenFree(f, [&] { f.follower(1).currentHealth = 0; });
    }
}

TEST(LateBossShields, AShieldHoldsTheAttacksUntilItsTimeRunsOut) {
    for (const Boss* b : {&abaddon, &zazezader}) {
        SCOPED_TRACE(b->name);
        Fight f(*b);
        f.shield(1).timeToDestroy = 3;  // from its first frame
        shieldUp(f);
        attacksHeldThenFree(f, [&] { f.run(1); });
        EXPECT_FALSE(f.follower(1).dead);
    }
}

TEST(LateBossShields, AShieldEndsWhenTheNextStageComesWhichRaisesItsOwn) {
    for (const Boss* b : {&abaddon, &zazezader}) {
        SCOPED_TRACE(b->name);
        Fight f(*b);
        shieldUp(f);
        EXPECT_EQ(f.stageAt(59), 2);
        EXPECT_TRUE(f.shield(1).shieldEnd);
        EXPECT_FALSE(f.shieldObject(1).active());
        EXPECT_TRUE(f.shieldObject(2).active());
        EXPECT_TRUE(f.stages().inShield);
    }
}

// An electro shield always comes up standing; a black shield only when it has no tag to find the hero
// by, and otherwise keeps the end flag its scene gave it.
TEST(LateBossShields, AShieldComesUpStandingWhateverEndFlagItWasPlacedWith) {
    for (const Boss* b : {&abaddon, &zazezader}) {
        SCOPED_TRACE(b->name);
        Fight f(*b);
        f.shield(1).shieldEnd = true;
        if (auto* black = dynamic_cast<game::DamagingSkill*>(&f.shield(1))) black->playerTags.clear();
        ASSERT_EQ(f.stageAt(79), 1);
        EXPECT_FALSE(f.shield(1).shieldEnd);
        EXPECT_TRUE(f.stages().inShield);
    }
    Fight f(abaddon);
    f.shield(1).shieldEnd = true;
    ASSERT_EQ(f.stageAt(79), 1);
    EXPECT_TRUE(f.shield(1).shieldEnd);
    EXPECT_FALSE(f.stages().inShield);
}

TEST(LateBossShields, AShieldBoundToTwoFollowersStandsUntilBothHaveFallen) {
    for (const Boss* b : {&abaddon, &zazezader}) {
        SCOPED_TRACE(b->name);
        Fight f(*b);
        ASSERT_EQ(f.stageAt(39), 3);
        f.follower(3).currentHealth = 0;
        f.frames(2);
        EXPECT_TRUE(f.stages().inShield);
        f.follower(4).currentHealth = 0;
        f.frames(2);
        EXPECT_FALSE(f.stages().inShield);
    }
}

// A boss who never walks still tests its holds for the hero in its chase box: there a script's reach
// keeps it from turning, while out of the box only the scripts' locks do.
TEST(LateBossTurn, TheHeroInTheChaseBoxAndAScriptsReachHoldTheTurnElseOnlyALockDoes) {
    struct Case {
        const char* what;
        bool inReach, locked;
        float chaseWidth;
        bool turns;
    };
    const Case cases[] = {
        {"nothing holds", false, false, 30, true},
        {"the hero in the box and in a script's reach", true, false, 30, false},
        {"a script's reach, the hero out of the box", true, false, 0, true},
        {"a script's lock, the hero out of the box", false, true, 0, false},
    };
    for (const Boss* b : {&abaddon, &zazezader})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(b->name) + ": " + c.what);
            Fight f(*b);
            engine::Object& boss = f.bossObject();
            // Only the controller runs: the scripts' flags stay as the case sets them, and his gate, with
            // his words unsaid, switches none of them back on.
            if (engine::Object* words = f.engine->find("/Pre-fight Dialogue"))
                words->get<game::VampireDialogue>()->firstDialogueEnded = false;
            f.engine->prefs().setInt("dialogueState", 0);
            for (const auto& component : boss.components()) {
                if (auto* volley = dynamic_cast<game::RangedScript*>(component.get())) {
                    volley->setEnabled(false);
                    volley->aa = volley->stopChasing = false;
                } else if (auto* swing = dynamic_cast<game::MeleeScript*>(component.get())) {
                    swing->setEnabled(false);
                    swing->aa = swing->stopChasing = false;
                } else if (auto* stages = dynamic_cast<game::SummonStages*>(component.get())) {
                    stages->setEnabled(false);
                    stages->aa = false;
                }
            }
            game::RangedScript& volley = *f.volleys().front();
            volley.stopChasing = c.inReach;
            volley.aa = c.locked;
            boss.get<game::EnemyController>()->chaseRangeX = c.chaseWidth;
            const float facing = boss.localScale().x;
            ASSERT_NE(facing, 0);
            // The hero behind the boss, inside a box 30 wide about the arena's centre.
            f.at("/Kit/Player").setPosition({boss.position().x - (facing > 0 ? 3.0f : -3.0f), -1.13f, -1});
            f.frames(3);
            EXPECT_EQ(boss.localScale().x, c.turns ? -facing : facing);
        }
}

}  // namespace
