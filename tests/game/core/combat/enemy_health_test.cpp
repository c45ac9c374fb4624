/*
 * Checks how an enemy's health answers hits, guards, traps, healing and death. Each test builds a
 * fresh CombatStage, presses an attack or sets the health directly, steps the engine and then
 * reads flags, pop-ups and the recorded sounds, triggers and logs. Time moves in frames of 1/60 s,
 * so several tests stop a frame or two before a change is due and then step over it.
 */
#include <gtest/gtest.h>

#include "combat_stage.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "game/core/combat/guards.h"
#include "game/story/boss_dialogues.h"

namespace {

using namespace engine;
using test::CombatStage;
using Layer = test::Stage::Layer;

// Counts root objects with exactly this name. The template of that name is not among them, which
// is why a test can expect 0 before an effect is shown.
int clonesOf(CombatStage& s, const std::string& name) {
    int n = 0;
    for (Object* root : s.engine().roots()) n += root->name() == name;
    return n;
}

// A guard placed switched off, with its flag up as a test sets it.
template <class G>
G& guardUp(CombatStage& s, game::EnemyHealth& eh) {
    G& g = s.add<G>(eh.object());
    // The `requires` checks let one helper serve guards with different fields: the health is
    // linked only where the type has `eh`, and the flag raised is `block` or, where there is none,
    // `evade`.
    if constexpr (requires { g.eh; }) g.eh = &eh;
    if constexpr (requires { g.block; })
        g.block = true;
    else
        g.evade = true;
    // Switched off, the guard can't lower its own flag, so it stays up for the whole test.
    g.setEnabled(false);
    return g;
}

TEST(EnemyHealth, AGuardRefusesTheHitAndShowsWhatItDid) {
    struct Case {
        const char* what;
        const char* button;
        Layer layer;
        int guard;          // 0 EnemyBlock, 1 EnemyBlock2, 2 EnemyDash
        const char* popUp;  // none: nothing shown
    };
    const Case cases[] = {
        {"light on a block", "Fire1", Layer::device, 0, "Blocked!"},
        {"light on the silent block", "Fire1", Layer::device, 1, nullptr},
        {"light on a dash", "Fire1", Layer::device, 2, "Missed!"},
        {"heavy on a block", "Fire6", Layer::screen, 0, "Blocked!"},
        {"heavy on a dash", "Fire6", Layer::screen, 2, nullptr},
    };
    // The heavy attack shows its own damage whether or not the blow was taken.
    auto expected = [](const Case& c) {
        // The order counts, as the lists are compared whole: a heavy hit on a block gives "5" and
        // then "Blocked!", a heavy hit on a dash just "5", and a light hit on the silent block
        // nothing.
        std::vector<std::string> shown;
        if (c.button == std::string("Fire6")) shown.push_back("5");
        if (c.popUp) shown.push_back(c.popUp);
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CombatStage s;
        auto& eh = s.enemy(10);
        if (c.guard == 0) eh.eb = &guardUp<game::EnemyBlock>(s, eh);
        if (c.guard == 1) eh.eb2 = &guardUp<game::EnemyBlock2>(s, eh);
        if (c.guard == 2) eh.ed = &guardUp<game::EnemyDash>(s, eh);
        s.frames(1);
        s.tap(c.button, c.layer);
        s.run(1);
        EXPECT_EQ(eh.currentHealth, 10);
        EXPECT_FALSE(eh.knockBack);
        EXPECT_EQ(s.count("sound", "EnemyHit"), 0);
        EXPECT_EQ(clonesOf(s, "Spark"), 0);
        EXPECT_EQ(s.popUps(), expected(c));
    }
}

TEST(EnemyHealth, AnAcceptedHitKnocksBackShakesSparksOnTheHerosSideAndLogs) {
    CombatStage s;
    auto& eh = s.enemy(10);
    Object& point = s.place("Point", {3, 2});
    eh.spawnPoint = &point;
    eh.spawnDelay = 0.1f;
    s.frames(1);
    EXPECT_TRUE(eh.spawnn1);  // the hero stands to the left
    s.tap("Fire1");
    // Eleven frames. The hit is due on the twelfth, 0.2 s after the tap, which the next step
    // brings.
    s.run(0.2 - 1.0 / 60);
    EXPECT_EQ(s.rig.shakeDuration, 0);
    s.frames(1);
    EXPECT_TRUE(eh.knockBack);
    EXPECT_EQ(s.rig.insertShakeDuration, 0.1f);
    EXPECT_EQ(s.rig.shakeMagnitude, 0.1f);
    EXPECT_TRUE(s.logged("LIGHT DAMAGE TAKEN BY MORVEL"));
    s.frames(2);
    EXPECT_EQ(s.rig.shakeDuration, 0);  // the shake comes 0.05 s after the hit
    s.frames(1);
    EXPECT_GT(s.rig.shakeDuration, 0);
    s.run(0.1);
    ASSERT_EQ(clonesOf(s, "Spark"), 1);
    // The spark has to stand at `spawnPoint`, {3, 2}, and not at the enemy's own {1, 0}.
    for (Object* root : s.engine().roots()) {
        if (root->name() == "Spark") {
            EXPECT_EQ(root->position(), Vec3(3, 2));
        }
    }
}

TEST(EnemyHealth, TheKnockBackWindowRunsFromTheLastHit) {
    CombatStage s;
    // Shorter than the 0.2 s between the two presses; the stage's usual 2 s would swallow the
    // second one.
    s.light.insertCoolDown = 0.15f;
    s.light.insertfreeze = 0.1f;
    auto& eh = s.enemy(10);
    s.frames(1);
    s.tap("Fire1");
    // With the frame that the tap itself takes this makes 12 frames, or 0.2 s.
    s.frames(11);
    s.tap("Fire1");  // 0.2 s later: both hits land 0.2 s apart
    s.run(0.2);
    // Both hits have landed: 10 - 2 - 2 = 6.
    EXPECT_EQ(eh.currentHealth, 6);
    // Two frames short of 0.5 s after the second hit. A window counted from the first hit would
    // have closed 0.2 s earlier, so the flag still being up shows that the second hit restarted
    // it.
    s.run(0.5 - 2.0 / 60);
    EXPECT_TRUE(eh.knockBack);
    s.frames(3);
    EXPECT_FALSE(eh.knockBack);
}

TEST(EnemyHealth, HealthBelowZeroReadsNegativeUntilTheNextPhysicsStepAndAHealIsCutToTheMaximum) {
    CombatStage s;
    s.light.lightDamage = 15;
    auto& eh = s.enemy(10);
    s.frames(1);
    s.tap("Fire1");
    // Twelve frames reach the hit but not the physics step after it, so 10 - 15 still reads as -5
    // and `dead` is not yet up.
    s.frames(12);
    EXPECT_EQ(eh.currentHealth, -5);
    EXPECT_FALSE(eh.dead);
    s.frames(1);
    EXPECT_EQ(eh.currentHealth, 0);
    EXPECT_TRUE(eh.dead);

    auto& boss = s.enemy(10, {9, 0});
    // The health an enemy starts with becomes its maximum, here 10, so this frame has to run
    // before the health is raised to 25.
    s.frames(1);
    boss.currentHealth = 25;
    s.frames(1);
    EXPECT_EQ(boss.currentHealth, 10);
}

TEST(EnemyHealth, AHitOnADeadEnemyChangesNothing) {
    CombatStage s;
    auto& eh = s.enemy(0);
    eh.object().setTag("Boss");  // a boss waiting for its dialogue stays in reach
    s.frames(2);
    ASSERT_TRUE(eh.dead);
    s.tap("Fire1");
    s.run(0.5);
    EXPECT_EQ(eh.currentHealth, 0);
    EXPECT_FALSE(eh.knockBack);
    EXPECT_EQ(s.count("sound", "EnemyHit"), 0);
    EXPECT_TRUE(s.popUps().empty());
}

TEST(EnemyHealth, AnOrdinaryEnemyFallsThenIsSwitchedOff) {
    CombatStage s;
    auto& eh = s.enemy(0);
    // Both delays count from the first dead frame: the fall comes at 0.5 s and the switch-off at
    // 1.5 s, which is one second after the fall and not 1.5 s after it.
    eh.timeToDeathAnimation = 0.5f;
    eh.timeToDisapear = 1.5f;
    s.frames(1);  // the first dead frame
    s.run(0.5 - 1.0 / 60);
    EXPECT_EQ(s.count("trigger", "Death"), 0);
    s.frames(1);
    EXPECT_EQ(s.count("trigger", "Death"), 1);
    s.run(1 - 1.0 / 60);
    EXPECT_TRUE(eh.object().activeSelf());
    s.frames(1);
    EXPECT_FALSE(eh.object().activeSelf());
    EXPECT_EQ(s.count("trigger", "Death"), 1);
}

TEST(EnemyHealth, ABossDiesOnlyAfterItsClosingDialogueAndStays) {
    CombatStage s;
    auto& eh = s.enemy(0);
    eh.object().setTag("Boss");
    auto& talk = s.add<game::VampireDialogue2>(s.place("Dialogue"));
    eh.vD2 = &talk;
    s.run(2);
    EXPECT_TRUE(eh.dead);
    eh.currentHealth = 5;  // a heal while dead is undone
    s.frames(1);
    EXPECT_EQ(eh.currentHealth, 0);
    EXPECT_TRUE(eh.object().get<CapsuleCollider>()->enabled());
    EXPECT_EQ(s.count("trigger", "Death"), 0);

    // This flag alone releases the death. The trigger fires and the collider goes off, but the
    // object stays active, unlike an ordinary enemy's.
    talk.dialogueEnded = true;
    s.run(2);
    EXPECT_EQ(s.count("trigger", "Death"), 1);
    EXPECT_FALSE(eh.object().get<CapsuleCollider>()->enabled());
    EXPECT_TRUE(eh.object().activeSelf());
}

TEST(EnemyHealth, AKnightDiesAfterAnyOfItsThreeDialogues) {
    // A fresh stage for each dialogue, so that just one of the three has ended when the knight
    // dies.
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        CombatStage s;
        auto& eh = s.enemy(0);
        eh.object().setTag("Knight");
        auto& d3 = s.add<game::VampireDialogue3>(s.place("D3"));
        auto& d4 = s.add<game::VampireDialogue4>(s.place("D4"));
        auto& d5 = s.add<game::VampireDialogue5>(s.place("D5"));
        eh.vD3 = &d3;
        eh.vD4 = &d4;
        eh.vD5 = &d5;
        s.run(1);
        EXPECT_TRUE(eh.object().get<CapsuleCollider>()->enabled());
        (which == 0 ? d3.dialogueEnded : which == 1 ? d4.dialogueEnded : d5.dialogueEnded) = true;
        s.frames(1);
        EXPECT_FALSE(eh.object().get<CapsuleCollider>()->enabled());
    }
}

