// The endings' components: the choice on the hero, the camera triggers with their allies and credits,
// and the epilogue's foe that walks up to the hero.
#include "game/story/epilogue.h"

#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/preferences.h"
#include "game/shared/names.h"
#include "game/story/story_stage.h"

using namespace game;
using test::StoryStage;

namespace {

/// The hero with an ending's choice on it, its prompts and buttons, and the final spot 3 units to its
/// right.
template <class Ending>
struct Finale {
    // Keeps references to the stage and to the component it adds, so the StoryStage has to be
    // declared before the Finale and outlive it. The ending and its spot are in place before the
    // test calls begin().
    explicit Finale(StoryStage& s, std::string_view spotTag) : s(s), choice(s.add<Ending>(*s.hero)) {
        choice.rC = s.mc;
        s.zone(spotTag, {3, 0.5f});
    }
    // Endings hold plain pointers to their parts, so a test takes the address of the returned
    // object. The chosen starting state lets a later activeSelf() check show a change.
    engine::Object& part(std::string name, bool on) {
        auto& o = s.place(std::move(name));
        o.setActive(on);
        return o;
    }
    /// Walks the hero right onto the final spot.
    void arrive() {
        s.press("Horizontal", 1);
        // The loop stops in the frame in which the hero is held, so the waits in the tests count
        // from the arrival. If the spot is never reached, the 120 frames run out and the assertion
        // below reports it.
        for (int i = 0; i < 120 && !s.mc->dialogue; ++i) s.frames(1);
        s.release("Horizontal");
        // ASSERT_TRUE returns from the function it stands in, so arrive() has to return void, and
        // a failure here ends arrive() but not the test that called it.
        ASSERT_TRUE(s.mc->dialogue) << "held from the arrival on";
    }

