/*
 * Plays animation controllers, written as YAML text, on a test stage and checks what they leave in
 * sprites, fields, switches and method calls. A playing test defines a controller, attaches it to
 * an object beside a sprite and steps frames of 1/60 s; the first frame enters the start state at
 * time 0, so clip times are counted from there. Parameters and play() are requests that the next
 * step takes up, which is why checks follow a call to frames() or run(). Further tests list the
 * mistakes of a flawed controller and load controllers from folders, and the last two cover the
 * camera's coordinates and sprite names.
 */
#include "engine/animation.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/drawing.h"
#include "engine/internal/fields_walk.h"
#include "engine/resources.h"
#include "support/stage.h"

using namespace engine;

namespace {

/// A trap whose kind a clip writes, and which a clip can shut.
class Hatch : public Component {
public:
    int tagNumber = 0;
    float width = 1;
    // This counter and lastArgument are not exposed, so a clip can change them just through the
    // methods below, and a test can tell a call from a written field.
    int shut = 0;
    float lastArgument = 0;
    // The strings are the names that a controller's text uses for fields and methods; "Shut" leads
    // to shutNow().
    void expose(Fields& f) override {
        f("tagNumber", tagNumber);
        f("width", width);
        f.method("Shut", &Hatch::shutNow);
        f.method("Push", &Hatch::push);
    }
    void shutNow() { ++shut; }
    void push(float by) { lastArgument = by; }
};

/// Stands in for a collider: all a clip does to it is switch it.
class Wall : public Component {};

/// A stage whose animated objects carry a sprite and an animation of a controller given as text.
class AnimationStage : public test::Stage {
public:
    // The registered names are what "component:" in a clip is looked up by, so they must be in
    // place before a controller that uses them is checked or played.
    AnimationStage() {
        registry().add<Hatch>("Hatch");
        registry().add<Wall>("Wall");
    }

    // Defines the text under the fixed name "test", so a stage has room for one such controller.
    // Traced messages begin with that name too.
    SpriteAnimation& animated(Object& o, std::string_view controllerText) {
        engine().animations().define("test", controllerText);
        add<Sprite>(o);
        auto& a = add<SpriteAnimation>(o);
        a.controller = "test";
        return a;
    }
};

// Three frames at a rate of 10 last 0.1 s apiece, 0.3 s a round. The transition is from any state,
// Loading included, so a repeated trigger could restart the clip if the state that plays were not
// left out.
constexpr std::string_view loadingOverlay = R"(
parameters: {Loading: trigger}
start: Hidden
states:
  Hidden: {sprites: [[0, Blank]]}
  Loading: {loop: true, rate: 10, frames: [Load1, Load2, Load3]}
transitions:
  - {from: any, to: Loading, when: Loading}
)";

TEST(Animation, ATriggerSetOnEveryFrameEntersItsStateOnceAndLetsItPlay) {
    AnimationStage stage;
    auto& overlay = stage.place("Overlay");
    auto& anim = stage.animated(overlay, loadingOverlay);
    stage.frames(1);
    EXPECT_EQ(anim.state(), "Hidden");
    EXPECT_EQ(overlay.get<Sprite>()->sprite(), "Blank");

    for (int i = 0; i < 10; ++i) {
        anim.setTrigger("Loading");
        stage.frames(1);
    }
    // Entered in the first of the ten frames and played on through the other nine: 0.15 s of 0.3 s.
    EXPECT_EQ(anim.state(), "Loading");
    EXPECT_NEAR(anim.normalizedTime(), 0.5, 1e-4);
    // At 10 sprites a second, 0.15 s is 1.5 sprites in, so the second one shows.
    EXPECT_EQ(overlay.get<Sprite>()->sprite(), "Load2");
    // Each of the ten settings is traced, though one entry came of them.
    EXPECT_EQ(stage.count("trigger", "Loading"), 10);
}

