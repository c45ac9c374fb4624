/*
 * Drives scene loading through a staged engine: a test writes scene texts, starts one of them,
 * steps frames, then checks the recorded "log:" and "load:" lines, the current scene and the
 * objects that can be found. A request made through Scenes is only noted at first and takes effect
 * as frames are stepped, so checks of a load's result come after stage.frames(). The tests near
 * the end add a component of their own whose static reference outlives single scenes, to follow
 * one object from load to load.
 */
#include "engine/scenes.h"

#include <gtest/gtest.h>

#include "engine/class_wide.h"
#include "engine/settings.h"
#include "support/scene_stage.h"

using namespace engine;

namespace {

/// Three small scenes and one that does not pass the checker.
void writeScenes(test::SceneStage& stage) {
    // The order of this list is the build order: Menu is 0, Level1 is 1 and Level2 is 2. Broken is
    // not listed, and the library is expected to put it after the listed ones.
    stage.data.write("settings.yaml", "scenes: [Menu, Level1, Level2]\n");
    stage.scene("Menu", "objects: [{name: Title, components: {Recorder: {label: title}}}]\n");
    stage.scene("Level1", R"(objects:
  - {name: Player, components: {Recorder: {label: player}}}
  - {name: Gate, components: {Recorder: {label: gate}}, children: [{name: Torch, components: {Recorder: {label: torch}}}]}
)");
    stage.scene("Level2", "objects: [{name: Boss}]\n");
    stage.scene("Broken", "objects: [{name: Boss, components: {Bos: {}}}]\n");
    Settings ignored;
    std::vector<Problem> problems;
    // The parsed settings go into a local that is dropped, so the call matters only for what it
    // leaves in the stage's files object. It has to follow the write of settings.yaml.
    stage.files().readSettings(ignored, problems);
}

TEST(Scenes, TheLibraryIsInBuildOrderAndTheRunningSceneKnowsItsIndex) {
    test::SceneStage stage;
    writeScenes(stage);
    Scenes& scenes = stage.engine().scenes();
    EXPECT_EQ(scenes.library(), (std::vector<std::string>{"Menu", "Level1", "Level2", "Broken"}));
    // Before any scene has started there is no index, which is reported as -1 and not as 0, the
    // index of Menu.
    EXPECT_EQ(scenes.currentIndex(), -1);
    ASSERT_TRUE(stage.start("Level1"));
    EXPECT_EQ(scenes.current(), "Level1");
    EXPECT_EQ(scenes.currentIndex(), 1);

    // Loads by build index: 2 is Level2 in the list that writeScenes wrote.
    scenes.load(2);
    EXPECT_EQ(scenes.current(), "Level1");  // a load takes effect at the end of the frame
    stage.frames(1);
    EXPECT_EQ(scenes.current(), "Level2");
    EXPECT_EQ(stage.engine().find("/Player"), nullptr);
    EXPECT_NE(stage.engine().find("/Boss"), nullptr);
}

TEST(Scenes, ALoadRunsEveryCreationStepBeforeAnyStartStep) {
    test::SceneStage stage;
    writeScenes(stage);
    ASSERT_TRUE(stage.start("Level1"));
    stage.frames(1);
    // Torch comes after Gate because a parent is created before its child, and both steps go
    // through the objects in file order. The "load:" line marks the border: three created lines,
    // the load, then three started lines.
    EXPECT_EQ(stage.heard(),
              (std::vector<std::string>{"log:player.created", "log:gate.created", "log:torch.created", "load:Level1",
                                        "log:player.started", "log:gate.started", "log:torch.started"}));
}

TEST(Scenes, TwoLoadRequestsInOneSceneMakeOneLoad) {
    test::SceneStage stage;
    writeScenes(stage);
    ASSERT_TRUE(stage.start("Menu"));
    Scenes& scenes = stage.engine().scenes();
    // The first request wins, even though it is the slow one: the later load and the reload are
    // dropped while it is pending. Three frames are more than the two a background load needs.
    scenes.loadInBackground("Level1");
    scenes.load("Level2");
    scenes.reload();
    stage.frames(3);
    EXPECT_EQ(stage.count("load", "Level1"), 1);
    EXPECT_EQ(stage.count("load", "Level2"), 0);
    EXPECT_EQ(stage.count("load", "Menu"), 1);  // the start only
    EXPECT_EQ(scenes.current(), "Level1");
    EXPECT_FALSE(scenes.loading());
}

TEST(Scenes, ABackgroundLoadTakesEffectAFrameLater) {
    test::SceneStage stage;
    writeScenes(stage);
    ASSERT_TRUE(stage.start("Menu"));
    Scenes& scenes = stage.engine().scenes();
    scenes.loadInBackground("Level1");
    stage.frames(1);
    EXPECT_EQ(scenes.current(), "Menu");
    EXPECT_TRUE(scenes.loading());
    stage.frames(1);
    EXPECT_EQ(scenes.current(), "Level1");
}

TEST(Scenes, AFailedLoadTellsThePlayerAndKeepsTheRunningScene) {
    test::SceneStage stage;
    writeScenes(stage);
    ASSERT_TRUE(stage.start("Level1"));
    Scenes& scenes = stage.engine().scenes();
    // Two ways to fail: Broken has a file with a component name that is refused, Nowhere has no
    // scene file at all. Both must leave Level1 running.
    for (const char* name : {"Broken", "Nowhere"}) {
        stage.forget();
        scenes.load(name);
        stage.frames(1);
        EXPECT_EQ(scenes.current(), "Level1");
        EXPECT_NE(stage.engine().find("/Player"), nullptr);
        EXPECT_TRUE(stage.logged(std::string("Can't load scene \"") + name + "\":"));
        EXPECT_EQ(stage.count("load", name), 0);
        // What the window shows the player: the scene and the first reason, once.
        const std::vector<std::string> told = scenes.takeFailures();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].starts_with(std::string("The scene \"") + name + "\" can't be loaded: ")) << told[0];
        // Taking the failures also empties the list, so a message is handed out once.
        EXPECT_TRUE(scenes.takeFailures().empty());
    }
    // Zero, not one, because forget() dropped the line from the start; it shows that the failed
    // load did not quietly load Level1 again.
    EXPECT_EQ(stage.count("load", "Level1"), 0);
    // The failure does not hold back the next request.
    scenes.reload();
    stage.frames(1);
    EXPECT_EQ(stage.count("load", "Level1"), 1);
}

