// What the window hears reaches the engine: fingers, taps, keys, focus; and frames keep one physics step each.
#include "platform/input_feed.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input.h"
#include "platform/window.h"
#include "support/stage.h"

namespace {

using engine::Vec2;

/// SDL with its dummy video driver, so that events can be pushed and read back with no display.
class Feeding : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        feed.setScreen({1280, 720});
    }
    void TearDown() override { SDL_Quit(); }

    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1, e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    void pump() {
        for (SDL_Event e; SDL_PollEvent(&e);) feed.handle(e);
    }

    test::Stage stage;
    platform::InputFeed feed{stage.engine()};
};

TEST_F(Feeding, TwoFingersAtOnceAreTwoPointersAtTheirPlaces) {
    finger(SDL_FINGERDOWN, 101, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 202, 0.75f, 0.5f);
    pump();
    stage.frames(1);
    const auto& pointers = stage.engine().input().pointers();
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_TRUE(pointers[0].pressed && pointers[1].pressed);
    EXPECT_EQ(pointers[0].position, (Vec2{320, 360}));
    EXPECT_EQ(pointers[1].position, (Vec2{960, 360}));
    EXPECT_NE(pointers[0].id, pointers[1].id);

    // The second finger moves apart (a pinch), the first lifts.
    finger(SDL_FINGERMOTION, 202, 0.9f, 0.5f);
    finger(SDL_FINGERUP, 101, 0.25f, 0.5f);
    pump();
    stage.frames(1);
    const engine::Pointer* second = stage.engine().input().pointer(pointers[1].id);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->held);
    EXPECT_FLOAT_EQ(second->moved.x, 1152 - 960);
    EXPECT_TRUE(stage.engine().input().pointer(pointers[0].id)->released);
}

TEST_F(Feeding, ATapShorterThanAFrameStillCounts) {
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    SDL_Event key{};
    key.type = SDL_KEYDOWN, key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    key.type = SDL_KEYUP;
    SDL_PushEvent(&key);
    pump();
    stage.settings().inputs.push_back({"Jump", "key:space"});
    stage.frames(1);
    ASSERT_EQ(stage.engine().input().pointers().size(), 1u);
    EXPECT_TRUE(stage.engine().input().pointers()[0].pressed);
    EXPECT_TRUE(stage.engine().input().keyWentDown("key:space"));
}

TEST_F(Feeding, NothingStaysHeldOnceFocusIsLost) {
    stage.settings().inputs.push_back({"Horizontal", "key:right", 1});
    SDL_Event key{};
    key.type = SDL_KEYDOWN, key.key.keysym.sym = SDLK_RIGHT;
    SDL_PushEvent(&key);
    finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    pump();
    stage.frames(1);
    EXPECT_EQ(stage.engine().input().device().axis("Horizontal"), 1);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT, focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    feed.handle(focus);
    stage.frames(2);
    EXPECT_EQ(stage.engine().input().device().axis("Horizontal"), 0);
    for (const engine::Pointer& p : stage.engine().input().pointers()) EXPECT_FALSE(p.held);
}

TEST(KeyNames, MatchTheInputMapsSources) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    EXPECT_EQ(platform::InputFeed::keySource(SDLK_SPACE), "key:space");
    EXPECT_EQ(platform::InputFeed::keySource(SDLK_LEFT), "key:left");
    EXPECT_EQ(platform::InputFeed::keySource(SDLK_j), "key:j");
    EXPECT_EQ(platform::InputFeed::keySource(SDLK_ESCAPE), "key:escape");
    EXPECT_EQ(platform::InputFeed::padSource(SDL_CONTROLLER_BUTTON_A), "pad:a");
    EXPECT_EQ(platform::InputFeed::padAxisSource(SDL_CONTROLLER_AXIS_LEFTX), "pad-axis:leftx");
    SDL_Quit();
}

/// Counts its physics steps in each frame.
class StepCounter final : public engine::Component {
public:
    int steps = 0;

protected:
    void physicsStep() override { ++steps; }
};

TEST(FramePacer, At60HertzEveryFrameTakesOnePhysicsStepDespiteJitter) {
    test::Stage stage;
    auto& counter = stage.add<StepCounter>(stage.place("Counter"));
    platform::FramePacer pacer;
    // A display at 60 Hz, measured with the jitter of a busy machine: each frame off by up to 1.5 ms.
    const double jitter[] = {0.0005, -0.0009, 0.0015, -0.0011, 0.0003, -0.0003};
    double fed = 0, real = 0;
    for (int frame = 0; frame < 700; ++frame) {
        const double measured = 1.0 / 60 + jitter[frame % 6];
        real += measured;
        const double time = pacer.frameTime(measured, 1.0 / 60);
        fed += time;
        counter.steps = 0;
        stage.engine().advance(time);
        ASSERT_EQ(counter.steps, frame == 0 ? counter.steps : 1) << "frame " << frame;
    }
    EXPECT_NEAR(fed, real, 1.0 / 60 / 4);  // real time is kept

    // A real hitch of three frames is three frames of game time, not one.
    EXPECT_NEAR(pacer.frameTime(0.05, 1.0 / 60), 0.05, 0.006);
}

}  // namespace
