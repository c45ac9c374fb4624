/*
 * These tests feed raw key, pad, pointer and scroll events into Input and check what a frame then
 * reads of them. Events are gathered between frames and become visible when the stage runs the
 * next one, so each check follows a call of frames. Two layers are read apart: the device layer,
 * fed through the bindings, and the screen layer, fed by set and by the keys mapped to it.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include "support/stage.h"

using namespace engine;

namespace {

// Horizontal has three bindings whose signs make left count -1 and right and the pad count +1.
// Fire6 is bound in screenKeys alone, so its key must show in the screen layer and not in the
// device layer.
Settings keyboard() {
    Settings s = test::Stage::defaultSettings();
    s.inputs = {{"Jump", "key:space"},
                {"Horizontal", "key:left", -1},
                {"Horizontal", "key:right", 1},
                {"Horizontal", "pad-axis:leftx", 1},
                {"Fire1", "key:j"}};
    s.screenKeys = {{"Fire6", "key:k"}};
    return s;
}

/// What one frame read of a button.
struct Seen {
    bool down, held, up;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Reads all three states at once, so that one comparison also catches a state that should be
// false.
Seen seen(const InputLayer& layer, std::string_view name) {
    return {layer.wentDown(name), layer.held(name), layer.wentUp(name)};
}

TEST(Input, AKeyHeldOverFramesGoesDownOnceAndUpOnce) {
    test::Stage stage(keyboard());
    Input& in = stage.engine().input();
    in.keyDown("key:space");
    stage.frames(1);
    EXPECT_EQ(seen(in.device(), "Jump"), (Seen{true, true, false}));
    in.keyDown("key:space");  // the platform's key repeat is no new press
    stage.frames(1);
    EXPECT_EQ(seen(in.device(), "Jump"), (Seen{false, true, false}));
    in.keyUp("key:space");
    stage.frames(1);
    EXPECT_EQ(seen(in.device(), "Jump"), (Seen{false, false, true}));
    stage.frames(1);
    EXPECT_EQ(seen(in.device(), "Jump"), (Seen{false, false, false}));
}

TEST(Input, ATapShorterThanAFrameCountsOnce) {
    test::Stage stage(keyboard());
    Input& in = stage.engine().input();
    stage.frames(1);
    // Both events arrive before the next frame. The press has to be shown in one frame and the
    // release in a later one, or game code that polls once a frame would miss the tap.
    in.keyDown("key:space");
    in.keyUp("key:space");
    in.pointerDown(3, {100, 200});
    in.pointerUp(3, {100, 200});

    int downs = 0, ups = 0, pressed = 0, released = 0;
    for (int frame = 0; frame < 4; ++frame) {
        stage.frames(1);
        downs += in.device().wentDown("Jump");
        ups += in.device().wentUp("Jump");
        // The comma joins both sums into the one statement under the if, so neither runs once the
        // pointer is gone.
        if (const Pointer* p = in.pointer(3)) pressed += p->pressed, released += p->released;
        if (frame == 0) {
            EXPECT_TRUE(in.device().held("Jump"));
            ASSERT_NE(in.pointer(3), nullptr);
            EXPECT_TRUE(in.pointer(3)->held);
        }
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(in.pointers().empty());
}

TEST(Input, AxesSumWhatHoldsThemAndASetValueHoldsUntilChanged) {
    test::Stage stage(keyboard());
    Input& in = stage.engine().input();
    in.keyDown("key:left");
    stage.frames(1);
    EXPECT_EQ(in.device().axis("Horizontal"), -1);
    in.keyDown("key:right");
    stage.frames(1);
    // Both keys are down: -1 + 1 = 0. Neither the first nor the last key pressed wins.
    EXPECT_EQ(in.device().axis("Horizontal"), 0);
    in.keyUp("key:left");
    in.keyUp("key:right");
    in.padAxis("pad-axis:leftx", 0.5f);
    stage.frames(1);
    EXPECT_EQ(in.device().axis("Horizontal"), 0.5f);
    in.padAxis("pad-axis:leftx", 0);
    stage.frames(1);
    EXPECT_EQ(in.device().axis("Horizontal"), 0);

    in.screen().set("Horizontal", -1);
    in.screen().set("Fire1", 1);
    // Three frames pass without another call of set, which shows that the value lasts and is not
    // used up by a frame.
    stage.frames(3);
    EXPECT_EQ(in.screen().axis("Horizontal"), -1);
    EXPECT_TRUE(in.screen().held("Fire1"));
    EXPECT_FALSE(in.device().held("Fire1"));  // the layers are apart
    in.screen().set("Fire1", 0);
    stage.frames(1);
    EXPECT_TRUE(in.screen().wentUp("Fire1"));

    // Scrolling is a movement and not a state, so it counts for one frame and then reads 0 with no
    // event to end it.
    in.scroll(0.1f);
    stage.frames(1);
    EXPECT_EQ(in.device().axis("Mouse ScrollWheel"), 0.1f);
    stage.frames(1);
    EXPECT_EQ(in.device().axis("Mouse ScrollWheel"), 0);
}

TEST(Input, AKeyMappedToTheOnScreenLayerPressesItsButtonThere) {
    test::Stage stage(keyboard());
    Input& in = stage.engine().input();
    in.keyDown("key:k");
    stage.frames(1);
    EXPECT_EQ(seen(in.screen(), "Fire6"), (Seen{true, true, false}));
    EXPECT_FALSE(in.device().held("Fire6"));
    EXPECT_TRUE(in.keyWentDown("key:k"));
    in.keyUp("key:k");
    stage.frames(1);
    EXPECT_TRUE(in.screen().wentUp("Fire6"));
    EXPECT_FALSE(in.keyWentDown("key:k"));
}

TEST(Input, LosingFocusReleasesEverything) {
    test::Stage stage(keyboard());
    Input& in = stage.engine().input();
    in.keyDown("key:j");
    in.keyDown("key:k");
    in.padAxis("pad-axis:leftx", -1);
    in.screen().set("Jump", 1);
    in.pointerDown(1, {10, 10});
    stage.frames(2);
    ASSERT_TRUE(in.device().held("Fire1"));

    // Had this press been kept as a tap is, Jump would show as held on the device layer after the
    // loss.
    in.keyDown("key:space");  // pressed and lost in the same frame: never seen
    in.loseFocus();
    stage.frames(1);
    EXPECT_TRUE(in.device().wentUp("Fire1"));
    EXPECT_TRUE(in.screen().wentUp("Fire6"));
    EXPECT_TRUE(in.screen().wentUp("Jump"));
    EXPECT_FALSE(in.device().held("Jump"));
    EXPECT_EQ(in.device().axis("Horizontal"), 0);
    ASSERT_NE(in.pointer(1), nullptr);
    EXPECT_TRUE(in.pointer(1)->released);
    // Further frames make sure that no key, set value or pointer from before the loss comes back
    // later.
    stage.frames(5);
    for (const char* name : {"Fire1", "Fire6", "Jump"}) {
        EXPECT_FALSE(in.device().held(name)) << name;
        EXPECT_FALSE(in.screen().held(name)) << name;
    }
    EXPECT_TRUE(in.pointers().empty());

    // A key held through the loss counts again only when pressed again.
    in.keyUp("key:j");
    // The up and the down come in the same frame, yet a new press must be seen. The up clears what
    // was left of the old hold, so the down is not taken for a key repeat.
    in.keyDown("key:j");
    stage.frames(1);
    EXPECT_TRUE(in.device().wentDown("Fire1"));
}

TEST(Input, InputIsSampledAlsoWhileTimeIsStopped) {
    test::Stage stage(keyboard());
    Input& in = stage.engine().input();
    // Menus are used while game time stands still, so sampling must follow frames and not game
    // time.
    stage.engine().clock().setTimeScale(0);
    in.keyDown("key:space");
    stage.frames(1);
    EXPECT_TRUE(in.device().wentDown("Jump"));
}

}  // namespace
