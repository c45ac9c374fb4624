// The big minotaur's shipped level, played from its entrance to its open exit.
#include <gtest/gtest.h>

#include "boss_fight_run.h"

namespace {

using test::BossFightRun;

// Blows of 2.5 from 80 meet each rock band's upper edge, 65, 50, 30 and 15, so every band drops its rocks.
const test::OneBossLevel hall{.scene = "Boss 2", .health = 80, .blow = 2.5f, .nextLock = "Chapter2lock"};

void everyBandDroppedItsRocks(BossFightRun& run, const std::vector<std::string>& before) {
    EXPECT_EQ(run.triggered("Attack3") - int(std::count(before.begin(), before.end(), "Attack3")), 4);
}

TEST(BigMinotaurFight, AFirstTryRunsFromTheEntranceThroughTheWordsAndTheFightToTheOpenExit) {
    BossFightRun run;
    test::firstTry(run, hall);
    test::fightToTheExit(run, hall, [&](const auto& before) { everyBandDroppedItsRocks(run, before); });
}

TEST(BigMinotaurFight, AfterADeathInTheFightTheWordsAreSkippedAndTheArenaReleasesTheMinotaur) {
    BossFightRun run;
    test::tryAfterADeath(run, hall);
    test::fightToTheExit(run, hall, [&](const auto& before) { everyBandDroppedItsRocks(run, before); });
}

TEST(BigMinotaurFight, ItsStoredRoutePlaysItToTheEndOnKeysAndOnTheScreen) { test::storedRouteFinishes("Boss 2"); }

}  // namespace
