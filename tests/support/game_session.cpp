/*
 * Opens a session on the game's own data folder followed by the overlays, and reports the first
 * problem if no session comes back.
 */
#include "support/game_session.h"

#include <gtest/gtest.h>

#include "engine/scene_files.h"

namespace test {

std::unique_ptr<app::Session> openGame(const std::vector<std::string>& overlays, const std::string& assets) {
    std::vector<std::string> folders{engine::findDataFolder("")};
    folders.insert(folders.end(), overlays.begin(), overlays.end());
    std::vector<std::string> problems;
    auto session = app::Session::open(folders, assets, 1, problems);
    // EXPECT records the failure but doesn't stop the test, so the caller can still receive null.
    EXPECT_TRUE(session) << (problems.empty() ? "" : problems.front());
    return session;
}

}  // namespace test
