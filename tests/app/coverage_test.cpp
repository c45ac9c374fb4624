// The coverage check: which component classes the scenes run, and which of the rest only the templates
// still to be placed carry.
#include "app/coverage.h"

#include <gtest/gtest.h>

#include "engine/registry.h"
#include "engine/scene_files.h"
#include "engine/scenes.h"
#include "support/data_folder.h"

namespace {

TEST(Coverage, RecordsTheClassesOfObjectsThatComeOnAndNotOfThoseLeftOff) {
    test::DataFolder overlay;
    overlay.write("scenes/Two Lamps.yaml", R"(
name: Two Lamps
objects:
  - {name: Lit, components: {Light: {intensity: 1, range: 2}}}
  - {name: Unlit, active: false, components: {FlickeringLight: {minIntensity: 0.5, maxIntensity: 1}}}
)");
    const std::vector<std::string> folders{engine::findDataFolder(""), overlay.path()};
    std::vector<std::string> problems;
    auto session = app::Session::open(folders, "", 1, problems);
    ASSERT_TRUE(session);
    std::set<std::string> started;
    app::recordStarts(session->engine(), started);
    ASSERT_TRUE(session->engine().scenes().start("Two Lamps"));
    session->engine().advance(1.0 / 60);
    EXPECT_TRUE(started.contains("Light"));
    EXPECT_FALSE(started.contains("FlickeringLight"));
}

TEST(Coverage, ATemplatesClassesIncludeThoseOfWhatItUsesAndClones) {
    test::DataFolder overlay;
    overlay.write("templates/shot.yaml", "name: Shot\ncomponents: {Projectile2: {}}\n");
    overlay.write("templates/base.yaml", "name: Base\ncomponents: {EnemyHealth: {}}\n");
    overlay.write("templates/shooter.yaml", R"(
use: base
name: Shooter
components:
  EnemyArcherFOV: {Projectile: {template: shot}}
children:
  - {name: Eye, components: {OneEyedFOV: {}}}
)");
    std::vector<std::string> problems;
    const auto classes = app::templateClasses({overlay.path()}, "shooter", problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(classes, (std::set<std::string>{"EnemyArcherFOV", "EnemyHealth", "OneEyedFOV", "Projectile2"}));

    app::templateClasses({overlay.path()}, "nothing", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "no template \"nothing\"");
}

TEST(Coverage, SetsTheAwaitedClassesApartFromThoseThatRunNowhere) {
    std::vector<std::string> problems;
    auto session = app::Session::open({engine::findDataFolder("")}, "", 1, problems);
    ASSERT_TRUE(session);
    const engine::Registry& registry = session->engine().registry();
    std::set<std::string> started;
    for (const auto& entry : registry.entries()) started.insert(entry.name);
    started.erase("EnemyPatrol");
    started.erase("EnemyArcherFOV");
    const app::Coverage found = app::coverage(registry, started, {"EnemyArcherFOV", "Light"});
    EXPECT_EQ(found.unused, std::vector<std::string>{"EnemyPatrol"});
    EXPECT_EQ(found.awaited, std::vector<std::string>{"EnemyArcherFOV"});  // a class that runs is not awaited
    EXPECT_EQ(found.classes, int(registry.entries().size()));
}

}  // namespace
