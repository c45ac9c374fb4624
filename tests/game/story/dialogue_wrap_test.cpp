// A long sentence typed by a dialogue, as the platform draws it, on the screen's dialogue panel and on
// a sign's panel in the world: its lines wrap inside the panel, and a word that is being typed stands
// where it will stand once the sentence is whole.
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

constexpr engine::Vec2 screen{960, 540};
constexpr float pixelsPerUnit = 540 / (2 * 2.8125f);  // the camera below
const std::string sentence =
    "The flame fell into the world long ago, and it chose a boy who lived at the edge of the forest "
    "graveyard, where nobody ever came.";

/// The pixels of a screenshot, read back.
struct Shot {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;
    bool differs(const Shot& other, int x, int y) const {
        const std::size_t i = std::size_t(y * width + x);
        return pixels[i] != other.pixels[i];
    }
};

struct Panel {
    const char* name;
    const char* objects;  // the panel, named Panel, with its text at Panel/Text
    /// Where the text must stay, left and right, in screen pixels.
    float left(LevelRun& run) const {
        if (auto* rect = run.at("/Panel/Text").get<engine::ScreenRect>()) return rect->area().x;
        return screen.x / 2 - worldWidth * pixelsPerUnit / 2;
    }
    float right(LevelRun& run) const {
        if (auto* rect = run.at("/Panel/Text").get<engine::ScreenRect>()) return rect->area().x + rect->area().width;
        return screen.x / 2 + worldWidth * pixelsPerUnit / 2;
    }
    float worldWidth = 0;
};

class TypedText : public ::testing::TestWithParam<Panel> {
protected:
    void SetUp() override {
        if (platform::findGameFont().empty()) GTEST_SKIP() << "the game's font is not installed";
        run.overlay.write("scenes/Wrap.yaml", std::string(R"(
name: Wrap
objects:
  - name: Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: {Camera: {size: 2.8125, background: "#000000"}}
)") + GetParam().objects + R"(
  - name: Remark
    components:
      FunDialogue: {textDisplay: /Panel/Text, UI: /Panel, typingSpeed: 0.05, sentences: [")" +
                                                  sentence + R"("]}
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

TEST_P(TypedText, LongSentencesWrapInsideThePanelAndAWordBeingTypedNeverJumpsToTheNextLine) {
    // The panel without text, to tell the text's pixels from it.
    run.at("/Panel").setActive(true);
    const Shot empty = shoot();
    run.at("/Panel").setActive(false);
    ASSERT_GT(empty.width, 0);

    const std::string& typed = run.at("/Panel/Text").get<engine::TextElement>()->text;
    run.engine->input().keyDown("key:e");  // the remark starts on the interact button
    run.frames(1);
    run.engine->input().keyUp("key:e");
    std::vector<std::pair<std::size_t, Shot>> partial;  // after so many characters
    for (int i = 0; i < 200 && typed.size() < sentence.size(); ++i) {
        run.frames(3);  // one more character
        if (typed.size() % 4 == 1) partial.emplace_back(typed.size(), shoot());
    }
    ASSERT_EQ(typed, sentence);
    const Shot whole = shoot();

    // Where the whole sentence's text stands, and in how many lines.
    int left = whole.width, right = -1;
    std::vector<bool> rows(std::size_t(whole.height), false);
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            if (whole.differs(empty, x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                rows[std::size_t(y)] = true;
            }
    int lines = 0;
    for (std::size_t y = 0; y < rows.size(); ++y) lines += rows[y] && (y == 0 || !rows[y - 1]);
    EXPECT_GE(lines, 3) << "the sentence wraps";
    EXPECT_GE(float(left), GetParam().left(run)) << "inside the panel";
    EXPECT_LE(float(right), GetParam().right(run));

    // Every pixel of the text being typed is a pixel of the whole text, give or take the one pixel by
    // which a letter's neighbour may nudge it: nothing stood on another line or further along.
    for (const auto& [characters, shot] : partial) {
        int strays = 0;
        for (int y = 0; y < whole.height; ++y)
            for (int x = 1; x + 1 < whole.width; ++x)
                strays += shot.differs(empty, x, y) && !whole.differs(empty, x - 1, y) && !whole.differs(empty, x, y) &&
                          !whole.differs(empty, x + 1, y);
        EXPECT_EQ(strays, 0) << "after " << characters << " characters";
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, TypedText,
                         ::testing::Values(Panel{"Screen", "  - {use: dialogue-panel, name: Panel}"},
                                           Panel{"Sign", R"(  - name: Panel
    active: false
    children:
      - {name: Back, scale: [4, 1.3], components: {Sprite: {sprite: DialoguePanel}}}
      - {name: Text, components: {WorldText: {fontSize: 0.15, width: 3.6}}})",
                                                 3.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
