/*
 * Plays the story's dialogue boxes on a small stage and checks when they open, turn their pages,
 * hold the hero and close. A box is started by nearness to the hero or by an enemy's health
 * fields, which the tests write by hand, and its text then appears letter by letter. Some boxes
 * wait for the interact key and others turn by themselves after a set time. The knights' boxes
 * watch one another's progress, so who falls first decides which chain of lines runs and which
 * boxes are switched off. Class-wide flags carry the end of a fight beyond its scene. The last
 * tests cover the check for empty sentence lists and the markers around a talk.
 */
#include "game/story/boss_dialogues.h"

#include <gtest/gtest.h>

#include "game/core/combat/enemy_health.h"
#include "game/story/speech_bubbles.h"
#include "game/story/story_stage.h"
#include "support/scene_stage.h"
#include "support/stage.h"

using namespace game;
using test::StoryStage;

namespace {

/// A boss's health, switched off so that a test can lay it low by hand: the dialogues only read it.
EnemyHealth& boss(StoryStage& s, const std::string& name, float health = 20) {
    auto& eh = s.add<EnemyHealth>(s.place(name, {40, 0.5f}));
    eh.setEnabled(false);
    eh.currentHealth = health;
    return eh;
}

// Writes both fields, since the switched-off component will not raise `dead` from a health of zero
// by itself.
void fall(EnemyHealth& eh) {
    eh.currentHealth = 0;
    eh.dead = true;
}

/// The two pre-fight dialogues, the second knight's being the same kind of box.
template <class Box>
class PreFight : public ::testing::Test {};
using PreFightBoxes = ::testing::Types<VampireDialogue, VampireDialogue0>;
// GoogleTest runs the typed test below once for each class in the list, with `TypeParam` standing
// for it.
TYPED_TEST_SUITE(PreFight, PreFightBoxes);

TYPED_TEST(PreFight, SpeaksInTheBossZoneWaitsWhileTheHeroIsAwayAndAtItsCloseLetsTheFightBegin) {
    StoryStage s;
    auto& b = s.box<TypeParam>({"Ho", "Come"}, false);
    b.rc = s.mc;
    // The box's own object serves as the zone, so moving the box moves the zone, and it is this
    // object's collider that goes off at the close.
    b.dialogueTrigger = &b.object();
    s.begin();
    EXPECT_FALSE(StoryStage::open(b));

    b.object().setPosition({0, 0.5f});
    s.frames(2);
    EXPECT_TRUE(StoryStage::open(b));
    EXPECT_TRUE(s.mc->dialogue);
    s.typed(b, "Ho");

    b.object().setPosition({50, 0.5f});  // the zone goes away from the hero: no page turns
    s.frames(2);
    EXPECT_FALSE(b.nearBoss);
    // The sentence is complete, so near the hero this press would turn the page; the same press
    // does so below, once the zone is back.
    s.interact();
    EXPECT_EQ(StoryStage::text(b), "Ho");
    b.object().setPosition({0, 0.5f});
    s.frames(2);
    s.interact();
    // A turned page starts again from its first letter.
    EXPECT_EQ(StoryStage::text(b), "C");
    s.typed(b, "Come");
    // With the last sentence complete, the press closes the box, frees the hero and raises the
    // flag.
    s.interact();
    EXPECT_FALSE(StoryStage::open(b));
    EXPECT_FALSE(s.mc->dialogue);
    EXPECT_TRUE(b.firstDialogueEnded);
    // With the collider off the zone cannot start the talk again. The word `template` is needed
    // because the type of `b` depends on `TypeParam`.
    EXPECT_FALSE(b.object().template get<engine::BoxCollider>()->enabled());
    // The zone still lies over the hero for these two seconds, and the box must stay shut.
    s.run(2);
    EXPECT_TRUE(b.firstDialogueEnded);
    EXPECT_FALSE(StoryStage::open(b));
}

TEST(VampireDialogue2, StartsAsTheBossDiesShowsThePromptATenthLaterAndItsFlagOutlivesTheScene) {
    StoryStage s;
    auto& eh = boss(s, "Boss");
    auto& b = s.box<VampireDialogue2>({"No..."}, false);
    b.rc = s.mc;
    b.eh = &eh;
    auto& prompt = s.place("Prompt");
    prompt.setActive(false);
    b.interact = &prompt;
    VampireDialogue2::dialogueEnded2 = true;  // left up by an earlier fight
    s.begin();
    // Beginning the scene leaves the old value up; only the start of the box takes it down.
    EXPECT_TRUE(VampireDialogue2::dialogueEnded2);

    fall(eh);
    s.frames(1);
    EXPECT_TRUE(StoryStage::open(b));
    EXPECT_TRUE(s.mc->dialogue);
    EXPECT_FALSE(VampireDialogue2::dialogueEnded2) << "down from the start of the box to its close";
    EXPECT_FALSE(prompt.activeSelf());
    // The prompt waits 0.1 s after the box opens, which is why it was still off one frame after
    // the fall.
    s.run(0.1);
    EXPECT_TRUE(prompt.activeSelf());
    // A press before the sentence is complete neither closes the box nor counts for later: another
    // one is needed below.
    s.interact();  // during the typing
    EXPECT_TRUE(StoryStage::open(b));
    s.typed(b, "No...");
    s.interact();
    EXPECT_FALSE(StoryStage::open(b));
    EXPECT_FALSE(prompt.activeSelf());
    EXPECT_FALSE(s.mc->dialogue);
    // Two flags rise at the close: this one belongs to the box, the next to the class.
    EXPECT_TRUE(b.dialogueEnded);
    EXPECT_TRUE(VampireDialogue2::dialogueEnded2);
}

// Neither scene holds a dialogue, so the flag has only the change of scene to survive. As a static
// member it belongs to no object that the load could remove.
TEST(VampireDialogue2, TheClassWideFlagCarriesIntoTheNextScene) {
    test::SceneStage s;
    s.scene("Fight", "objects:\n  - {name: A}\n");
    s.scene("After", "objects:\n  - {name: B}\n");
    ASSERT_TRUE(s.start("Fight"));
    VampireDialogue2::dialogueEnded2 = true;
    ASSERT_TRUE(s.start("After"));
    s.frames(2);
    EXPECT_TRUE(VampireDialogue2::dialogueEnded2);
}

/// The two knights with their chains of lines: for each, a line when it falls first, the other's
/// reply and a closing line; and one line for both falling together.
struct Knights {
    // Wires both chains the same way, with index 0 for KnightA and 1 for KnightB. In each box `eh`
    // is the chain's own knight and `eh2` the other one; the reply follows its `down` line, and
    // the closing line follows the reply.
    explicit Knights(StoryStage& s) : a(boss(s, "KnightA")), b(boss(s, "KnightB")) {
        for (int k = 0; k < 2; ++k) {
            const std::string n = k == 0 ? "A" : "B";
            down[k] = &s.box<VampireDialogue3>({"Down " + n}, false, "Down" + n);
            reply[k] = &s.box<VampireDialogue1>({"Reply " + n}, false, "Reply" + n);
            closing[k] = &s.box<VampireDialogue4>({"End " + n}, false, "End" + n);
            down[k]->eh = k == 0 ? &a : &b;
            down[k]->eh2 = k == 0 ? &b : &a;
            reply[k]->vD3 = down[k];
            closing[k]->eh = down[k]->eh;
            closing[k]->eh2 = down[k]->eh2;
            closing[k]->vD1 = reply[k];
            closing[k]->rc = s.mc;
        }
        together = &s.box<VampireDialogue5>({"Both"}, false, "Both");
        together->eh = &a;
        together->eh2 = &b;
        together->rc = s.mc;
        together->v1D1 = reply[0], together->v2D1 = reply[1];
        together->v1D3 = down[0], together->v2D3 = down[1];
        together->v1D4 = closing[0], together->v2D4 = closing[1];
        // A second loop, because it needs boxes that the first is still making: `down[0]` points
        // to `closing[1]`. A knight's first line thus knows the other chain's closing line and the
        // shared box, and switches both off when it starts.
        for (int k = 0; k < 2; ++k) {
            down[k]->vD4 = closing[1 - k];
            down[k]->vD5 = together;
        }
    }

