/*
 * Checks how YAML scene, template and settings files turn into live engine objects, and what is
 * reported when they hold mistakes. The tests write small files into a data folder first, then
 * either start a scene and inspect the object tree, or ask for the list of problems. A scene with
 * a problem is expected to refuse to start, so the checker tests that look at broken scenes assert
 * both the report and the refusal. The settings test and the folder overlay test build SceneFiles
 * directly, because they need their own choice of folders. Names and paths in the files are
 * resolved against the stage's resources, layers and tags, which is why some tests register those
 * before checking.
 */
#include <chrono>
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "support/scene_stage.h"

using namespace engine;
using test::Door;
using test::Follower;
using test::Health;
using test::Spawner;

namespace {

TEST(SceneFiles, AnObjectIsBuiltAsWritten) {
    test::SceneStage stage;
    // The clip field below names Walk, and an animation without a file is a problem that stops the
    // scene from starting. An empty file is enough for the name to be known.
    stage.data.write("animations/Walk.anim", "");
    stage.scene("Level", R"(name: Level
objects:
  - name: Gate
    tag: Enemy
    layer: Ground
    active: false
    position: [22, 1.5]
    angle: 90
    scale: [-1, 2]
    components:
      Health:
        current: 14
        lives: 3
        dead: true
        kind: boss
        tint: "#ff000080"
        home: [1, 2, 3]
        size: [4, 5]
        hits: [Player, Enemy]
        words: [a, b]
        steps: [0.5, 1]
        next: Level
        clip: Walk
      Door: {eh: ., enabled: false}
    children:
      - {name: Torch, position: [0, 1.5]}
)");
    ASSERT_TRUE(stage.start("Level")) << testing::PrintToString(stage.heard());
    // The object is written with active: false, so this also shows that a path lookup reaches
    // inactive objects.
    Object* gate = stage.engine().find("/Gate");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->tag(), "Enemy");
    // A layer is written by name and held as its index in the settings' list; Ground is number 3
    // in the stage's settings.
    EXPECT_EQ(gate->layer(), 3);
    EXPECT_FALSE(gate->activeSelf());
    // Two numbers are written for a position, and z becomes 0.
    EXPECT_EQ(gate->localPosition(), Vec3(22, 1.5f, 0));
    EXPECT_EQ(gate->localAngle(), 90);
    // For a scale the unwritten z becomes 1 instead of 0, so the object is not flattened.
    EXPECT_EQ(gate->localScale(), Vec3(-1, 2, 1));
    auto& h = *gate->get<Health>();
    EXPECT_EQ(h.current, 14);
    EXPECT_EQ(h.max, 10);  // not written: the class's own value
    EXPECT_EQ(h.lives, 3);
    EXPECT_TRUE(h.dead);
    EXPECT_EQ(h.kind, Health::Kind::boss);
    // The digits are read in pairs as red, green, blue and alpha: 80 in hexadecimal is 128, so
    // alpha is 128 / 255, about 0.5.
    EXPECT_EQ(h.tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(h.home, Vec3(1, 2, 3));
    EXPECT_EQ(h.size, (Vec2{4, 5}));
    // The list of names becomes a bit mask. Player and Enemy set bits 1 and 2, which gives 0b110,
    // and bit 0 stays clear.
    EXPECT_EQ(h.hits.bits, 0b110u);
    EXPECT_EQ(h.words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(h.steps, (std::vector<float>{0.5f, 1}));
    // Enabled belongs to the component and is separate from the object's own active flag.
    EXPECT_FALSE(gate->get<Door>()->enabled());
    // The path "." means the object that holds the Door. Comparing addresses proves that the
    // reference leads to this very Health and not to an equal copy.
    EXPECT_EQ(gate->get<Door>()->eh.get(), &h);
    ASSERT_NE(gate->child("Torch"), nullptr);
    EXPECT_EQ(gate->child("Torch")->localPosition(), Vec3(0, 1.5f, 0));
    EXPECT_TRUE(stage.count("load", "Level") == 1);
}

// Three sources are laid over each other: the first template, the template that uses it, then the
// scene. For Health, {current 5, max 20, lives 2} takes lives 4 from the second and current 14
// from the scene, ending as {14, 20, 4}.
TEST(SceneFiles, OverridesMergeOverTheTemplateFieldByField) {
    test::SceneStage stage;
    stage.templateFile("minotaur", R"(name: Minotaur
tag: Enemy
components:
  Health: {current: 5, max: 20, lives: 2}
children:
  - name: Horn
    position: [1, 0]
    components:
      Health: {max: 3}
)");
    // This template writes neither a name nor a tag, so what minotaur says must pass through it
    // unchanged.
    stage.templateFile("big-minotaur", R"(use: minotaur
components:
  Health: {lives: 4}
)");
    stage.scene("Level", R"(objects:
  - use: big-minotaur
    name: Warden
    position: [4, -1]
    components:
      Health: {current: 14}
    children:
      - {name: Horn, position: [2, 0]}
      - {name: Tail}
  - {use: minotaur}
)");
    ASSERT_TRUE(stage.start("Level")) << testing::PrintToString(stage.heard());
    Object* warden = stage.engine().find("/Warden");
    ASSERT_NE(warden, nullptr);
    EXPECT_EQ(warden->tag(), "Enemy");
    EXPECT_EQ(warden->localPosition(), Vec3(4, -1, 0));
    const Health& h = *warden->get<Health>();
    EXPECT_EQ(h.current, 14);  // the scene's
    EXPECT_EQ(h.lives, 4);     // the template's that uses the other
    EXPECT_EQ(h.max, 20);      // the first template's
    // Children are matched by name: the scene's Horn merges into the template's Horn, while Tail
    // matches nothing and is added. Without the match there would be three.
    ASSERT_EQ(warden->children().size(), 2u);
    Object* horn = warden->child("Horn");
    EXPECT_EQ(horn->localPosition(), Vec3(2, 0, 0));
    // The scene moved Horn without mentioning its Health, so the template's component must survive
    // the merge.
    EXPECT_EQ(horn->get<Health>()->max, 3);
    EXPECT_NE(warden->child("Tail"), nullptr);
    // Placed without a name, it takes the template's.
    ASSERT_NE(stage.engine().find("/Minotaur"), nullptr);
    // Still 5, although Warden set its own current to 14: an override must not leak into the
    // template that other objects share.
    EXPECT_EQ(stage.engine().find("/Minotaur")->get<Health>()->current, 5);
}

TEST(SceneFiles, ReferencesFollowPathsAndTheFieldTypePicksTheComponent) {
    test::SceneStage stage;
    // Relative paths start at the object holding the component: "." is itself, ".." its parent,
    // and a leading "/" starts at the top of the scene. A bare "Hinge" means the same as
    // "./Hinge". The different values of current tell the Health components apart in the checks.
    stage.scene("Level", R"(objects:
  - name: Warden
    components: {Health: {current: 1}}
    children:
      - {name: Eye, components: {Health: {current: 2}}}
  - name: Gate
    components:
      Health: {current: 3}
      Door: {eh: ., target: ./Hinge, lamps: [/Warden/Eye, ../Warden, Hinge, ~]}
    children:
      - name: Hinge
        components:
          Door: {eh: ../../Warden/Eye, target: ..}
)");
    ASSERT_TRUE(stage.start("Level")) << testing::PrintToString(stage.heard());
    Engine& e = stage.engine();
    Object* gate = e.find("/Gate");
    const Door& door = *gate->get<Door>();
    EXPECT_EQ(door.eh->current, 3);
    // The same kind of path yields the object itself here, because target refers to an object,
    // while eh refers to a Health on it.
    EXPECT_EQ(door.target.get(), e.find("/Gate/Hinge"));
    // The empty entry "~" keeps its place in the list, so four paths give four slots and the last
    // one is null.
    ASSERT_EQ(door.lamps.size(), 4u);
    EXPECT_EQ(door.lamps[0].get(), e.find("/Warden/Eye"));
    EXPECT_EQ(door.lamps[1].get(), e.find("/Warden"));
    EXPECT_EQ(door.lamps[2].get(), e.find("/Gate/Hinge"));
    EXPECT_FALSE(door.lamps[3]);
    const Door& hinge = *e.find("/Gate/Hinge")->get<Door>();
    // From /Gate/Hinge the first ".." leads to Gate and the second to the top, so the path ends at
    // /Warden/Eye, whose current is 2.
    EXPECT_EQ(hinge.eh->current, 2);
    EXPECT_EQ(hinge.target.get(), gate);
}

// A binding can be written as one string, path:Component.Method with an optional argument, or as a
// mapping with the keys object, component and method. One event here holds both forms.
TEST(SceneFiles, EventsCallTheMethodsTheyBindByName) {
    test::SceneStage stage;
    stage.scene("Level", R"(objects:
  - name: Player
    components: {Health: {current: 1}}
  - name: Gate
    components:
      Health: {}
      Door:
        eh: .
        onOpen:
          - /Player:Health.Heal(2.5)
          - {object: ., component: Door, method: Open}
)");
    ASSERT_TRUE(stage.start("Level")) << testing::PrintToString(stage.heard());
    stage.engine().find("/Gate")->get<Door>()->onOpen.fire();
    // Player starts at 1 and Heal receives the 2.5 written in the file, so 3.5 shows that both the
    // method and its argument arrived.
    EXPECT_EQ(stage.engine().find("/Player")->get<Health>()->current, 3.5f);
    EXPECT_TRUE(stage.logged("opened Gate"));
}

TEST(SceneFiles, ATemplateThatRefersToTheSceneIsClonedDuringPlay) {
    test::SceneStage stage;
    stage.templateFile("glow", "name: Glow\ncomponents: {Health: {current: 7}}\n");
    // The two kinds of reference differ on purpose: /Player leads out to the scene, while ".." in
    // Trail stays inside the template and has to follow each copy.
    stage.templateFile("hit-spark", R"(use: glow
name: Spark
components:
  Follower: {player: /Player, health: /Player}
children:
  - {name: Trail, components: {Follower: {player: .., health: ..}}}
)");
    stage.scene("Level", R"(objects:
  - name: Player
    components: {Health: {current: 9}}
  - name: Cannon
    position: [3, 0]
    components:
      Spawner: {spark: {template: hit-spark}}
  - name: Mortar
    components:
      Spawner: {spark: {template: hit-spark}}
)");
    ASSERT_TRUE(stage.start("Level")) << testing::PrintToString(stage.heard());
    Engine& e = stage.engine();
    EXPECT_EQ(e.find("/Spark"), nullptr);  // a template is not part of the scene
    auto& cannon = *e.find("/Cannon")->get<Spawner>();
    // Two spawners name the same template and must share one built object, so the addresses are
    // equal.
    EXPECT_EQ(cannon.spark.get(), e.find("/Mortar")->get<Spawner>()->spark.get());  // made once
    // Runs some frames first, so that the copy is made during play and not as part of loading.
    stage.frames(3);

    Object& spark = cannon.spawn();
    EXPECT_TRUE(spark.active());
    // The template writes no position; (3, 0) is where Cannon stands.
    EXPECT_EQ(spark.position(), Vec3(3, 0, 0));
    const Follower& f = *spark.get<Follower>();
    EXPECT_EQ(f.player.get(), e.find("/Player"));
    EXPECT_EQ(f.health->current, 9);
    // The copy's own Health has the 7 inherited from glow, while the Follower's reference above
    // leads to Player's 9. The two values prove that they are not mixed up.
    EXPECT_EQ(spark.get<Health>()->current, 7);
    // A reference inside the template leads to the copy.
    EXPECT_EQ(spark.child("Trail")->get<Follower>()->player.get(), &spark);
}

/// Each case: a scene file and the one problem the checker must report, as `file:line: object: what`.
struct Case {
    // YAML text that is stored as the scene "Case", hence Case.yaml in the reports.
    const char* scene;
    // Compared with the end of a report in one test and searched for inside the first report in
    // the other, so the folder in front of the file name does not matter.
    const char* problem;
};

TEST(Checker, ReportsEachProblemWithFileLineAndObject) {
    // Numbers must be finite once read: 1e99 is valid text but far beyond a float's largest value
    // of about 3.4e38, so it is refused just like .nan.
    const Case cases[] = {
        {"objects:\n  - name: Gate\n    components: {Dor: {}}\n", "Case.yaml:3: /Gate: unknown class \"Dor\""},
        {"objects:\n  - name: Gate\n    components: {Health: {curent: 3}}\n",
         "Case.yaml:3: /Gate: unknown field \"curent\" of Health"},
        {"objects:\n  - name: Gate\n    tag: Dor\n", "Case.yaml:3: /Gate: unknown tag \"Dor\""},
        {"objects:\n  - name: Gate\n    layer: Sky\n", "Case.yaml:3: /Gate: unknown layer \"Sky\""},
        {"objects:\n  - name: Gate\n    colour: red\n", "Case.yaml:3: /Gate: unknown key \"colour\""},
        {"objects:\n  - name: Gate\n    components: {Health: {}, Door: {eh: ., onOpen: ['.:Door.Opne']}}\n",
         "Case.yaml:3: /Gate: Door.onOpen: Door has no method \"Opne\""},
        {"objects:\n  - name: Gate\n    components: {Health: {cry: MP3/Jum}}\n",
         "Case.yaml:3: /Gate: Health.cry: unknown sound \"MP3/Jum\""},
        {"objects:\n  - name: Gate\n    components: {Sprite: {sprite: Topp}}\n",
         "Case.yaml:3: /Gate: Sprite.sprite: unknown sprite \"Topp\""},
        {"objects:\n  - name: Gate\n    components: {Sprite: {sprite: Middle}}\n",
         "Case.yaml:3: /Gate: Sprite.sprite: sprite \"Middle\" is in the sheets Backgrounds/Ice Tiles/Ice: name one, "
         "as "
         "\"Backgrounds/Ice:Middle\""},
        {"objects:\n  - name: Gate\n    components: {Health: {clip: Wlak}}\n",
         "Case.yaml:3: /Gate: Health.clip: unknown animation \"Wlak\""},
        {"objects:\n  - name: Gate\n    components: {Health: {next: Levl}}\n",
         "Case.yaml:3: /Gate: Health.next: unknown scene \"Levl\""},
        {"objects:\n  - name: Gate\n    components: {Health: {current: lots}}\n",
         "Case.yaml:3: /Gate: Health.current wants a number, not \"lots\""},
        {"objects:\n  - name: Gate\n    components: {Health: {current: .nan}}\n",
         "Case.yaml:3: /Gate: Health.current \".nan\" is not a finite number"},
        {"objects:\n  - name: Gate\n    position: [1, 1e99]\n",
         "Case.yaml:3: /Gate: position \"1e99\" is not a finite number"},
        {"objects:\n  - name: Gate\n    components: {Health: {kind: king}}\n",
         "Case.yaml:3: /Gate: Health.kind wants one of soldier, boss, not \"king\""},
        {"objects:\n  - name: Gate\n    components: {Door: {}}\n",
         "Case.yaml:3: /Gate: Door.eh must be set: it is a required reference"},
        {"objects:\n  - name: Gate\n    components: {Door: {eh: /Warden}}\n",
         "Case.yaml:3: /Gate: Door.eh: no object at \"/Warden\""},
        {"objects:\n  - name: Gate\n    components: {Door: {eh: .}}\n",
         "Case.yaml:3: /Gate: Door.eh: \".\" has no Health component"},
        {"objects:\n  - name: Gate\n    children: [{use: golem}]\n", "Case.yaml:3: /Gate: no template named \"golem\""},
        {"objects:\n  - name: Gate\n    components: {Door: {eh: {template: loop}}}\n",
         "loop.yaml:1: /Gate/loop: template \"loop\" uses itself"},
    };
    for (const Case& c : cases) {
        test::SceneStage stage;
        // The resources hold names close to the misspelt ones, such as MP3/Jump beside "MP3/Jum",
        // so a lookup that accepted near matches would fail here.
        stage.engine().resources().addSound("MP3/Jump");
        stage.engine().resources().addSheet("Backgrounds/Ice", {"Middle"});
        // Middle is in both sheets, which makes the bare name ambiguous; the report must list the
        // sheets and show how to name one.
        stage.engine().resources().addSheet("Tiles/Ice", {"Middle", "Top"});
        stage.data.write("animations/Walk.anim", "");
        // Written for each case, though only the last one refers to it.
        stage.templateFile("loop", "use: loop\n");
        stage.scene("Case", c.scene);
        const auto problems = stage.problems("Case");
        // The wanted report has to be among the problems found; others beside it do not fail the
        // case.
        const bool found =
            std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.ends_with(c.problem); });
        EXPECT_TRUE(found) << c.scene << "\nwanted: " << c.problem << "\nfound: " << testing::PrintToString(problems);
        EXPECT_FALSE(stage.start("Case"));
    }
}

