// A long sentence typed on the game's dialogue panel, as the platform draws it: its lines wrap inside
// the panel, and a word that is being typed stands where it will stand once the sentence is whole.
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/interface.h"
#include "game/flow_menus/level_run.h"
#include "platform/lettering.h"
#include "platform/screenshot.h"

namespace {

using test::LevelRun;

/// The pixels of a screenshot, read back.
struct Shot {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;
};

class TypedPanel : public ::testing::Test {
protected:
    static constexpr engine::Vec2 screen{960, 540};
    static constexpr std::size_t sentenceLength = 129;

    void SetUp() override {
        if (platform::findGameFont().empty()) GTEST_SKIP() << "the game's font is not installed";
        run.overlay.write("scenes/Wrap.yaml", R"(
name: Wrap
objects:
  - name: Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: {Camera: {size: 2.8125, background: "#000000"}}
  - {use: dialogue-panel, name: Panel}
  - name: Remark
    components:
      FunDialogue:
        textDisplay: /Panel/Text
        UI: /Panel
        typingSpeed: 0.05
        sentences: ["The flame fell into the world long ago, and it chose a boy who lived at the edge of the forest graveyard, where nobody ever came."]
)");
        ASSERT_TRUE(run.engine->scenes().start("Wrap"));
        run.frames(1);
    }

    Shot shoot() {
        const std::string file = run.overlay.path() + "/shot.png";
        std::string problem;
        EXPECT_TRUE(platform::writeScreenshot(*run.engine, screen, MORVEL_ASSETS, file, problem)) << problem;
        Shot shot;
        if (SDL_Surface* read = IMG_Load(file.c_str())) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
            shot.width = argb->w, shot.height = argb->h;
            for (int y = 0; y < argb->h; ++y) {
                const auto* row =
                    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                shot.pixels.insert(shot.pixels.end(), row, row + argb->w);
            }
            SDL_FreeSurface(argb);
            SDL_FreeSurface(read);
        }
        return shot;
    }

    LevelRun run;
};

TEST_F(TypedPanel, LongSentencesWrapInsideThePanelAndAWordBeingTypedNeverJumpsToTheNextLine) {
    // The panel without text, to tell the text's pixels from it.
    run.at("/Panel").setActive(true);
    const Shot empty = shoot();
    run.at("/Panel").setActive(false);
    ASSERT_GT(empty.width, 0);

    const std::string& typed = run.at("/Panel/Text").get<engine::ScreenText>()->text;
    run.engine->input().keyDown("key:e");
    run.frames(1);
    run.engine->input().keyUp("key:e");
    std::vector<std::pair<std::size_t, Shot>> partial;  // after so many characters
    for (int i = 0; i < 200 && typed.size() < sentenceLength; ++i) {
        run.frames(3);  // one more character
        if (typed.size() % 4 == 1) partial.emplace_back(typed.size(), shoot());
    }
    const std::string sentence = typed;
    ASSERT_EQ(sentence.size(), sentenceLength) << "typed whole";
    const Shot whole = shoot();

    // Where the whole sentence's text stands, and in how many lines.
    const engine::Rect area = run.at("/Panel/Text").get<engine::ScreenRect>()->area();
    int left = whole.width, right = -1;
    std::vector<bool> rows(std::size_t(whole.height), false);
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            if (whole.pixels[std::size_t(y * whole.width + x)] != empty.pixels[std::size_t(y * whole.width + x)]) {
                left = std::min(left, x), right = std::max(right, x);
                rows[std::size_t(y)] = true;
            }
    int lines = 0;
    for (std::size_t y = 0; y < rows.size(); ++y) lines += rows[y] && (y == 0 || !rows[y - 1]);
    EXPECT_GE(lines, 3) << "the sentence wraps";
    EXPECT_GE(float(left), area.x) << "inside the panel's text area";
    EXPECT_LE(float(right), area.x + area.width);

    // Every pixel of the text being typed is a pixel of the whole text, give or take the one pixel by
    // which a letter's neighbour may nudge it: nothing stood on another line or further along.
    const auto lit = [&](const Shot& shot, int x, int y) {
        const std::size_t i = std::size_t(y * shot.width + x);
        return shot.pixels[i] != empty.pixels[i];
    };
    for (const auto& [characters, shot] : partial) {
        int strays = 0;
        for (int y = 0; y < whole.height; ++y)
            for (int x = 1; x + 1 < whole.width; ++x)
                strays += lit(shot, x, y) && !lit(whole, x - 1, y) && !lit(whole, x, y) && !lit(whole, x + 1, y);
        EXPECT_EQ(strays, 0) << "after " << characters << " characters";
    }
}

}  // namespace
