// Teleporters with the real hero, and the small zone triggers on a bare stage.
#include <gtest/gtest.h>
#include <string>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/log.h"
#include "engine/scene_files.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/enemy_health.h"
#include "game/level_objects/objects_stage.h"
#include "game/level_objects/small_triggers.h"
#include "game/level_objects/teleporters.h"
#include "game/story/boss_dialogues.h"
#include "support/stage.h"

namespace {

using test::ObjectsRun;

// Reads the component anew at each call, so the tests see the value that the latest frame left.
float followSpeed(ObjectsRun& run) { return run.get<game::CameraController2>("/Kit/Camera").FollowSpeed; }

// The target is a child of the teleporter, so its place is relative: -27.4 + 10 = -17.4 across and
// -0.6 + 0.5 = -0.1 up. The hero's x then tells the two states apart: below -27 is not yet sent,
// -17.4 is sent.
TEST(Teleporters, TheDevicesInteractButtonSendsTheHeroHalfASecondLaterWhileTheCameraHurries) {
    ObjectsRun run;
    // Its target ten units on; the camera's own hurry after the load is over before the press.
    run.levelAwayFromStart(
        "  - {use: teleporter, name: Teleporter, position: [-27.4, -0.6],"
        " children: [{name: Target, position: [10, 0.5]}]}\n");
    ASSERT_TRUE(run.begin());
    run.frames(70);
    EXPECT_FLOAT_EQ(followSpeed(run), 2);

    run.tap("Fire7");  // the on-screen button does nothing
    // Longer than the half second that a real press needs, so a tap that had been accepted would
    // have moved the hero by now.
    run.frames(40);
    EXPECT_FALSE(run.logged("you'll be teleported"));
    EXPECT_LT(run.hero().x, -27);

    run.press("key:e");
    EXPECT_TRUE(run.logged("you'll be teleported"));
    EXPECT_FLOAT_EQ(followSpeed(run), 20);
    // One frame short of the delay: at 60 frames a second 0.5 s is 30 frames, and the hero must
    // still stand at the device after 29.
    run.frames(29);
    EXPECT_LT(run.hero().x, -27);
    EXPECT_FLOAT_EQ(followSpeed(run), 20);
    run.frames(1);  // 0.5 s after the press
    // At the target's x and y, at the hero's depth.
    EXPECT_FLOAT_EQ(run.hero().x, -17.4f);
    EXPECT_NEAR(run.hero().y, -0.1f, 0.05f);
    EXPECT_FLOAT_EQ(run.hero().z, -1);
    // Away from it, the teleporter is off and leaves the camera to the hero's own 2.
    run.frames(2);
    EXPECT_FALSE(run.at("/Teleporter").get<game::Teleportation>()->enabled());
    EXPECT_FLOAT_EQ(followSpeed(run), 2);
}

// The same component built by hand, with no child for a picture or prompt, so its fields are plain
// to see: it writes the camera's speed itself, 20 while hurrying and 2 otherwise.
TEST(Teleporters, AButtonTeleporterOnItsOwnHoldsTheCameraAtTwoOutsideItsHurry) {
    ObjectsRun run;
    run.levelAwayFromStart(R"(
  - name: Teleporter
    position: [-27.4, -0.6]
    components:
      BoxCollider: {size: [1.2, 2], trigger: true}
      Teleportation: {Portal: ./Target, Player: /Kit/Player, cC2: /Kit/Camera, insertCoolDown: 1.5}
    children: [{name: Target, position: [10, 0]}]
)");
    ASSERT_TRUE(run.begin());
    // Even in the hero's hurry after the load, and whatever another wrote.
    EXPECT_FLOAT_EQ(followSpeed(run), 2);
    // 9 is neither of the speeds that the teleporter uses, so finding 2 a frame later shows that
    // it writes the speed again while idle.
    run.get<game::CameraController2>("/Kit/Camera").FollowSpeed = 9;
    run.frames(1);
    EXPECT_FLOAT_EQ(followSpeed(run), 2);

    // Frames at 20 from the press on: insertCoolDown's 1.5 s, give or take the last frame's rounding.
    run.press("key:e");
    int hurried = 0;
    // Counts the frames that still show 20. The cap of 200 ends the loop if the speed never falls,
    // and the upper bound below then fails; a press that does nothing gives 0 and fails the lower
    // one.
    for (; hurried < 200 && followSpeed(run) == 20; ++hurried) run.frames(1);
    // 1.5 s at 60 frames a second is 90 frames; a sum of frame times that ends just under 1.5
    // takes one more.
    EXPECT_GE(hurried, 90);
    EXPECT_LE(hurried, 91);
    EXPECT_FLOAT_EQ(followSpeed(run), 2);
}

// The first case meets both conditions and each of the others breaks one, so a refusal can be put
// down to the fire state or to the tag.
TEST(Teleporters, TheBlueTeleporterTakesOnlyTheHeroInTheFirstFireStateAndHurriesTheCameraForASecond) {
    struct Case {
        int fireState;
        const char* tag;
        bool sent;
    };
    const Case cases[] = {{1, "Player", true}, {2, "Player", false}, {1, "Red Fire", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fireState) + " " + c.tag);
        ObjectsRun run;
        run.levelAwayFromStart(
            "  - {use: auto-teleporter, name: Teleporter, position: [-25, -0.6],"
            " children: [{name: Target, position: [10, 0.5]}]}\n");
        // Written before the level begins, so the teleporter finds this fire state from its first
        // frame on.
        run.prefs().setInt("FireState", c.fireState);
        ASSERT_TRUE(run.begin());
        // The hero's own object gets the other tag, so the third case walks in with the same body
        // and differs by the tag alone.
        run.at("/Kit/Player").setTag(c.tag);
        run.frames(70);
        // The two refusals work differently. In the wrong fire state the collider itself is off;
        // with the wrong tag it stays on, and the hero is turned down on contact.
        EXPECT_EQ(run.at("/Teleporter").get<engine::CapsuleCollider>()->enabled(), c.fireState == 1);

        // The teleporter's centre is at -25, so the run to -24.5 leads through it.
        run.runRightTo(-24.5f, {}, 2);
        EXPECT_EQ(run.logged("you'll be teleported"), c.sent);
        if (!c.sent) {
            EXPECT_FLOAT_EQ(followSpeed(run), 2);
            continue;
        }
        // -25 + 10 = -15. The margin leaves room for the hero's running on.
        EXPECT_NEAR(run.hero().x, -15, 0.3f);
        EXPECT_FLOAT_EQ(followSpeed(run), 50);
        // 60 frames are the one second of hurry, after which the speed has to be back at 2. This
        // hurry is at 50, not at the 20 of the button teleporter.
        run.frames(60);
        EXPECT_FLOAT_EQ(followSpeed(run), 2);
    }
}

