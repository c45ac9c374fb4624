/*
 * Checks how zones record positions in the one GameMaster, how block placers read them back, and
 * how the level-start zone goes off once the hero has passed a marker. Zones are placed before
 * begin(), which steps the scene far enough for their first contacts to be seen.
 */
#include <gtest/gtest.h>

#include "hero_stage.h"

using test::HeroStage;

namespace {

TEST(Checkpoints, ASecondGameMasterRemovesItselfAndTheFirstKeepsItsValues) {
    HeroStage s;
    s.gm->lastCheckPointPos = {4, 1, -1};
    s.begin();
    engine::Ref<engine::Object> copy = &s.place("GameMaster2");  // held: it is read after its removal
    copy->setTag("GM");
    // Values unlike the first master's, so that any overwriting would show in the last check.
    s.add<game::GameMaster>(*copy).lastCheckPointPos = {9, 9, 9};
    s.frames(1);
    EXPECT_TRUE(copy->removed());
    EXPECT_EQ(game::GameMaster::instance.get().get(), s.gm);
    EXPECT_EQ(s.gm->lastCheckPointPos, (engine::Vec3{4, 1, -1}));
}

TEST(Checkpoints, EnteringOneRecordsItsPositionExceptForBlackFire) {
    for (const char* tag : {"Player", "Red Fire", "Purple Fire", "Black Fire"}) {
        SCOPED_TRACE(tag);
        HeroStage s;
        s.hero->setTag(tag);
        auto& zone = s.zone("CheckPoint", {0.5f, 0.5f, -1});
        auto& checkpoint = s.add<game::CheckPoints>(zone);
        checkpoint.cC2 = s.camera;
        s.begin();
        // Only the recorded position depends on the tag. The camera speed is expected to be 50 for
        // all four, Black Fire included.
        const bool records = std::string_view(tag) != "Black Fire";
        EXPECT_EQ(s.gm->lastCheckPointPos, (records ? engine::Vec3{0.5f, 0.5f, -1} : engine::Vec3{}));
        EXPECT_FLOAT_EQ(s.camera->FollowSpeed, 50);  // the checkpoint writes after the hero here
    }
}

TEST(Checkpoints, TheLevelStartZoneSeesThePlayerUntilTheMarkerIsPassed) {
    HeroStage s;
    auto& start = s.zone("LevelStart");
    auto& reset = s.add<game::StateReset>(start);
    // Thin but 6 units high, so the hero walking right has to cross it.
    auto& marker = s.zone("Marker", {3, 0.5f}, {0.5f, 6});
    s.add<game::NoFirstCheck>(marker);
    s.begin();
    EXPECT_TRUE(reset.firstCheck);
    s.press("Horizontal", 1);
    s.run(1);
    // The flag is static: it belongs to the class and not to one marker object.
    EXPECT_TRUE(game::NoFirstCheck::noCheck);
    EXPECT_FALSE(start.activeSelf());
}

// Block checkpoint k saves a block's position in slot k of `GameMaster` and leaves the other slots alone;
// block placer k puts its block at slot k when it starts.
template <class Checkpoint, class Placer>
void savesAndPlacesThroughSlot(int slot) {
    SCOPED_TRACE(slot);
    HeroStage s;
    const engine::Vec3 at{6, 0.5f, -1};
    s.add<Checkpoint>(s.zone("BlockCheckPoint", at));
    auto& block = s.place("Block", {6, 0.5f});
    block.setTag("Block");
    s.add<engine::Body>(block).freezeRotation = true;
    s.add<engine::BoxCollider>(block).size = {1, 1};
    s.begin();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s.gm->lastBlockCheckPointkPos[k], k == slot ? at : engine::Vec3{}) << k;

    // Placed far from the saved spot and only after the save, since the placer reads its slot when
    // it starts. It has to end at `at`, not at {0, 8}.
    auto& placed = s.place("PlacedBlock", {0, 8});
    s.add<Placer>(placed);
    s.frames(1);
    EXPECT_EQ(placed.position(), at);
}

// Slots count from 0: the pair without a number uses slot 0 and the pair numbered 4 uses the last
// of the five.
TEST(Checkpoints, EachBlockCheckpointAndPlacerUseTheSlotOfTheirNumber) {
    savesAndPlacesThroughSlot<game::BlockCheckPoints, game::BlockPos>(0);
    savesAndPlacesThroughSlot<game::BlockCheckPoints1, game::BlockPos1>(1);
    savesAndPlacesThroughSlot<game::BlockCheckPoints2, game::BlockPos2>(2);
    savesAndPlacesThroughSlot<game::BlockCheckPoints3, game::BlockPos3>(3);
    savesAndPlacesThroughSlot<game::BlockCheckPoints4, game::BlockPos4>(4);
}

}  // namespace
