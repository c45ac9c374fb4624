// The picture the platform draws of the engine's state, written without a display.
#include "engine/drawing.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/interface.h"
#include "platform/screenshot.h"
#include "support/stage.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

// Owns one surface and frees it, so a copy would free it twice; draw hands it back as a fresh
// return value, which makes no copy. The surface stays null when the file can't be read, and at()
// needs one that was read.
struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::string& file) {
        if (SDL_Surface* read = IMG_Load(file.c_str())) {
            // A PNG may load in another pixel layout; at() counts on four bytes a pixel with alpha
            // in the top byte.
            surface = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(read);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    SDL_Color at(int x, int y) const {
        // The pitch is a row's length in bytes, which may include padding, so the index goes by
        // pitch / 4 rather than by the width.
        const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }
};

/// A stage with a pixel camera of 320 x 180 pixels at 32 to the unit, and an assets folder holding
/// one sheet "Test" of two 32-pixel sprites: "Half" is red on its left half and blue on its right, "Green" green.
class Picturing : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("morvel-drawing-" + std::to_string(::getpid()));
        fs::create_directories(folder / "sprites");
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect left{0, 0, 16, 32}, right{16, 0, 16, 32}, second{32, 0, 32, 32};
        SDL_FillRect(sheet, &left, SDL_MapRGBA(sheet->format, 255, 0, 0, 255));
        SDL_FillRect(sheet, &right, SDL_MapRGBA(sheet->format, 0, 0, 255, 255));
        SDL_FillRect(sheet, &second, SDL_MapRGBA(sheet->format, 0, 255, 0, 255));
        IMG_SavePNG(sheet, (folder / "sprites" / "Test.png").c_str());
        SDL_FreeSurface(sheet);
        // The sprites are named in the order they stand on the sheet: Half from x 0, Green from x
        // 32.
        std::ofstream(folder / "catalog.txt") << "sheet Test Half Green\nsound MP3/Jump\n";

        engine::Object& view = stage.place("Camera", {0, 0, -10});
        camera = &stage.add<engine::Camera>(view);
        // The size is half the view's height in units: 180 pixels at 32 to the unit are 5.625
        // units, so 2.8125.
        camera->pixelWidth = 320, camera->pixelHeight = 180, camera->size = 180.0f / 32 / 2;
        camera->background = {0, 0, 0, 1};
    }
    void TearDown() override { fs::remove_all(folder); }

    // Writes the stage as it stands, without running a frame, and reads the file back. A failed
    // write is an EXPECT, as ASSERT can't be used in a function that returns a value.
    Picture draw(Vec2 size) {
        const std::string file = (folder / "picture.png").string();
        std::string problem;
        EXPECT_TRUE(platform::writeScreenshot(stage.engine(), size, folder.string(), file, problem)) << problem;
        return Picture(file);
    }

    test::Stage stage;
    engine::Camera* camera = nullptr;
    fs::path folder;
};

// Each channel may be off by up to 7, which leaves room for rounding in the drawing.
bool near(SDL_Color c, int r, int g, int b) {
    return std::abs(c.r - r) < 8 && std::abs(c.g - g) < 8 && std::abs(c.b - b) < 8;
}

TEST_F(Picturing, PixelCameraEnlargesByAWholeNumberAndMirrorsWithANegativeScale) {
    engine::Object& figure = stage.place("Figure", {0, 0});
    stage.add<engine::Sprite>(figure).setSprite("Half");
    stage.frames(1);
    // 720 / 180 = 4: a sprite of 32 pixels covers 128 screen pixels around the centre (640, 360).
    Picture plain = draw({1280, 720});
    ASSERT_TRUE(plain.surface);
    EXPECT_EQ(plain.surface->w, 1280);
    // The sprite spans x 576 to 704. 580 and 700 lie just within its two ends, while 570 and 706
    // below lie just outside and show the black background.
    EXPECT_TRUE(near(plain.at(640 - 60, 360), 255, 0, 0));
    EXPECT_TRUE(near(plain.at(640 + 60, 360), 0, 0, 255));
    EXPECT_TRUE(near(plain.at(640 - 70, 360), 0, 0, 0));
    EXPECT_TRUE(near(plain.at(640 + 66, 360), 0, 0, 0));

    // No frame runs between this and the drawing, so the new scale has to be read when the picture
    // is made.
    figure.setLocalScale({-1, 1, 1});
    Picture mirrored = draw({1280, 720});
    EXPECT_TRUE(near(mirrored.at(640 - 60, 360), 0, 0, 255));
    EXPECT_TRUE(near(mirrored.at(640 + 60, 360), 255, 0, 0));
}

