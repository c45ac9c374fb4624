// The kit's revive offer, played by keys: a hero walks into spikes past the level start.
#include "game/core/player/revive_offer.h"

#include <gtest/gtest.h>

#include "engine/bodies.h"
#include "engine/clock.h"
#include "engine/interface.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "game/core/player/hero_stage.h"
#include "game/core/player/morvel_controller.h"
#include "game/flow_menus/adverts.h"
#include "level_run.h"

namespace {

using test::LevelRun;

// The offer's zone at the level start arms it; spikes lie 3.5 units on.
constexpr const char* spikes = R"(
objects:
  - use: kit
    children:
      - {name: Score, components: {Score: {level: "1-0"}}}
  - {name: Ground, tag: Platform, layer: Ground, position: [-20, -2.1], components: {BoxCollider: {size: [30, 1]}}}
  - {name: Spikes, tag: Trap, position: [-24, -1.1], components: {BoxCollider: {size: [0.4, 1], trigger: true}}}
  - {use: no-first-check, position: [-15, 2]}
  - use: level-exit
    position: [-8, -0.1]
    components:
      NextScene: {sceneName: Level 1-0, levellock: lock1-1}
      PlayerAnalytics: {levelName: Spikes}
)";

class ReviveOffer : public ::testing::Test {
protected:
    ReviveOffer() {
        run.overlay.write("scenes/Spikes.yaml", spikes);
        std::string narrow = spikes;
        narrow.replace(narrow.find("      - {name: Score"), 0,
                       "      - {name: ReviveOffer, position: [-24.8, -1.13, -1], components: {BoxCollider: {size: "
                       "[0.5, 3]}}}\n");
        run.overlay.write("scenes/Narrow.yaml", narrow);
        std::string away = spikes;
        away.replace(away.find("      - {name: Score"), 0,
                     "      - {name: ReviveOffer, position: [50, 50], components: {BoxCollider: {size: [0.5, 3]}}}\n");
        run.overlay.write("scenes/Away.yaml", away);
        EXPECT_TRUE(run.engine->scenes().start("Spikes"));
        run.frames(60);  // the video gets ready a second after the adverts start
    }

    engine::PlainAdvertising& adverts() {
        return dynamic_cast<engine::PlainAdvertising&>(run.engine->services().advertising());
    }
    game::MorvelController& hero() { return *run.at("/Kit/Player").get<game::MorvelController>(); }
    game::MorvelHP& offer() { return *run.at("/Kit/ReviveOffer").get<game::MorvelHP>(); }

    /// Into the spikes, and the 0.2 s until the offer opens.
    void die() {
        run.runRightTo(-24.1f);
        run.frames(14);
    }

    LevelRun run;
};

TEST_F(ReviveOffer, AtHealthZeroTimeStopsAndTheOfferShows) {
    EXPECT_EQ(offer().revive2, 1);  // armed by the zone at the start
    die();
    EXPECT_TRUE(run.logged("Trapped"));
    EXPECT_EQ(run.engine->clock().timeScale(), 0);
    EXPECT_TRUE(run.active("/Kit/ReviveOffer/Panel"));
    EXPECT_TRUE(run.active("/Kit/ReviveOffer/PauseMenu/Video"));
    EXPECT_TRUE(game::MorvelHP::isPaused);
    EXPECT_FALSE(game::MorvelController::dead);
    run.frames(60);  // it waits for an answer
    EXPECT_FALSE(game::MorvelController::dead);
    EXPECT_LE(hero().currentHealth, 0);
}

TEST_F(ReviveOffer, AVideoWatchedRevivesAtAThirdOfTheMaximumOncePerLoad) {
    die();
    run.key("key:return");  // the video
    run.frames(2);
    EXPECT_EQ(adverts().videosShown, std::vector<std::string>{"rewardedVideo"});
    EXPECT_TRUE(run.logged("Thanks for supporting me :)"));
    EXPECT_EQ(run.engine->prefs().getInt("VideoReward"), 1);
    EXPECT_TRUE(run.active("/Kit/ReviveOffer/PauseMenu/Ready"));
    EXPECT_EQ(run.engine->clock().timeScale(), 0);  // time waits for the decline button

    run.key("key:backspace");
    run.frames(1);  // the hero's next physics step decides
    EXPECT_EQ(run.engine->clock().timeScale(), 1);
    EXPECT_FLOAT_EQ(hero().currentHealth, 10);  // a third of 30
    EXPECT_FALSE(game::MorvelController::dead);
    run.frames(25);
    EXPECT_FALSE(run.active("/Kit/ReviveOffer/Panel"));
    EXPECT_FALSE(game::MorvelHP::isPaused);

    // Out of the spikes and back in: no second offer, the hero dies and the level reloads.
    run.runRightTo(-23);
    run.engine->input().keyDown("key:left");
    run.frames(30);
    run.engine->input().keyUp("key:left");
    run.frames(14);
    EXPECT_TRUE(game::MorvelController::dead);
    EXPECT_EQ(run.engine->clock().timeScale(), 1);
    EXPECT_FALSE(run.active("/Kit/ReviveOffer/Panel"));
    run.loads.clear();
    run.frames(60);
    EXPECT_EQ(run.loads, std::vector<std::string>{"Spikes"});
}