// No start is named, so the first state, Idle, is the one that begins. A list of conditions needs
// all of them: from Run an attack also takes Ground, from Idle it doesn't. The attack swaps its
// sprite halfway, at 0.125 s, and exitTime: 1 lets it go at its full length of 0.25 s.
constexpr std::string_view fighter = R"(
parameters: {Attack: trigger, Speed: float, Ground: bool}
states:
  Idle: {sprites: [[0, Idle]]}
  Run: {sprites: [[0, Run]]}
  Attack: {length: 0.25, sprites: [[0, Swing1], [0.125, Swing2]]}
transitions:
  - {from: Idle, to: Attack, when: Attack}
  - {from: Run, to: Attack, when: [Attack, Ground]}
  - {from: Idle, to: Run, when: [Speed > 0.1]}
  - {from: Run, to: Idle, when: "Speed < 0.1"}
  - {from: Attack, to: Idle, exitTime: 1}
)";

TEST(Animation, ATriggerIsTakenOnceAndWaitsWhileNoTransitionTestsIt) {
    AnimationStage stage;
    auto& hero = stage.place("Hero");
    auto& anim = stage.animated(hero, fighter);
    stage.frames(1);

    anim.setTrigger("Attack");
    stage.frames(1);
    EXPECT_EQ(anim.state(), "Attack");
    EXPECT_FALSE(anim.triggerSet("Attack"));
    // The whole length of the attack, after which its exitTime transition leads back to Idle.
    stage.run(0.25);
    EXPECT_EQ(anim.state(), "Idle");
    stage.run(0.5);
    EXPECT_EQ(anim.state(), "Idle") << "a trigger that was taken does not fire again";

    // Running in the air, the attack has no way in: the trigger stays set until the hero lands.
    anim.setFloat("Speed", 3);
    stage.frames(1);
    EXPECT_EQ(anim.state(), "Run");
    anim.setTrigger("Attack");
    stage.frames(10);
    EXPECT_EQ(anim.state(), "Run");
    EXPECT_TRUE(anim.triggerSet("Attack"));
    // Now both conditions hold, and the trigger set ten frames ago is taken without being set
    // again.
    anim.setBool("Ground", true);
    stage.frames(1);
    EXPECT_EQ(anim.state(), "Attack");

    // A trigger reset before it is taken is gone.
    stage.run(0.25);
    // With Speed still at 3, Idle would pass straight on to Run.
    anim.setFloat("Speed", 0);
    stage.frames(2);
    EXPECT_EQ(anim.state(), "Idle");
    anim.setTrigger("Attack");
    anim.resetTrigger("Attack");
    stage.frames(1);
    EXPECT_EQ(anim.state(), "Idle");
}

TEST(Animation, ANameTheControllerLacksIsTracedAndOneOfAnotherKindIsIgnored) {
    AnimationStage stage;
    auto& hero = stage.place("Hero");
    auto& anim = stage.animated(hero, fighter);
    std::vector<std::string> heard;
    stage.engine().tracer = [&](const TraceEvent& e) {
        if (e.kind == "unknown-parameter") heard.emplace_back(e.value);
    };
    stage.frames(1);
    anim.setTrigger("Atack");
    anim.setBool("Flying", true);
    anim.setTrigger("Ground");  // a bool, set as a trigger: nothing happens, and nothing is missing
    stage.frames(1);
    // The value is the controller's name and the parameter's, in the order of the calls. "Ground"
    // is absent because the controller does have it.
    EXPECT_EQ(heard, (std::vector<std::string>{"test: Atack", "test: Flying"}));
    EXPECT_FALSE(anim.getBool("Ground"));
    EXPECT_EQ(anim.state(), "Idle");
}

