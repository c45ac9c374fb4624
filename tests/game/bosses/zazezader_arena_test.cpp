// Zazezader's arena as it ships: from the entrance to the way into the epilogue, on a first try and
// after a death in the fight, when her words are not spoken again.
#include <gtest/gtest.h>

#include "abaddon_and_zazezader.h"
#include "game/bosses/boss_arenas.h"
#include "game/flow_menus/level_exits.h"

namespace {

class ZazezaderArena : public ::testing::Test {
protected:
    ZazezaderArena() { fight.followerName = "OneEyed"; }

    bool arenaEntered() { return fight.at("/Boss Arena").get<game::BossHPUI>()->spawned; }

    /// From her death to the way out: every follower fallen, her words, and 6 s later the completion.
    void toTheEpilogue() {
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(fight.follower(i).dead);
        }
        EXPECT_FALSE(fight.at("/Zazezader Fight/Storm").active());
        auto& closing = *fight.at("/Post-fight Dialogue").get<game::VampireDialogue2>();
        ASSERT_TRUE(fight.talkThrough(closing.dialogueEnded));
        fight.frames(5 * 60);
        EXPECT_FALSE(game::NextSceneEpilogue::nextLevel2);
        fight.frames(62);
        EXPECT_TRUE(game::NextSceneEpilogue::nextLevel2);
        EXPECT_TRUE(fight.timeStopped());
    }

    test::LateBossFight fight{"Boss 9", "Zazezader Fight", "Zazezader"};
};

TEST_F(ZazezaderArena, AFirstTryRunsFromTheEntranceThroughHerWordsAndFightIntoTheEpilogue) {
    ASSERT_TRUE(fight.started);
    fight.walkIn(-6);
    ASSERT_TRUE(arenaEntered());
    fight.frames(2);
    EXPECT_TRUE(fight.at("/Boss Bar").active());
    fight.fightToTheEnd();
    ASSERT_TRUE(fight.boss().dead);
    toTheEpilogue();
}

TEST_F(ZazezaderArena, AfterADeathInTheFightHerWordsAreSkippedAndSheFightsAgain) {
    ASSERT_TRUE(fight.started);
    fight.walkIn(-6);
    for (int i = 0; i < 10; ++i) {
        fight.boss().TakeLightDamage(4);
        fight.frames(21);
    }
    fight.dieAndComeBack();
    ASSERT_EQ(fight.loads.size(), 2u);
    EXPECT_NEAR(fight.heroX(), -18, 0.5f);  // the checkpoint
    EXPECT_FLOAT_EQ(fight.boss().currentHealth, 110);
    fight.runRightTo(-6);
    EXPECT_FALSE(fight.hero().dialogue);
    ASSERT_TRUE(arenaEntered());
    fight.fightToTheEnd();
    ASSERT_TRUE(fight.boss().dead);
    toTheEpilogue();
}

}  // namespace
