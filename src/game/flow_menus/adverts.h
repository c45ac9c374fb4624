#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class Button;
struct AdvertNotice;
}  // namespace engine

namespace game {

/// The advertising service's game identifier and test mode, which every component that shows adverts
/// carries and initialises the service with at its start. An identifier left empty is the settings
/// file's; the settings file's test mode, while it is on, holds for every component.
struct AdvertisingSettings {
    std::string gameId;
    bool testMode = false;

    void expose(engine::Fields& f) {
        f("gameId", gameId);
        f("testMode", testMode);
    }
    void initialise(const engine::Component& owner) const;
};

/// Initialises the advertising service for `owner`, as `AdvertisingSettings` tells.
void initialiseAdverts(const engine::Component& owner, std::string_view gameId, bool testMode);

/// The rewarded-video button on the revive offer's panel: clickable while a video is ready; a video
/// watched to the end owes the player one revive, which the player spends.
class RewardedAdsButton final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    /// Its own button's click.
    void ShowRewardedVideo();

    std::string gameId;
    std::string myPlacementId = "rewardedVideo";
    engine::Ref<engine::Button> myButton;  // the button on its own object
    int reviveVideo = 0;                   // 1: a video was watched to the end and owes a revive
    engine::Ref<engine::Object> tHP;       // tHP: shown while a revive is owed
    int adsWatched = 0;                    // "VideoReward": videos finished in this level

protected:
    void started() override;
    void frame() override;

private:
    void heard(const engine::AdvertNotice& notice);
};

/// Shows the banner at the bottom centre once the advertising service has it ready.
class BannerAdScript final : public engine::Component {
public:
    BannerAdScript() { advertising.testMode = true; }
    void expose(engine::Fields& fields) override;

    AdvertisingSettings advertising;
    std::string placementId = "banner";

protected:
    void started() override;
    void frame() override;

private:
    engine::Sequence ShowBannerWhenReady();
};

/// Shows the banner after every 180 s of play, counted across scenes and runs in "Banner".
class BannerAdd final : public engine::Component {
public:
    BannerAdd() { advertising.testMode = true; }
    void expose(engine::Fields& fields) override;

    AdvertisingSettings advertising;
    std::string placementId = "banner";
    float bannerTime = 0;  // seconds of play since the banner was last shown

protected:
    void started() override;
    void frame() override;
};

}  // namespace game