/// A bare stage for the zone triggers: a body tagged as the hero, and zones that it walks in and out of.
class Zones : public test::Stage {
public:
    // The hero starts ten units left of the origin, where the zones are placed, so a test begins
    // with empty zones. It is kinematic so that it stays where `setPosition` puts it instead of
    // falling.
    Zones() {
        // Some tests put a SpriteAnimation on the stage, one of them with the controller `lever`,
        // so the animations are added before anything is placed.
        engine().animations().addFolder(engine::findDataFolder(""));
        hero = &place("Hero", {-10, 0});
        hero->setTag("Player");
        add<engine::Body>(*hero).type = engine::BodyType::kinematic;
        add<engine::BoxCollider>(*hero);
    }
    /// A zone at the origin carrying `T`.
    template <class T>
    T& zone(std::string name = "Zone") {
        engine::Object& o = place(std::move(name));
        // A trigger lets bodies in and reports them, where a solid collider would push against
        // them.
        add<engine::BoxCollider>(o).trigger = true;
        return add<T>(o);
    }
    // Jumps to the origin and runs one frame, in which the zone notices the newcomer. That frame
    // counts in the tests that add up log lines or triggers.
    void walkIn(engine::Object& who) {
        who.setPosition({0, 0});
        frames(1);
    }
    // Goes back to the starting spot, clear of the zones, and also takes one frame.
    void walkOut(engine::Object& who) {
        who.setPosition({-10, 0});
        frames(1);
    }
    // Set by the constructor to the object that it places; tests pass it to `walkIn` and
    // `walkOut`.
    engine::Object* hero;
};

