/*
 * Checks how a camera is fitted to the screen, held to a pixel grid and followed by a scrolling
 * background. The tests build a test::Stage, place objects on it, add the components under test,
 * run frames and then read the results, so nothing is expected to change until stage.frames has
 * run. The camera tables use a fresh stage for each row. The background tests share
 * withMainCamera, whose settings carry the camera's tag, and two of them the Background fixture,
 * whose objects live on the stage passed to it.
 */
#include "game/core/camera/pixel_camera.h"

#include <gtest/gtest.h>

#include "engine/drawing.h"
#include "engine/input.h"
#include "game/core/camera/parallax.h"
#include "support/stage.h"

using namespace engine;
using namespace game;

namespace {

TEST(PixelCamera, TheImageIs180PixelsHighEnlargedByAWholeFactorAndCentred) {
    struct Case {
        float screenWidth, screenHeight;
        // The factor is the screen height divided by 180, rounded down but at least 1, and the
        // render width is the screen width divided by that factor, also rounded down. For
        // 1000x600, 600 / 180 gives 3, 1000 / 3 gives 333, and the shown image is 999x540. The
        // viewport is in fractions of the screen: one spare column gives an origin of 0.5 / 1000 =
        // 0.0005, and 60 spare rows give 30 / 600 = 0.05.
        int scale, renderWidth, actualWidth, actualHeight;
        Rect viewport;
    };
    const Case cases[] = {
        {1920, 1080, 6, 320, 1920, 1080, {0, 0, 1, 1}},
        {2340, 1080, 6, 390, 2340, 1080, {0, 0, 1, 1}},
        {1280, 800, 4, 320, 1280, 720, {0, 0.05f, 1, 0.9f}},  // bands of 40 pixels above and below
        {1000, 600, 3, 333, 999, 540, {0.0005f, 0.05f, 0.999f, 0.9f}},
        // A screen lower than the image shows it at a factor of 1, not 0.
        {400, 120, 1, 400, 400, 180, {0, -0.25f, 1, 1.5f}},
    };
    for (const Case& c : cases) {
        test::Stage stage;
        stage.engine().input().setScreenSize({c.screenWidth, c.screenHeight});
        auto& view = stage.place("View");
        auto& camera = stage.add<Camera>(view);
        auto& pixels = stage.add<PixelCamera>(view);
        stage.frames(1);
        const std::string screen = std::to_string(int(c.screenWidth)) + "x" + std::to_string(int(c.screenHeight));
        // Half the visible height in world units: 5.625 units over 180 pixels makes 32 pixels per
        // unit, whatever the screen.
        EXPECT_FLOAT_EQ(camera.size, 2.8125f) << screen;
        EXPECT_EQ(pixels.renderHeight, 180) << screen;
        EXPECT_EQ(pixels.renderWidth, c.renderWidth) << screen;
        EXPECT_EQ(pixels.actualWidth, c.actualWidth) << screen;
        EXPECT_EQ(pixels.actualHeight, c.actualHeight) << screen;
        EXPECT_EQ(pixels.actualHeight / pixels.renderHeight, c.scale) << screen;
        EXPECT_EQ(camera.pixelWidth, c.renderWidth) << screen;
        EXPECT_EQ(camera.pixelHeight, 180) << screen;
        EXPECT_NEAR(camera.viewportOrigin.x, c.viewport.x, 1e-5f) << screen;
        EXPECT_NEAR(camera.viewportOrigin.y, c.viewport.y, 1e-5f) << screen;
        EXPECT_NEAR(camera.viewportSize.x, c.viewport.width, 1e-5f) << screen;
        EXPECT_NEAR(camera.viewportSize.y, c.viewport.height, 1e-5f) << screen;
    }
}

TEST(PixelCamera, ItFixesTheCameraSizeOnEveryFrame) {
    test::Stage stage;
    auto& view = stage.place("View");
    auto& camera = stage.add<Camera>(view);
    stage.add<PixelCamera>(view);
    stage.frames(1);
    camera.size = 7;  // a zoom
    // This frame has to overwrite the 7, so a size set from outside lasts no longer than the next
    // update.
    stage.frames(1);
    EXPECT_FLOAT_EQ(camera.size, 2.8125f);
}

TEST(SnapToPixel, TheCameraStandsOnThePixelGridCutTowardZero) {
    struct Case {
        // The grid step is 1/32 = 0.03125 units. 1.07 * 32 = 34.24 is cut to 34, giving 1.0625;
        // -1.07 is cut to -34 steps, where rounding down would give -35 and so -1.09375. 3.03125
        // is exactly 97 steps and stays, and z is not snapped.
        Vec3 rig, drawn;
    };
    const Case cases[] = {
        {{1.07f, 0.5f, -10}, {1.0625f, 0.5f, -10}},
        {{-1.07f, -0.01f, -10}, {-1.0625f, 0, -10}},
        {{3.03125f, 2, -10}, {3.03125f, 2, -10}},
    };
    for (const Case& c : cases) {
        test::Stage stage;
        auto& rig = stage.place("Camera", c.rig);
        stage.add<SnapToPixel>(rig);
        // The view is a child of the rig, so the snapped position can go on the child while the
        // rig keeps its exact one. Were the rig itself cut to the grid, movements smaller than one
        // step could be lost from frame to frame.
        auto& view = stage.place("View", c.rig, &rig);
        stage.add<Camera>(view);
        stage.add<PixelCamera>(view);
        stage.frames(1);
        EXPECT_NEAR(view.position().x, c.drawn.x, 1e-6f) << c.rig.x;
        EXPECT_NEAR(view.position().y, c.drawn.y, 1e-6f) << c.rig.y;
        EXPECT_FLOAT_EQ(view.position().z, c.drawn.z);
        EXPECT_EQ(rig.position(), c.rig) << "the rig itself moves on smoothly";
    }
}

// ---------------------------------------------------------------------------------------------
// ScrollingBG

Settings withMainCamera() {
    Settings settings = test::Stage::defaultSettings();
    settings.tags.push_back("MainCamera");
    return settings;
}

/// A main camera and a background group of three layers 20 units wide at -20, 0 and 20.
struct Background {
    // Layers are created from left to right, so their index in layers agrees with leftIndex and
    // rightIndex, which begin at 0 and 2. The pointers do not own anything, so the stage has to
    // outlive this struct.
    explicit Background(test::Stage& stage, Vec3 cameraAt = {0, 0, -10}) {
        camera = &stage.place("Camera", cameraAt);
        camera->setTag("MainCamera");
        group = &stage.place("Background");
        for (float x : {-20.0f, 0.0f, 20.0f}) layers.push_back(&stage.place("Layer", {x, 0}, group));
        bg = &stage.add<ScrollingBG>(*group);
        bg->backgroundSize = 20;
    }
    Object* camera;
    Object* group;
    std::vector<Object*> layers;
    ScrollingBG* bg;
};

TEST(ScrollingBG, NearingAnEdgeMovesTheFarLayerToTheOtherEnd) {
    test::Stage stage(withMainCamera());
    Background bg(stage);
    bg.bg->scrolling = true;
    stage.frames(1);
    // The switch comes 6 units short of the outermost layer's centre: with the right layer at 20
    // the camera has to pass 14, and 14 itself is not enough.
    bg.camera->setPosition({14, 0, -10});
    stage.frames(1);
    EXPECT_FLOAT_EQ(bg.layers[0]->position().x, -20) << "not yet within the view zone";

    bg.camera->setPosition({14.1f, 0, -10});
    stage.frames(1);
    // The left layer lands one backgroundSize beyond the right one, 20 + 20 = 40. Layer 1 is then
    // the left end and the moved layer 0 the right end.
    EXPECT_FLOAT_EQ(bg.layers[0]->position().x, 40);
    EXPECT_EQ(bg.bg->leftIndex, 1);
    EXPECT_EQ(bg.bg->rightIndex, 0);

    // Back the other way, past the start: the right layer goes round to the left.
    bg.camera->setPosition({-14.1f, 0, -10});
    // One layer moves per frame, so this long jump takes two. The left end is layer 1 at 0, so
    // layer 0 comes back from 40 to 0 - 20 = -20. The switch point is then -14, which -14.1 has
    // passed too, and the next frame sends layer 2 from 20 to -40.
    stage.frames(1);
    EXPECT_FLOAT_EQ(bg.layers[0]->position().x, -20);
    stage.frames(1);
    EXPECT_FLOAT_EQ(bg.layers[2]->position().x, -40);
    EXPECT_EQ(bg.bg->leftIndex, 2);
    EXPECT_EQ(bg.bg->rightIndex, 1);
}

TEST(ScrollingBG, TheGroupFollowsItsPartOfTheCameraMovement) {
    test::Stage stage(withMainCamera());
    Background bg(stage, {0, 50, -10});  // starting high above: no jump in the first frame
    bg.bg->paralax = bg.bg->paralaxY = true;
    bg.bg->paralaxSpeed = 0.5f;
    bg.bg->paralaxSpeedY = 0.25f;
    stage.frames(1);
    EXPECT_EQ(bg.group->position(), Vec3(0, 0, 0));
    bg.camera->setPosition({4, 58, -10});
    // The group moves by the camera's movement times the speed of that axis: 4 * 0.5 = 2 across
    // and (58 - 50) * 0.25 = 2 up. The first frame has to take 50 as its starting height; measured
    // from 0 it would have lifted the group by 12.5.
    stage.frames(1);
    EXPECT_FLOAT_EQ(bg.group->position().x, 2);
    EXPECT_FLOAT_EQ(bg.group->position().y, 2);
    stage.frames(3);
    EXPECT_FLOAT_EQ(bg.group->position().x, 2) << "only movement counts";
}

TEST(ScrollingBG, WithoutLayersOrCameraNothingHappens) {
    test::Stage stage(withMainCamera());
    auto& camera = stage.place("Camera", {0, 0, -10});
    camera.setTag("MainCamera");
    auto& empty = stage.place("Background");
    auto& bg = stage.add<ScrollingBG>(empty);
    bg.scrolling = true;
    bg.backgroundSize = 20;
    stage.frames(1);
    // 30 is far past the point where a filled background would switch, but with no layers there is
    // no end to move and the group stays put.
    camera.setPosition({30, 0, -10});
    stage.frames(2);
    EXPECT_EQ(empty.position(), Vec3(0, 0, 0));

    // The reverse case: there is a layer but no object tagged as the main camera, and neither
    // scrolling nor parallax may move it.
    test::Stage blind(withMainCamera());
    auto& group = blind.place("Background");
    auto& layer = blind.place("Layer", {5, 0}, &group);
    auto& lone = blind.add<ScrollingBG>(group);
    lone.scrolling = lone.paralax = true;
    lone.paralaxSpeed = 1;
    blind.frames(3);
    EXPECT_EQ(layer.position(), Vec3(5, 0, 0));
}

}  // namespace
