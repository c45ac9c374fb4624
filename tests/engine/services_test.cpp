/*
 * Checks adverts, focus and pause notices, analytics and application requests against the plain
 * services a test stage runs with. Tests call a service through its general interface and cast to
 * the plain type to set its behaviour or read what it recorded. Notices are queued and reach a
 * listener only when a frame is stepped, so a test sends, steps, then compares the listener's
 * lines.
 */
#include "engine/services.h"

#include <gtest/gtest.h>

#include "support/stage.h"

using namespace engine;

namespace {

/// Listens for every notice and writes what it hears to the log.
class Listener : public Component {
public:
    std::vector<std::string> heard;

protected:
    void created() override {
        // Passing the component itself ties the subscription to it: once its object is removed,
        // the lambda, which holds a bare this, is no longer called.
        services().onAdvert(*this, [this](const AdvertNotice& n) {
            // Both tables are indexed by the number of the enumerator, so their order must match
            // the declarations of Kind and AdvertResult. A new or moved enumerator needs the same
            // change here.
            static const char* const kinds[] = {"ready", "started", "error", "result"};
            static const char* const results[] = {"failed", "skipped", "finished"};
            std::string line = std::string(kinds[int(n.kind)]) + " " + n.placement;
            // The outcome is added for result notices only, as in "result rewardedVideo skipped";
            // a ready notice stays "ready banner".
            if (n.kind == AdvertNotice::Kind::result) line += std::string(" ") + results[int(n.result)];
            heard.push_back(line);
        });
        services().onFocus(*this, [this](bool focus) { heard.push_back(focus ? "focus" : "focus lost"); });
        services().onPause(*this, [this](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
    }
};

PlainAdvertising& plainAdverts(test::Stage& stage) {
    // A cast to a reference throws std::bad_cast if the stage runs another advertising service, so
    // a wrong set-up ends the test at once.
    return dynamic_cast<PlainAdvertising&>(stage.engine().services().advertising());
}

TEST(Services, AListenerWhoseObjectIsRemovedIsNeverCalledAgain) {
    test::Stage stage;
    auto& object = stage.place("Button");
    auto& listener = stage.add<Listener>(object);
    Services& services = stage.engine().services();
    services.notifyFocus(false);
    stage.frames(1);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"focus lost"});

    // Removed in the frame the notice waits: it does not hear it, though the object is still there.
    Ref<Listener> kept = &listener;
    services.notifyFocus(true);
    services.notifyPause(true);
    // The order matters: both notices are already queued when the object is removed, and delivery
    // must look at the listener's state then, not at the time of sending.
    stage.engine().remove(object);
    stage.frames(1);
    services.notifyFocus(false);
    stage.frames(3);
    // Read through the reference taken before the removal, which keeps the component readable
    // after its object has gone.
    EXPECT_EQ(kept->heard, std::vector<std::string>{"focus lost"});
}

TEST(Services, NoticesArriveWhileTimeIsStopped) {
    test::Stage stage;
    auto& listener = stage.add<Listener>(stage.place("RewardButton"));
    PlainAdvertising& adverts = plainAdverts(stage);
    // Counted in seconds from initialise: after 0.4 nothing is ready, after 0.4 + 0.2 = 0.6 the
    // placements are.
    adverts.readyAfter = 0.5;
    adverts.result = AdvertResult::skipped;
    Advertising& service = stage.engine().services().advertising();
    service.initialise("1234567", false);
    // A second initialise changes nothing; the id and test mode of the first call stay.
    service.initialise("other", true);
    EXPECT_EQ(adverts.gameId, "1234567");
    EXPECT_FALSE(adverts.testMode);

    // The revive offer stops time; the advert service keeps its own.
    stage.engine().clock().setTimeScale(0);
    stage.run(0.4);
    EXPECT_FALSE(service.ready("rewardedVideo"));
    EXPECT_TRUE(listener.heard.empty());
    stage.run(0.2);
    EXPECT_TRUE(service.ready("rewardedVideo"));
    // One initialise readies both placements, and they are announced in this order.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready banner", "ready rewardedVideo"}));

    listener.heard.clear();
    service.show("rewardedVideo");
    // Showing uses up the ready video immediately, before any notice about it is delivered.
    EXPECT_FALSE(service.ready("rewardedVideo"));
    EXPECT_TRUE(listener.heard.empty()) << "notices wait for the start of the next frame";
    stage.frames(1);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"started rewardedVideo", "result rewardedVideo skipped"}));

    // Shown again before the next video is ready, it fails.
    listener.heard.clear();
    service.show("rewardedVideo");
    // A single frame is far shorter than the half second a new video needs. The failure comes
    // without a "started" line before it.
    stage.frames(1);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"result rewardedVideo failed"});
}

TEST(Services, TheBannerShowsOnceItsPlacementIsReadyUntilHidden) {
    test::Stage stage;
    PlainAdvertising& adverts = plainAdverts(stage);
    Advertising& service = stage.engine().services().advertising();
    service.initialise("1234567", true);
    service.setBannerPosition(BannerPosition::bottomCentre);
    // Asking before the placement is ready is remembered: the banner appears later without a
    // second call.
    service.showBanner("banner");
    EXPECT_FALSE(adverts.bannerShown());
    stage.run(1.1);
    EXPECT_TRUE(adverts.bannerShown());
    EXPECT_EQ(adverts.bannerPosition, BannerPosition::bottomCentre);
    // Hiding needs no frame to take effect, unlike the notices.
    service.hideBanner();
    EXPECT_FALSE(adverts.bannerShown());
}

TEST(Services, AnalyticsEventsAreKeptWithTheirValues) {
    test::Stage stage;
    Analytics& analytics = stage.engine().services().analytics();
    // The type of each literal decides what is stored: 61.5f is kept as a float, 2 as an int, and
    // the route below as a string.
    const AnalyticsResult r = analytics.customEvent(
        "Level 1-1", {{"timeElapsed", 61.5f}, {"deathNumber", 2}, {"score", 40}, {"videosWatched", 0}});
    EXPECT_EQ(resultName(r), "sent");
    analytics.customEvent("RoutRaken", {{"Route", std::string("Forest")}});
    const auto& sent = dynamic_cast<PlainAnalytics&>(analytics).sent;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "Level 1-1");
    // std::get throws if another type is held and at() throws if the key is missing, so these
    // lines check name, type and value together.
    EXPECT_EQ(std::get<float>(sent[0].data.at("timeElapsed")), 61.5f);
    EXPECT_EQ(std::get<int>(sent[0].data.at("deathNumber")), 2);
    EXPECT_EQ(std::get<std::string>(sent[1].data.at("Route")), "Forest");
}

TEST(Services, TheApplicationKeepsTheFrameRateAndRecordsLinksAndQuitting) {
    test::Stage stage;
    auto& app = dynamic_cast<PlainApplication&>(stage.engine().services().application());
    app.setTargetFrameRate(30);
    // The rate set on the application is read back from the engine's clock, so the two must be
    // connected.
    EXPECT_EQ(stage.engine().clock().targetFrameRate(), 30);
    app.openLink("https://example.org/morvel");
    // Quitting only raises a flag here, which lets the test go on and read it.
    app.quit();
    EXPECT_EQ(app.linksOpened, std::vector<std::string>{"https://example.org/morvel"});
    EXPECT_TRUE(app.quitRequested);
}

}  // namespace
