// The vampire's shipped level, played from its entrance to its open exit.
#include <gtest/gtest.h>

#include "boss_fight_run.h"

namespace {

using test::BossFightRun;

// Blows of 2.5 from 50 meet 40, where the life steal takes over, and 20, where the fire walls rise.
const test::OneBossLevel keep{.scene = "Boss 4", .health = 50, .blow = 2.5f, .nextLock = "Chapter3lock"};

void bothFireWallsRose(BossFightRun& run, const std::vector<std::string>&) {
    EXPECT_EQ(run.seenInTheFight("FireWall"), 2);
}

TEST(VampireFight, AFirstTryRunsFromTheEntranceThroughTheWordsAndTheFightToTheOpenExit) {
    BossFightRun run;
    test::firstTry(run, keep);
    test::fightToTheExit(run, keep, [&](const auto& before) { bothFireWallsRose(run, before); });
}

TEST(VampireFight, AfterADeathInTheFightTheWordsAreSkippedAndTheArenaReleasesTheVampire) {
    BossFightRun run;
    test::tryAfterADeath(run, keep);
    test::fightToTheExit(run, keep, [&](const auto& before) { bothFireWallsRose(run, before); });
}

TEST(VampireFight, ItsStoredRoutePlaysItToTheEndOnKeysAndOnTheScreen) { test::storedRouteFinishes("Boss 4"); }

}  // namespace