TEST_F(Picturing, ScaleStaysWholeAndTheViewCentredOnAnOddScreen) {
    // 800 / 180 leaves 4 whole, with 40 pixels above and below the enlarged view.
    engine::Object& figure = stage.place("Figure", {0, 0});
    stage.add<engine::Sprite>(figure).setSprite("Green");
    camera->background = {0, 0, 1, 1};
    stage.frames(1);
    Picture p = draw({1280, 800});
    EXPECT_TRUE(near(p.at(640, 400), 0, 255, 0));
    // At 4 times, the sprite's right edge is at 640 + 64 = 704, so 703 is green and 705 is
    // background. An unrounded 4.44 would carry the edge to about 711 and turn 705 green.
    EXPECT_TRUE(near(p.at(640 + 63, 400), 0, 255, 0));
    EXPECT_TRUE(near(p.at(640 + 65, 400), 0, 0, 255));
    EXPECT_TRUE(near(p.at(640, 30), 0, 0, 255));  // the viewport is cleared to the background too
}

TEST_F(Picturing, FlashesWhiteWhileTheThresholdIsAboveOne) {
    engine::Object& figure = stage.place("Figure", {0, 0});
    auto& sprite = stage.add<engine::Sprite>(figure);
    // Here the sheet's name stands before the sprite's; the other tests give the sprite's name
    // alone.
    sprite.setSprite("Test:Green");
    // Exactly 1 must still draw the sprite's own colours, so a comparison that let 1 through would
    // fail here.
    sprite.material.setFloat("_Threshold", 1);
    stage.frames(1);
    EXPECT_TRUE(near(draw({1280, 720}).at(640, 360), 0, 255, 0));
    sprite.material.setFloat("_Threshold", 1.5f);
    EXPECT_TRUE(near(draw({1280, 720}).at(640, 360), 255, 255, 255));
}

TEST_F(Picturing, MissingSpritesShowAsPlaceholdersAndInterfaceDrawsOverTheWorld) {
    engine::Object& figure = stage.place("Figure", {0, 0});
    stage.add<engine::Sprite>(figure).setSprite("NoSuchSprite");
    engine::Object& bar = stage.place("Bar");
    auto& rect = stage.add<engine::ScreenRect>(bar);
    // Zero anchor, pivot and offset put the bar in the picture's top left corner, where the pixels
    // at y 10 are read.
    rect.anchor = {0, 0}, rect.pivot = {0, 0}, rect.offset = {0, 0}, rect.size = {100, 20};
    auto& image = stage.add<engine::Image>(bar);
    image.color = {1, 1, 0, 1}, image.fillAmount = 0.5f;
    stage.frames(1);
    // On a 1920 x 1080 screen the bar of 100 reference pixels is 150 wide; half of it is filled.
    Picture p = draw({1920, 1080});
    // The bounds ask for more red and blue than green and leave the placeholder's exact shade
    // open. The point is 40 pixels off the centre both ways, so the placeholder has to cover an
    // area.
    const SDL_Color middle = p.at(960 - 40, 540 + 40);
    EXPECT_GT(middle.r, 150);
    EXPECT_LT(middle.g, 120);
    EXPECT_GT(middle.b, 100);
    EXPECT_TRUE(near(p.at(10, 10), 255, 255, 0));
    // Half of 150 is 75, so x 70 is still filled and x 80 shows the background.
    EXPECT_TRUE(near(p.at(70, 10), 255, 255, 0));
    EXPECT_TRUE(near(p.at(80, 10), 0, 0, 0));
}

// The test places no object that uses the broken sheet; being listed in the catalog is enough to
// make the screenshot fail. The problem text must name the file, and no picture may be left
// behind.
TEST(Screenshot, SaysWhyWhenAnAssetIsDamaged) {
    test::Stage stage;
    const fs::path folder = fs::temp_directory_path() / ("morvel-damaged-" + std::to_string(::getpid()));
    fs::create_directories(folder / "sprites");
    std::ofstream(folder / "catalog.txt") << "sheet Broken A B\n";
    std::ofstream(folder / "sprites" / "Broken.png") << "not a picture";
    std::string problem;
    EXPECT_FALSE(
        platform::writeScreenshot(stage.engine(), {320, 180}, folder.string(), (folder / "out.png").string(), problem));
    EXPECT_NE(problem.find("Broken.png"), std::string::npos) << problem;
    EXPECT_FALSE(fs::exists(folder / "out.png"));
    fs::remove_all(folder);
}

}  // namespace
