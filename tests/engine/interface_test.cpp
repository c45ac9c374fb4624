#include "engine/interface.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "support/stage.h"

using namespace engine;

namespace {

/// What the scene's buttons, toggles and sliders call: it writes what it heard to the log.
class Listener : public Component {
public:
    void expose(Fields& f) override {
        f.method("Pressed", &Listener::pressed);
        f.method("SetVolume", &Listener::setVolume);
        f.method("Switched", &Listener::switched);
    }
    void pressed() { log().write("pressed"); }
    void setVolume(float v) { log().write(v); }
    void switched(bool on) { log().write(on ? "on" : "off"); }
};

/// A stage with a listener and a way to place elements by their screen rectangle.
class Screen : public test::Stage {
public:
    explicit Screen(Settings settings = defaultSettings()) : Stage(std::move(settings)) {
        listener = &add<Listener>(place("Listener"));
    }

    template <class T>
    T& element(std::string name, Vec2 anchor, Vec2 offset, Vec2 size, Object* parent = nullptr) {
        Object& o = place(std::move(name), {}, parent);
        auto& rect = add<ScreenRect>(o);
        rect.anchor = anchor;
        rect.offset = offset;
        rect.size = size;
        return add<T>(o);
    }

    Event calls(std::string method) {
        Event e;
        e.bindings.push_back({Ref<Object>(&listener->object()), std::string(listener->className()), std::move(method)});
        return e;
    }

    void tap(int finger, Vec2 at) {
        input().pointerDown(finger, at);
        input().pointerUp(finger, at);
    }

