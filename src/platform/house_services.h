#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/services.h"

namespace engine {
class Engine;
}

namespace platform {

/// The application around the game on a desktop or phone: quitting asks the window's loop to end
/// (after saving), links open in the system's browser, and the frame rate goes to the clock.
class WindowApplication final : public engine::Application {
public:
    explicit WindowApplication(engine::Engine& engine) : engine_(engine) {}
    void quit() override;
    void openLink(std::string_view url) override;
    void setTargetFrameRate(int framesPerSecond) override;

    bool quitRequested() const { return quitRequested_; }

private:
    engine::Engine& engine_;
    bool quitRequested_ = false;
};

/// Adverts made here, with no network: the banner is a picture of the game's own, shown at its
/// position until hidden or until it has stood for `bannerSeconds`; the rewarded video is a few
/// seconds of animation over the whole screen, with a skip button. Everything runs in real time.
class HouseAdvertising final : public engine::Advertising {
public:
    /// Seconds from initialising to the placements being ready, and from a video to the next.
    double readySeconds = 0.5;
    double bannerSeconds = 30;
    double videoSeconds = 5;

    void initialise(std::string_view gameId, bool testMode) override;
    bool initialised() const override { return initialised_; }
    bool ready(std::string_view placement) const override;
    void show(std::string_view placement) override;
    void setBannerPosition(engine::BannerPosition position) override { position_ = position; }
    void showBanner(std::string_view placement) override;
    void hideBanner() override;
    void tick(double realSeconds) override;

    // What the window draws.
    bool bannerShown() const { return bannerShown_; }
    /// Where the banner stands on a screen of that size, in pixels from the top left.
    engine::Rect bannerArea(engine::Vec2 screen) const;
    bool videoPlaying() const { return !playing_.empty(); }
    /// Seconds into the video playing.
    double videoTime() const { return videoTime_; }
    /// The skip button of the video, in pixels from the top left.
    static engine::Rect skipArea(engine::Vec2 screen);

    /// A finger or click went down at a screen point while the video plays; true if the video took it.
    bool pressed(engine::Vec2 point, engine::Vec2 screen);
    /// The player skipped the video: by its button, or by the back key.
    void skip();
    /// The window can't show it any more (it closed, or lost the display): the video fails.
    void abandon();

    static constexpr std::string_view videoPlacement = "rewardedVideo";
    static constexpr std::string_view bannerPlacement = "banner";

private:
    void finish(engine::AdvertResult result, std::string message = {});
    void tell(engine::AdvertNotice notice);

    bool initialised_ = false;
    double clock_ = 0;
    double readyAt_ = 0;
    bool readyTold_ = false;
    engine::BannerPosition position_ = engine::BannerPosition::bottomCentre;
    bool bannerWanted_ = false;
    bool bannerShown_ = false;
    double bannerUntil_ = 0;
    std::string playing_;
    double videoTime_ = 0;
    std::vector<engine::AdvertNotice> waiting_;  // told on the next tick, on the engine's thread
};

}  // namespace platform