TEST(EnemyHealth, AnUntaggedEnemyAtZeroWaitsUntilItIsAnEnemyAgain) {
    CombatStage s;
    auto& eh = s.enemy(0);
    // A dashing EnemyDash also takes its enemy's tag away, so health can reach zero while the tag
    // is missing. The tag is still looked at after that, and the death goes ahead once it is back.
    eh.object().setTag("Untagged");
    s.run(3);
    EXPECT_EQ(s.count("trigger", "Death"), 0);
    EXPECT_TRUE(eh.object().activeSelf());
    eh.object().setTag("Enemy");
    s.run(0.1);
    EXPECT_EQ(s.count("trigger", "Death"), 1);
    EXPECT_FALSE(eh.object().activeSelf());
}

TEST(EnemyHealth, ATrapKillsAtOnceAndOnlyItsFirstContactSounds) {
    CombatStage s;
    auto& eh = s.enemy(10, {4, 0});
    // Long enough that the dead enemy is still active for the second contact.
    eh.timeToDisapear = 10;
    Object& trap = s.place("Spikes", {20, 0});
    trap.setTag("Trap");
    s.add<BoxCollider>(trap).trigger = true;
    s.frames(2);
    for (int contact = 1; contact <= 2; ++contact) {
        // Moving onto the trap and off again makes the next pass a new contact instead of a
        // continued one.
        eh.object().setPosition({20, 0});
        s.frames(2);
        eh.object().setPosition({4, 0});
        s.frames(2);
        EXPECT_EQ(s.count("log", "Trapped"), contact);
    }
    // Both contacts log and spark, but the enemy is already dead at the second, which stays
    // silent.
    EXPECT_EQ(s.count("sound", "EnemyHit"), 1);
    EXPECT_EQ(clonesOf(s, "Spark"), 2);
    EXPECT_TRUE(eh.dead);
    EXPECT_EQ(eh.currentHealth, 0);
}

TEST(EnemyHealth, TrapDamageOnlyLowersTheHealth) {
    CombatStage s;
    auto& eh = s.enemy(10);
    s.frames(1);
    eh.TakeTrapDamage(3);
    s.run(1);
    EXPECT_EQ(eh.currentHealth, 7);
    EXPECT_TRUE(s.logged("TRAP DAMAGE TAKEN BY TRAP"));
    EXPECT_EQ(clonesOf(s, "Spark"), 0);
}

TEST(EnemyHealth, ZazezadersShieldSendsHalfOfALightHitBackToTheHero) {
    CombatStage s;
    s.hero.setTag("Player");
    s.rp.currentHealth = 10;
    auto& eh = s.enemy(30);
    eh.object().setTag("Zazezader");
    s.frames(1);
    s.tap("Fire1");
    s.run(0.3);
    // The light damage of 2 is taken in full, 30 to 28, and half of it, 1, goes to the hero, 10 to
    // 9.
    EXPECT_EQ(eh.currentHealth, 28);
    EXPECT_EQ(s.rp.currentHealth, 9);
}

}  // namespace