TEST_F(ReviveOffer, SkippedFailedOrDeclinedTheHeroDies) {
    struct Case {
        const char* name;
        bool watch;
        engine::AdvertResult result;
        const char* line;
    };
    for (const Case& c : {Case{"skipped", true, engine::AdvertResult::skipped, "You did not finish the video :("},
                          Case{"failed", true, engine::AdvertResult::failed, "The ad did not finish due to an error."},
                          Case{"declined", false, engine::AdvertResult::finished, nullptr}}) {
        SCOPED_TRACE(c.name);
        run.engine->scenes().reload();
        run.frames(60);
        adverts().result = c.result;
        die();
        if (c.watch) {
            run.key("key:return");
            run.frames(2);
            EXPECT_TRUE(run.logged(c.line));
        }
        EXPECT_EQ(run.engine->prefs().getInt("VideoReward"), 0);
        run.key("key:backspace");
        run.frames(1);
        EXPECT_TRUE(game::MorvelController::dead);
        EXPECT_EQ(offer().revive2, 2);
    }
}

// Time restored by anything but the decline, as the pause menu's resume does, closes the offer alike.
TEST_F(ReviveOffer, TimeRestoredByAnotherControlClosesTheOffer) {
    die();
    run.engine->clock().setTimeScale(1);
    run.frames(2);
    EXPECT_EQ(offer().revive2, 2);
    EXPECT_TRUE(game::MorvelController::dead);
    run.frames(24);
    EXPECT_FALSE(run.active("/Kit/ReviveOffer/Panel"));
    EXPECT_FALSE(game::MorvelHP::isPaused);
}

// A zone entered again after the offer opened leaves it closed: armed again, it could never open.
TEST_F(ReviveOffer, TheZoneDoesNotArmTheOfferAgainOnceItHasOpened) {
    // A narrow zone just before the spikes, so that the hero comes back into it within its second.
    run.engine->scenes().load("Narrow");
    run.frames(61);
    EXPECT_EQ(offer().revive2, 2);  // not entered yet
    die();
    run.key("key:return");
    run.frames(2);
    run.key("key:backspace");
    run.frames(1);
    EXPECT_FLOAT_EQ(hero().currentHealth, 10);
    run.engine->input().keyDown("key:left");
    run.frames(15);
    run.engine->input().keyUp("key:left");
    EXPECT_EQ(offer().revive2, 2);
}

// The zone arms the offer once and goes a second later; never entered, the offer never opens.
TEST_F(ReviveOffer, AZoneGoesASecondAfterItsEntryAndAnOfferNeverArmedLetsTheHeroDie) {
    run.frames(5);
    EXPECT_FALSE(run.at("/Kit/ReviveOffer").get<engine::BoxCollider>()->enabled());

    run.engine->scenes().load("Away");
    run.frames(61);
    EXPECT_EQ(offer().revive2, 2);
    run.runRightTo(-24.1f);
    run.frames(2);
    EXPECT_TRUE(game::MorvelController::dead);
    run.frames(12);
    EXPECT_EQ(run.engine->clock().timeScale(), 1);
    EXPECT_FALSE(run.active("/Kit/ReviveOffer/Panel"));
    EXPECT_FALSE(game::MorvelHP::isPaused);
}

// Healed during the wait, the hero still sees the offer, and the decline only disarms it. A zone first
// entered after that arms nothing, or the next fall would wait for an offer that never opens again; it
// still goes a second after the entry.
TEST(ReviveOfferZone, EnteredAfterTheOfferHasOpenedItArmsNothingAndStillGoes) {
    test::HeroStage s;
    engine::Object& zoneObject = s.offer->object();
    zoneObject.setPosition({20, 0.5f});
    auto& zone = s.add<engine::BoxCollider>(zoneObject);
    zone.size = {1, 2};
    zone.trigger = true;
    s.offer->rC = s.mc;
    s.offer->insert_revive2 = 0;  // armed from the level start
    s.begin();

    s.mc->TakeMeleeDamage(30);
    s.frames(1);
    s.mc->TakeHealAMNT(5);
    s.run(0.25);
    EXPECT_EQ(s.engine().clock().timeScale(), 0);
    EXPECT_TRUE(game::MorvelHP::isPaused);
    s.offer->DPause();
    s.frames(1);
    EXPECT_FALSE(game::MorvelController::dead);
    EXPECT_FLOAT_EQ(s.mc->currentHealth, 5);

    zoneObject.setPosition(s.hero->position());
    s.frames(2);
    EXPECT_EQ(s.offer->revive2, 2);
    EXPECT_TRUE(zone.enabled());
    s.run(1.1);
    EXPECT_FALSE(zone.enabled());

    s.mc->TakeMeleeDamage(5);
    s.frames(1);
    EXPECT_TRUE(game::MorvelController::dead);
    EXPECT_EQ(s.engine().clock().timeScale(), 1);
}

}  // namespace
