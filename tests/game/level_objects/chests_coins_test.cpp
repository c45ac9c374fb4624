// Chests and coins, with the real hero: an opened chest keeps its state through a death past a
// checkpoint and starts over in the level-start zone; coins add to the level's score.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/interface.h"
#include "game/core/combat/enemy_health.h"
#include "game/flow_menus/scores.h"
#include "game/level_objects/chests.h"
#include "game/level_objects/objects_stage.h"

namespace {

using test::ObjectsRun;

// A chest at a checkpoint.
const char* const chestAtCheckpoint = R"(
  - {use: no-first-check, position: [-25, 2]}
  - {use: checkpoint, position: [-22, -1.13, -1]}
  - {use: chest, name: Chest, position: [-22, -1.1], components: {Chest: {chestNumber: testChest}}}
)";

// Collects the dropped coins still in the scene. It looks only at root objects that are active and
// carry Coin, so placed coins, which carry Coin2, are not counted. A coin just picked up still
// counts until its pickup display ends and it is switched off.
std::vector<engine::Object*> droppedCoins(ObjectsRun& run) {
    std::vector<engine::Object*> coins;
    for (engine::Object* o : run.engine->roots())
        if (o->active() && o->get<game::Coin>()) coins.push_back(o);
    return coins;
}

// True only while the sprite and the collider are both on. The chest goes by switching these off
// rather than its object, so its active flag cannot tell whether it is in sight.
bool chestInSight(ObjectsRun& run) {
    return run.get<engine::Sprite>("/Chest").enabled() && run.get<engine::BoxCollider>("/Chest").enabled();
}

// The chest's key reads 0 when never written, 1 when closed and 2 when opened; chestID is 0 for
// closed and 1 for opened. The level is built away from the start zone because that zone would
// write 1 to the key and close the chest.
TEST(Chests, AChestOpensDropsThreeCoinsAndStaysOpenedThroughADeathPastACheckpoint) {
    ObjectsRun run;
    run.levelAwayFromStart(chestAtCheckpoint);
    ASSERT_TRUE(run.begin());
    EXPECT_EQ(run.key("testChest"), 0);  // never written: the chest stands as placed
    // Stopping at the chest also takes the hero to the checkpoint at the same x, so the death
    // further down brings it back here and not to the level start.
    run.runRightTo(-22.2f);
    run.frames(2);

    run.tap("Fire1");
    EXPECT_EQ(run.key("testChest"), 2);  // at once
    EXPECT_EQ(run.heard("Chest"), 1);
    // The press writes the key at once; this frame gives the chest time to take its chestID from
    // it.
    run.frames(1);
    EXPECT_EQ(run.get<game::Chest>("/Chest").chestID, 1);
    // The drops come 0.9 s after the press; a second press opens nothing more.
    run.tap("Fire1");
    // At 60 frames a second 0.9 s is 54 frames: after this wait 51 have been stepped since the
    // press, and the 5 after it pass the mark.
    run.frames(50);
    EXPECT_TRUE(droppedCoins(run).empty());
    run.frames(5);
    EXPECT_EQ(droppedCoins(run).size(), 3u);
    EXPECT_EQ(run.heard("Chest"), 1);
    // 2.5 s after its key first read opened, it is gone from sight; its object stays on.
    run.frames(60);
    EXPECT_TRUE(chestInSight(run));
    // 2.5 s is 150 frames. The waits since the press add up to 1 + 50 + 5 + 60 = 116 before this
    // one, with the chest still in sight, and to 151 after it.
    run.frames(35);
    EXPECT_FALSE(chestInSight(run));
    EXPECT_TRUE(run.active("/Chest"));

    // After a death past the checkpoint it reads opened, shows for 2.5 s and then goes.
    run.dieAndComeBack();
    // The stored key outlives the reload, and the chest takes its opened state from it. Its time
    // in sight starts afresh, hence the full 150 frames below.
    EXPECT_EQ(run.key("testChest"), 2);
    EXPECT_EQ(run.get<game::Chest>("/Chest").chestID, 1);
    EXPECT_TRUE(chestInSight(run));
    run.frames(150);
    EXPECT_FALSE(chestInSight(run));
}