TEST(Animation, ItsFrameIsShownAgainOverASpriteWrittenMeanwhile) {
    AnimationStage stage;
    auto& hero = stage.place("Hero");
    stage.animated(hero, fighter);
    stage.frames(1);
    Sprite& sprite = *hero.get<Sprite>();
    ASSERT_EQ(sprite.sprite(), "Idle");
    sprite.setSprite("Other");  // by code
    // Idle has a single key at time 0, so nothing in the clip changes on this frame. An animation
    // that wrote its sprite just when the key changed would leave "Other" standing.
    stage.frames(1);
    EXPECT_EQ(sprite.sprite(), "Idle");
    // Through its fields, as a clip or a copy writes them.
    Sprite& model = stage.add<Sprite>(stage.place("Model"));
    model.setSprite("Other");
    // The function maps references to objects into the copy; here it hands them back unchanged.
    engine::detail::copyFields(model, sprite, [](Object* o) { return o; });
    // Shows that the copy took effect; otherwise the last check would pass without testing
    // anything.
    ASSERT_EQ(sprite.sprite(), "Other");
    stage.frames(1);
    EXPECT_EQ(sprite.sprite(), "Idle");
}

TEST(Animation, PlayingTheStateThatPlaysGoesOnAndAnotherStartsAtTheNextStep) {
    AnimationStage stage;
    auto& hero = stage.place("Hero");
    auto& anim = stage.animated(hero, fighter);
    stage.frames(1);
    // A request: the state changes in the next step, not inside the call.
    anim.play("Attack");
    EXPECT_EQ(anim.state(), "Idle");
    stage.frames(1);
    EXPECT_EQ(anim.state(), "Attack");
    EXPECT_EQ(hero.get<Sprite>()->sprite(), "Swing1");
    // A death rule plays its state on every step; the clip must not stay on its first frame.
    for (int i = 0; i < 9; ++i) {
        anim.play("Attack");
        stage.frames(1);
    }
    EXPECT_EQ(anim.state(), "Attack");
    EXPECT_EQ(hero.get<Sprite>()->sprite(), "Swing2");
    // A state the controller lacks is passed over, and the attack plays on.
    anim.play("Nowhere");
    stage.frames(1);
    EXPECT_EQ(anim.state(), "Attack");
}

TEST(Animation, AClipWritesFieldsAndSwitchesComponentsOnItsObjectAndChildren) {
    AnimationStage stage;
    auto& trap = stage.place("Trap");
    auto& hatch = stage.add<Hatch>(trap);
    // The child's name is what "path: Wall" in the clip leads to. An entry without a path writes
    // to the animated object itself.
    auto& wallObject = stage.place("Wall", {}, &trap);
    auto& wall = stage.add<Wall>(wallObject);
    // Keys hold their value until the next one unless blend: linear asks for the values in
    // between.
    auto& anim = stage.animated(trap, R"(
states:
  Cycle:
    loop: true
    length: 1
    set:
      - {component: Hatch, field: tagNumber, keys: [[0, 1], [0.5, 2]]}
      - {component: Hatch, field: width, blend: linear, keys: [[0, 0], [1, 2]]}
      - {path: Wall, component: Wall, field: enabled, keys: [[0, true], [0.25, false], [0.75, true]]}
)");
    stage.frames(1);
    EXPECT_EQ(hatch.tagNumber, 1);
    EXPECT_TRUE(wall.enabled());
    stage.frames(15);  // 0.25 s
    // A key is in force from its very time on: at 0.25 s the wall is already off. The width is a
    // quarter of the way from 0 to 2, hence 0.5.
    EXPECT_FALSE(wall.enabled());
    EXPECT_EQ(hatch.tagNumber, 1);
    EXPECT_NEAR(hatch.width, 0.5, 1e-4);
    stage.frames(15);
    EXPECT_EQ(hatch.tagNumber, 2);
    stage.frames(15);
    EXPECT_TRUE(wall.enabled());
    // Round again: the clip owns the field while it plays, over what code wrote.
    stage.frames(15);
    // The clip stands near its start, well between the keys at 0 and 0.5, so 7 is overwritten only
    // if the field is written on each frame and not just at a key.
    hatch.tagNumber = 7;
    stage.frames(1);
    EXPECT_EQ(hatch.tagNumber, 1);
    EXPECT_EQ(anim.state(), "Cycle");
}