    /// The text of every box that is open, in order.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        // The boxes are of four classes, so the list names their common base as its type; it could
        // not be deduced from the mixed pointers.
        for (TypedDialogue* box : std::initializer_list<TypedDialogue*>{down[0], down[1], reply[0], reply[1],
                                                                        closing[0], closing[1], together})
            if (StoryStage::open(*box)) out.push_back(StoryStage::text(*box));
        return out;
    }

    // Refers to a component on the stage, so the tests declare the stage before the Knights.
    EnemyHealth& a;
    EnemyHealth& b;
    VampireDialogue3* down[2];
    VampireDialogue1* reply[2];
    VampireDialogue4* closing[2];
    VampireDialogue5* together;
};

TEST(KnightsDialogues, KnightsFallingOneAfterTheOtherGiveTheLineTheReplyAndTheClosingLine) {
    StoryStage s;
    Knights k(s);
    s.begin();
    fall(k.a);
    s.frames(1);
    // One frame after the fall only the first letter of "Down A" is typed.
    EXPECT_EQ(k.shown(), std::vector<std::string>{"D"});
    EXPECT_FALSE(s.mc->dialogue) << "the mid-fight lines leave the hero free";
    // KnightA's line has ruled out the ending in which KnightB falls first, and the shared one
    // too.
    EXPECT_FALSE(k.closing[1]->enabled());
    EXPECT_FALSE(k.together->enabled());
    // "Down A" has six characters at a tenth of a second each, then stands for 2 s. "Reply A" has
    // seven, hence the 0.7 below.
    s.run(0.6 + 2);
    EXPECT_EQ(k.shown(), std::vector<std::string>{"R"});
    EXPECT_TRUE(k.down[0]->dialogueEnded);
    s.run(0.7 + 2);
    EXPECT_TRUE(k.shown().empty()) << "the closing line waits for the second knight";

    fall(k.b);
    s.frames(1);
    EXPECT_EQ(k.shown(), std::vector<std::string>{"E"});
    // Unlike the two lines before it, the closing line holds the hero and waits for the interact
    // key.
    EXPECT_TRUE(s.mc->dialogue);
    s.typed(*k.closing[0], "End A");
    s.interact();
    EXPECT_TRUE(k.closing[0]->dialogueEnded);
    EXPECT_TRUE(VampireDialogue4::dialogueEnded2);
    EXPECT_FALSE(s.mc->dialogue);
}