TEST(Chests, EachDropIsOneOfTheSevenTemplatesWithEqualChance) {
    ObjectsRun run;
    std::string prefabs;
    for (int i = 1; i <= 7; ++i) {
        const std::string n = std::to_string(i);
        // Each template is nothing but a name, which is how the drops are told apart and counted
        // below. The files have to be in the overlay before the level that refers to them begins.
        run.overlay.write("templates/drop-" + n + ".yaml", "name: Drop" + n + "\n");
        prefabs += ", Prefab" + n + ": {template: drop-" + n + "}";
    }
    run.levelAwayFromStart(
        "  - {use: chest, name: Chest, position: [-10, -1.1], components: {Chest: {chestNumber: testChest" + prefabs +
        "}}}\n");
    ASSERT_TRUE(run.begin());
    auto& chest = run.get<game::Chest>("/Chest");
    // 700 / 3 + 1 is 234 in whole numbers, and three drops a round make 702. The methods are
    // called directly with no frame in between, so no press, key or delay plays a part and the
    // drops have not moved when their positions are compared.
    for (int i = 0; i < 700 / 3 + 1; ++i) chest.Loot(), chest.Loot2(), chest.Loot3();
    int total = 0;
    for (int i = 1; i <= 7; ++i) {
        const std::string name = "Drop" + std::to_string(i);
        int drops = 0;
        for (engine::Object* o : run.engine->roots()) {
            if (o->name() != name) continue;
            ++drops;
            EXPECT_EQ(o->position().xy(), run.at("/Chest/Drop").position().xy());
        }
        // 702 drops over seven templates give about 100 each with a standard deviation of about 9,
        // so these bounds lie some three deviations out.
        EXPECT_GT(drops, 70) << name;  // 100 expected
        EXPECT_LT(drops, 130) << name;
        total += drops;
    }
    // Only the seven names are added up, so the full 702 shows that no call came up empty or
    // dropped more than one.
    EXPECT_EQ(total, 702);
}

TEST(Chests, AnOpenedChestCanBeOpenedAgainRightAfterAReload) {
    ObjectsRun run;
    run.levelAwayFromStart(chestAtCheckpoint);
    // Set before the level begins, the key makes the chest load as opened, just as after a death.
    // The press must still drop three coins; the 56 frames below cover the 54 of the delay.
    run.prefs().setInt("testChest", 2);
    run.prefs().setInt("FireState", 1);
    ASSERT_TRUE(run.begin());
    run.runRightTo(-22.2f);
    run.frames(2);
    run.tap("Fire1");
    run.frames(56);
    EXPECT_EQ(droppedCoins(run).size(), 3u);
}

TEST(Chests, TheLevelStartClosesAnOpenedChest) {
    ObjectsRun run;
    // The level-start zone stays where the hero stands.
    run.level("  - {use: chest, name: Chest, position: [-27, -1.1], components: {Chest: {chestNumber: testChest}}}\n");
    // An opened chest left by an earlier run. The hero begins inside the zone, which turns the 2
    // back to 1 during begin.
    run.prefs().setInt("testChest", 2);
    ASSERT_TRUE(run.begin());
    EXPECT_EQ(run.key("testChest"), 1);
    EXPECT_EQ(run.get<game::Chest>("/Chest").chestID, 0);
    EXPECT_TRUE(chestInSight(run));
}

TEST(Coins, ADroppedCoinAddsToTheLevelsScoreOnce) {
    ObjectsRun run;
    run.levelAwayFromStart(chestAtCheckpoint);
    ASSERT_TRUE(run.begin());
    run.runRightTo(-22.2f);
    run.frames(2);
    run.tap("Fire1");
    run.frames(56);
    std::vector<engine::Object*> coins = droppedCoins(run);
    ASSERT_EQ(coins.size(), 3u);
    const int before = run.get<game::Score>("/Kit/Score").score;

    // Puts the coin on the hero, so the pickup does not depend on where the drop landed.
    coins[0]->setPosition(run.hero());
    run.frames(2);
    EXPECT_EQ(run.get<game::Score>("/Kit/Score").score, before + 10);
    EXPECT_EQ(run.heard("Coin"), 1);
    EXPECT_FALSE(coins[0]->get<engine::BoxCollider>()->enabled());
    // It shows its pickup for 1.35 s, then goes.
    run.frames(75);
    // The pickup lasts 81 frames: 2 + 75 are behind it here, and the next 10 pass the end. The
    // collider is already off meanwhile, and the score must not rise a second time.
    EXPECT_TRUE(coins[0]->active());
    run.frames(10);
    EXPECT_FALSE(coins[0]->active());
    EXPECT_EQ(run.get<game::Score>("/Kit/Score").score, before + 10);
    EXPECT_EQ(run.prefs().getInt("Score"), before + 10);
}

