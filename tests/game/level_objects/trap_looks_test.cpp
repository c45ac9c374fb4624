// What the traps show agrees with when they hurt: a hit always lands while the blades or the flames
// stand at their height, cycle after cycle, so a player can read the danger from the picture.
#include <gtest/gtest.h>
#include <set>

#include "engine/drawing.h"
#include "game/level_objects/objects_stage.h"
#include "game/level_objects/traps.h"

namespace {

using test::ObjectsRun;

TEST(TrapLooks, EveryHitLandsWhileTheTrapStandsAtItsHeight) {
    struct Case {
        const char* trap;
        std::set<std::string> raised;  // the frames at the trap's height
    };
    const Case cases[] = {{"blade-trap", {"BladeTrap3"}}, {"fire-trap", {"FireTrap3", "FireTrap4"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trap);
        ObjectsRun run;
        run.levelAwayFromStart(std::string("  - {use: ") + c.trap + ", name: Trap, position: [-27.44, -1.1]}\n");
        // The third fire state takes a tenth of a blade's cut and the second of a flame's: in the other
        // one the hero lives through several cycles.
        run.prefs().setInt("FireState", std::string(c.trap) == "blade-trap" ? 3 : 2);
        ASSERT_TRUE(run.begin());
        int hits = 0;
        float health = run.mc().currentHealth;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            run.frames(1);
            if (run.mc().currentHealth >= health) continue;
            health = run.mc().currentHealth;
            ++hits;
            const std::string shown(run.get<engine::Sprite>("/Trap").spriteName());
            EXPECT_TRUE(c.raised.contains(shown)) << "hit " << hits << " at frame " << frame << " shows " << shown;
        }
        EXPECT_GE(hits, 3);
    }
}

}  // namespace
