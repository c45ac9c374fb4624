// The coverage check: which component classes the scenes run.
#include "app/coverage.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "engine/registry.h"
#include "engine/scene_files.h"
#include "engine/scenes.h"
#include "support/data_folder.h"

namespace {

// Both objects sit in one scene and differ in being active, so the missing FlickeringLight shows
// that being listed in a scene file is not enough to count as run.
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
    // Recording is set up before the scene starts, and `started` fills while the engine runs; it
    // is read only after one step of a sixtieth of a second.
    app::recordStarts(session->engine(), started);
    ASSERT_TRUE(session->engine().scenes().start("Two Lamps"));
    session->engine().advance(1.0 / 60);
    EXPECT_TRUE(started.contains("Light"));
    EXPECT_FALSE(started.contains("FlickeringLight"));
}

TEST(Coverage, ListsTheClassesThatRanNowhereInTheRegistrysOrder) {
    std::vector<std::string> problems;
    auto session = app::Session::open({engine::findDataFolder("")}, "", 1, problems);
    ASSERT_TRUE(session);
    const engine::Registry& registry = session->engine().registry();
    std::set<std::string> started;
    // No scene is played here: every registered class is marked as started, then two are taken out
    // again, so exactly those two must come back as unused.
    for (const auto& entry : registry.entries()) started.insert(entry.name);
    started.erase("EnemyPatrol");
    started.erase("EnemyArcherFOV");
    const app::Coverage found = app::coverage(registry, started);
    EXPECT_EQ(found.unused.size(), 2u);
    EXPECT_NE(std::ranges::find(found.unused, "EnemyPatrol"), found.unused.end());
    EXPECT_NE(std::ranges::find(found.unused, "EnemyArcherFOV"), found.unused.end());
    // The total counts all registered classes, the unused ones too.
    EXPECT_EQ(found.classes, int(registry.entries().size()));
}

}  // namespace