/// What the scene wires to a zone's events: it writes what it heard to the log.
class Listener : public engine::Component {
public:
    // Events name their method by a string, so a handler can be bound only under the name given
    // here. The strings must match those that the test passes to `calls`.
    void expose(engine::Fields& f) override {
        f.method("Occupied", &Listener::occupied);
        f.method("Continues", &Listener::continues);
        f.method("Left", &Listener::left);
    }
    // The three handlers write distinct words, which the test counts in the log one by one.
    void occupied() { log().write("occupied"); }
    void continues() { log().write("continues"); }
    void left() { log().write("left"); }
};

// The continuing event comes once a frame for each occupant, including the frame of entry. The sum
// runs 1 with the hero alone, 1 + 2 = 3 once the crate joins, 3 + 1 = 4 when only the crate is
// left, and stays 4 when it goes.
TEST(SmallTriggers, AnOccupiedZoneTellsWhenItFillsWhileItStaysFullAndWhenTheLastOneLeaves) {
    Zones stage;
    auto& listener = stage.add<Listener>(stage.place("Listener"));
    // Builds an event with a single binding to the listener: the object, its class name and the
    // exposed method's name, as a scene would wire it.
    auto calls = [&](std::string method) {
        engine::Event e;
        e.bindings.push_back(
            {engine::Ref<engine::Object>(&listener.object()), std::string(listener.className()), std::move(method)});
        return e;
    };
    auto& zone = stage.zone<game::OccupiedZone>();
    zone.ZoneIsOccupied = calls("Occupied");
    zone.ZoneContinuesToBeOccupied = calls("Continues");
    zone.LastOccupantLeft = calls("Left");
    // Anything counts, the hero or not.
    engine::Object& crate = stage.place("Crate", {-10, 0});
    stage.add<engine::Body>(crate).type = engine::BodyType::kinematic;
    stage.add<engine::BoxCollider>(crate);
    // One frame with both bodies outside, so that the entries below are changes from an empty
    // zone.
    stage.frames(1);

    stage.walkIn(*stage.hero);
    EXPECT_EQ(stage.count("log", "occupied"), 1);
    EXPECT_EQ(stage.count("log", "continues"), 1);
    stage.walkIn(crate);
    EXPECT_EQ(stage.count("log", "occupied"), 1);
    EXPECT_EQ(stage.count("log", "continues"), 3);  // once for each of the two
    stage.walkOut(*stage.hero);
    // The crate is still inside, so the hero's leaving does not empty the zone.
    EXPECT_EQ(stage.count("log", "left"), 0);
    stage.walkOut(crate);
    EXPECT_EQ(stage.count("log", "left"), 1);
    EXPECT_EQ(stage.count("log", "continues"), 4);
}

