// A boss's pre-fight dialogue plays once: the level-start zone and the marker behind the dialogue write
// the remembered state, and the guards switch the dialogue, the boss's human form and the boss by it.
#include "game/story/once_only.h"

#include <gtest/gtest.h>
#include <initializer_list>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "game/core/audio/music_fades.h"
#include "game/core/player/checkpoints.h"
#include "game/core/player/morvel_controller.h"
#include "game/story/boss_dialogues.h"
#include "support/data_folder.h"
#include "support/game_session.h"
#include "support/stage.h"

namespace {

// The hero starts at the level start (x -27.44); the dialogue's zone stands at -12, the marker behind it
// at -9, a checkpoint at -7 and a killing pit at -3.
constexpr const char* bossScene = R"(name: Boss Test
objects:
  - use: kit
    children:
      # Far off, so that the pit kills at once.
      - {name: ReviveOffer, position: [100, -1.13, -1]}
  - {use: level-exit, position: [200, -1]}
  - name: Ground
    tag: Platform
    layer: Ground
    position: [-15, -2.1]
    components:
      BoxCollider: {size: [40, 1]}
  - {use: no-first-check, position: [-23, 2]}
  - {use: dialogue-panel, name: Boss Panel}
  - use: pre-fight-dialogue
    name: BossTalk
    position: [-12, -1.1]
    components:
      VampireDialogue: {sentences: ["Halt!", "Turn back."]}
  - name: Marker
    position: [-9, 0]
    components:
      BoxCollider: {size: [0.5, 12], trigger: true}
      DisableDialogue: {}
  - {use: checkpoint, position: [-7, -1.13, -1]}
  - name: Pit
    tag: Trap
    position: [-3, -1]
    components:
      BoxCollider: {size: [1, 3], trigger: true}
  - name: Guard
    components:
      BoxCollider: {size: [1, 1], trigger: true}
      DialogueNotRepeat: {vD: /BossTalk, dialogueTrigger: /BossTalk, sR: /Kit/LevelStart, dD: /Marker}
  - name: RestartLevel
    layer: Interface
    components:
      ScreenRect: {anchor: [0, 0], size: [10, 10]}
      Button: {onClick: ["/Kit/Player:MorvelController.RestartLevel"]}
)";

class BossLevel : public ::testing::Test {
protected:
    BossLevel() {
        overlay.write("scenes/Boss Test.yaml", bossScene);
        session = test::openGame({overlay.path()});
        engine = &session->engine();
    }
    ~BossLevel() override { session.reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->advance(1.0 / 60);
    }
    void interact() {
        engine->input().screen().set("Fire7", 1);
        frames(1);
        engine->input().screen().set("Fire7", 0);
        frames(1);
    }
    float x() { return engine->find("/Kit/Player")->position().x; }
    game::MorvelController& hero() { return *engine->find("/Kit/Player")->get<game::MorvelController>(); }
    game::VampireDialogue& talk() { return *engine->find("/BossTalk")->get<game::VampireDialogue>(); }
    bool panelOpen() { return engine->find("/Boss Panel")->activeSelf(); }
    int key() { return engine->prefs().getInt("dialogueState"); }

    /// Holds the arrow toward `to` until the hero is past it, or held still, at most 6 s.
    void walk(float to) {
        const float way = to > x() ? 1.0f : -1.0f;
        engine->input().screen().set("Horizontal", way);
        for (int i = 0; i < 360 && (x() - to) * way < 0 && !hero().dialogue; ++i) frames(1);
        engine->input().screen().set("Horizontal", 0);
        frames(1);
    }
    /// Turns every page of the open dialogue.
    void readThrough() {
        for (int i = 0; i < 20 && panelOpen(); ++i) {
            frames(30);
            interact();
        }
    }

    test::DataFolder overlay;
    std::unique_ptr<app::Session> session;
    engine::Engine* engine = nullptr;
};

TEST_F(BossLevel, ThePreFightDialoguePlaysOnceIsSkippedAfterADeathPastItsMarkerAndPlaysAgainFromTheLevelStart) {
    EXPECT_TRUE(session->files().checkScene("Boss Test", session->settings(), engine->resources()).empty());
    ASSERT_TRUE(engine->scenes().start("Boss Test"));
    frames(30);
    EXPECT_EQ(key(), 1) << "the hero stands in the level-start zone";

    walk(-8);
    ASSERT_TRUE(panelOpen()) << "the dialogue speaks by itself in its zone";
    EXPECT_TRUE(hero().dialogue);
    readThrough();
    EXPECT_FALSE(panelOpen());
    EXPECT_FALSE(hero().dialogue);
    EXPECT_TRUE(talk().firstDialogueEnded);

    walk(-3.3f);  // past the marker and the checkpoint, into the pit
    EXPECT_EQ(key(), 2);
    frames(120);  // the death, and the reload a second later
    EXPECT_NEAR(x(), -7, 0.6f) << "back at the checkpoint";
    EXPECT_EQ(key(), 2);
    walk(-13);  // back through the dialogue's zone
    EXPECT_FALSE(panelOpen()) << "the dialogue counts as seen";
    EXPECT_FALSE(talk().enabled());
    EXPECT_FALSE(hero().dialogue);

    engine->interface().click(*engine->find("/RestartLevel"));
    frames(60);
    EXPECT_NEAR(x(), -27.44f, 0.1f);
    frames(10);
    EXPECT_EQ(key(), 1);
    walk(-8);
    EXPECT_TRUE(panelOpen()) << "from the level start it plays again";
}

