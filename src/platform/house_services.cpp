/*
 * Carries out the application's requests (quit, links, frame rate) and runs the house adverts as a
 * small state machine driven by tick(). show() and showBanner() record what is wanted; tick()
 * advances the advert clock, raises or lowers the banner and ends a video that has run its time. A
 * video ends through finish(), whether it ran out, was skipped or was abandoned. Notices gather in
 * waiting_ and go out at the end of a tick, so show() and skip() never call the listener
 * themselves.
 */
#include "platform/house_services.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/preferences.h"

namespace platform {

using engine::AdvertNotice;
using engine::AdvertResult;

void WindowApplication::quit() {
    // Preferences are saved before the flag is set, so the save is done by the time the window's
    // loop sees the request.
    engine_.prefs().saveNow();
    quitRequested_ = true;
}

void WindowApplication::openLink(std::string_view url) {
    // Only web links leave the game; the system's own call opens them, never a shell.
    const std::string link(url);
    if (!link.starts_with("https://") && !link.starts_with("http://")) {
        engine_.log().write("Not a web link: " + link);
        return;
    }
    if (SDL_OpenURL(link.c_str()) != 0) engine_.log().write(std::string("The link can't be opened: ") + SDL_GetError());
}

void WindowApplication::setTargetFrameRate(int framesPerSecond) { engine_.clock().setTargetFrameRate(framesPerSecond); }

void HouseAdvertising::initialise(std::string_view, bool) {
    // A repeated call changes nothing, so it can't push readyAt_ back. Initialised at clock 2.0
    // with the default half second, the placements are ready from 2.5.
    if (initialised_) return;
    initialised_ = true;
    readyAt_ = clock_ + readySeconds;
}

bool HouseAdvertising::ready(std::string_view placement) const {
    if (!initialised_ || clock_ < readyAt_) return false;
    if (placement == videoPlacement) return !videoPlaying();
    return placement == bannerPlacement;
}

void HouseAdvertising::show(std::string_view placement) {
    // A refused advert still gets a result notice after its error, so a listener waiting for the
    // outcome isn't left hanging. The banner is refused here too: it goes up through showBanner().
    if (placement != videoPlacement) {
        tell({AdvertNotice::Kind::error, std::string(placement), AdvertResult::failed, "No such placement"});
        tell({AdvertNotice::Kind::result, std::string(placement), AdvertResult::failed, {}});
        return;
    }
    if (!ready(placement)) {
        tell({AdvertNotice::Kind::error, std::string(placement), AdvertResult::failed, "Not ready"});
        tell({AdvertNotice::Kind::result, std::string(placement), AdvertResult::failed, {}});
        return;
    }
    playing_ = placement;
    videoTime_ = 0;
    tell({AdvertNotice::Kind::started, playing_, AdvertResult::failed, {}});
}

void HouseAdvertising::showBanner(std::string_view placement) {
    if (placement != bannerPlacement) return;
    bannerWanted_ = true;
    bannerUntil_ = -1;  // set once it is up
}

void HouseAdvertising::hideBanner() {
    bannerWanted_ = false;
    bannerShown_ = false;
}

void HouseAdvertising::tick(double realSeconds) {
    clock_ += realSeconds;
    if (initialised_ && !readyTold_ && clock_ >= readyAt_) {
        readyTold_ = true;
        tell({AdvertNotice::Kind::ready, std::string(bannerPlacement), AdvertResult::failed, {}});
        tell({AdvertNotice::Kind::ready, std::string(videoPlacement), AdvertResult::failed, {}});
    }
    if (bannerWanted_ && !bannerShown_ && ready(bannerPlacement)) {
        bannerShown_ = true;
        bannerUntil_ = clock_ + bannerSeconds;
    }
    if (bannerShown_ && clock_ >= bannerUntil_) {
        bannerShown_ = false;
        bannerWanted_ = false;
    }
    if (videoPlaying()) {
        videoTime_ += realSeconds;
        if (videoTime_ >= videoSeconds) finish(AdvertResult::finished);
    }
    // The queue is emptied before the listener is called: a listener may call show() from a
    // notice, and what that adds waits for the next tick instead of changing the list being
    // walked. With no listener set, the notices are dropped.
    std::vector<AdvertNotice> told;
    told.swap(waiting_);
    if (notify)
        for (AdvertNotice& notice : told) notify(std::move(notice));
}

engine::Rect HouseAdvertising::bannerArea(engine::Vec2 screen) const {
    // A phone banner's shape, scaled with the screen's height.
    const float height = screen.y * 0.09f, width = std::min(screen.x, height * 6.4f);
    // Starts at bottom centre; the cases change only the coordinates that differ. At 1280 by 720
    // the banner is 64.8 high and 414.72 wide, so x is 432.64 and y 655.2.
    float x = (screen.x - width) / 2, y = screen.y - height;
    using engine::BannerPosition;
    switch (position_) {
        case BannerPosition::topLeft:
            x = 0, y = 0;
            break;
        case BannerPosition::topCentre:
            y = 0;
            break;
        case BannerPosition::topRight:
            x = screen.x - width, y = 0;
            break;
        case BannerPosition::centre:
            y = (screen.y - height) / 2;
            break;
        case BannerPosition::bottomLeft:
            x = 0;
            break;
        case BannerPosition::bottomCentre:
            break;
        case BannerPosition::bottomRight:
            x = screen.x - width;
            break;
    }
    return {x, y, width, height};
}

engine::Rect HouseAdvertising::skipArea(engine::Vec2 screen) {
    const float side = screen.y * 0.12f;
    return {screen.x - side * 2.2f - side * 0.3f, side * 0.3f, side * 2.2f, side};
}

bool HouseAdvertising::pressed(engine::Vec2 point, engine::Vec2 screen) {
    if (!videoPlaying()) return false;
    const engine::Rect r = skipArea(screen);
    if (point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height) skip();
    return true;
}

void HouseAdvertising::skip() {
    if (videoPlaying()) finish(AdvertResult::skipped);
}

void HouseAdvertising::abandon() {
    if (videoPlaying()) finish(AdvertResult::failed, "The video could not be shown");
}

void HouseAdvertising::finish(AdvertResult result, std::string message) {
    // videoPlaying() tests whether playing_ is empty, and a moved-from string need not be, hence
    // the explicit clear.
    const std::string placement = std::move(playing_);
    playing_.clear();
    if (!message.empty()) tell({AdvertNotice::Kind::error, placement, result, std::move(message)});
    tell({AdvertNotice::Kind::result, placement, result, {}});
}

void HouseAdvertising::tell(AdvertNotice notice) { waiting_.push_back(std::move(notice)); }

}  // namespace platform
