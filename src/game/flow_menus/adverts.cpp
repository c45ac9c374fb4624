/*
 * Connects scene components to the engine's advertising service: a button that plays a rewarded
 * video, a banner shown as soon as it is ready, and a banner shown at intervals. All of them
 * initialise the service through one helper that fills gaps from the engine settings. The button
 * learns of readiness and results through notices, while the first banner polls. The watched-video
 * count and the banner timer live in the preferences, so they carry over from one scene to the
 * next.
 */
#include "game/flow_menus/adverts.h"

#include <tuple>

#include "engine/engine.h"
#include "engine/interface.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "game/core/audio/sound_banks.h"
#include "game/shared/names.h"

namespace game {

// An empty `gameId` falls back to the one in the settings. Test mode is on if either side asks for
// it, so passing false cannot switch off a test mode set in the settings.
void initialiseAdverts(const engine::Component& owner, std::string_view gameId, bool testMode) {
    const engine::Settings& settings = owner.engine().settings();
    owner.services().advertising().initialise(gameId.empty() ? std::string_view(settings.advertisingGameId) : gameId,
                                              testMode || settings.advertisingTestMode);
}

void AdvertisingSettings::initialise(const engine::Component& owner) const {
    initialiseAdverts(owner, gameId, testMode);
}

void RewardedAdsButton::expose(engine::Fields& f) {
    f("gameId", gameId);
    f("myPlacementId", myPlacementId);
    f("myButton", myButton);
    f("reviveVideo", reviveVideo);
    f("tHP", tHP);
    f("adsWatched", adsWatched);
    // The click binding made in `started` finds the method by this name, so the two strings must
    // stay the same.
    f.method("ShowRewardedVideo", &RewardedAdsButton::ShowRewardedVideo);
}

// Its listener goes with it: after a reload only the new scene's button hears the service.
void RewardedAdsButton::started() {
    adsWatched = prefs().getInt(prefs::VideoReward);
    reviveVideo = 0;
    // Replaces whatever the exposed field held with the button on this same object; without one it
    // is null, hence the checks before each use.
    myButton = object().get<engine::Button>();
    if (myButton) {
        myButton->interactable = services().advertising().ready(myPlacementId);
        myButton->onClick.bindings.push_back(
            {.target = &object(), .component = "RewardedAdsButton", .method = "ShowRewardedVideo"});
    }
    // Listening starts before the service is initialised, so a notice sent during initialisation
    // is not missed.
    services().onAdvert(*this, [this](const engine::AdvertNotice& notice) { heard(notice); });
    initialiseAdverts(*this, gameId, false);
}

void RewardedAdsButton::frame() {
    adsWatched = prefs().getInt(prefs::VideoReward);
    if (reviveVideo != 1) return;
    // Repeated in every frame once a video has finished, so a later readiness notice cannot leave
    // the button clickable.
    if (myButton) myButton->interactable = false;
    if (tHP) tHP->setActive(true);
}

void RewardedAdsButton::ShowRewardedVideo() {
    services().advertising().show(myPlacementId);
    SoundManagerMenu::PlaySound("Click1");
}

// A result does not ask about readiness again: only a readiness notice makes the button clickable.
void RewardedAdsButton::heard(const engine::AdvertNotice& notice) {
    using Kind = engine::AdvertNotice::Kind;
    if (notice.kind == Kind::ready) {
        if (notice.placement == myPlacementId && myButton) myButton->interactable = true;
        return;
    }
    if (notice.kind != Kind::result) return;
    switch (notice.result) {
        case engine::AdvertResult::finished:
            reviveVideo = 1;
            adsWatched += 1;
            // The new count must be stored at once, because `frame` reloads `adsWatched` from the
            // preferences. With 4 stored, a finished video writes 5; without this line the field
            // would drop back to 4.
            prefs().setInt(prefs::VideoReward, adsWatched);
            log().write("Thanks for supporting me :)");
            break;
        case engine::AdvertResult::skipped:
            log().write("You did not finish the video :(");
            break;
        case engine::AdvertResult::failed:
            log().write("The ad did not finish due to an error.");
            break;
    }
}

void BannerAdScript::expose(engine::Fields& f) {
    advertising.expose(f);
    f("placementId", placementId);
}

void BannerAdScript::started() {
    advertising.initialise(*this);
    // The handle is dropped on purpose: the sequence runs on without it.
    std::ignore = ShowBannerWhenReady();
}

// Asks at once, then every half second with no limit. A placement that becomes ready after 1.2 s
// is shown at about 1.5 s.
engine::Sequence BannerAdScript::ShowBannerWhenReady() {
    while (!services().advertising().ready(placementId)) co_await engine::seconds(0.5);
    services().advertising().showBanner(placementId);
}

void BannerAdScript::frame() { services().advertising().setBannerPosition(engine::BannerPosition::bottomCentre); }

void BannerAdd::expose(engine::Fields& f) {
    advertising.expose(f);
    f("placementId", placementId);
    f("bannerTime", bannerTime);
}

void BannerAdd::started() {
    services().advertising().setBannerPosition(engine::BannerPosition::bottomCentre);
    advertising.initialise(*this);
    // The stored time replaces the exposed value, so a scene change does not restart the count:
    // with 170 stored, just over 10 more are needed.
    bannerTime = prefs().getFloat(prefs::Banner);
}

// Frame time is 0 while time is stopped, so pauses and the completion menu do not count.
void BannerAdd::frame() {
    bannerTime += frameTime();
    if (bannerTime > 180) {
        services().advertising().showBanner(placementId);
        bannerTime = 0;
    }
    // Saved after the reset, so a shown banner stores 0 and the next scene starts a full interval.
    prefs().setFloat(prefs::Banner, bannerTime);
}

}  // namespace game