    Input& input() { return engine().input(); }
    Listener* listener;
};

TEST(Interface, TwoFingersHoldTwoTouchButtonsAndTheStickAtOnce) {
    Screen stage;
    // A 1280 x 720 screen: the stick on the left, jump and strike on the right.
    auto& stick = stage.element<TouchStick>("Stick", {0, 1}, {150, -150}, {200, 200});
    auto& jump = stage.element<TouchButton>("Jump", {1, 1}, {-100, -100}, {100, 100});
    auto& strike = stage.element<TouchButton>("Strike", {1, 1}, {-250, -100}, {100, 100});
    strike.button = "Fire1";
    (void)stick, (void)jump;

    Input& in = stage.input();
    in.pointerDown(1, {200, 570});   // right of the stick's centre (150, 570) by half its half-width
    in.pointerDown(2, {1180, 620});  // on jump
    in.pointerDown(3, {1030, 620});  // on strike
    stage.frames(1);
    EXPECT_TRUE(in.screen().wentDown("Jump"));
    EXPECT_TRUE(in.screen().wentDown("Fire1"));
    EXPECT_FLOAT_EQ(in.screen().axis("Horizontal"), 0.5f);
    EXPECT_FALSE(in.device().held("Jump"));
    EXPECT_EQ(in.primary(), nullptr);  // every finger is on a control, none in the world

    in.pointerUp(2, {1180, 620});
    in.pointerMoved(1, {400, 570});  // past the stick's edge
    stage.frames(1);
    EXPECT_TRUE(in.screen().wentUp("Jump"));
    EXPECT_TRUE(in.screen().held("Fire1"));
    EXPECT_FLOAT_EQ(in.screen().axis("Horizontal"), 1);

    // A finger slides from strike onto jump: strike lets go, jump is held.
    in.pointerMoved(3, {1180, 620});
    stage.frames(1);
    EXPECT_TRUE(in.screen().wentUp("Fire1"));
    EXPECT_TRUE(in.screen().wentDown("Jump"));

    in.pointerUp(1, {400, 570});
    stage.frames(1);
    EXPECT_EQ(in.screen().axis("Horizontal"), 0);

    // Switching the control set off lets go of what it held.
    jump.object().setActive(false);
    stage.frames(1);
    EXPECT_TRUE(in.screen().wentUp("Jump"));

    // A tap shorter than a frame on a touch button presses it once.
    in.pointerUp(3, {1180, 620});
    stage.frames(1);
    stage.tap(4, {1030, 620});
    int strikes = 0;
    for (int frame = 0; frame < 3; ++frame) {
        stage.frames(1);
        strikes += in.screen().wentDown("Fire1");
    }
    EXPECT_EQ(strikes, 1);
    EXPECT_FALSE(in.screen().held("Fire1"));
}

TEST(Interface, AFingerGoesToTheTopmostElementAndNotToTheWorld) {
    Screen stage;
    Object& panel = stage.place("Panel");
    auto& below = stage.element<Button>("Below", {0.5f, 0.5f}, {}, {200, 200}, &panel);
    auto& above = stage.element<Button>("Above", {0.5f, 0.5f}, {}, {100, 100}, &panel);
    below.onClick = stage.calls("Pressed");
    above.onClick = stage.calls("Pressed");

    stage.tap(1, {640, 360});  // on both: the later one draws on top
    stage.tap(2, {560, 360});  // on the lower one only
    stage.tap(3, {100, 100});  // on nothing
    stage.frames(1);
    Input& in = stage.input();
    EXPECT_TRUE(in.pointer(1)->taken);
    EXPECT_TRUE(in.pointer(2)->taken);
    ASSERT_NE(in.primary(), nullptr);
    EXPECT_EQ(in.primary()->id, 3);
    EXPECT_EQ(stage.count("log", "pressed"), 0);  // a click comes as the finger goes up
    stage.frames(1);
    EXPECT_EQ(stage.count("log", "pressed"), 2);

    // A finger that goes up off the button it went down on clicks nothing.
    stage.forget();
    in.pointerDown(4, {640, 360});
    stage.frames(1);
    in.pointerMoved(4, {100, 100});
    in.pointerUp(4, {100, 100});
    stage.frames(2);
    EXPECT_EQ(stage.count("log", "pressed"), 0);
}

TEST(Interface, AButtonIsClickedByItsKeyAndOnRequestAlsoWhileTimeIsStopped) {
    Settings settings = test::Stage::defaultSettings();
    settings.clickKeys = {{"pause", "key:escape"}, {"Next", "key:return"}};
    Screen stage(settings);
    auto& pause = stage.element<Button>("PauseButton", {1, 0}, {-50, 50}, {80, 80});
    pause.key = "pause";
    pause.onClick = stage.calls("Pressed");
    auto& next = stage.element<Button>("Next", {0.5f, 0.5f}, {}, {80, 80});  // answers to its name
    next.onClick = stage.calls("Pressed");
    auto& toggle = stage.element<Toggle>("Toggle", {0, 0}, {50, 50}, {40, 40});
    toggle.onValueChanged = stage.calls("Switched");
    stage.engine().clock().setTimeScale(0);
    stage.frames(1);

    Input& in = stage.input();
    in.keyDown("key:escape");
    stage.frames(1);
    EXPECT_EQ(stage.count("log", "pressed"), 1);
    in.keyUp("key:escape");

    stage.engine().interface().click(pause.object());
    stage.engine().interface().click(toggle.object());
    EXPECT_EQ(stage.count("log", "pressed"), 1);  // delivered in the next frame
    stage.frames(1);
    EXPECT_EQ(stage.count("log", "pressed"), 2);
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(stage.logged("on"));

    in.keyDown("key:return");
    in.keyUp("key:return");
    stage.frames(1);
    EXPECT_EQ(stage.count("log", "pressed"), 3);

    // Not interactable, or off: a player could not click it.
    pause.interactable = false;
    stage.engine().interface().click(pause.object());
    next.object().setActive(false);
    in.keyDown("key:return");
    stage.frames(2);
    EXPECT_EQ(stage.count("log", "pressed"), 3);
}

TEST(Interface, ASlidersEventCarriesItsValue) {
    Screen stage;
    // 400 reference pixels wide, from x 440 to 840 on a 1280 x 720 screen.
    auto& slider = stage.element<Slider>("Volume", {0.5f, 0.5f}, {}, {400, 40});
    slider.minValue = 0;
    slider.maxValue = 2;
    slider.onValueChanged = stage.calls("SetVolume");

    Input& in = stage.input();
    in.pointerDown(1, {740, 360});  // three quarters along
    stage.frames(1);
    EXPECT_FLOAT_EQ(slider.value, 1.5f);
    EXPECT_TRUE(stage.logged("1.5"));
    in.pointerMoved(1, {2000, 360});  // dragged past its end
    stage.frames(1);
    EXPECT_FLOAT_EQ(slider.value, 2);
    EXPECT_TRUE(stage.logged("2"));
    in.pointerUp(1, {2000, 360});
    stage.frames(1);

    slider.setValue(0.25f);
    EXPECT_TRUE(stage.logged("0.25"));
    stage.forget();
    slider.setValue(0.25f);  // no change, no call
    EXPECT_TRUE(stage.heard().empty());
}

TEST(Interface, AnElementAnchoredToTheRightEdgeStaysThere) {
    struct Case {
        Vec2 screen;
        Rect expected;
    };
    // Anchored at the right edge's middle, its right side 20 reference pixels in, 100 wide and high:
    // a reference pixel is the screen's height over 720.
    const Case cases[] = {
        {{1280, 720}, {1160, 310, 100, 100}},
        {{2340, 1080}, {2310 - 150, 465, 150, 150}},
    };
    for (const Case& c : cases) {
        Screen stage;
        auto& rect = stage.add<ScreenRect>(stage.place("Pause"));
        rect.anchor = {1, 0.5f};
        rect.pivot = {1, 0.5f};
        rect.offset = {-20, 0};
        rect.size = {100, 100};
        stage.input().setScreenSize(c.screen);
        const Rect at = rect.area();
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.screen.x;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.screen.x;
        EXPECT_FLOAT_EQ(at.width, c.expected.width) << c.screen.x;
        EXPECT_FLOAT_EQ(at.height, c.expected.height) << c.screen.x;
        EXPECT_FLOAT_EQ(c.screen.x - (at.x + at.width), 20 * c.screen.y / 720);
    }
}

TEST(Interface, AnElementsScaleStretchesItAboutItsPivot) {
    // A bar whose object is scaled to the health it shows: 25 units of 6 reference pixels from its left end.
    Screen stage;
    Object& bar = stage.place("Bar");
    auto& rect = stage.add<ScreenRect>(bar);
    rect.anchor = {0, 0};
    rect.pivot = {0, 0.5f};
    rect.offset = {12, 80};
    rect.size = {6, 14};
    stage.input().setScreenSize({1280, 720});
    bar.setLocalScale({25, 1, 1});
    EXPECT_EQ(rect.area(), (Rect{12, 73, 150, 14}));
    bar.setLocalScale({0, 1, 1});
    EXPECT_FLOAT_EQ(rect.area().width, 0);
}

TEST(Interface, AWindowIsDraggedByAFingerInsideIt) {
    Screen stage;
    auto& window = stage.add<DragWindow>(stage.place("Counter"));
    auto& under = stage.element<Button>("Under", {0, 0}, {50, 50}, {100, 100});
    under.onClick = stage.calls("Pressed");
    Input& in = stage.input();
    in.pointerDown(1, {20, 20});  // on the window, over the button
    stage.frames(1);
    in.pointerMoved(1, {120, 70});
    stage.frames(1);
    EXPECT_EQ(window.position, (Vec2{110, 60}));
    in.pointerUp(1, {120, 70});
    stage.frames(1);
    EXPECT_EQ(stage.count("log", "pressed"), 0);

    window.draggable = false;
    in.pointerDown(2, {120, 70});
    stage.frames(1);
    in.pointerMoved(2, {300, 300});
    stage.frames(1);
    EXPECT_EQ(window.position, (Vec2{110, 60}));
}

TEST(Interface, WorldTextIsNeverMirrored) {
    Screen stage;
    Object& enemy = stage.place("Enemy");
    enemy.setLocalScale({-2, 1, 1});
    auto& text = stage.add<WorldText>(stage.place("Popup", {}, &enemy));
    EXPECT_EQ(text.drawScale(), (Vec2{2, 1}));
}

}  // namespace