TEST(Animation, AClipCallsBoundMethodsOnceAtTheirTimeAndOnEveryRoundOfALoop) {
    AnimationStage stage;
    auto& door = stage.place("Door");
    auto& hatch = stage.add<Hatch>(door);
    // Push is listed after Shut but has the earlier time, so it is the time and not the order in
    // the text that decides.
    auto& anim = stage.animated(door, R"(
parameters: {Spin: bool}
states:
  Close:
    length: 0.5
    calls:
      - {time: 0.2, component: Hatch, method: Shut}
      - {time: 0, component: Hatch, method: Push, argument: 2.5}
  Spin:
    loop: true
    length: 0.25
    calls: [{time: 0, component: Hatch, method: Shut}]
transitions:
  - {from: Close, to: Spin, when: Spin}
)");
    stage.frames(1);
    EXPECT_FLOAT_EQ(hatch.lastArgument, 2.5f);
    EXPECT_EQ(hatch.shut, 0);
    stage.frames(11);  // 0.1833 s
    EXPECT_EQ(hatch.shut, 0);
    stage.frames(1);  // 0.2 s: twelve frames after the clip began
    EXPECT_EQ(hatch.shut, 1);
    // Close doesn't loop: it is long past its 0.5 s by now, and its call isn't made again.
    stage.run(1);
    EXPECT_EQ(hatch.shut, 1);

    anim.setBool("Spin", true);
    stage.frames(1);
    EXPECT_EQ(hatch.shut, 2);  // on entering
    stage.run(1);              // four more rounds
    // One second is 4 rounds of 0.25 s, each calling Shut as it begins anew: 2 + 4 = 6.
    EXPECT_EQ(hatch.shut, 6);
}

TEST(Animation, ATimeScaleOfZeroHoldsTheAnimation) {
    AnimationStage stage;
    auto& hero = stage.place("Hero");
    auto& anim = stage.animated(hero, fighter);
    stage.frames(1);
    anim.setTrigger("Attack");
    // The first of these enters the attack and the other two move it on, so the time held below is
    // not simply 0.
    stage.frames(3);
    const float before = anim.normalizedTime();

    stage.engine().clock().setTimeScale(0);
    stage.frames(60);
    EXPECT_EQ(anim.state(), "Attack");
    EXPECT_FLOAT_EQ(anim.normalizedTime(), before);
    // A request made while time stands still is kept and carried out by the first step after it
    // runs again.
    anim.play("Run");
    stage.frames(10);
    EXPECT_EQ(anim.state(), "Attack");

    stage.engine().clock().setTimeScale(1);
    // One frame and no more: Speed is still 0, so Run would give way to Idle in a following step.
    stage.frames(1);
    EXPECT_EQ(anim.state(), "Run");
}

TEST(Animation, SwitchedOffAndOnAgainItStartsFromItsFirstState) {
    AnimationStage stage;
    auto& hero = stage.place("Hero");
    auto& anim = stage.animated(hero, fighter);
    stage.frames(1);
    anim.setTrigger("Attack");
    stage.frames(2);
    hero.setActive(false);
    stage.frames(2);
    hero.setActive(true);
    // The attack had played for far less than its 0.25 s, so Idle can't come from its having
    // ended; the animation must have begun anew.
    stage.frames(1);
    EXPECT_EQ(anim.state(), "Idle");
}