    StoryStage& s;
    Ending& choice;
};

TEST(Epilogue1, TheArrivalHoldsTheHeroThePromptShows22sLaterAndTheFirstStrikeTakesTheBlackFire) {
    StoryStage s;
    Finale<Epilogue1> f(s, tags::ChangerBlack);
    auto& anger = f.part("BlackAnger", false);
    f.choice.blackAnger = &anger;
    f.choice.Button1 = &f.part("Prompt", false);
    f.choice.Button4 = &f.part("PromptKeys", false);
    f.choice.Button2 = &f.part("Jump", true);
    f.choice.Button3 = &f.part("Dash", true);
    s.begin();
    // The value 1 differs from the 4 expected after the choice, so the 4 has to come from the
    // choice itself.
    s.engine().prefs().setInt(prefs::FireState, 1);

    s.tap("Fire1");
    EXPECT_FALSE(f.choice.theEND) << "no choice before the prompt";
    f.arrive();
    s.run(0.45);
    EXPECT_TRUE(f.choice.Button2->activeSelf());
    s.run(0.1);
    EXPECT_FALSE(f.choice.Button2->activeSelf()) << "the on-screen buttons go 0.5 s after the arrival";
    EXPECT_FALSE(f.choice.Button3->activeSelf());

    s.run(3);  // the hero's run dies away
    // The position is taken only after the run has died away. Otherwise the remaining slide would
    // count as movement caused by the arrow.
    const float x = s.x();
    s.press("Horizontal", 1);
    s.run(1);
    s.release("Horizontal");
    EXPECT_NEAR(s.x(), x, 0.01f) << "the arrow moves the held hero nowhere";
    // The waits since the arrival add up to 0.45 + 0.1 + 3 + 1 + 17.3 = 21.85 s, so this strike
    // comes just before the prompt and has to be ignored. The next 0.2 s cross the 22 s mark.
    s.run(17.3);
    s.tap("Fire1");
    EXPECT_FALSE(f.choice.onArea);
    EXPECT_FALSE(f.choice.theEND);
    s.run(0.2);
    EXPECT_TRUE(f.choice.Button1->activeSelf()) << "22 s after the arrival";
    EXPECT_FALSE(f.choice.Button4->activeSelf());
    EXPECT_TRUE(f.choice.onArea);

    s.tap("Fire1", StoryStage::Layer::screen);
    EXPECT_TRUE(f.choice.theEND);
    // theEND2 is read through the class, so it belongs to no single stage or component. Each
    // ending has its own, and choosing this one leaves the other's unset.
    EXPECT_TRUE(Epilogue1::theEND2);
    EXPECT_FALSE(Epilogue2::theEND2);
    EXPECT_TRUE(anger.activeSelf());
    EXPECT_EQ(s.engine().prefs().getInt(prefs::FireState), 4);
    s.run(0.45);
    EXPECT_TRUE(f.choice.Button1->activeSelf());
    s.run(0.1);
    EXPECT_FALSE(f.choice.Button1->activeSelf()) << "the prompt goes 0.5 s after the choice";

    // The fire state is put back to 1 so that a second strike, if it were accepted, would show by
    // writing 4 again.
    s.engine().prefs().setInt(prefs::FireState, 1);
    s.tap("Fire1");
    EXPECT_EQ(s.engine().prefs().getInt(prefs::FireState), 1) << "the choice is made once";
    EXPECT_TRUE(s.mc->dialogue) << "nothing lets the hero go";
}

TEST(Epilogue2, TheChoiceGivesTheFlameBackTheHeroFadesAndTheStatueAndLightComeInTurn) {
    StoryStage s;
    Finale<Epilogue2> f(s, tags::EndArea);
    f.choice.immortalAnger = &f.part("ImmortalAnger", false);
    f.choice.morvel = s.hero;
    f.choice.morvelFire = s.mc->morvelFire;
    f.choice.statue = &f.part("Statue", false);
    f.choice.light = &f.part("Light", false);
    f.choice.Button1 = &f.part("Prompt", false);
    f.choice.Button5 = &f.part("PromptKeys", false);
    // The loop runs over the addresses of the three pointer fields, so assigning through button
    // fills the fields themselves.
    for (auto* button : {&f.choice.Button2, &f.choice.Button3, &f.choice.Button4}) *button = &f.part("Button", true);
    s.begin();
    // A state other than the 4 that the first ending writes, so the last check can tell that this
    // ending leaves it alone.
    s.engine().prefs().setInt(prefs::FireState, 3);

    f.arrive();
    s.run(0.55);
    EXPECT_FALSE(f.choice.Button4->activeSelf());
    // 0.55 + 3.4 = 3.95 s since the arrival, just short of the prompt, and the next 0.1 s take the
    // scene past 4 s.
    s.run(3.4);
    EXPECT_FALSE(f.choice.onArea);
    s.run(0.1);
    EXPECT_TRUE(f.choice.Button1->activeSelf()) << "4 s after the arrival";

    s.tap("Fire1");
    EXPECT_TRUE(f.choice.theEND);
    EXPECT_TRUE(Epilogue2::theEND2);
    EXPECT_TRUE(f.choice.immortalAnger->activeSelf());
    // From the choice on, the checks fall at 0.95 and 1.05 s for the fading hero, 1.55 s for the
    // statue and 3.05 s for the light. The statue is also checked at 1.05 s and the light at 1.55
    // s, to show that they do not come together.
    s.run(0.95);
    EXPECT_TRUE(s.sprite->enabled());
    s.run(0.1);
    EXPECT_FALSE(s.sprite->enabled()) << "the hero fades 1 s after the choice";
    EXPECT_FALSE(s.fireSprite->enabled());
    EXPECT_FALSE(f.choice.statue->activeSelf());
    s.run(0.5);
    EXPECT_TRUE(f.choice.statue->activeSelf()) << "at 1.5 s";
    EXPECT_FALSE(f.choice.light->activeSelf());
    s.run(1.5);
    EXPECT_TRUE(f.choice.light->activeSelf()) << "at 3 s";
    EXPECT_EQ(s.engine().prefs().getInt(prefs::FireState), 3) << "the second ending leaves the fire state";
}

TEST(EndingChoice, WithoutTheOnScreenControlsEachEndingShowsItsKeysPrompt) {
    {
        StoryStage s;
        Finale<Epilogue1> f(s, tags::ChangerBlack);
        f.choice.Button1 = &f.part("Prompt", false);
        f.choice.Button4 = &f.part("PromptKeys", false);
        // The preference is set before begin(), so it is in force from the first frame. The keys
        // prompt is Button4 in the first ending and Button5 in the second, and in both Button1 has
        // to stay hidden.
        s.engine().prefs().setInt(prefs::PADSTATE, 1);
        s.begin();
        f.arrive();
        s.run(22.1);
        EXPECT_TRUE(f.choice.Button4->activeSelf());
        EXPECT_FALSE(f.choice.Button1->activeSelf());
        EXPECT_TRUE(f.choice.onArea);
    }
    {
        StoryStage s;
        Finale<Epilogue2> f(s, tags::EndArea);
        f.choice.Button1 = &f.part("Prompt", false);
        f.choice.Button5 = &f.part("PromptKeys", false);
        s.engine().prefs().setInt(prefs::PADSTATE, 1);
        s.begin();
        f.arrive();
        // The second ending's prompt comes after 4 s instead of 22, so a much shorter wait is
        // enough.
        s.run(4.1);
        EXPECT_TRUE(f.choice.Button5->activeSelf());
        EXPECT_FALSE(f.choice.Button1->activeSelf());
    }
}

/// A camera trigger on the hero's way, 3 units to its right, with the first ending's choice on the hero.
struct CameraTrigger {
    // The ending is added without a final spot, so the hero's walk does not set off its own
    // arrival here. Tests set theEND by hand, which separates the camera's timing from the
    // ending's.
    explicit CameraTrigger(StoryStage& s) : s(s), ending(s.add<Epilogue1>(*s.hero)) {
        ending.rC = s.mc;
        auto& zone = s.place("EndingCamera", {3, 0.5f});
        auto& box = s.add<engine::BoxCollider>(zone);
        box.size = {1, 6};
        box.trigger = true;
        cam = &s.add<EpilogueCam>(zone);
        cam->cC2 = s.camera;
        cam->eP1 = &ending;
        // The names count from 1 while the array counts from 0, so allies[0] is "Ally1". Every
        // slot is filled, because alliesShown() follows each pointer without a null check.
        for (std::size_t i = 0; i < cam->allies.size(); ++i) cam->allies[i] = &off("Ally" + std::to_string(i + 1));
        cam->statue = &off("Statue");
        cam->creditScene = &off("Credits");
        cam->music = &off("Music");
    }
    // Everything the trigger may reveal starts inactive, so an active object later on is the
    // trigger's work.
    engine::Object& off(std::string name) {
        auto& o = s.place(std::move(name));
        o.setActive(false);
        return o;
    }
    int alliesShown() const {
        int n = 0;
        // activeSelf() adds 1 for an ally that is shown and 0 for one that is not.
        for (const auto& ally : cam->allies) n += ally->activeSelf();
        return n;
    }
    void walkIn() {
        s.press("Horizontal", 1);
        // The walk ends when the camera is taken, when the hero is beyond the zone at x = 4, or
        // after 120 frames. Nothing is asserted here, because one test needs the camera taken and
        // another needs it left alone.
        for (int i = 0; i < 120 && !cam->newPos && s.x() < 4; ++i) s.frames(1);
        s.release("Horizontal");
    }

