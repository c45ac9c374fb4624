// The settings panel of the main menu and the frame-rate counter: what each choice shows when its
// scene starts, and what it keeps in the store.
#include "game/flow_menus/settings.h"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/interface.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "game/core/audio/sound_banks.h"
#include "level_run.h"

namespace {

using test::LevelRun;

constexpr const char* counterScene = R"(
name: Counter
objects:
  - name: Counter
    layer: Interface
    components: {DragWindow: {}, FPS: FIELDS}
  - name: Frame
    components: {Ratio: {}}
  - name: Site
    components: {URLScript: {uRL: "https://example.org/morvel"}}
)";

/// The counter's scene, started with "FPSSTATE" (and "RATIOSTATE") at `state`, the counter's fields
/// written as `fields`.
void startCounter(LevelRun& run, int state, std::string_view fields = "{}") {
    std::string scene = counterScene;
    scene.replace(scene.find("FIELDS"), 6, fields);
    run.overlay.write("scenes/Counter.yaml", scene);
    run.engine->prefs().setInt("FPSSTATE", state);
    run.engine->prefs().setInt("RATIOSTATE", state);
    ASSERT_TRUE(run.engine->scenes().start("Counter"));
}

void advance(LevelRun& run, double frameSeconds, int n) {
    for (int i = 0; i < n; ++i) run.engine->advance(frameSeconds);
}

TEST(FrameRateCounter, ShowsTheRateWithOneDecimalEveryHalfSecondColouredByIt) {
    struct Case {
        double rate;
        const char* text;
        engine::Color color;
    };
    const engine::Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, yellow{1, 0.92f, 0.016f, 1};
    for (const Case& c : {Case{60, "60.0 FPS", green}, Case{30, "30.0 FPS", green}, Case{10.5, "10.5 FPS", red},
                          Case{10, "10.0 FPS", yellow}}) {
        SCOPED_TRACE(c.rate);
        LevelRun run;
        startCounter(run, 1);
        auto* window = run.at("/Counter").get<engine::DragWindow>();
        advance(run, 1 / c.rate, int(std::ceil(0.5 * c.rate)) + 1);
        EXPECT_EQ(window->label, c.text);
        EXPECT_EQ(window->labelColor, c.color);
        EXPECT_EQ(window->position, (engine::Vec2{10, 10}));
        EXPECT_EQ(window->size, (engine::Vec2{75, 50}));
    }
}

TEST(FrameRateCounter, StoppedTimeIsLeftOutAndNeverShowsAValueThatIsNotANumber) {
    LevelRun run;
    startCounter(run, 1);
    auto* counter = run.at("/Counter").get<game::FPS>();
    // The first refresh comes before any frame: it keeps the empty text.
    run.frames(1);
    EXPECT_EQ(counter->sFPS, "");
    run.frames(31);
    EXPECT_EQ(counter->sFPS, "60.0");

    // A pause stops time: frames of time 0 are not counted, and the text stands.
    run.engine->clock().setTimeScale(0);
    const int counted = counter->frames;
    run.frames(120);
    EXPECT_EQ(counter->frames, counted);
    EXPECT_EQ(counter->sFPS, "60.0");
    run.engine->clock().setTimeScale(1);
    advance(run, 1.0 / 20, 21);  // a whole refresh of frames at 20 a second
    EXPECT_EQ(counter->sFPS, "20.0");
    EXPECT_FALSE(std::isnan(counter->accum));
}