TEST(Checker, RefusesAFileThatRepeatsItselfThroughAliasesAtOnce) {
    // Each object holds ten of the one before: a few hundred bytes that would make ten million objects.
    std::string scene = "objects:\n  - &a0 {name: a}\n";
    // Round 1 writes "&a1 {name: n1, children: [*a0, *a0, ...]}" with ten aliases, round 2 does
    // the same with *a1, and so on up to a7. The text grows by one line a round while the objects
    // it stands for grow tenfold.
    for (int i = 1; i <= 7; ++i) {
        scene += "  - &a" + std::to_string(i) + " {name: n" + std::to_string(i) + ", children: [";
        for (int k = 0; k < 10; ++k) scene += (k ? ", *a" : "*a") + std::to_string(i - 1);
        scene += "]}\n";
    }
    test::SceneStage stage;
    stage.scene("Laughs", scene);
    const auto started = std::chrono::steady_clock::now();
    const auto problems = stage.problems("Laughs");
    // Seven objects with ten aliases each make 70. An alias has to be refused where it stands:
    // following it would report the aliases beneath it again and multiply the count.
    ASSERT_EQ(problems.size(), 70u) << testing::PrintToString(problems);  // each alias, once
    for (const std::string& p : problems)
        EXPECT_TRUE(p.ends_with("an object written again through an alias; repeated objects use a template")) << p;
    EXPECT_FALSE(stage.start("Laughs"));
    // The time limit catches a checker that gives the right answer but expands the tree first. A
    // steady clock is used because it does not jump when the system time is set.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(Checker, RefusesTemplatesThatUseOthersManyTimesOverAtOnce) {
    // Six templates of ten children, each child the next template: a few lines that would make a million.
    test::SceneStage stage;
    // Templates t0 to t4 have ten children each and t5 has none, so the whole tree would hold 1 +
    // 10 + 100 + 1,000 + 10,000 + 100,000 = 111,111 objects, just over the limit of 100,000.
    for (int level = 0; level < 6; ++level) {
        std::string text = "name: T" + std::to_string(level) + "\n";
        // The last level ends the chain. No template uses itself, so it is the object limit that
        // must stop this scene, not the check for loops.
        if (level < 5) {
            text += "children:\n";
            for (int k = 0; k < 10; ++k)
                text += "  - {use: t" + std::to_string(level + 1) + ", name: C" + std::to_string(k) + "}\n";
        }
        stage.templateFile("t" + std::to_string(level), text);
    }
    stage.scene("Fan", "objects:\n  - {use: t0}\n");
    const auto started = std::chrono::steady_clock::now();
    const auto problems = stage.problems("Fan");
    // Passing the limit is reported once for the scene, not once for each object beyond it.
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_TRUE(problems[0].ends_with("more than 100000 objects; do its templates use others many times over?"))
        << problems[0];
    EXPECT_FALSE(stage.start("Fan"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(Checker, AScenesTemplatesMayMakeTensOfThousandsOfObjects) {
    // 1,500 uses of a template of ten: a crowd well past ten thousand objects, written plainly.
    test::SceneStage stage;
    std::string group = "name: Group\nchildren:\n";
    // Nine parts and the Group itself make the ten objects of one use.
    for (int k = 0; k < 9; ++k) group += "  - {name: Part" + std::to_string(k) + "}\n";
    stage.templateFile("group", group);
    std::string scene = "objects:\n";
    for (int i = 0; i < 1500; ++i) scene += "  - {use: group, name: G" + std::to_string(i) + "}\n";
    stage.scene("Crowd", scene);
    EXPECT_TRUE(stage.problems("Crowd").empty()) << testing::PrintToString(stage.problems("Crowd"));
    ASSERT_TRUE(stage.start("Crowd"));
    // 1,500 uses times 10 objects is 15,000, well below the limit of 100,000. The exact count also
    // shows that the template adds no object of its own.
    EXPECT_EQ(stage.engine().objectCount(), 15000u);
}

TEST(Checker, ReportsEveryProblemOfAFileAtOnce) {
    test::SceneStage stage;
    // Three mistakes: the tag of A, and the layer and the class of B. The two on B show that
    // checking goes on within an object after its first problem.
    stage.scene("Level", "objects:\n  - {name: A, tag: Nope}\n  - {name: B, layer: Nope, components: {Dor: {}}}\n");
    EXPECT_EQ(stage.problems("Level").size(), 3u);
}

TEST(Checker, ABrokenFileGivesItsFileAndLineAndNeverACrash) {
    const Case cases[] = {
        {"objects:\n  - name: Gate\n    tag: [Door\n  - name: Torch\n", "Case.yaml:"},     // malformed
        {"objects:\n  - {name: Gate, position: [1,\n", "Case.yaml:3:"},                    // truncated
        {"objects: &all\n  - name: Gate\n    children: *all\n", "Case.yaml:2: "},          // refers to itself
        {"- just\n- a list\n", "Case.yaml:1: a scene is written as a mapping"},            // not a scene
        {"objects:\n  - 42\n", "Case.yaml:2: an object is written as a mapping of keys"},  // not an object
    };
    for (const Case& c : cases) {
        test::SceneStage stage;
        stage.scene("Case", c.scene);
        const auto problems = stage.problems("Case");
        // Has to stop the test on an empty list, since the next check reads problems[0].
        ASSERT_FALSE(problems.empty()) << c.scene;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.scene << "\n" << problems[0];
        EXPECT_FALSE(stage.start("Case"));
    }
}

TEST(Checker, ATemplateCheckedAloneLeavesPathsFromTheSceneToTheScenes) {
    test::SceneStage stage;
    stage.templateFile("spark", "components: {Follower: {player: /Player, health: ./Nowhere}}\n");
    // Without a scene there is nothing to look up /Player in, so that path is left alone.
    // "./Nowhere" lies inside the template and can be judged now.
    const auto problems = stage.files().checkTemplate("spark", stage.settings(), stage.engine().resources());
    // Exactly one problem proves that /Player was not reported.
    ASSERT_EQ(problems.size(), 1u);
    // The template writes no name, so the report calls the object /spark, after its file.
    EXPECT_NE(problems[0].text().find("spark.yaml:1: /spark: Follower.health: no object at \"./Nowhere\""),
              std::string::npos)
        << problems[0].text();
}

TEST(SettingsFile, GivesLayersWhatTheyMeetTagsAndTheInputMap) {
    test::DataFolder data;
    data.write("settings.yaml", R"(physicsStep: 0.02
layers: [Default, Player, Ground, Interface]
meets:
  Interface: []
  Player: [Ground, Player]
tags: [Player, Door]
inputs:
  - {name: Horizontal, source: "key:left", value: -1}
  - {name: Jump, source: "key:space"}
clickKeys:
  - {name: Resume, key: "key:escape"}
advertising: {gameId: "1234", testMode: false}
)");
    // No component classes are added: reading settings does not need them.
    Registry registry;
    SceneFiles files(registry, data.folders());
    Settings s;
    std::vector<Problem> problems;
    // The check for an empty list keeps the failure message from reading problems[0] when there is
    // none.
    ASSERT_TRUE(files.readSettings(s, problems)) << (problems.empty() ? "" : problems[0].text());
    EXPECT_EQ(s.physicsStep, 0.02);
    // Layers are numbered from 0 in the order written, so Default is 0, Player 1, Ground 2 and
    // Interface 3.
    EXPECT_EQ(s.layer("Ground"), 2);
    EXPECT_TRUE(s.layersMeet(1, 2));
    EXPECT_FALSE(s.layersMeet(1, 0));  // Player names only Ground and Player
    EXPECT_FALSE(s.layersMeet(0, 1));  // the same both ways
    // Neither Default nor Ground has an entry under meets, and layers without one meet each other.
    EXPECT_TRUE(s.layersMeet(0, 2));
    // An empty list means that the layer meets nothing, not even itself.
    EXPECT_FALSE(s.layersMeet(3, 3));
    // Known although the file's tags do not list it.
    EXPECT_TRUE(s.knowsTag("Untagged"));
    EXPECT_TRUE(s.knowsTag("Door"));
    ASSERT_EQ(s.inputs.size(), 2u);
    EXPECT_EQ(s.inputs[0].source, "key:left");
    EXPECT_EQ(s.inputs[0].value, -1);
    ASSERT_EQ(s.clickKeys.size(), 1u);
    EXPECT_EQ(s.clickKeys[0].name, "Resume");
    EXPECT_EQ(s.advertisingGameId, "1234");
    EXPECT_FALSE(s.advertisingTestMode);

    // Holds two mistakes on different lines, to show that reading goes on after the first.
    data.write("bad/settings.yaml", "layers: [Default]\nmeets: {Sky: []}\nspeed: 3\n");
    SceneFiles bad(registry, {data.path(), data.path() + "/bad"});
    problems.clear();
    EXPECT_FALSE(bad.readSettings(s, problems));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].text().find("settings.yaml:2: unknown layer \"Sky\""), std::string::npos);
    EXPECT_NE(problems[1].text().find("settings.yaml:3: unknown key \"speed\""), std::string::npos);
}

TEST(SceneFiles, AFolderLaidOverTheDataTakesThePlaceOfFilesOfTheSameName) {
    test::DataFolder base, over;
    // A is only in the base, B is in both folders and C only in the one laid over it, which covers
    // each way a name can occur.
    base.write("scenes/A.yaml", "objects: [{name: FromBase}]\n");
    base.write("scenes/B.yaml", "objects: [{name: FromBase}]\n");
    over.write("scenes/B.yaml", "objects: [{name: FromOver}]\n");
    over.write("scenes/C.yaml", "objects: []\n");
    test::Stage stage;
    SceneFiles files(stage.registry(), {base.path(), over.path()});
    // The list joins both folders, with B named once and the names in order.
    EXPECT_EQ(files.scenes(), (std::vector<std::string>{"A", "B", "C"}));
    stage.engine().scenes().use(files);
    ASSERT_TRUE(stage.engine().scenes().start("B"));
    // B exists twice, and the object's name tells which file was read: the one from the later
    // folder.
    EXPECT_NE(stage.engine().find("/FromOver"), nullptr);
}

}  // namespace