    StoryStage& s;
    Epilogue1& ending;
    // A pointer, unlike ending, because the component can only be added once the constructor's
    // body has made the zone.
    EpilogueCam* cam = nullptr;
};

TEST(EpilogueCam, TheHeroHoldsTheCameraTheAlliesComeInTurnAndTheStatueAndCreditsFollowTheChoice) {
    StoryStage s;
    CameraTrigger t(s);
    s.begin();
    t.walkIn();
    ASSERT_TRUE(t.cam->newPos);
    EXPECT_TRUE(s.camera->stopFollow);
    EXPECT_EQ(t.alliesShown(), 1) << "the first at once";
    // Then at 3, 5, 7 and 9 s one more each, and the last six together at 12 s.
    const std::vector<std::pair<double, int>> arrivals{{2.9, 1}, {3.1, 2},  {5.1, 3},  {7.1, 4},
                                                       {9.1, 5}, {11.9, 5}, {12.1, 11}};
    // The list gives times since the first ally, while run() takes a duration, so each step runs
    // only the difference: 2.9 s, then 0.2 s to reach 3.1 s, then 2 s to reach 5.1 s.
    double at = 0;
    for (const auto& [time, shown] : arrivals) {
        s.run(time - at);
        at = time;
        EXPECT_EQ(t.alliesShown(), shown) << "at " << time << " s";
    }
    // All 11 allies are in by now, so the statue is not simply next in their sequence: it waits
    // for the choice.
    EXPECT_FALSE(t.cam->statue->activeSelf()) << "nothing more before the choice";

    // Time now counts from the choice: 3.9 and 4.1 s around the statue, then 11.9 and 12.1 s
    // around the credits.
    t.ending.theEND = true;
    s.run(3.9);
    EXPECT_FALSE(t.cam->statue->activeSelf());
    s.run(0.2);
    EXPECT_TRUE(t.cam->statue->activeSelf()) << "4 s after the choice";
    s.run(7.8);
    EXPECT_FALSE(t.cam->creditScene->activeSelf());
    s.run(0.2);
    EXPECT_TRUE(t.cam->creditScene->activeSelf()) << "12 s after the choice";
    EXPECT_TRUE(t.cam->music->activeSelf());
    EXPECT_TRUE(t.cam->newPos) << "the camera is never let go";
}

TEST(EpilogueCam, OnlyTheHerosPlainBodyHoldsTheCamera) {
    StoryStage s;
    CameraTrigger t(s);
    // Only the tag differs from the test above. The hero walks the same way to the same zone, so
    // the tag alone has to keep the trigger quiet.
    s.hero->setTag(tags::RedFire);
    s.begin();
    t.walkIn();
    // The first ally would come at once, so a second is ample time for a wrongly started sequence
    // to show.
    s.run(1);
    EXPECT_FALSE(t.cam->newPos);
    EXPECT_FALSE(s.camera->stopFollow);
    EXPECT_EQ(t.alliesShown(), 0);
}

TEST(EpilogueCam2, TheCreditsAndTheirMusicCome4sAfterTheChoice) {
    StoryStage s;
    auto& ending = s.add<Epilogue2>(*s.hero);
    ending.rC = s.mc;
    // The zone lies where the hero already stands, so the camera is held right after begin() and
    // no walk is needed.
    auto& zone = s.place("EndingCamera", {0, 0.5f});
    auto& box = s.add<engine::BoxCollider>(zone);
    box.size = {2, 2};
    box.trigger = true;
    auto& cam = s.add<EpilogueCam2>(zone);
    cam.cC2 = s.camera;
    cam.eP2 = &ending;
    cam.creditScene = &s.place("Credits");
    cam.music = &s.place("Music");
    cam.creditScene->setActive(false);
    cam.music->setActive(false);
    s.begin();
    EXPECT_TRUE(cam.newPos);
    EXPECT_TRUE(s.camera->stopFollow);

    ending.theEND = true;
    s.run(3.9);
    EXPECT_FALSE(cam.creditScene->activeSelf());
    s.run(0.2);
    EXPECT_TRUE(cam.creditScene->activeSelf());
    EXPECT_TRUE(cam.music->activeSelf());
}

TEST(EpilogueEnemy, WalksUpToTheHeroStopsWithinItsSensorFacingItAndWalksOnePacePerColliderFound) {
    StoryStage s;
    auto& foe = s.place("Foe", {6, 0.5f});
    auto& sensor = s.add<EpilogueFOV>(foe);
    // The sensor and the chase both measure from the foe itself, so their reach moves along with
    // it.
    sensor.attackPos = &foe;
    sensor.attackRange = 1;
    // The mask has one bit per layer, so shifting 1 by the layer's number selects the player's
    // layer alone.
    sensor.whatIsEnemy.bits = 1u << StoryStage::player;
    auto& enemy = s.add<EpilogueEnemy>(foe);
    enemy.chasePos = &foe;
    enemy.chaseRangeX = 20;
    enemy.chaseRangeY = 4;
    enemy.whatIsEnemy = sensor.whatIsEnemy;
    enemy.player = s.hero;
    enemy.speed = 2;
    enemy.eF = &sensor;
    enemy.x = 1;
    enemy.y = 1;
    s.begin();

    const float from = foe.position().x;
    // Half a second at speed 2 is 1 unit, which takes the foe from x = 6 to about 5.
    s.run(0.5);
    EXPECT_NEAR(from - foe.position().x, 1, 0.05f) << "2 units a second toward the hero";
    EXPECT_EQ(foe.localScale().x, -1) << "facing the hero on its left";

    // The foe takes one pace for each collider it finds, so this one doubles its speed: 0.5 s * 2
    // * 2 = 2 units, to about x = 3. As a trigger it adds something to find without adding a solid
    // body.
    auto& second = s.add<engine::BoxCollider>(*s.hero);  // a second collider of the hero in its box
    second.size = {0.3f, 0.3f};
    second.trigger = true;
    const float half = foe.position().x;
    s.run(0.5);
    EXPECT_NEAR(half - foe.position().x, 2, 0.05f) << "twice as far with two colliders found";

    // At the doubled speed 3 s would cover 12 units, far more than the 3 or so that are left, so
    // the foe is stopped by its sensor and not by running out of time.
    s.run(3);
    EXPECT_TRUE(sensor.stopChasing);
    const float stopped = foe.position().x;
    EXPECT_LT(stopped - s.x(), 1 + 0.5f) << "within its sensor's reach";
    // The hero is now on the foe's right. A foe that still turned would change the sign of its
    // scale, so the -1 below shows that turning stops together with walking.
    s.hero->setPosition({stopped + 0.4f, 0.5f});  // the hero steps past it, still within reach
    s.run(0.5);
    // The comparison is exact on purpose: a foe that has stopped must not creep even by a
    // fraction.
    EXPECT_EQ(foe.position().x, stopped) << "no step";
    EXPECT_EQ(foe.localScale().x, -1) << "and no turn while within reach";
}

}  // namespace