TEST(FrameRateCounter, ADragMovesTheWindowAndTheStateDecidesWhetherItShows) {
    {
        LevelRun run;
        startCounter(run, 1, "{startRect: [20, 30, 90, 40]}");
        run.frames(2);
        auto* window = run.at("/Counter").get<engine::DragWindow>();
        EXPECT_EQ(window->position, (engine::Vec2{20, 30}));  // where the scene put it
        EXPECT_EQ(window->size, (engine::Vec2{90, 40}));
        window->position += engine::Vec2{40, 25};  // as a finger held on it moves it
        run.frames(2);
        EXPECT_EQ(window->position, (engine::Vec2{60, 55}));
        EXPECT_EQ(run.at("/Counter").get<game::FPS>()->startRect.x, 60);
    }
    // 0 hides the counter and the ratio frame; any other value leaves them as placed.
    for (int state : {0, 2}) {
        SCOPED_TRACE(state);
        LevelRun run;
        startCounter(run, state);
        run.frames(1);
        EXPECT_EQ(run.active("/Counter"), state != 0);
        EXPECT_EQ(run.active("/Frame"), state != 0);
    }
}

TEST(LinkButton, OpensItsLink) {
    LevelRun run;
    startCounter(run, 1);
    run.frames(1);
    run.at("/Site").get<game::URLScript>()->URL();
    auto& app = dynamic_cast<engine::PlainApplication&>(run.engine->services().application());
    EXPECT_EQ(app.linksOpened, std::vector<std::string>{"https://example.org/morvel"});
}

/// The main menu opened on its settings panel.
void openSettings(LevelRun& run) {
    ASSERT_TRUE(run.engine->scenes().start("Main Menu"));
    run.frames(1);
    for (const char* button : {"/Menus/Title/Options", "/Menus/Options/Settings"}) {
        run.engine->interface().click(run.at(button));
        run.frames(13);
    }
    ASSERT_TRUE(run.active("/Menus/Settings"));
}

TEST(SettingsPanel, AFreshStoreShowsEverythingOffAndTheTouchInstructions) {
    LevelRun run;
    openSettings(run);
    for (const char* toggle : {"FrameRate", "Ratio", "Controls"})
        EXPECT_FALSE(run.at(std::string("/Menus/Settings/") + toggle).get<engine::Toggle>()->isOn) << toggle;
    EXPECT_FALSE(run.active("/FrameCounter"));
    EXPECT_TRUE(run.active("/Menus/Settings/Instructions/Touch"));
    EXPECT_FALSE(run.active("/Menus/Settings/Instructions/Keys"));
    float decibels = 1;
    ASSERT_TRUE(run.engine->audio().getFloat("Music", "Volume", decibels));
    EXPECT_EQ(decibels, 0);
    EXPECT_EQ(run.at("/Menus/Settings/Music").get<engine::Slider>()->value, 0);
}

TEST(SettingsPanel, TogglesAreKeptAndReadBackWhenTheMenuStartsAgain) {
    LevelRun run;
    openSettings(run);
    for (const char* toggle : {"FrameRate", "Ratio", "Controls"})
        run.engine->interface().click(run.at(std::string("/Menus/Settings/") + toggle));
    run.frames(1);
    EXPECT_EQ(run.engine->prefs().getInt("FPSSTATE"), 1);
    EXPECT_EQ(run.engine->prefs().getInt("RATIOSTATE"), 1);
    EXPECT_EQ(run.engine->prefs().getInt("PADSTATE"), 1);

    run.engine->scenes().load("Main Menu");
    run.frames(2);
    EXPECT_TRUE(run.active("/FrameCounter"));
    // The menu opens on the options, as last opened; the settings read their choices as they open.
    run.engine->interface().click(run.at("/Menus/Options/Settings"));
    run.frames(13);
    EXPECT_TRUE(run.at("/Menus/Settings/FrameRate").get<engine::Toggle>()->isOn);
    EXPECT_TRUE(run.at("/Menus/Settings/Controls").get<engine::Toggle>()->isOn);
    EXPECT_TRUE(run.active("/Menus/Settings/Instructions/Keys"));
    EXPECT_FALSE(run.active("/Menus/Settings/Instructions/Touch"));
}