TEST(Animation, TheCheckListsEveryNameThatLeadsNowhere) {
    AnimationStage stage;
    // The sheet gives the check something to look sprites up in: Idle1 and Idle2 exist, Idle3
    // doesn't.
    stage.engine().resources().addSheet("Player/Morvel", {"Idle1", "Idle2"});
    Animations& animations = stage.engine().animations();
    animations.define("broken", R"(
parameters: {Ground: bool, Speed: float}
start: Idel
states:
  Idle:
    frames: [Idle1, Idle3]
    rate: 8
    set:
      - {component: Hatch, field: tagNumbr, value: 1}
      - {component: Hatch, field: tagNumber, value: open}
      - {component: Hach, field: tagNumber, value: 1}
    calls: [{time: 0, component: Hatch, method: Slam}]
  Walk: {sprites: [[0, "Player/Morvel:Idle2"]]}
transitions:
  - {from: Idle, to: Walk, when: Grounded}
  - {from: Idle, to: Run, when: Ground}
  - {from: Walk, to: Idle, when: Speed}
)");
    std::vector<std::string> found;
    for (const AnimationProblem& p : animations.check("broken"))
        found.push_back(std::to_string(p.line) + ": " + p.what);
    // The order matters to the comparison: first the start state and the transitions, then
    // sprites, fields, classes and methods, each group by line.
    const std::vector<std::string> expected = {
        "3: unknown state 'Idel'",
        "15: unknown parameter 'Grounded'",
        "16: unknown state 'Run'",
        "17: the float 'Speed' needs a comparison, such as 'Speed > 0'",
        "6: unknown sprite \"Idle3\"",
        "9: Hatch has no field 'tagNumbr'",
        "10: 'open' does not suit Hatch.tagNumber",
        "11: unknown class 'Hach'",
        "12: Hatch has no method 'Slam'",
    };
    EXPECT_EQ(found, expected);
    // A flawed controller still runs what it can.
    EXPECT_TRUE(animations.knows("broken"));

    // Every number of a clip ends up in a float: one too large for a float is a mistake, not infinity.
    animations.define("huge", R"(
states:
  Spin:
    speed: 1e39
    set:
      - {component: Object, field: angle, value: 1e39}
      - {component: Object, field: position, value: [0, -1e39]}
)");
    // A float ends near 3.4e38, so the speed, the angle and the y of the position are one mistake
    // each.
    EXPECT_EQ(animations.check("huge").size(), 3u);

    animations.define("unreadable", "states: [Idle, {");
    EXPECT_FALSE(animations.knows("unreadable"));
    EXPECT_EQ(animations.check("unreadable").size(), 1u);
    EXPECT_FALSE(animations.knows("missing"));
    // ASSERT, because the next line takes the first element.
    ASSERT_EQ(animations.check("missing").size(), 1u);
    EXPECT_EQ(animations.check("missing")[0].what, "unknown animation 'missing'");
    // Uses the accepted forms side by side: a sprite with and without its sheet, a number and a
    // pair as values, and a negated bool. "!Ground" is quoted because a bare exclamation mark
    // starts a tag in YAML.
    animations.define("sound", R"(
parameters: {Ground: bool}
states:
  Idle: {loop: true, rate: 4, frames: [Idle1, "Player/Morvel:Idle2"]}
  Fall: {set: [{component: Hatch, field: tagNumber, value: 2}, {component: Object, field: position, value: [0, 1]}]}
transitions:
  - {from: any, to: Fall, when: "!Ground"}
)");
    EXPECT_TRUE(animations.check("sound").empty());
}

