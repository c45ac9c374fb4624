#include "game/core/combat/guards.h"

#include <gtest/gtest.h>

#include "combat_stage.h"
#include "engine/object.h"
#include "game/bosses/knights/knight_skills.h"

namespace {

using namespace engine;
using test::CombatStage;

int clonesOf(CombatStage& s, const std::string& name) {
    int n = 0;
    for (Object* root : s.engine().roots()) n += root->name() == name;
    return n;
}

/// Points the guard's rays: the first at the hero on its left, the second away from it.
template <class G>
G& guard(CombatStage& s, game::EnemyHealth& eh) {
    G& g = s.add<G>(eh.object());
    Object& front = s.place("Front", eh.object().position(), &eh.object());
    front.setLocalAngle(180);  // looks left, toward the hero
    Object& back = s.place("Back", eh.object().position(), &eh.object());
    g.rayPos = &front;
    g.rayPos2 = &back;
    g.distance = g.distance2 = 3;
    g.whatIsEnemy = LayerMask{1u << 1};
    g.light = &s.light;
    g.heavy = &s.heavy;
    g.special = &s.special;
    g.special2 = &s.special2;
    if constexpr (requires { g.eh; }) g.eh = &eh;
    return g;
}

template <class G>
G& blockGuard(CombatStage& s, game::EnemyHealth& eh) {
    G& g = guard<G>(s, eh);
    g.insertBlockTime = 1.5f;
    g.insertBlockCoolDown = 1;
    g.playerPos = &s.hero;
    g.effect = &s.spark;
    g.effect2 = &s.spark;
    return g;
}

TEST(Guards, ASwingSeenInFrontRaisesTheBlockAStepLaterForItsWholeLength) {
    CombatStage s;
    auto& eh = s.enemy(10, {1.5f, 0});
    auto& eb = blockGuard<game::EnemyBlock>(s, eh);
    eb.insertSound = "Block1";
    eh.eb = &eb;
    s.frames(1);
    s.tap("Fire1");  // the busy flag is up from the press
    EXPECT_EQ(eb.direction, 0);
    s.frames(1);  // the rays see the swing
    EXPECT_EQ(eb.direction, 1);
    EXPECT_FALSE(eb.block);
    EXPECT_EQ(s.count("trigger", "Block"), 1);
    EXPECT_EQ(s.count("sound", "Block1"), 1);  // one ray saw it
    // 1.5 s on the blue body from the left: an effect and a line for each second begun, at once.
    EXPECT_EQ(s.count("log", "Attack Blocked 1"), 2);
    s.frames(1);
    EXPECT_TRUE(eb.block);
    EXPECT_EQ(clonesOf(s, "Spark"), 2);
    s.run(0.5);
    EXPECT_EQ(eh.currentHealth, 10);
    EXPECT_EQ(s.popUps(), std::vector<std::string>{"Blocked!"});
    s.run(1.5 - 0.5 - 1.0 / 60);
    EXPECT_TRUE(eb.block);
    s.frames(2);
    EXPECT_FALSE(eb.block);
    EXPECT_GT(eb.blockCoolDown, 0);
}

TEST(Guards, TheBlockBracesAndSoundsBeforeItsSparksAreCounted) {
    CombatStage s;
    auto& eh = s.enemy(10, {1.5f, 0});
    auto& eb = blockGuard<game::EnemyBlock>(s, eh);
    eb.insertSound = "Block1";
    s.frames(1);
    s.tap("Fire1");
    s.forget();
    s.frames(1);
    const std::vector<std::string> block{"trigger:Block", "sound:Block1", "log:Attack Blocked 1",
                                         "log:Attack Blocked 1"};
    std::vector<std::string> heard;
    for (const std::string& h : s.heard())
        if (std::find(block.begin(), block.end(), h) != block.end()) heard.push_back(h);
    EXPECT_EQ(heard, block);
}

TEST(Guards, OnARedBodyTheBlockSparksOnceAndLogsNothing) {
    CombatStage s;
    s.hero.setTag("Red Fire");
    auto& eh = s.enemy(10, {1.5f, 0});
    eh.playerTags = {"Red Fire"};
    auto& eb = blockGuard<game::EnemyBlock>(s, eh);
    s.frames(1);
    s.tap("Fire1");
    s.frames(2);
    EXPECT_TRUE(eb.block);
    EXPECT_EQ(clonesOf(s, "Spark"), 1);
    EXPECT_EQ(s.count("log", "Attack Blocked 1"), 0);
}

TEST(Guards, OnlyTheFrontRayOnTheBlueBodySparksForEachSecondBegunAndLogsItsSide) {
    struct Case {
        const char* what;
        bool second;     // an `EnemyBlock2`
        bool heroRight;  // the hero stands right of the enemy
        bool rear;       // the second ray sees the swing, not the first
        float length;    // `insertBlockTime`
        int sparks;      // block effects cloned
        int lines;       // debug lines of the hero's side
        int sounds;      // the block's sound
    };
    const Case cases[] = {
        {"front, 2 s, from the right", false, true, false, 2, 2, 2, 1},
        {"front, 0.5 s", false, false, false, 0.5f, 1, 1, 1},
        {"rear ray", false, false, true, 1.5f, 1, 0, 1},
        {"the silent kind", true, false, false, 1.5f, 2, 0, 0},
    };
    for (const Case& c : cases) {
        CombatStage s;
        auto& eh = s.enemy(10, {c.heroRight ? -1.5f : 1.5f, 0});
        game::BlockGuard* g = nullptr;
        if (c.second) {
            g = &blockGuard<game::EnemyBlock2>(s, eh);
        } else {
            auto& eb = blockGuard<game::EnemyBlock>(s, eh);
            eb.insertSound = "Block1";
            g = &eb;
        }
        g->insertBlockTime = c.length;
        // The ray that is to see the hero looks toward it, the other away.
        const float toHero = c.heroRight ? 0 : 180;
        g->rayPos->setLocalAngle(c.rear ? 180 - toHero : toHero);
        g->rayPos2->setLocalAngle(c.rear ? toHero : 180 - toHero);
        s.frames(1);
        s.tap("Fire1");
        s.frames(2);
        EXPECT_TRUE(g->block) << c.what;
        EXPECT_EQ(clonesOf(s, "Spark"), c.sparks) << c.what;
        const char* line = c.heroRight ? "Attack Blocked 2" : "Attack Blocked 1";
        EXPECT_EQ(s.count("log", line), c.lines) << c.what;
        EXPECT_EQ(s.count("sound", "Block1"), c.sounds) << c.what;
    }
}

TEST(Guards, ABlockUpWhenItsEnemyDiesStaysUp) {
    CombatStage s;
    auto& eh = s.enemy(10, {1.5f, 0});
    eh.timeToDisapear = eh.timeToDeathAnimation = 100;  // still standing for the whole test
    auto& eb = blockGuard<game::EnemyBlock>(s, eh);
    s.frames(1);
    s.tap("Fire1");
    s.frames(2);
    ASSERT_TRUE(eb.block);
    eh.currentHealth = 0;
    s.run(3);  // twice the block's length
    EXPECT_TRUE(eh.dead);
    EXPECT_TRUE(eb.block);
    EXPECT_EQ(eb.direction, 1);
}

TEST(Guards, NoGuardReactsWhenNoAttackIsBusy) {
    CombatStage s;
    auto& eh = s.enemy(10, {1.5f, 0});
    auto& eb = blockGuard<game::EnemyBlock>(s, eh);
    auto& ed = guard<game::EnemyDash>(s, s.enemy(10, {-1.5f, 0}));
    s.run(1);
    EXPECT_EQ(eb.direction, 0);
    EXPECT_EQ(ed.direction, 0);
}

TEST(Guards, TheSilentBlockDropsWhenTheHeroStrikesFromBehind) {
    CombatStage s;
    auto& eh = s.enemy(10, {1.5f, 0});
    auto& eb2 = blockGuard<game::EnemyBlock2>(s, eh);
    s.frames(1);
    s.tap("Fire1");
    s.frames(2);
    ASSERT_TRUE(eb2.block);
    EXPECT_EQ(s.count("sound", "Block1"), 0);
    // The hero steps behind it and swings again.
    s.light.insertCoolDown = 0;
    s.light.coolDown = 0;
    s.light.lA = false;
    s.hero.setPosition({3, 0});
    s.tap("Fire1");
    s.frames(1);
    EXPECT_FALSE(eb2.block);
    EXPECT_TRUE(s.logged("Flanked"));
    s.frames(1);
    EXPECT_EQ(eb2.direction, 0);
    EXPECT_GT(eb2.blockCoolDown, 0);
}

template <class G>
G& dashGuard(CombatStage& s, game::EnemyHealth& eh) {
    G& g = guard<G>(s, eh);
    g.dashSpeed = 6;
    g.insertDashTime = 0.5f;
    g.insertDashCoolDown = 1;
    g.player = &s.hero;
    eh.ed = nullptr;
    return g;
}

TEST(Guards, ADashingAssassinIsUntaggedMovesAwayFromTheBlowAndIsMissed) {
    CombatStage s;
    auto& eh = s.enemy(10, {1.5f, 0});
    auto& ed = dashGuard<game::EnemyDash>(s, eh);
    eh.ed = &ed;
    s.frames(1);
    s.tap("Fire1");
    s.frames(1);
    EXPECT_EQ(ed.direction, 1);  // the hero is on the left
    EXPECT_EQ(s.count("trigger", "Dash"), 1);
    s.frames(1);
    EXPECT_TRUE(ed.evade);
    EXPECT_EQ(eh.object().tag(), "Untagged");
    EXPECT_LT(eh.object().position().x, 1.5f);
    s.run(0.25);
    EXPECT_EQ(eh.currentHealth, 10);
    EXPECT_EQ(s.popUps(), std::vector<std::string>{"Missed!"});
    s.run(0.4);
    EXPECT_FALSE(ed.evade);
    EXPECT_EQ(eh.object().tag(), "Enemy");
    EXPECT_NEAR(eh.object().position().x, 1.5f - 6 * 0.5f, 0.11f);
}

TEST(Guards, AHeroAtTheSameXStartsNoDash) {
    CombatStage s;
    auto& eh = s.enemy(10, {0, 0});
    auto& ed = dashGuard<game::EnemyDash>(s, eh);
    Object& at = s.place("At", {0, 0});
    ed.player = &at;
    ed.rayPos->setLocalAngle(0);
    ed.rayPos->setPosition({-0.5f, 0});
    s.frames(1);
    s.tap("Fire1");
    s.run(0.5);
    EXPECT_EQ(ed.direction, 0);
    EXPECT_FALSE(ed.evade);
}

TEST(Guards, AnEnemyThatDiesMidDashTakesBackItsTagAndDies) {
    CombatStage s;
    auto& eh = s.enemy(10, {1.5f, 0});
    eh.timeToDisapear = 0.5f;
    auto& ed = dashGuard<game::EnemyDash>(s, eh);
    eh.ed = &ed;
    s.frames(1);
    s.tap("Fire1");
    s.frames(3);
    ASSERT_EQ(eh.object().tag(), "Untagged");
    eh.currentHealth = 0;  // a trap, say
    s.frames(2);
    EXPECT_EQ(eh.object().tag(), "Enemy");
    EXPECT_TRUE(ed.evade);  // the guard itself stays as it stood
    EXPECT_EQ(ed.direction, 1);
    s.run(0.6);
    EXPECT_FALSE(eh.object().activeSelf());
}

TEST(Guards, TheKnightsNeverDashWhileTheyCastOrHeal) {
    {
        CombatStage s;
        auto& eh = s.enemy(10, {1.5f, 0});
        auto& k1 = dashGuard<game::Knight1Dash>(s, eh);
        auto& skill = s.add<game::Knight1Skill>(eh.object());
        k1.k1c = &skill;
        // A cast with nobody in its box, held up for longer than the test.
        skill.eh = &eh;
        skill.chasePos = &eh.object();
        skill.freeze = 100;
        s.frames(1);
        skill.Casting = true;  // after its start step, which lowers it
        s.tap("Fire1");
        s.run(0.3);
        EXPECT_EQ(k1.direction, 0);
        EXPECT_EQ(eh.object().tag(), "Enemy");
    }
    {
        CombatStage s;
        auto& eh = s.enemy(10, {1.5f, 0});
        auto& k2 = dashGuard<game::Knight2Dash>(s, eh);
        auto& heal = s.add<game::Knight2Heal>(eh.object());
        k2.k2h = &heal;
        // A heal for a knight that never drops below its trigger of 0.
        heal.eh = &eh;
        heal.knight1Health = &eh;
        s.frames(1);
        s.tap("Fire1");
        s.frames(2);
        EXPECT_EQ(k2.direction, 1);  // not healing: it dashes, and keeps its tag
        EXPECT_EQ(eh.object().tag(), "Enemy");
        heal.healing = true;
        heal.freeze = 100;
        s.run(2);
        s.light.coolDown = 0;
        s.tap("Fire1");
        s.run(0.3);
        EXPECT_EQ(k2.direction, 0);
    }
}

}  // namespace
