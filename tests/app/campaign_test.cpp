// The campaign: the game played from the title through its menus and exits in one engine and one store,
// and, where it can't go on, the scene and the lock or score that held it back.
#include "app/campaign.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/session.h"
#include "engine/scene_files.h"
#include "support/data_folder.h"

namespace {

/// The game's data with a campaign of the test's own laid over it.
struct Game {
    test::DataFolder overlay;
    std::vector<std::string> folders;
    std::unique_ptr<app::Session> session;

    explicit Game(const std::string& campaign) {
        overlay.write("routes/campaign.yaml", campaign);
        folders = {engine::findDataFolder(""), overlay.path()};
        std::vector<std::string> problems;
        session = app::Session::open(folders, "", 1, problems);
    }
    app::CampaignResult play(app::Controls controls, int ending = 1) {
        std::string problem;
        const auto campaign = app::readCampaign(folders, ending, problem);
        EXPECT_TRUE(campaign) << problem;
        if (!campaign || !session) return {};
        app::CampaignPlayer player(session->engine(), controls, folders);
        return player.play(*campaign);
    }
};

TEST(Campaign, GoesFromTheTitleThroughTheMenusIntoTheFirstLevelsOnKeysAndOnTheScreen) {
    for (app::Controls controls : {app::Controls::keys, app::Controls::screen}) {
        SCOPED_TRACE(controls == app::Controls::keys ? "keys" : "screen");
        Game game(R"(
scenes:
  - {menu: Main Menu, buttons: [play, select1]}
  - {menu: Main Menu Ch1, buttons: [select0]}
  - Prologue 1
  - Level 1-0
  - Level 1-1
endings:
  1: [Level 1-2]
)");
        const app::CampaignResult result = game.play(controls);
        EXPECT_TRUE(result.finished) << result.where;
        ASSERT_EQ(result.scenes.size(), 5u);
        EXPECT_EQ(result.scenes[0].result.next, "Main Menu Ch1");
        EXPECT_EQ(result.scenes[1].result.next, "Prologue 1");
        EXPECT_EQ(result.scenes[2].result.next, "Level 1-0");
        // The prologue loads its level 24 s in, after the chapter select's 4 s wait.
        EXPECT_NEAR(result.scenes[1].result.seconds, 4.0, 0.1);
        EXPECT_NEAR(result.scenes[2].result.seconds, 24.0, 0.1);
        // The score is the levels' best scores added up.
        ASSERT_TRUE(result.scenes[3].best && result.scenes[4].best);
        EXPECT_EQ(result.score, *result.scenes[3].best + *result.scenes[4].best);
        EXPECT_FALSE(result.scenes[0].best);  // a menu has none
    }
}

TEST(Campaign, SaysWhereItCantGoOn) {
    const struct {
        const char* first;
        const char* next;
        const char* where;
    } cases[] = {
        // From an empty store the second chapter is locked, and no best score counts towards its 500.
        {"{menu: Main Menu, buttons: [play, select2]}", "Main Menu Ch2",
         "Main Menu: the button \"select2\" is locked: the lock \"Chapter2lock\" reads 0, not 2; the best scores "
         "add up to 0, short of the 500 it needs"},
        // The game goes to another scene than the campaign's next.
        {"{menu: Main Menu, buttons: [play, select1]}", "Main Menu Ch2",
         "Main Menu: it led to \"Main Menu Ch1\", not to \"Main Menu Ch2\""},
        {"{menu: Main Menu, buttons: [play, select9]}", "Main Menu Ch1", "Main Menu: no button answers to \"select9\""},
        // The options button opens a panel, and the scene never moves on.
        {"{menu: Main Menu, buttons: [options]}", "Main Menu Ch1",
         "Main Menu: the button \"options\" (/Menus/Title/Options) is off"},
        // The prologue's route ends where the campaign does not go.
        {"Prologue 1", "Level 1-1",
         "Prologue 1: its route ends at \"Level 1-0\", and the campaign goes on to \"Level 1-1\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Game game(fmt::format("scenes:\n  - {}\nendings:\n  1: [{}]\n", c.first, c.next));
        const app::CampaignResult result = game.play(app::Controls::keys);
        EXPECT_FALSE(result.finished);
        EXPECT_EQ(result.where, c.where);
    }
}

TEST(Campaign, RefusesAFileThatCantBePlayed) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"scenes: [Level 1-0]\nendings:\n  1: [Level 1-1]\n", "no ending 2"},
        {"scenes: [{scene: Level 1-0, buttons: [next]}]\nendings:\n  2: [Level 1-1]\n", "only a menu has buttons"},
        {"scenes: [{menu: Main Menu}, Level 1-0]\nendings:\n  2: [Level 1-1]\n", "has no buttons to leave it by"},
        {"scenes: [{level: Level 1-0}]\nendings:\n  2: [Level 1-1]\n", "a stop has no \"level\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::DataFolder overlay;
        overlay.write("routes/campaign.yaml", c.text);
        std::string problem;
        EXPECT_FALSE(app::readCampaign({engine::findDataFolder(""), overlay.path()}, 2, problem));
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    }
}

TEST(Campaign, NamesTheScenesThatHaveNoRouteYet) {
    Game game(R"(
scenes:
  - {menu: Main Menu, buttons: [play]}
  - Level 1-0
  - No Such Level
  - {scene: Epilogue, route: No Such Route}
endings:
  1: [{menu: Main Menu}]
)");
    std::string problem;
    const auto campaign = app::readCampaign(game.folders, 1, problem);
    ASSERT_TRUE(campaign) << problem;
    EXPECT_EQ(app::scenesWithoutRoutes(game.folders, *campaign),
              (std::vector<std::string>{"No Such Level", "No Such Route"}));
}

}  // namespace