TEST(Animation, ControllersAreReadFromTheDataFoldersAndNeverFromOutsideThem) {
    const auto root = std::filesystem::temp_directory_path() / "morvel-animation-test";
    // Clears what an earlier run that broke off may have left under this fixed name.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "base/animations");
    std::filesystem::create_directories(root / "mod/animations");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(root / "base/animations/door.yaml") << "states: {Shut: {sprites: [[0, Shut]]}}\n";
    std::ofstream(root / "mod/animations/door.yaml") << "states: {Open: {sprites: [[0, Open]]}}\n";
    // A well-formed controller just outside the animations folder: when it is refused below, that
    // is due to the name asked for, not to its content.
    std::ofstream(root / "base/secret.yaml") << "states: {Stolen: {}}\n";

    AnimationStage stage;
    Animations& animations = stage.engine().animations();
    EXPECT_FALSE(animations.knows("door"));
    animations.addFolder((root / "base").string());
    animations.addFolder((root / "mod").string());
    auto& door = stage.place("Door");
    stage.add<Sprite>(door);
    auto& anim = stage.add<SpriteAnimation>(door);
    anim.controller = "door";
    stage.frames(1);
    EXPECT_EQ(anim.state(), "Open") << "a folder added later lays over an earlier one";
    EXPECT_FALSE(animations.knows("../secret"));
    // An absolute name is tried as well, since joining a folder with an absolute path yields that
    // path alone.
    EXPECT_FALSE(animations.knows((root / "base/secret").string()));
    std::filesystem::remove_all(root);
}

}  // namespace

namespace {

TEST(Drawing, TheCameraFindsTheWorldPointUnderAScreenPointInsideItsViewport) {
    test::Stage stage;
    auto& rig = stage.place("Camera", {1, 1});
    auto& camera = stage.add<Camera>(rig);
    // The size is half the height of the view: 2 x 2.8125 x 32 = 180. At 16:9 half the width is 5
    // units, so the view around (1, 1) reaches from x = -4 to 6.
    camera.size = 2.8125f;  // 180 pixels at 32 a unit
    const Vec2 fullHd{1920, 1080};
    const Vec2 centre = camera.screenToWorld({960, 540}, fullHd);
    EXPECT_NEAR(centre.x, 1, 1e-5);
    EXPECT_NEAR(centre.y, 1, 1e-5);
    // Screen y grows upwards: pixel (0, 0) is the lower left corner of the view.
    const Vec2 corner = camera.screenToWorld({0, 0}, fullHd);
    EXPECT_NEAR(corner.x, 1 - 2.8125f * 16 / 9, 1e-4);
    EXPECT_NEAR(corner.y, 1 - 2.8125f, 1e-5);

    // 1280 x 800 shows 1280 x 720 with bands of 40 pixels: the view begins 40 pixels up.
    camera.setViewport({0, 0.05f, 1, 0.9f});
    const Vec2 screen{1280, 800};
    EXPECT_NEAR(camera.screenToWorld({640, 40}, screen).y, 1 - 2.8125f, 1e-5);
    EXPECT_NEAR(camera.screenToWorld({1280, 760}, screen).x, 1 + 2.8125f * 16 / 9, 1e-4);
    // There and back again: the two conversions must undo each other with the bands in place too.
    const Vec2 back = camera.worldToScreen({2, 0.5f}, screen);
    const Vec2 there = camera.screenToWorld(back, screen);
    EXPECT_NEAR(there.x, 2, 1e-4);
    EXPECT_NEAR(there.y, 0.5, 1e-4);
}

TEST(Drawing, ASpriteNameMayPickItsSheet) {
    test::Stage stage;
    auto& sprite = stage.add<Sprite>(stage.place("Hero"));
    sprite.setSprite("Player/Red:Idle1");
    EXPECT_EQ(sprite.spriteName(), "Idle1");
    EXPECT_EQ(sprite.sheetName(), "Player/Red");
    // A bare name also drops the sheet picked before, rather than keeping "Player/Red".
    sprite.setSprite("Idle1");
    EXPECT_EQ(sprite.spriteName(), "Idle1");
    EXPECT_EQ(sprite.sheetName(), "");
    sprite.material.setFloat("_Threshold", 1.1f);
    // Setting a name again replaces its value, so one entry remains.
    sprite.material.setFloat("_Threshold", 0);
    EXPECT_EQ(sprite.material.floats().size(), 1u);
    EXPECT_EQ(sprite.material.getFloat("_Threshold"), 0);
}

}  // namespace