TEST(Scenes, ObjectsKeptAcrossLoadsStayAndTheirReferencesHold) {
    test::SceneStage stage;
    writeScenes(stage);
    ASSERT_TRUE(stage.start("Level1"));
    Engine& e = stage.engine();
    Object& keeper = e.create("GameMaster");
    e.keepAcrossLoads(keeper);
    stage.frames(1);
    e.scenes().load("Level2");
    stage.frames(1);
    // Compares addresses, so a new object under the same name would not pass.
    EXPECT_EQ(e.find("/GameMaster"), &keeper);
    EXPECT_EQ(e.find("/Gate"), nullptr);
    // The load happens at the end of the frame and sets this time back to zero. Six frames at
    // sixty a second then make 6 / 60 = 0.1 seconds.
    EXPECT_EQ(e.clock().sinceLoad(), 0);
    stage.frames(6);
    EXPECT_NEAR(e.clock().sinceLoad(), 0.1, 1e-9);
}

TEST(Scenes, TheSameSceneAndSeedGiveTheSameRun) {
    const auto runOnce = [](std::uint64_t seed) {
        // Each run gets a fresh stage, so the seed is the only thing that differs between runs.
        test::SceneStage stage(test::Stage::defaultSettings(), seed);
        stage.templateFile("dice", "components: {Recorder: {label: die, rolls: true}}\n");
        stage.scene("Level", "objects: [{use: dice, name: A}, {use: dice, name: B}]\n");
        EXPECT_TRUE(stage.start("Level"));
        stage.frames(20);
        return stage.heard();
    };
    const auto first = runOnce(7);
    // Two created lines, one load line, two started lines, and 40 rolls: two dice rolling once in
    // each of 20 frames.
    EXPECT_EQ(first.size(), 2u + 1 + 2 + 40);
    EXPECT_EQ(first, runOnce(7));
    // Without this check the equality above would also hold if the seed never reached the rolls.
    EXPECT_NE(first, runOnce(8));
}

}  // namespace

namespace {

/// Keeps the first of its kind across loads; a later scene's copy removes itself at once, as the
/// game's keeper of checkpoints does.
class Keeper : public Component {
public:
    static inline ClassWide<Ref<Keeper>> first;
    int visits = 0;

protected:
    void created() override {
        // The reference may still lead to a component whose object has been removed, so a null
        // check alone is not enough: a removed first one must give up its place to the newcomer.
        if (!first.get() || first.get()->object().removed()) {
            first = Ref<Keeper>(this);
            engine().keepAcrossLoads(object());
        } else {
            remove(object());
        }
    }
    // Counts starts, so a test can tell whether a load starts a kept object again.
    void started() override { ++visits; }
};

TEST(Scenes, AnObjectKeptAcrossLoadsSurvivesThemAndASecondCopyGoes) {
    test::SceneStage stage;
    // The scene files name this component, so it must be registered before a scene that uses it is
    // started.
    stage.registry().add<Keeper>("Keeper");
    stage.data.write("settings.yaml", "scenes: [One, Two]\n");
    stage.scene("One", "objects: [{name: Keep, tag: Enemy, components: {Keeper: {}}}, {name: Other}]\n");
    stage.scene("Two", "objects: [{name: Keep, tag: Enemy, components: {Keeper: {}}}]\n");
    Settings ignored;
    std::vector<Problem> problems;
    stage.files().readSettings(ignored, problems);
    ASSERT_TRUE(stage.start("One"));
    stage.frames(1);
    Keeper* kept = Keeper::first.get().get();
    ASSERT_NE(kept, nullptr);
    stage.engine().scenes().load("Two");
    // The load comes at the end of the first frame; the second gives the new scene a whole frame
    // in which a surviving copy would show itself.
    stage.frames(2);
    EXPECT_EQ(Keeper::first.get().get(), kept);
    EXPECT_FALSE(kept->object().removed());
    EXPECT_EQ(stage.engine().find("/Other"), nullptr);
    // Only the kept one answers to its tag; the new scene's copy never does.
    EXPECT_EQ(stage.engine().findAllWithTag("Enemy"), (std::vector<Object*>{&kept->object()}));
    // Still one after two scenes: a kept object is not started again by the next load.
    EXPECT_EQ(kept->visits, 1);
}

}  // namespace