TEST(Coins, APlacedCoinStaysTakenThroughADeathOnceItsKeyIsWritten) {
    ObjectsRun run;
    run.levelAwayFromStart(std::string(chestAtCheckpoint) +
                           "  - {use: placed-coin, name: Coin, position: [-20, -1.1],"
                           " components: {Coin2: {coinNumber: testCoin}}}\n");
    ASSERT_TRUE(run.begin());
    // Away from the start zone nothing sets the key to 1, not taken, so the test does it. The
    // pickup turns it to 2, taken.
    run.prefs().setInt("testCoin", 1);
    run.runRightTo(-20.2f);
    run.frames(2);
    EXPECT_EQ(run.get<game::Score>("/Kit/Score").score, 10);
    EXPECT_EQ(run.key("testCoin"), 1);  // written 1.35 s after the pickup
    run.frames(85);
    EXPECT_EQ(run.key("testCoin"), 2);
    EXPECT_FALSE(run.get<engine::Sprite>("/Coin").enabled());

    // The coin lies past the checkpoint, so the hero comes back there. A return to the level start
    // would reset the key and bring the coin back.
    run.dieAndComeBack();
    EXPECT_FALSE(run.get<engine::Sprite>("/Coin").enabled());
    EXPECT_FALSE(run.get<engine::CapsuleCollider>("/Coin").enabled());
}

TEST(Coins, APlacedCoinTakenJustBeforeADeathIsBackAfterIt) {
    ObjectsRun run;
    run.levelAwayFromStart(std::string(chestAtCheckpoint) +
                           "  - {use: placed-coin, name: Coin, position: [-20, -1.1],"
                           " components: {Coin2: {coinNumber: testCoin}}}\n");
    run.prefs().setInt("testCoin", 1);
    ASSERT_TRUE(run.begin());
    run.runRightTo(-20.2f);
    run.frames(2);
    // Makes sure the coin really was picked up; otherwise finding it in place after the death
    // would prove nothing.
    EXPECT_EQ(run.heard("Coin"), 1);
    // Dead and back within 1.35 s of the pickup: the key was never written.
    run.dieAndComeBack();
    EXPECT_EQ(run.key("testCoin"), 1);
    EXPECT_TRUE(run.get<engine::Sprite>("/Coin").enabled());
    EXPECT_TRUE(run.get<engine::CapsuleCollider>("/Coin").enabled());
}

TEST(Coins, TheLevelStartPutsATakenPlacedCoinBackOncePerLoad) {
    ObjectsRun run;
    run.level(
        "  - {use: placed-coin, name: Coin, position: [-10, -1.1], components: {Coin2: {coinNumber: testCoin}}}\n");
    run.prefs().setInt("testCoin", 2);
    ASSERT_TRUE(run.begin());
    EXPECT_EQ(run.key("testCoin"), 1);
    EXPECT_EQ(run.get<game::Coin2>("/Coin").coinState, 1);
    EXPECT_TRUE(run.get<engine::Sprite>("/Coin").enabled());
    // Written once: still in the level-start zone, a key written since stands.
    run.prefs().setInt("testCoin", 2);
    // Unlike a lever's key, which the zone puts back whenever it is changed, the coin's key is
    // reset once in a load. The hero has not left the zone, and the 2 stays.
    run.frames(5);
    EXPECT_EQ(run.key("testCoin"), 2);
}

