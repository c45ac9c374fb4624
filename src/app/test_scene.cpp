/*
 * Assembles a small scene object by object, with no data file behind it, and drives it with one
 * component on the hero. That component reads the input each frame and writes the result to the
 * camera, the two sprites and the interface elements, so that a look at the window shows whether
 * each of them responds. It reaches them through plain pointers, which is why it is added last,
 * once everything it points to has been created.
 */
#include "app/test_scene.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/interface.h"

namespace app {

namespace {

using engine::Vec2;
using engine::Vec3;

// With 180 pixels of height, 32 to a unit give a camera size of 180 / 32 / 2 = 2.8125 units, which
// is half the height of the view.
constexpr float pixelsPerUnit = 32;
constexpr int viewPixelsHigh = 180;

/// Walks its object with the device's "Horizontal" axis, turns it to face the way it walks, keeps the
/// camera's small image as wide as the screen at a whole-number scale, and shows what the fingers do.
class TestWalker final : public engine::Component {
public:
    // The builder must set all six pointers before the first frame, since frame() uses them
    // without a test for null.
    engine::Camera* camera = nullptr;
    engine::Sprite* flashing = nullptr;
    engine::Sprite* figure = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::ScreenText* fingers = nullptr;
    engine::Image* bar = nullptr;

protected:
    void frame() override {
        // Keys and on-screen arrows are added together, so equal pushes in opposite directions
        // cancel out and the hero stands still.
        const float walk = input().device().axis("Horizontal") + input().screen().axis("Horizontal");
        engine::Object& self = object();
        if (walk != 0) {
            const Vec3 at = self.position();
            self.setPosition({at.x + walk * 3.8f * frameTime(), at.y, at.z});
            const Vec3 scale = self.localScale();
            // The sign of the x scale is the way the figure faces. Taking the absolute value first
            // keeps a figure that already faces left from flipping back on the next frame.
            self.setLocalScale({walk < 0 ? -std::abs(scale.x) : std::abs(scale.x), scale.y, 0});
        }
        if (input().device().wentDown("Jump")) jumps_ += 1;
        const float time = float(timeSinceLoad());
        // The flash lasts for the first quarter of each second: at 3.1 s the remainder is 0.1 and
        // the threshold is 1.5, at 3.4 s it is back to 0.
        flashing->material.setFloat("_Threshold", std::fmod(time, 1.0f) < 0.25f ? 1.5f : 0);
        figure->color = toggle->isOn ? engine::Color{1, 0.4f, 0.3f, 1} : engine::Color{1, 1, 1, 1};
        // The sine runs from -1 to 1, so this fills the bar between 0 and 1.
        bar->fillAmount = 0.5f + 0.5f * std::sin(time);

        const Vec2 screen = input().screenSize();
        // A screen 1080 high gives 1080 / 180 = 6, and one 800 high gives 4, as the division drops
        // the rest. The floor of 1 keeps a window lower than 180 pixels from dividing by zero
        // below.
        const int scale = std::max(1, int(screen.y) / viewPixelsHigh);
        camera->pixelHeight = viewPixelsHigh;
        // Rounded up so that the image covers the whole width: 1366 pixels at scale 4 are 341.5,
        // which becomes 342.
        camera->pixelWidth = int(std::ceil(screen.x / float(scale)));
        camera->size = float(viewPixelsHigh) / pixelsPerUnit / 2;

        int held = 0;
        for (const engine::Pointer& p : input().pointers()) held += p.held ? 1 : 0;
        fingers->text = fmt::format("fingers {}  jumps {}", held, jumps_);
    }

private:
    int jumps_ = 0;
};

// Each call here gives anchor and pivot the same point, so the offset is the gap between that edge
// or corner of the screen and the same one of the element. It is negative where it leads inward
// from the right or the bottom.
engine::ScreenRect& place(engine::Object& o, Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size) {
    auto& rect = o.add<engine::ScreenRect>();
    rect.anchor = anchor, rect.pivot = pivot, rect.offset = offset, rect.size = size;
    return rect;
}

}  // namespace

void buildTestScene(engine::Engine& engine) {
    engine.unloadScene();
    engine::Object& view = engine.create("Camera");
    view.setPosition({0, 0.5f, -10});
    auto& camera = view.add<engine::Camera>();
    camera.background = {0.07f, 0.06f, 0.11f, 1};

    engine::Object& ground = engine.create("Ground");
    ground.setPosition({-8, 0});
    auto& terrain = ground.add<engine::Terrain>();
    terrain.rows = {"                         ##", "####  ##########  ##########", "##########################",
                    "##########################"};

    engine::Object& hero = engine.create("Hero");
    hero.setPosition({-1.5f, -0.5f, -1});
    auto& figure = hero.add<engine::Sprite>();
    figure.setSprite("Idle1");
    figure.sortingOrder = 2;
    // The flame and the name are children of the hero, so they follow it as it walks without any
    // code of their own.
    engine::Object& flameObject = engine.create("Flame", &hero);
    flameObject.setLocalPosition({0.3f, 0.4f});
    auto& flame = flameObject.add<engine::Light>();
    flame.color = {0.35f, 0.55f, 1, 1}, flame.range = 1.5f;
    engine::Object& name = engine.create("Name", &hero);
    name.setLocalPosition({0, 0.8f});
    auto& label = name.add<engine::WorldText>();
    label.text = "Morvel", label.fontSize = 0.3f;

    engine::Object& enemy = engine.create("Skeleton");
    enemy.setPosition({2, -0.5f});
    // A negative x scale mirrors the sprite, the same way that the walker turns the hero.
    enemy.setLocalScale({-1, 1, 1});
    auto& bones = enemy.add<engine::Sprite>();
    bones.setSprite("Skeleton:Walk1");
    bones.sortingOrder = 1;

    engine::Object& canvas = engine.create("Canvas");
    engine::Object& health = engine.create("Health", &canvas);
    place(health, {0, 0}, {0, 0}, {24, 24}, {260, 28});
    auto& bar = health.add<engine::Image>();
    bar.color = {0.85f, 0.2f, 0.25f, 1};
    engine::Object& counter = engine.create("Fingers", &canvas);
    place(counter, {0, 0}, {0, 0}, {24, 60}, {420, 40});
    auto& fingers = counter.add<engine::ScreenText>();
    fingers.fontSize = 26;
    engine::Object& switchObject = engine.create("Red", &canvas);
    place(switchObject, {1, 0}, {1, 0}, {-24, 24}, {72, 72});
    auto& toggle = switchObject.add<engine::Toggle>();
    engine::Object& sliderObject = engine.create("Volume", &canvas);
    place(sliderObject, {1, 0}, {1, 0}, {-120, 36}, {220, 48});
    sliderObject.add<engine::Slider>().value = 0.7f;
    engine::Object& pause = engine.create("Pause", &canvas);
    place(pause, {0.5f, 0}, {0.5f, 0}, {0, 24}, {160, 72});
    pause.add<engine::Button>();
    auto& pauseText = pause.add<engine::ScreenText>();
    pauseText.text = "Pause", pauseText.fontSize = 30;
    // Side 0 is the left arrow at x 24 with value -1, side 1 the right arrow at x 174 with value
    // 1. Steps of 150 leave 20 pixels between arrows 130 wide. Both feed the "Horizontal" axis
    // that the walker reads from the screen.
    for (int side = 0; side < 2; ++side) {
        engine::Object& arrow = engine.create(side ? "Right" : "Left", &canvas);
        place(arrow, {0, 1}, {0, 1}, {24.0f + float(side) * 150, -24}, {130, 130});
        auto& button = arrow.add<engine::TouchButton>();
        button.button = "Horizontal", button.value = side ? 1.0f : -1.0f;
        arrow.add<engine::ScreenText>().text = side ? ">" : "<";
    }
    engine::Object& jump = engine.create("Jump", &canvas);
    place(jump, {1, 1}, {1, 1}, {-24, -24}, {130, 130});
    jump.add<engine::TouchButton>();
    jump.add<engine::ScreenText>().text = "Jump";
    engine::Object& window = engine.create("Frames", &canvas);
    auto& drag = window.add<engine::DragWindow>();
    drag.position = {24, 110}, drag.size = {150, 60}, drag.label = "drag me";

    auto& walker = hero.add<TestWalker>();
    walker.camera = &camera, walker.flashing = &bones, walker.figure = &figure, walker.toggle = &toggle;
    walker.fingers = &fingers, walker.bar = &bar;
}

}  // namespace app
