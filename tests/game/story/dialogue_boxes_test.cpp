/*
 * Plays short scenes on a StoryStage and checks three things about a dialogue box: the text it
 * shows, whether it is open, and whether the hero is held through mc->dialogue. A test places a
 * box with its sentences, wires its fields, calls begin(), then moves the scene on with presses
 * and simulated time. Delays are bracketed by one check just before the expected moment and one
 * just after, so a box that is early fails as surely as one that is late. The stage has to outlive
 * the box references taken from it.
 */
#include "game/story/dialogue_boxes.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/drawing.h"
#include "game/core/combat/guards.h"
#include "game/story/story_stage.h"

using namespace game;
using test::StoryStage;

namespace {

// Both references are set to the stage's one hero before begin() is called. The sentences are
// taken by value and moved into the box, so a test can pass a braced list.
DialogueTest& sign(StoryStage& s, std::vector<std::string> sentences) {
    auto& b = s.box<DialogueTest>(std::move(sentences));
    b.rp = s.mc;
    b.rc = s.mc;
    return b;
}

TEST(DialogueTest, TheInteractButtonStartsItTurnsEachCompletePageAndClosesWhileTheHeroStandsStill) {
    StoryStage s;
    auto& b = sign(s, {"Hi", "Go on"});
    s.begin();
    EXPECT_FALSE(StoryStage::open(b));

    s.interact();
    EXPECT_TRUE(StoryStage::open(b));
    EXPECT_EQ(StoryStage::text(b), "H") << "the first character shows in the frame the box starts";
    EXPECT_TRUE(s.mc->dialogue);
    // Three frames are shorter than the 0.1 s a character takes, so the press that follows lands
    // while "Hi" is still half typed.
    s.frames(3);
    s.interact();  // in the middle of the typing: neither completes nor advances
    EXPECT_EQ(StoryStage::text(b), "H");
    s.frames(3);
    EXPECT_EQ(StoryStage::text(b), "Hi") << "one character per 0.1 s";

    // The hero is held: the arrow moves it nowhere.
    const float x = s.x();
    s.press("Horizontal", 1);
    s.run(0.5);
    s.release("Horizontal");
    EXPECT_NEAR(s.x(), x, 0.01f);

    s.interact();  // the sentence is complete: the page turns at once
    EXPECT_EQ(StoryStage::text(b), "G");
    s.typed(b, "Go on");
    s.interact();
    EXPECT_FALSE(StoryStage::open(b));
    EXPECT_EQ(StoryStage::text(b), "");
    EXPECT_FALSE(s.mc->dialogue);

    // This box can be replayed: it starts over at its first sentence, not at the one it closed on.
    // BossDialogue, taken through the same steps below, stays closed.
    s.frames(1);
    s.interact();  // and again from the first sentence
    EXPECT_TRUE(StoryStage::open(b));
    EXPECT_EQ(StoryStage::text(b), "H");
}

TEST(DialogueTest, APressInTheAirWhileDashingOrAwayFromTheSignDoesNothing) {
    {
        // Each case has its own stage, so a jump or dash left over from one cannot be what blocks
        // the next.
        StoryStage s;
        auto& b = sign(s, {"Hi"});
        s.begin();
        s.tap("Jump");
        s.frames(10);
        // The state is asserted before the press. With a hero still on the ground, the check below
        // would no longer be about a press in the air.
        ASSERT_FALSE(s.mc->grounded);
        s.interact();
        EXPECT_FALSE(StoryStage::open(b)) << "in the air";
    }
    {
        StoryStage s;
        auto& b = sign(s, {"Hi"});
        s.begin();
        s.pastFreeze();
        s.tap("Fire8");
        s.frames(2);
        ASSERT_TRUE(s.mc->evade);
        s.interact();
        EXPECT_FALSE(StoryStage::open(b)) << "dashing";
    }
    {
        StoryStage s;
        // sign() has no parameter for the false that places the box away from the hero, so this
        // box is built and wired by hand.
        auto& b = s.box<DialogueTest>({"Hi"}, false);
        b.rp = s.mc;
        b.rc = s.mc;
        s.begin();
        s.interact();
        EXPECT_FALSE(StoryStage::open(b)) << "away from it";
    }
}

// The first character appears in the frame of the press, so a sentence of one character is already
// complete when that same press is tested for turning the page. {"!"} therefore closes at once,
// and {"!", "Then"} already shows "T".
TEST(TypedDialogue, AFirstSentenceOfOneCharacterIsTurnedByTheStartingPress) {
    StoryStage s;
    auto& one = sign(s, {"!"});
    s.begin();
    s.interact();
    EXPECT_FALSE(StoryStage::open(one)) << "a one-sentence box opens and closes in the same frame";
    EXPECT_FALSE(s.mc->dialogue);

    StoryStage s2;
    auto& two = sign(s2, {"!", "Then"});
    s2.begin();
    s2.interact();
    EXPECT_EQ(StoryStage::text(two), "T");
}

TEST(TypedDialogue, TextIsTypedByWholeCharactersSoHalfACharacterNeverShows) {
    StoryStage s;
    // In UTF-8 these 8 characters take 15 bytes: "Ç" has two, and the dash, the tick and the last
    // sign have three each. Typing byte by byte would show broken text in between, which the list
    // of expected steps would catch.
    const std::string sentence = "Ça — ✓ 火";
    auto& b = sign(s, {sentence});
    s.begin();
    s.interact();
    std::vector<std::string> shown{StoryStage::text(b)};
    // The limit of 120 frames makes a box that stops typing fail the comparison below instead of
    // looping for ever.
    for (int i = 0; i < 120 && StoryStage::text(b) != sentence; ++i) {
        s.frames(1);
        // Several frames pass between two characters, so a text is recorded only when it differs
        // from the last one.
        if (StoryStage::text(b) != shown.back()) shown.push_back(StoryStage::text(b));
    }
    const std::vector<std::string> expected{"Ç", "Ça", "Ça ", "Ça —", "Ça — ", "Ça — ✓", "Ça — ✓ ", "Ça — ✓ 火"};
    EXPECT_EQ(shown, expected);
}

TEST(DialogueTest2, SpeaksByItselfThenHandsThePlaceToATalkStartedByTheButton) {
    StoryStage s;
    auto& b = s.box<DialogueTest2>({"Wait"});
    b.rc = s.mc;
    auto& capsule = s.add<engine::CapsuleCollider>(b.object());
    capsule.trigger = true;
    auto& later = s.add<DialogueTest>(b.object());
    // The second talk starts disabled, so the press that closes the first cannot start it as well.
    later.setEnabled(false);
    later.rp = s.mc;
    later.rc = s.mc;
    // Both talks write to the same panel and text. They have to take turns, which is what the
    // delayed enabling below provides.
    later.UI = b.UI;
    later.textDisplay = b.textDisplay;
    later.sentences = {"Again"};
    b.dT = &later;
    s.begin();
    // The test never switches the capsule off itself, so finding it disabled here shows the box's
    // doing. On the close the two colliders swap: the box collider goes off and the capsule comes
    // on.
    EXPECT_FALSE(capsule.enabled());
    EXPECT_TRUE(StoryStage::open(b)) << "by itself, on the first frame in its zone";
    EXPECT_TRUE(s.mc->dialogue);
    EXPECT_FALSE(b.firstDialogueEnded);

    s.typed(b, "Wait");
    s.interact();
    EXPECT_FALSE(StoryStage::open(b));
    EXPECT_FALSE(s.mc->dialogue);
    EXPECT_TRUE(b.firstDialogueEnded);
    EXPECT_FALSE(b.object().get<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(capsule.enabled());
    s.run(0.9);
    EXPECT_FALSE(later.enabled());
    s.run(0.2);
    EXPECT_TRUE(later.enabled()) << "1 s after the close";
    s.interact();
    EXPECT_EQ(StoryStage::text(later), "A");
}

TEST(DialogueTest3, DarkensTheSceneWhileItSpeaksAndLightsItTwoSecondsAfterTheClose) {
    StoryStage s;
    // Veil1 loops until the FadeOut trigger is raised, and then the animation rests in Gone. The
    // state reached therefore tells whether the dialogue raised the trigger.
    s.engine().animations().define("veil", R"(
parameters: {FadeOut: trigger}
states:
  Up: {loop: true, frames: [Veil1]}
  Gone: {frames: [Veil2]}
transitions:
  - {from: Up, to: Gone, when: FadeOut}
)");
    auto& b = s.box<DialogueTest3>({"Dark"});
    b.rc = s.mc;
    b.plat = &s.add<engine::Sprite>(s.place("Ground"));
    // The order drops to 2 while the box speaks and has to be back at 12 at the end, so the
    // starting value must differ from 2.
    b.plat->sortingOrder = 12;
    for (const char* name : {"Black", "Aether"}) {
        auto& o = s.place(name);
        o.setActive(false);
        s.add<engine::SpriteAnimation>(o).controller = "veil";
        (name[0] == 'B' ? b.black : b.aether) = &o;
    }
    auto& buttons = s.place("Buttons");
    b.buttonsAndUI = {&buttons};
    s.begin();

    s.interact();
    EXPECT_EQ(b.plat->sortingOrder, 2);
    EXPECT_FALSE(buttons.activeSelf()) << "hidden in the same frame";
    EXPECT_TRUE(b.black->activeSelf());
    EXPECT_TRUE(b.aether->activeSelf());
    EXPECT_TRUE(StoryStage::open(b));

    s.typed(b, "Dark");
    s.interact();
    EXPECT_FALSE(s.mc->dialogue);
    // The animation gets one frame to act on the trigger before its state is read.
    s.frames(1);
    EXPECT_TRUE(b.black->get<engine::SpriteAnimation>()->inState("Gone"));
    EXPECT_TRUE(b.aether->get<engine::SpriteAnimation>()->inState("Gone"));
    s.run(1.9);
    EXPECT_FALSE(buttons.activeSelf());
    s.run(0.2);
    EXPECT_TRUE(buttons.activeSelf());
    EXPECT_FALSE(b.black->activeSelf());
    EXPECT_FALSE(b.aether->activeSelf());
    EXPECT_EQ(b.plat->sortingOrder, 12);
}

// Counted from the raised block, the checks fall at 0.45 and 0.55 s around the opening, at 2.5 and
// 2.6 s around the turn to "B", at 4.6 s for "C", and at 6.55 and 6.65 s around the close.
// One-character pages are complete as soon as they show, so typing adds no time.
TEST(DialogueTest4, SpeaksHalfASecondAfterTheFirstBlockShowsEachPageTwoSecondsAndLetsTheHeroGo) {
    StoryStage s;
    auto& b = s.box<DialogueTest4>({"A", "B", "C"}, false);
    b.rp = s.mc;
    auto& guard = s.add<EnemyBlock>(s.place("Guard", {60, 0.5f}));
    guard.setEnabled(false);  // its block is raised by hand: the box only reads it
    b.eB = &guard;
    s.begin();

    guard.block = true;
    s.run(0.45);
    EXPECT_FALSE(StoryStage::open(b));
    EXPECT_FALSE(s.mc->dialogue) << "free during the first half second";
    s.run(0.1);
    EXPECT_TRUE(StoryStage::open(b));
    EXPECT_TRUE(s.mc->dialogue);
    EXPECT_EQ(StoryStage::text(b), "A");

    s.run(1.95);
    EXPECT_EQ(StoryStage::text(b), "A");
    s.run(0.1);
    EXPECT_EQ(StoryStage::text(b), "B") << "2 s after the page is complete";
    s.run(2);
    EXPECT_EQ(StoryStage::text(b), "C");
    s.run(1.95);
    EXPECT_TRUE(s.mc->dialogue);
    s.run(0.1);
    EXPECT_FALSE(StoryStage::open(b));
    EXPECT_FALSE(s.mc->dialogue);

    // Lowering and raising the block again gives the box a fresh start signal, and 1 s is well
    // past the half second it needed the first time.
    guard.block = false;
    s.frames(2);
    guard.block = true;
    s.run(1);
    EXPECT_FALSE(StoryStage::open(b)) << "once only";
}

TEST(DialogueTest5, TurnsOnePageOnlyWhileTheHeroIsNearAndThenShowsWhatItKeptBack) {
    StoryStage s;
    auto& b = s.box<DialogueTest5>({"Look", "There"});
    auto& hidden = s.place("Hidden");
    hidden.setActive(false);
    b.gO = {&hidden};
    s.begin();
    EXPECT_TRUE(StoryStage::open(b));
    EXPECT_FALSE(s.mc->dialogue) << "it never holds the hero";

    s.hero->setPosition({10, 0.5f});  // away before the first page is complete
    // Three seconds exceed the 2 s a page normally stays, so the unchanged text shows that the
    // absence of the hero holds the page back.
    s.run(3);
    EXPECT_EQ(StoryStage::text(b), "Look");
    s.hero->setPosition({0, 0.5f});
    // The 2 s count in full from the hero's return: still "Look" after 1.9 s, turned by 2.1 s.
    // Time spent away earns nothing.
    s.run(1.9);
    EXPECT_EQ(StoryStage::text(b), "Look");
    s.run(0.2);
    EXPECT_EQ(StoryStage::text(b), "T");
    EXPECT_TRUE(hidden.activeSelf());
    s.run(10);
    EXPECT_EQ(StoryStage::text(b), "There") << "the second page stays";
    EXPECT_TRUE(StoryStage::open(b));

    StoryStage s2;
    auto& one = s2.box<DialogueTest5>({"Look"});
    s2.begin();
    s2.typed(one, "Look");
    s2.run(2.05);
    EXPECT_FALSE(StoryStage::open(one)) << "one sentence: its timed advance closes it";
}

TEST(BossDialogue, OnlyTheOnScreenButtonStartsAndTurnsItEachPressIsLoggedAndItRunsOnce) {
    StoryStage s;
    auto& b = s.box<BossDialogue>({"Ha"});
    b.rc = s.mc;
    s.begin();
    s.interact();
    EXPECT_FALSE(StoryStage::open(b)) << "the device's button is not heard";
    EXPECT_FALSE(s.logged("Clicked"));

    s.interact(StoryStage::Layer::screen);
    EXPECT_TRUE(StoryStage::open(b));
    EXPECT_EQ(s.count("log", "Clicked"), 1);
    s.typed(b, "Ha");
    // The page is complete here, so a press that counted would close the box. The device's button
    // is ignored for turning as well as for starting.
    s.interact();
    EXPECT_TRUE(StoryStage::open(b));
    s.interact(StoryStage::Layer::screen);
    EXPECT_FALSE(StoryStage::open(b));
    EXPECT_FALSE(s.mc->dialogue);

    s.frames(1);
    s.interact(StoryStage::Layer::screen);
    EXPECT_FALSE(StoryStage::open(b)) << "never a second time";
    // Three on-screen presses give three log entries, including the last one, which opened
    // nothing.
    EXPECT_EQ(s.count("log", "Clicked"), 3);
}

TEST(FunDialogue, ARemarkStartedAnywhereIsAnsweredASecondAfterItCloses) {
    StoryStage s;
    auto& remark = s.box<FunDialogue>({"Oi", "Hey"}, false, "Remark");
    auto& answer = s.box<FunDialogue2>({"Me?"}, false, "Answer");
    // The answer is disabled from the start so that the interact press reaches only the remark.
    // The control component is what ties the two together in this scene.
    answer.setEnabled(false);
    auto& control = s.add<FunDialogueControll>(s.place("Control"));
    control.fD1 = &remark;
    control.fD2 = &answer;
    s.begin();

    s.interact();
    EXPECT_TRUE(StoryStage::open(remark));
    EXPECT_FALSE(s.mc->dialogue) << "it never holds the hero";
    EXPECT_FALSE(remark.firstDialogueEnded);
    s.run(0.1 + 1.95);  // typed, then 2 s
    EXPECT_EQ(StoryStage::text(remark), "Oi");
    s.run(0.1);
    EXPECT_EQ(StoryStage::text(remark), "H");
    s.run(0.2 + 1.85);  // "Hey" is complete 0.2 s after its first character, and stays 2 s
    EXPECT_TRUE(StoryStage::open(remark));
    s.run(0.15);
    EXPECT_FALSE(StoryStage::open(remark));
    EXPECT_TRUE(remark.firstDialogueEnded);
    s.frames(1);
    EXPECT_TRUE(answer.enabled());
    s.run(0.9);
    EXPECT_FALSE(StoryStage::open(answer));
    s.run(0.15);
    EXPECT_TRUE(StoryStage::open(answer)) << "1 s after it is switched on";
    // "Me?" is complete 0.2 s after its first character and stays 2 s, so 2.3 s takes the scene
    // past the close.
    s.run(0.3 + 2);
    EXPECT_FALSE(StoryStage::open(answer));
    EXPECT_TRUE(answer.firstDialogueEnded);
}

}  // namespace