// The three zones share the origin, so one step of the hero enters them together. The wall hides
// while he is in, the sign and the speech show, and all three turn back when he leaves.
TEST(SmallTriggers, ZonesShowAndHideThingsWhileTheHeroStandsInThem) {
    Zones stage;
    auto& wall = stage.zone<game::HiddenWall>("Wall");
    auto& sign = stage.zone<game::TutorialDisplay>("Sign");
    // The wall and the sign are of different classes, so both are cast to their common base to fit
    // one list. Their pictures are what the zones switch.
    for (engine::Component* c : {static_cast<engine::Component*>(&wall), static_cast<engine::Component*>(&sign)})
        stage.add<engine::Sprite>(c->object());
    auto& speech = stage.zone<game::AnimTrigger3>("Speech");
    speech.dia = &stage.place("Line");
    stage.frames(1);
    // Nothing in the test switched the line off: the zone does so itself by the end of the first
    // frame.
    EXPECT_FALSE(speech.dia->active());
    EXPECT_TRUE(wall.object().get<engine::Sprite>()->enabled());

    stage.walkIn(*stage.hero);
    EXPECT_FALSE(wall.object().get<engine::Sprite>()->enabled());
    EXPECT_TRUE(sign.object().get<engine::Sprite>()->enabled());
    EXPECT_TRUE(speech.dia->active());
    stage.walkOut(*stage.hero);
    EXPECT_TRUE(wall.object().get<engine::Sprite>()->enabled());
    EXPECT_FALSE(sign.object().get<engine::Sprite>()->enabled());
    EXPECT_FALSE(speech.dia->active());
}

// Two kinds of switching are checked: Activate and InteractDeactiv act by themselves in the first
// frame, while the two zones wait for an object tagged as the hero.
TEST(SmallTriggers, ZonesSwitchGroupsOffWhenTheHeroComesInAndAtTheStartThingsSwitchThemselves) {
    Zones stage;
    auto& deactiv = stage.zone<game::Deactiv>("Deactiv");
    deactiv.coin = &stage.place("Coin");
    deactiv.enemies = &stage.place("Enemies");
    deactiv.traps = &stage.place("Traps");
    auto& exit = stage.zone<game::NextsceneDisa>("Exit");
    exit.enemies = &stage.place("Guards");
    engine::Object& hidden = stage.place("Hidden");
    // Switched off by hand first, so that finding it active after a frame is the work of Activate.
    hidden.setActive(false);
    stage.add<game::Activate>(stage.place("Switch")).bGs = &hidden;
    engine::Object& spare = stage.place("Spare");
    stage.add<game::InteractDeactiv>(spare);
    stage.frames(1);
    EXPECT_TRUE(hidden.active());
    EXPECT_FALSE(spare.active());

    // Something other than the hero changes nothing.
    engine::Object& crate = stage.place("Crate", {-10, 0});
    stage.add<engine::Body>(crate).type = engine::BodyType::kinematic;
    stage.add<engine::BoxCollider>(crate);
    // The crate has a body and a collider like the hero's but not his tag, and it stays inside
    // while he comes in afterwards.
    stage.walkIn(crate);
    EXPECT_TRUE(deactiv.coin->active());
    EXPECT_TRUE(exit.enemies->active());

    stage.walkIn(*stage.hero);
    EXPECT_FALSE(deactiv.coin->active());
    EXPECT_FALSE(deactiv.enemies->active());
    EXPECT_FALSE(deactiv.traps->active());
    EXPECT_FALSE(exit.enemies->active());
}

// The marker fires one trigger a frame, so the counts are frames: three of CheckOff before the
// visit, then 1 for walking in, 1 for walking out and 3 more, five of CheckOn. CheckOff stays at
// 3, as the frame of entry already fires the other.
TEST(SmallTriggers, AMarkerLightsForTheRestOfTheLoadOnceTheHeroCameBy) {
    Zones stage;
    auto& marker = stage.zone<game::AnimTrigger>("Marker");
    stage.add<engine::SpriteAnimation>(marker.object());
    stage.frames(3);
    EXPECT_EQ(stage.count("trigger", "CheckOff"), 3);
    EXPECT_EQ(stage.count("trigger", "CheckOn"), 0);
    stage.walkIn(*stage.hero);
    stage.walkOut(*stage.hero);
    stage.frames(3);
    // Still set although the hero has left; this flag keeps the marker lit.
    EXPECT_TRUE(marker.nearButton);
    EXPECT_EQ(stage.count("trigger", "CheckOff"), 3);
    EXPECT_EQ(stage.count("trigger", "CheckOn"), 5);
}