TEST(KnightsDialogues, ALineStartedBeforeTheSecondKnightFallsStillRunsItsChainToTheClosingLine) {
    StoryStage s;
    Knights k(s);
    s.begin();
    fall(k.a);
    s.frames(1);
    // Both knights are down now, but the first chain has already started, so neither KnightB's
    // line nor the shared one may open.
    fall(k.b);  // while the first line is still typing
    s.run(0.6 + 2);
    EXPECT_EQ(k.shown(), std::vector<std::string>{"R"});
    s.run(0.7 + 2);
    // Asserted, not just expected, because the next line reads the first entry. That line compares
    // one letter, so it does not matter how far "End A" has been typed.
    ASSERT_EQ(k.shown().size(), 1u);
    EXPECT_EQ(k.shown()[0][0], 'E') << "the chain's closing line";
    s.typed(*k.closing[0], "End A");
    s.interact();
    EXPECT_TRUE(k.closing[0]->dialogueEnded);
    EXPECT_FALSE(k.down[1]->dialogueEnded);
    EXPECT_FALSE(k.together->dialogueEnded);
}

TEST(KnightsDialogues, KnightsFallingTogetherGiveOneLineAndNoMusicFlag) {
    StoryStage s;
    Knights k(s);
    s.begin();
    fall(k.a);
    // No frame runs between the two falls, so the boxes see both knights down at the same moment
    // and the shared line wins.
    fall(k.b);
    s.frames(1);
    EXPECT_EQ(k.shown(), std::vector<std::string>{"B"});
    for (TypedDialogue* box : std::initializer_list<TypedDialogue*>{k.down[0], k.down[1], k.reply[0], k.reply[1],
                                                                    k.closing[0], k.closing[1]})
        EXPECT_FALSE(box->enabled());
    s.typed(*k.together, "Both");
    s.interact();
    EXPECT_TRUE(k.together->dialogueEnded);
    // Closing the shared box leaves this flag down; in the first test it rose as a chain's closing
    // line ended.
    EXPECT_FALSE(VampireDialogue4::dialogueEnded2);
    EXPECT_FALSE(s.mc->dialogue);
}

TEST(EnemyDialogue1, SpeaksWhenTheHeroComesNearAndGoesOnToItsEndWhereverTheHeroGoes) {
    StoryStage s;
    auto& b = s.box<EnemyDialogue1>({"Hm", "Go"}, false);
    b.dialogueDisapear = 3;
    s.begin();
    b.object().setPosition({0, 0.5f});
    s.frames(2);
    EXPECT_TRUE(StoryStage::open(b));
    b.object().setPosition({50, 0.5f});  // the hero is gone again at once
    s.typed(b, "Hm");
    // Stops 0.05 s before the 3 s of `dialogueDisapear` are over, and the next run goes 0.05 s
    // past them.
    s.run(2.95);
    EXPECT_EQ(StoryStage::text(b), "Hm");
    s.run(0.1);
    EXPECT_EQ(StoryStage::text(b), "G") << "3 s after the first sentence is complete";
    s.typed(b, "Go");
    // The last sentence stands for 2 x 3 = 6 s, tested at 5.95 and 6.05.
    s.run(5.95);
    EXPECT_TRUE(StoryStage::open(b)) << "the last sentence stays twice as long";
    s.run(0.1);
    EXPECT_FALSE(StoryStage::open(b));
    EXPECT_EQ(StoryStage::text(b), "");
    EXPECT_FALSE(s.mc->dialogue);
}