// The guard of a boss who first speaks in human form, with the level-start zone and the marker raised by
// hand: each frame acts on the state it read at its beginning; once the dialogue is seen the anger
// flares at once, the human form goes and the boss comes after their delays, and the boss music no
// longer waits.
TEST(DialogueNotRepeat3, OnceTheDialogueIsSeenTheHumanFormGivesWayToTheBossAndItsMusicStartsAtOnce) {
    test::Stage s;
    auto& guardObject = s.place("Guard");
    auto& ownBox = s.add<engine::BoxCollider>(guardObject);
    ownBox.trigger = true;
    auto& g = s.add<game::DialogueNotRepeat3>(guardObject);
    auto& zone = s.add<game::StateReset>(s.place("LevelStart"));
    auto& marker = s.add<game::DisableDialogue>(s.place("Marker"));
    auto& talk = s.add<game::VampireDialogue>(s.place("Talk"));
    auto& music = s.add<game::FadeTest3>(s.place("BossMusic"));
    for (engine::Component* c : std::initializer_list<engine::Component*>{&zone, &marker, &talk, &music})
        c->setEnabled(false);
    auto& stop = s.place("MusicStop");
    auto& stopBox = s.add<engine::BoxCollider>(stop);
    stopBox.trigger = true;
    auto& human = s.place("Human");
    auto& anger = s.place("Anger");
    auto& bossObject = s.place("Boss");
    anger.setActive(false);
    bossObject.setActive(false);
    g.vD = &talk;
    g.sR = &zone;
    g.dD = &marker;
    g.humainForm = &human;
    g.blackAnger = &anger;
    g.boss5 = &bossObject;
    g.humanDisapear = 1;
    g.bossApear = 2;
    g.fDT3 = &music;
    g.stopBM1 = &stop;
    const auto key = [&] { return s.engine().prefs().getInt("dialogueState"); };
    const auto music2 = [] { return game::VampireDialogue2::dialogueEnded2 || game::VampireDialogue4::dialogueEnded2; };
    const auto raiseMusicFlags = [] {
        game::VampireDialogue2::dialogueEnded2 = true;
        game::VampireDialogue4::dialogueEnded2 = true;
    };

    raiseMusicFlags();
    s.frames(3);  // a fresh store: everything stays as placed
    EXPECT_EQ(key(), 0);
    EXPECT_FALSE(ownBox.enabled());
    EXPECT_FALSE(talk.enabled());
    EXPECT_TRUE(human.activeSelf());
    EXPECT_TRUE(stopBox.enabled());
    EXPECT_TRUE(music2());

    zone.firstCheck = true;
    s.frames(1);
    EXPECT_EQ(key(), 1);
    EXPECT_FALSE(talk.enabled()) << "the frame that writes 1 still acts on 0";
    s.frames(1);
    EXPECT_TRUE(talk.enabled());
    EXPECT_TRUE(human.activeSelf());
    EXPECT_FALSE(anger.activeSelf());
    EXPECT_FALSE(bossObject.activeSelf());
    EXPECT_EQ(music.timeSecondPart, 66);
    EXPECT_FALSE(stopBox.enabled());
    EXPECT_FALSE(music2());

    talk.firstDialogueEnded = true;
    zone.firstCheck = false;
    marker.secondCheck = true;
    raiseMusicFlags();
    s.frames(1);
    EXPECT_TRUE(ownBox.enabled()) << "opened once the dialogue has closed";
    EXPECT_EQ(key(), 2);
    EXPECT_TRUE(talk.enabled()) << "the frame that writes 2 still acts on 1";
    EXPECT_FALSE(music2());
    raiseMusicFlags();
    s.frames(1);  // the first frame acting on 2
    EXPECT_FALSE(talk.enabled());
    EXPECT_EQ(music.timeSecondPart, 0);
    EXPECT_TRUE(stopBox.enabled());
    EXPECT_FALSE(music2());
    EXPECT_TRUE(anger.activeSelf()) << "the anger flares at once";
    raiseMusicFlags();
    s.run(0.85);
    EXPECT_TRUE(music2()) << "the closing dialogues' flags are cleared once per sighting, not every frame";
    EXPECT_TRUE(human.activeSelf());
    s.run(0.2);
    EXPECT_FALSE(human.activeSelf()) << "1 s after the first frame with 2, though the call is issued again";
    EXPECT_FALSE(bossObject.activeSelf());
    s.run(0.9);
    EXPECT_FALSE(bossObject.activeSelf());
    s.run(0.1);
    EXPECT_TRUE(bossObject.activeSelf()) << "2 s after the first frame with 2";

    zone.firstCheck = true;  // the level-start zone and the marker in one frame: the key ends at 2
    s.frames(1);
    EXPECT_EQ(key(), 2);
}

}  // namespace
