// The four lieutenants' fights in their shipped scenes, from the entrance to the open exit: on a first
// try with the challenge read, and on a try after a death in the fight, with the challenge skipped.
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "boss_fight.h"
#include "game/bosses/boss_arenas.h"
#include "game/bosses/boss_controller.h"
#include "game/core/camera/camera_rig.h"
#include "game/flow_menus/level_exits.h"
#include "game/level_objects/doors.h"
#include "game/story/boss_dialogues.h"

namespace {

using test::BossFight;

struct Fight {
    const char* scene;
    const char* controller;                       // the boss controller, for its chase width
    float released;                               // the chase width its gate gives it
    float blow;                                   // each strike: small enough that no band of its health is jumped over
    std::function<void(BossFight&)> bandsPassed;  // what shows that every band of its health acted
};

float chaseWidth(BossFight& f, const char* controller) {
    for (const auto& c : f.find("/Boss")->components())
        if (c->className() == controller) return static_cast<game::EnemyController&>(*c).chaseRangeX;
    return -1;
}

// The ghosts die with the lieutenant; one that was never called would never have come to life at all.
void everyGhostCalledAndFallen(BossFight& f) {
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(f.boss("/Ghosts/Ghost" + std::to_string(i)).dead);
    }
}

void eachAttackUsed(BossFight& f) {
    for (const char* attack : {"Attack", "Attack2", "Attack3"}) EXPECT_GE(f.count(f.triggers, attack), 1) << attack;
}

const Fight fights[] = {
    {"Boss 1", "EnemyLieutenant1", 40, 4, [](BossFight& f) { EXPECT_EQ(f.count(f.triggers, "Attack4"), 4); }},
    {"Boss 3", "EnemyLieutenant2", 45, 4, everyGhostCalledAndFallen},
    {"Boss 5", "EnemyLieutenant3", 40, 4, [](BossFight& f) { EXPECT_EQ(f.count(f.triggers, "Attack3"), 4); }},
    {"Boss 7", "EnemyLieutenant4", 40, 2, eachAttackUsed},  // no bands: a longer fight
};

game::BossHPUI& arena(BossFight& f) { return *f.find("/Arena")->get<game::BossHPUI>(); }

// From the closing dialogue to the exit, the same in every fight.
void closeAndLeave(BossFight& f, const Fight& fight) {
    const int deaths = f.count(f.triggers, "Death");  // the hero's, after a death
    f.frames(30);
    ASSERT_TRUE(f.panelOpen()) << "the closing dialogue speaks once the boss is down";
    EXPECT_EQ(f.count(f.triggers, "Death"), deaths) << "the boss waits for its last words";
    EXPECT_FALSE(f.active("/Kit/Camera/Boss Bar")) << "the bar goes as the health reaches 0";
    f.readThrough();
    EXPECT_TRUE(f.find("/Closing")->get<game::VampireDialogue2>()->dialogueEnded);
    f.frames(120);
    EXPECT_EQ(f.count(f.triggers, "Death"), deaths + 1) << "the boss falls after its last words";
    EXPECT_TRUE(f.find("/Arena/ExitDoor")->get<game::DoorAnim>()->trigger);
    EXPECT_TRUE(f.find("/Arena/EntranceDoor")->get<game::DoorAnim>()->trigger);
    EXPECT_FALSE(arena(f).newPos);
    EXPECT_FALSE(f.find("/Kit/Camera")->get<game::CameraController2>()->stopFollow);
    f.walk(40);
    EXPECT_TRUE(game::NextScene::nextLevel3) << fight.scene << ": the exit is reached";
    EXPECT_EQ(f.count(f.sounds, "Win"), 1);
}

TEST(LieutenantFights, AFirstTryReadsTheChallengeFightsThroughEveryBandAndLeavesByTheOpenExit) {
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.scene);
        BossFight f(fight.scene);
        ASSERT_TRUE(f.started);
        EXPECT_TRUE(f.checked.empty());
        f.frames(30);
        EXPECT_EQ(f.dialogueState(), 1);

        f.walk(40);
        ASSERT_TRUE(f.panelOpen()) << "the challenge holds the hero";
        EXPECT_TRUE(arena(f).spawned);
        EXPECT_FALSE(f.find("/Arena/EntranceDoor")->get<game::DoorAnim>()->trigger) << "shut behind the hero";
        EXPECT_EQ(chaseWidth(f, fight.controller), 0) << "held while the challenge is read";
        EXPECT_FALSE(f.active("/Kit/Camera/Boss Bar"));
        f.readThrough();
        f.frames(2);
        EXPECT_EQ(chaseWidth(f, fight.controller), fight.released);
        EXPECT_TRUE(f.active("/Kit/Camera/Boss Bar"));

        f.walk(f.x() + 3);  // past the marker behind the challenge
        EXPECT_EQ(f.dialogueState(), 2);
        f.frames(60);
        EXPECT_TRUE(f.active("/Boss"));
        f.walk(f.find("/Boss")->position().x - 3, 3);  // close in, within reach of every attack
        f.defeat(fight.blow);
        ASSERT_TRUE(f.boss().dead);
        fight.bandsPassed(f);
        closeAndLeave(f, fight);
    }
}

TEST(LieutenantFights, AfterADeathInTheFightTheChallengeIsSkippedAndTheBossStillReleased) {
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.scene);
        BossFight f(fight.scene);
        ASSERT_TRUE(f.started);
        f.frames(30);
        f.walk(40);
        f.readThrough();
        f.walk(f.x() + 3);
        f.frames(60);
        f.boss().TakeLightDamage(fight.blow);
        f.frames(30);
        f.die();
        ASSERT_EQ(f.count(f.loads, fight.scene), 2) << "reloaded after the death";
        EXPECT_EQ(f.dialogueState(), 2);
        EXPECT_FALSE(f.find("/BossTalk")->get<game::VampireDialogue>()->enabled()) << "the challenge counts as heard";
        EXPECT_EQ(chaseWidth(f, fight.controller), 0) << "the boss waits until the hero enters";

        f.walk(40, 6);
        EXPECT_FALSE(f.hero().dialogue);
        EXPECT_TRUE(arena(f).spawned);
        EXPECT_EQ(chaseWidth(f, fight.controller), fight.released);
        EXPECT_TRUE(f.active("/Kit/Camera/Boss Bar"));
        f.defeat(fight.blow);
        ASSERT_TRUE(f.boss().dead);
        closeAndLeave(f, fight);
    }
}

}  // namespace