TEST(SmallTriggers, AnAnimationBoolIsSetByWhatTheSceneBinds) {
    Zones stage;
    engine::Object& lamp = stage.place("Lamp");
    auto& anim = stage.add<engine::SpriteAnimation>(lamp);
    anim.controller = "lever";
    auto& setter = stage.add<game::AnimatorSetBool>(lamp);
    setter.boolName = "Activated";
    stage.frames(1);
    // The setter reaches the animation on its own object and changes the bool named in `boolName`.
    // This call takes no value, while `SetAnimBool` passes one.
    setter.SetBoolActive();
    EXPECT_TRUE(anim.getBool("Activated"));
    setter.SetAnimBool(false);
    EXPECT_FALSE(anim.getBool("Activated"));
    // Raised again first, so that `SetBoolInactive` has something to clear.
    setter.SetAnimBool(true);
    setter.SetBoolInactive();
    EXPECT_FALSE(anim.getBool("Activated"));
}

// Only the sign of the horizontal distance matters: the hero to the right gives 1.5, to the left
// -1.5, and straight above leaves the scale untouched.
TEST(SmallTriggers, AFigureFacesTheHeroWithNoDepthInItsScale) {
    Zones stage;
    engine::Object& statue = stage.place("Statue", {0, 0});
    statue.setLocalScale({3, 2, 1});
    auto& turn = stage.add<game::ChangeDirection>(statue);
    turn.player = stage.hero;
    // Differs from the starting 3, so a rewritten scale can be told from one left alone.
    turn.x = 1.5f;
    turn.y = 2;
    stage.hero->setPosition({0, 5});  // level with it: as it was
    stage.frames(1);
    EXPECT_EQ(statue.localScale().x, 3);
    EXPECT_EQ(statue.localScale().z, 1);
    stage.hero->setPosition({4, 0});
    stage.frames(1);
    EXPECT_EQ(statue.localScale().x, 1.5f);
    EXPECT_EQ(statue.localScale().y, 2);
    // Depth was 1 at the start: turning replaces the whole scale, not just its x.
    EXPECT_EQ(statue.localScale().z, 0);
    stage.hero->setPosition({-4, 0});
    stage.frames(1);
    EXPECT_EQ(statue.localScale().x, -1.5f);
}

TEST(SmallTriggers, TheBlackFireWallWaitsForTheBossAndItsClosingDialogueAndTheStatueForItsEnemy) {
    Zones stage;
    // Only the fields are read here: the boss and the dialogue stand switched off.
    engine::Object& boss = stage.place("Boss");
    auto& eh = stage.add<game::EnemyHealth>(boss);
    eh.setEnabled(false);
    eh.currentHealth = 10;
    auto& closing = stage.add<game::VampireDialogue2>(stage.place("Closing"));
    closing.setEnabled(false);

    const engine::Ref<engine::Object> wall(&stage.place("Wall"));  // held, so that it can be read once removed
    auto& fire = stage.add<game::FireWallBlack>(*wall);
    fire.eh = &eh;
    fire.vD2 = &closing;
    // One second, or 60 frames, from the moment both conditions hold.
    fire.timeToDestroy = 1;
    auto& statue = stage.add<game::StatueDisappear>(stage.place("Pedestal"));
    statue.statue = &stage.place("Statue");
    statue.eH = &eh;

    stage.frames(2);
    // Health alone is at zero, with `dead` and the dialogue's flag still down. The 120 frames are
    // twice the wall's delay, so a wall that went by health would be gone.
    eh.currentHealth = 0;  // down, its dialogue still open
    stage.frames(120);
    EXPECT_FALSE(wall->removed());
    EXPECT_TRUE(statue.statue->active());
    eh.dead = true;
    closing.dialogueEnded = true;
    // One frame short of the wall's second. The statue has no such delay and is already off.
    stage.frames(59);
    EXPECT_FALSE(statue.statue->active());
    EXPECT_FALSE(wall->removed());
    // Makes 61 frames in all, one to spare for rounding.
    stage.frames(2);
    EXPECT_TRUE(wall->removed());
}

}  // namespace