namespace {

TEST(SceneFiles, TerrainIsABlockOfRowsThatBecomesSolidGround) {
    test::SceneStage stage;
    // YAML's block form strips the shared indentation, so the first "#" of each row is column 0.
    // The legend gives "#" a meaning; "." has none and stays empty.
    stage.scene("Cave", R"(name: Cave
objects:
  - name: Ground
    layer: Ground
    position: [0, 0]
    components:
      Terrain:
        rows: |
          #....#
          ######
        legend: ["# stone"]
)");
    ASSERT_TRUE(stage.start("Cave"));
    stage.frames(1);
    // A cell is one unit wide, so column c of row r has its centre at (c + 0.5, -(r + 0.5)). The
    // circles of radius 0.1 stay inside a single cell.
    auto& physics = stage.engine().physics();
    // The object stands at the top left corner of the first cell; rows run downward.
    EXPECT_FALSE(physics.overlapCircle({0.5f, -0.5f}, 0.1f).empty());
    // Column 2 of the first row is ".", so nothing may be hit; the next check is one row lower, at
    // "#".
    EXPECT_TRUE(physics.overlapCircle({2.5f, -0.5f}, 0.1f).empty());
    EXPECT_FALSE(physics.overlapCircle({2.5f, -1.5f}, 0.1f).empty());
}

}  // namespace
