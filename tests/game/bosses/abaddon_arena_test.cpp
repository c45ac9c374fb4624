// Abaddon's arena as it ships: from the entrance to the open exit, on a first try and after a death in
// the fight, when his words are not spoken again and he still comes to fight.
#include <gtest/gtest.h>

#include "abaddon_and_zazezader.h"
#include "game/bosses/abaddon/abaddon_scripts.h"
#include "game/bosses/boss_arenas.h"
#include "game/flow_menus/level_exits.h"
#include "game/level_objects/doors.h"

namespace {

class AbaddonArena : public ::testing::Test {
protected:
    AbaddonArena() { fight.followerName = "Demon"; }

    game::AbaddonFOV& projectiles() { return *fight.bossObject().get<game::AbaddonFOV>(); }
    bool door(const char* path) { return fight.at(path).get<game::DoorAnim>()->trigger; }
    bool arenaEntered() { return fight.at("/Boss Arena").get<game::BossHPUI>()->spawned; }

    /// From his death to the exit: his words, the walls sinking, the far door and the exit.
    void toTheExit() {
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(fight.follower(i).dead);  // each was summoned, and none outlives him
        }
        EXPECT_FALSE(fight.at("/Abaddon Fight/Aura").active());
        auto& closing = *fight.at("/Post-fight Dialogue").get<game::VampireDialogue2>();
        ASSERT_TRUE(fight.talkThrough(closing.dialogueEnded));
        fight.frames(180);
        EXPECT_FALSE(fight.at("/Abaddon Fight/BlackWall1").active());
        EXPECT_FALSE(fight.at("/Abaddon Fight/BlackWall2").active());
        EXPECT_TRUE(door("/Exit Door"));
        fight.runRightTo(15.5f);
        fight.frames(2);
        EXPECT_TRUE(game::NextSceneBoss::nextLevel2);
        EXPECT_TRUE(fight.timeStopped());
        EXPECT_EQ(fight.engine->prefs().getInt("Chapter5lock"), 2);
    }

    test::LateBossFight fight{"Boss 8", "Abaddon Fight", "Abaddon"};
};

TEST_F(AbaddonArena, AFirstTryRunsFromTheEntranceThroughHisWordsAndFightToTheOpenExit) {
    ASSERT_TRUE(fight.started);
    fight.runRightTo(-12.5f);
    fight.frames(10);
    ASSERT_TRUE(fight.hero().dialogue);  // his words hold the hero
    EXPECT_FALSE(projectiles().enabled());
    auto& words = *fight.at("/Pre-fight Dialogue").get<game::VampireDialogue>();
    ASSERT_TRUE(fight.talkThrough(words.firstDialogueEnded));
    EXPECT_TRUE(projectiles().enabled());
    fight.runRightTo(-5);
    ASSERT_TRUE(arenaEntered());
    EXPECT_FALSE(door("/Entrance Door"));
    fight.frames(40);
    EXPECT_TRUE(fight.at("/Abaddon Fight/BlackWall1").active());
    EXPECT_TRUE(fight.at("/Boss Bar").active());

    fight.fightToTheEnd();
    ASSERT_TRUE(fight.boss().dead);
    toTheExit();
}

TEST_F(AbaddonArena, AfterADeathInTheFightHisWordsAreSkippedAndHeIsReleasedAtTheArena) {
    ASSERT_TRUE(fight.started);
    fight.walkIn(-5);
    ASSERT_TRUE(arenaEntered());
    for (int i = 0; i < 10; ++i) {
        fight.boss().TakeLightDamage(4);
        fight.frames(21);
    }
    fight.dieAndComeBack();
    ASSERT_EQ(fight.loads.size(), 2u);
    EXPECT_NEAR(fight.heroX(), -17, 0.5f);  // the checkpoint
    EXPECT_EQ(fight.engine->prefs().getInt("dialogueState"), 2);
    EXPECT_FLOAT_EQ(fight.boss().currentHealth, 110);

    fight.runRightTo(-8);
    EXPECT_FALSE(fight.hero().dialogue);
    fight.runRightTo(-5);
    ASSERT_TRUE(arenaEntered());
    fight.frames(1);
    EXPECT_TRUE(projectiles().enabled());

    fight.fightToTheEnd();
    ASSERT_TRUE(fight.boss().dead);
    toTheExit();
}

}  // namespace