TEST(Chests, TheCounterCountsItsOpenedChestsOnceTheLevelIsCompleteAndTheTallyShowsThem) {
    ObjectsRun run;
    // Two of its three chests stand opened, one of those switched off; a fourth is not its own.
    run.levelAwayFromStart(R"(
  - name: Chests
    components:
      ChestsManager: {nS: /Exit}
    children:
      - {use: chest, name: A, position: [-22, -1.1], components: {Chest: {chestNumber: testChestA}}}
      - {use: chest, name: B, position: [-18, -1.1], components: {Chest: {chestNumber: testChestB}}}
      - {use: chest, name: C, position: [-14, -1.1], active: false, components: {Chest: {chestNumber: testChestC}}}
  - {use: chest, name: D, position: [-10, -1.1], components: {Chest: {chestNumber: testChestD}}}
  - name: Tally
    layer: Interface
    components:
      ScreenRect: {size: [120, 40]}
      ScreenText: {text: "", fontSize: 24}
      ChestComplet: {cM: /Chests, totalNumber: "3"}
)");
    // A, C and D are opened and B is closed. Only A may count: C is switched off and D is not a
    // child of the counter.
    for (const char* key : {"testChestA", "testChestC", "testChestD"}) run.prefs().setInt(key, 2);
    run.prefs().setInt("testChestB", 1);
    ASSERT_TRUE(run.begin());
    run.frames(30);
    // A already stands opened, yet the tally shows 0 until the level is complete. The 3 is the
    // text given as totalNumber, not a count.
    EXPECT_EQ(run.get<engine::ScreenText>("/Tally").text, "0/3");

    // The hero reaches the exit: the level is complete.
    run.log.clear();
    run.at("/Kit/Player").setPosition({28.5f, -1.1f, -1});
    run.frames(5);
    EXPECT_EQ(run.get<game::ChestsManager>("/Chests").totalChests, 1);
    // The counter logs its total as it counts. The log was cleared before the hero was moved, so a
    // count repeated in any of the 5 frames would show up as another entry.
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), "1"), 1);  // counted once
    EXPECT_EQ(run.get<engine::ScreenText>("/Tally").text, "1/3");
}

TEST(Coins, AnEnemyWithACoinSpawnerDropsTwoCoinsWhereItFell) {
    ObjectsRun run;
    run.levelAwayFromStart(R"(
  - use: training-dummy
    name: Dummy
    position: [-20, -1]
    components:
      CoinSpawner: {eH: ., coin1: {template: coin}, coin2: {template: coin}, spawnPoint1: ./Drop}
    children: [{name: Drop, position: [0, 0.5]}]
)");
    ASSERT_TRUE(run.begin());
    run.frames(10);
    EXPECT_TRUE(droppedCoins(run).empty());
    // The first frame after this marks the enemy dead, and by the second its spawner has dropped
    // the coins.
    run.get<game::EnemyHealth>("/Dummy").currentHealth = 0;
    run.frames(1);
    EXPECT_TRUE(run.get<game::EnemyHealth>("/Dummy").dead);
    run.frames(1);
    std::vector<engine::Object*> coins = droppedCoins(run);
    ASSERT_EQ(coins.size(), 2u);
    // Each a step apart within its scatter of 0.6 either way and 0.4 up.
    for (engine::Object* coin : coins) {
        // The spawn point is half a unit above the dummy, at (-20, -0.5), so y may run from -0.5
        // to -0.1.
        EXPECT_LE(std::fabs(coin->position().x + 20), 0.6f);
        EXPECT_GE(coin->position().y, -0.5f);
        EXPECT_LE(coin->position().y, -0.1f);
    }
    // The enemy stays dead through these two seconds, but the spawner must not drop again.
    run.frames(120);
    EXPECT_EQ(droppedCoins(run).size(), 2u);  // once
}

TEST(HealOrbs, AnOrbTheHeroTouchesHealsItOnceAndGoes) {
    ObjectsRun run;
    run.levelAwayFromStart("  - {use: heal-orb, name: Orb, position: [-25, -1.1]}\n");
    ASSERT_TRUE(run.begin());
    // Lowered after the level has begun, to leave room for the healing: one touch takes 12 to 22.
    run.mc().currentHealth = 12;
    run.runRightTo(-24, {}, 2);
    run.frames(2);
    EXPECT_FLOAT_EQ(run.mc().currentHealth, 22);
    EXPECT_EQ(run.heard("HP"), 1);
    EXPECT_EQ(run.engine->find("/Orb"), nullptr);
}

}  // namespace