TEST(EnemyDialogue2, SpeaksOnlyOnceItsEnemyIsNearlyBeatenAndWaitsWhileTheHeroIsAway) {
    StoryStage s;
    // 11 is just above the limit; 10 itself is enough to start the talk.
    auto& eh = boss(s, "Brute", 11);
    auto& b = s.box<EnemyDialogue2>({"Ugh", "No"});
    b.eh = &eh;
    b.dialogueDisapear = 1;
    s.begin();
    s.run(2);
    EXPECT_FALSE(StoryStage::open(b)) << "more than 10 health";
    eh.currentHealth = 10;
    s.frames(1);
    EXPECT_TRUE(StoryStage::open(b));
    b.object().setPosition({50, 0.5f});
    // Three times the 1 s that a sentence stands, so a clock that ran on without the hero would
    // have turned the page.
    s.run(3);
    EXPECT_EQ(StoryStage::text(b), "Ugh") << "no page turns while the hero is away";
    b.object().setPosition({0, 0.5f});
    s.frames(2);
    s.run(1.05);
    // Still at its first letter, so the page has only just turned: the second was counted from the
    // hero's return.
    EXPECT_EQ(StoryStage::text(b), "N");
    s.typed(b, "No");
    // The last sentence stands for 2 x 1 = 2 s, tested at 1.95 and 2.05.
    s.run(1.95);
    EXPECT_TRUE(StoryStage::open(b));
    s.run(0.1);
    EXPECT_FALSE(StoryStage::open(b)) << "the last sentence stays twice as long, then the bubble closes";
}

// An empty list and a missing one are refused alike; the third object has a sentence and adds no
// problem, which makes two.
TEST(TypedDialogue, ABoxWithNoSentencesIsRefusedWhenTheSceneIsChecked) {
    test::SceneStage s;
    s.scene("Talk", R"(objects:
  - name: Remark
    components:
      FunDialogue: {textDisplay: ./Text, UI: ./Text, sentences: []}
    children:
      - {name: Text, components: {ScreenText: {}}}
  - name: Other
    components:
      FunDialogue: {textDisplay: ./Text, UI: ./Text}
    children:
      - {name: Text, components: {ScreenText: {}}}
  - name: Fine
    components:
      FunDialogue: {textDisplay: ./Text, UI: ./Text, sentences: [Hello]}
    children:
      - {name: Text, components: {ScreenText: {}}}
)");
    const auto problems = s.problems("Talk");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("/Remark: FunDialogue.sentences must have at least one entry"), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("/Other: FunDialogue.sentences must have at least one entry"), std::string::npos)
        << problems[1];
}

// The hero's dialogue volume meets a speaker's talk marker and a sign: the marker goes on the device's
// interact key pressed inside it (not on the on-screen one), the sign goes 6 s after the volume reaches it.
TEST(DialogueMarkers, TheTalkMarkerGoesOnTheInteractKeyInItsVolumeAndTheSignGoes6sAfterTheVolumeReachesIt) {
    engine::Settings settings = test::Stage::defaultSettings();
    // Added before the stage is made from these settings, since the hero's volume is given this
    // tag below.
    settings.tags.push_back("PlayerDialogueTrigger");
    test::Stage s(settings);
    auto& speaker = s.place("Speaker", {0, 0, 0});
    s.add<engine::TriggerVolume>(speaker).size = {2, 2, 2};
    auto& talk = s.add<DialogueMarker>(speaker);
    auto& mark = s.place("Mark");
    talk.marker = &mark;
    auto& sign = s.place("Sign", {10, 0, 0});
    s.add<engine::TriggerVolume>(sign).size = {2, 2, 2};
    s.add<StartDialogueAppear>(sign);
    // Starts between the speaker at 0 and the sign at 10, clear of both volumes.
    auto& reach = s.place("HeroVolume", {5, 0, 0});
    reach.setTag("PlayerDialogueTrigger");
    s.add<engine::TriggerVolume>(reach);
    s.frames(2);

    s.tap("Fire7");
    EXPECT_TRUE(mark.activeSelf()) << "the volume is away from the speaker";
    reach.setPosition({0.5f, 0, 0});
    s.frames(2);
    EXPECT_TRUE(mark.activeSelf()) << "no key pressed";
    s.tap("Fire7", test::Stage::Layer::screen);
    EXPECT_TRUE(mark.activeSelf()) << "the device's key only";
    s.tap("Fire7");
    EXPECT_FALSE(mark.activeSelf());

    reach.setPosition({10, 0, 0.5f});
    // One frame lets the sign notice the volume; 5.9 s is then short of its 6 s, and 0.2 s more is
    // past them.
    s.frames(1);
    s.run(5.9);
    EXPECT_TRUE(sign.activeSelf());
    s.run(0.2);
    EXPECT_FALSE(sign.activeSelf());
}

}  // namespace
