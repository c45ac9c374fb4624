// The rewarded video across a reload, the banner timer and the analytics events.
#include <gtest/gtest.h>

#include "engine/preferences.h"
#include "engine/services.h"
#include "game/core/player/hero_stage.h"
#include "game/core/player/morvel_controller.h"
#include "game/flow_menus/adverts.h"
#include "game/flow_menus/analytics.h"
#include "game/flow_menus/scores.h"
#include "level_run.h"
#include "support/stage.h"

namespace {

using test::LevelRun;

// The ground runs from x -35 to -5 (centre -20, width 30) and the trap from -24.2 to -23.8, so a
// run to -24.1 ends with the hero in the trap. The checkpoint at -25.3 lies before it, so the same
// run works again after the reload.
constexpr const char* spikes = R"(
objects:
  - use: kit
    children:
      - {name: Score, components: {Score: {level: "1-0"}}}
      - {name: ReviveOffer, components: {BoxCollider: {size: [5, 3]}}}  # also round the checkpoint
  - {name: Ground, tag: Platform, layer: Ground, position: [-20, -2.1], components: {BoxCollider: {size: [30, 1]}}}
  - {name: Spikes, tag: Trap, position: [-24, -1.1], components: {BoxCollider: {size: [0.4, 1], trigger: true}}}
  - {use: no-first-check, position: [-15, 2]}
  - {use: checkpoint, position: [-25.3, -1.13, -1]}
  - use: level-exit
    position: [-8, -0.1]
    components:
      NextScene: {sceneName: Level 1-0, levellock: lock1-1}
      PlayerAnalytics: {levelName: Spikes}
)";

// Two deaths in one run: backspace at the first offer leads to the reload, return at the second
// plays the video. The first scene's button is kept through the reload to show that the finished
// video goes to the button now in the scene and not to the old one.
TEST(Adverts, AVideoAfterAReloadCountsOnceAndReachesOnlyTheNewButton) {
    LevelRun run;
    run.overlay.write("scenes/Spikes.yaml", spikes);
    ASSERT_TRUE(run.engine->scenes().start("Spikes"));
    run.frames(60);
    run.runRightTo(-24.1f);
    run.frames(14);
    // Kept as a Ref because the reload replaces the scene this button belongs to, while
    // reviveVideo is still read from it at the end.
    const engine::Ref<game::RewardedAdsButton> first =
        run.at("/Kit/ReviveOffer/PauseMenu/Video").get<game::RewardedAdsButton>();
    run.key("key:backspace");
    run.frames(70);
    // The start itself is the first load, so 2 means exactly one reload.
    ASSERT_EQ(run.loads.size(), 2u);
    EXPECT_EQ(run.engine->prefs().getInt("Deaths"), 1);  // the death is counted once, in the new scene too

    run.frames(60);
    run.runRightTo(-24.1f);
    run.frames(14);
    run.key("key:return");
    run.frames(2);
    EXPECT_EQ(run.engine->prefs().getInt("VideoReward"), 1);
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), "Thanks for supporting me :)"), 1);
    EXPECT_EQ(first->reviveVideo, 0);
    EXPECT_EQ(run.at("/Kit/ReviveOffer/PauseMenu/Video").get<game::RewardedAdsButton>()->reviveVideo, 1);
}

TEST(Adverts, TheBannerShowsOnceThePlayTimePasses180Seconds) {
    test::Stage stage;
    // Stored before the component is added, since the banner takes its time up from here:
    // bannerTime reads 180 below.
    stage.engine().prefs().setFloat("Banner", 180);
    stage.engine().clock().setTimeScale(0);
    auto& banner = stage.add<game::BannerAdd>(stage.place("Banner"));
    auto& adverts = dynamic_cast<engine::PlainAdvertising&>(stage.engine().services().advertising());
    stage.frames(5);
    EXPECT_FLOAT_EQ(banner.bannerTime, 180);  // exactly 180 is not past it, and stopped time does not count
    EXPECT_TRUE(adverts.bannerPlacement.empty());
    stage.engine().clock().setTimeScale(1);
    // One running frame is enough to pass 180. The stored time then starts over, which is why it
    // reads under 0.1 and not a little over 180.
    stage.frames(1);
    EXPECT_EQ(adverts.bannerPlacement, "banner");
    EXPECT_LT(stage.engine().prefs().getFloat("Banner"), 0.1f);
    EXPECT_TRUE(adverts.testMode);
}

// The hero starts the advertising service as every other component does: with the settings'
// identifier where its own is left empty, and in test mode while the settings ask for it.
TEST(Adverts, TheHeroStartsTheServiceWithTheSettingsIdentifierAndTestMode) {
    test::HeroStage s;
    s.Stage::settings().advertisingGameId = "from-settings";
    s.Stage::settings().advertisingTestMode = true;
    // The hero's own values are set against the expected ones, so both results have to come from
    // the settings.
    s.mc->gameId.clear();
    s.mc->testMode = false;
    s.video->object().setActive(false);  // the hero alone starts the service
    s.begin();
    auto& adverts = dynamic_cast<engine::PlainAdvertising&>(s.engine().services().advertising());
    EXPECT_EQ(adverts.gameId, "from-settings");
    EXPECT_TRUE(adverts.testMode);
}

TEST(Analytics, RoutesAndSecretsSendTheirEvents) {
    test::Stage stage;
    auto& analytics = dynamic_cast<engine::PlainAnalytics&>(stage.engine().services().analytics());
    auto& secret = stage.add<game::EventTest1>(stage.place("Secret"));
    stage.run(1.5);
    secret.ReportSecretFound(3);
    ASSERT_EQ(analytics.sent.size(), 1u);
    EXPECT_EQ(analytics.sent[0].name, "secret_found");
    // std::get throws if the entry holds another type, so the id must go out as an int and the
    // time as a float.
    EXPECT_EQ(std::get<int>(analytics.sent[0].data.at("secret_id")), 3);
    EXPECT_NEAR(std::get<float>(analytics.sent[0].data.at("time_elapsed")), 1.5f, 0.02f);
    EXPECT_TRUE(stage.logged("sent"));
}

}  // namespace