TEST(SettingsPanel, AVolumeIsStoredAndPutOnItsMixerInDecibels) {
    LevelRun run;
    run.engine->prefs().setFloat("MusicVolume", -20);
    openSettings(run);
    float decibels = 0;
    ASSERT_TRUE(run.engine->audio().getFloat("Music", "Volume", decibels));
    EXPECT_EQ(decibels, -20);
    EXPECT_EQ(run.at("/Menus/Settings/Music").get<engine::Slider>()->value, -20);

    run.at("/Menus/Settings/Sounds").get<engine::Slider>()->setValue(-35);
    EXPECT_EQ(run.engine->prefs().getFloat("SoundVolume"), -35);
    ASSERT_TRUE(run.engine->audio().getFloat("Sounds", "Volume", decibels));
    EXPECT_EQ(decibels, -35);
    EXPECT_EQ(run.at("/Menus/Settings/Sounds").get<game::Volume>()->volume2, -35);
}

/// The loudness of the newest voice playing that clip, as the player would hear it.
float heard(LevelRun& run, std::string_view clip) {
    float volume = -1;
    for (const engine::Audio::Voice& voice : run.engine->audio().voices())
        if (voice.clip == clip) volume = run.engine->audio().volumeOf(voice);
    return volume;
}

TEST(SettingsPanel, EachSliderChangesOnlyWhatItNames) {
    LevelRun run;
    openSettings(run);
    game::SoundManagerMenu::PlaySound("Click1");
    const std::string music = run.at("/Sounds/Music").get<engine::SoundSource>()->clip;
    const float clickAtFull = heard(run, "MP3/Game/Click1");
    const float musicAtFull = heard(run, music);
    ASSERT_GT(clickAtFull, 0);
    ASSERT_GT(musicAtFull, 0);

    // -20 dB is a tenth of the amplitude.
    run.at("/Menus/Settings/Sounds").get<engine::Slider>()->setValue(-20);
    game::SoundManagerMenu::PlaySound("Click1");
    EXPECT_NEAR(heard(run, "MP3/Game/Click1"), clickAtFull / 10, clickAtFull * 1e-3);
    EXPECT_FLOAT_EQ(heard(run, music), musicAtFull);

    run.at("/Menus/Settings/Music").get<engine::Slider>()->setValue(-20);
    EXPECT_NEAR(heard(run, music), musicAtFull / 10, musicAtFull * 1e-3);
}

// A stored value other than 0 and 1 leaves everything that reads it as the scene placed it, until a
// toggle writes its own value again.
TEST(SettingsPanel, AStoredTwoLeavesEverythingAsPlacedUntilAToggleWrites) {
    LevelRun run;
    run.overlay.write("scenes/Placed.yaml", R"(
objects:
  - {name: Counter, layer: Interface, components: {DragWindow: {}, FPS: {}}}
  - {name: Frame, components: {Ratio: {}}}
  - {name: Touch}
  - {name: Keys}
  - {name: Instructions, components: {InstManager: {inst: [/Touch], instPad: [/Keys]}}}
  - {name: FrameRate, components: {Toggle: {isOn: true}, FPSButton: {fPSToggle: .}}}
  - {name: Ratio, components: {Toggle: {isOn: false}, RatioButton: {ratioToggle: .}}}
)");
    auto& prefs = run.engine->prefs();
    for (const char* key : {"FPSSTATE", "RATIOSTATE", "PADSTATE"}) prefs.setInt(key, 2);
    ASSERT_TRUE(run.engine->scenes().start("Placed"));
    run.frames(1);
    EXPECT_TRUE(run.active("/Counter"));
    EXPECT_TRUE(run.active("/Frame"));
    EXPECT_TRUE(run.active("/Touch"));
    EXPECT_TRUE(run.active("/Keys"));
    EXPECT_TRUE(run.at("/FrameRate").get<engine::Toggle>()->isOn);
    EXPECT_FALSE(run.at("/Ratio").get<engine::Toggle>()->isOn);
    // Each toggle has written its own value since.
    EXPECT_EQ(prefs.getInt("FPSSTATE"), 1);
    EXPECT_EQ(prefs.getInt("RATIOSTATE"), 0);
    EXPECT_EQ(prefs.getInt("PADSTATE"), 2);
}

}  // namespace
