/*
 * Queues focus, pause and advert notices and hands them to listeners once per frame, and
 * implements the plain services, which work in memory. An advertising service reports through its
 * notify callback, which setAdvertising ties to post; post and the two notify methods only append
 * to waiting_. deliverNotices then ticks the advertising service, drops listeners whose objects
 * are gone and calls the rest in order of registration. Notices posted by a listener go out at the
 * next call.
 */
#include "engine/services.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/preferences.h"

namespace engine {

std::string_view resultName(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::sent:
            return "sent";
        case AnalyticsResult::notReady:
            return "not ready";
        case AnalyticsResult::switchedOff:
            return "switched off";
        case AnalyticsResult::tooLarge:
            return "too large";
        case AnalyticsResult::invalid:
            return "invalid";
        case AnalyticsResult::notRecorded:
            return "not recorded";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "invalid";
}

// ---------------------------------------------------------------------------------------------
// The plain services

void PlainApplication::quit() {
    engine_.prefs().saveNow();
    quitRequested = true;
}

void PlainApplication::setTargetFrameRate(int framesPerSecond) { engine_.clock().setTargetFrameRate(framesPerSecond); }

void PlainAdvertising::initialise(std::string_view id, bool test) {
    // Later calls change nothing: every component that shows adverts initialises on its own.
    if (initialised_) return;
    initialised_ = true;
    gameId = std::string(id);
    testMode = test;
    state_.clear();
    // The clock also runs before initialising, so readiness counts from its present value: at 3
    // seconds with readyAfter 1, placements are ready at 4. The names are copied here, and later
    // changes to placements have no effect.
    for (const std::string& p : placements) state_.push_back({p, false, clock_ + readyAfter});
}

PlainAdvertising::Placement* PlainAdvertising::find(std::string_view name) {
    for (Placement& p : state_)
        if (p.name == name) return &p;
    return nullptr;
}

const PlainAdvertising::Placement* PlainAdvertising::find(std::string_view name) const {
    for (const Placement& p : state_)
        if (p.name == name) return &p;
    return nullptr;
}

bool PlainAdvertising::ready(std::string_view placement) const {
    const Placement* p = find(placement);
    return p && p->ready;
}

void PlainAdvertising::show(std::string_view placement) {
    Placement* p = find(placement);
    // A refusal still sends a result notice, so a caller waiting for the outcome gets one. It
    // covers an unknown placement, one not ready yet, and a video already playing.
    if (!p || !p->ready || !playing_.empty()) {
        if (notify) notify({AdvertNotice::Kind::result, std::string(placement), AdvertResult::failed, "not ready"});
        return;
    }
    // The next video loads once this one is on screen.
    p->ready = false;
    // Loading and playing overlap. Shown at 10 with readyAfter 1 and videoSeconds 5, the placement
    // is ready again at 11, but show is refused until the video ends at 15.
    p->readyAt = clock_ + readyAfter;
    videosShown.emplace_back(placement);
    playing_ = std::string(placement);
    playingUntil_ = clock_ + videoSeconds;
    // The failed here only fills the field; the outcome comes with the result notice.
    if (notify) notify({AdvertNotice::Kind::started, playing_, AdvertResult::failed, {}});
}

void PlainAdvertising::showBanner(std::string_view placement) {
    bannerPlacement = std::string(placement);
    bannerWanted_ = true;
}

bool PlainAdvertising::bannerShown() const { return bannerWanted_ && ready(bannerPlacement); }

void PlainAdvertising::tick(double realSeconds) {
    clock_ += realSeconds;
    if (!playing_.empty() && clock_ >= playingUntil_) {
        // playing_ is emptied before the notice goes out, so a callback that calls show at once
        // isn't refused because of the video that just ended. With videoSeconds 0 this happens at
        // the first tick after show.
        const std::string placement = std::exchange(playing_, {});
        if (notify) notify({AdvertNotice::Kind::result, placement, result, {}});
    }
    for (Placement& p : state_)
        if (!p.ready && clock_ >= p.readyAt) {
            p.ready = true;
            if (notify) notify({AdvertNotice::Kind::ready, p.name, AdvertResult::failed, {}});
        }
}

AnalyticsResult PlainAnalytics::customEvent(std::string_view name, const AnalyticsData& data) {
    // With any other result set, the event is refused and not kept.
    if (result == AnalyticsResult::sent) sent.push_back({std::string(name), data});
    return result;
}

// ---------------------------------------------------------------------------------------------
// Services

struct Services::Listener {
    enum class Kind { focus, pause, advert };
    Kind kind = Kind::focus;
    Ref<Object> owner;  // none for an engine part
    // Tells a listener that never had an owner from one whose owner has gone, since the reference
    // is empty in both; without it gone() would discard the engine's own listeners.
    bool owned = false;
    std::function<void(bool)> onFlag;
    std::function<void(const AdvertNotice&)> onAdvert;

    bool gone() const { return owned && (!owner || owner->removed()); }
};

// The flag means has focus for a focus notice and paused for a pause notice; an advert notice
// leaves it unused.
struct Services::Notice {
    Listener::Kind kind = Listener::Kind::focus;
    bool flag = false;
    AdvertNotice advert;
};

Services::Services(Engine& engine) : engine_(engine) {
    application_ = std::make_unique<PlainApplication>(engine);
    setAdvertising(std::make_unique<PlainAdvertising>());
    analytics_ = std::make_unique<PlainAnalytics>();
}

// Defined here because destroying the listeners and notices needs their complete types, which the
// header only declares.
Services::~Services() = default;

void Services::setApplication(std::unique_ptr<Application> application) { application_ = std::move(application); }

void Services::setAdvertising(std::unique_ptr<Advertising> advertising) {
    advertising_ = std::move(advertising);
    // Each new service needs this callback, or its notices never reach the queue. The service must
    // not be null.
    advertising_->notify = [this](AdvertNotice n) { post(std::move(n)); };
}

void Services::setAnalytics(std::unique_ptr<Analytics> analytics) { analytics_ = std::move(analytics); }

void Services::listen(Component* owner, std::unique_ptr<Listener> listener) {
    if (owner) {
        if (owner->object().removed()) return;
        listener->owner = &owner->object();
        listener->owned = true;
    }
    listeners_.push_back(std::move(listener));
}

void Services::onFocus(Component& owner, std::function<void(bool)> f) {
    auto l = std::make_unique<Listener>();
    l->kind = Listener::Kind::focus;
    l->onFlag = std::move(f);
    listen(&owner, std::move(l));
}

void Services::onPause(Component& owner, std::function<void(bool)> f) {
    auto l = std::make_unique<Listener>();
    l->kind = Listener::Kind::pause;
    l->onFlag = std::move(f);
    listen(&owner, std::move(l));
}

void Services::onAdvert(Component& owner, std::function<void(const AdvertNotice&)> f) {
    auto l = std::make_unique<Listener>();
    // The kind decides which function deliverNotices calls, so it must match the one filled in:
    // calling an empty std::function throws.
    l->kind = Listener::Kind::advert;
    l->onAdvert = std::move(f);
    listen(&owner, std::move(l));
}

void Services::onFocus(std::function<void(bool)> f) {
    auto l = std::make_unique<Listener>();
    l->kind = Listener::Kind::focus;
    l->onFlag = std::move(f);
    listen(nullptr, std::move(l));
}

void Services::notifyFocus(bool hasFocus) { waiting_.push_back({Listener::Kind::focus, hasFocus, {}}); }
void Services::notifyPause(bool paused) { waiting_.push_back({Listener::Kind::pause, paused, {}}); }
void Services::post(AdvertNotice notice) { waiting_.push_back({Listener::Kind::advert, false, std::move(notice)}); }

void Services::deliverNotices() {
    // Ticking comes before the check for waiting notices, so what the tick posts is delivered in
    // this same call.
    advertising_->tick(engine_.clock().realFrameTime());
    // Listeners of removed objects go now, so that they hold nothing for longer than a frame.
    std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return l->gone(); });
    if (waiting_.empty()) return;
    // Listeners may post while notices go out; after the swap those land in waiting_ and leave the
    // list being walked alone.
    delivering_.swap(waiting_);
    for (const Notice& n : delivering_) {
        // Preferences reach the disk at once when the window loses focus.
        if (n.kind == Listener::Kind::focus && !n.flag) engine_.prefs().saveNow();
        // Listeners added while notices go out hear the next ones.
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The reference stays valid if a listener registers another and the vector grows,
            // because only the pointers move.
            Listener& l = *listeners_[i];
            // An earlier listener may have removed this one's object during this very delivery. It
            // is skipped now and erased at the next call, which keeps the indices steady.
            if (l.kind != n.kind || l.gone()) continue;
            if (n.kind == Listener::Kind::advert)
                l.onAdvert(n.advert);
            else
                l.onFlag(n.flag);
        }
    }
    // Must be empty before the next swap, or these notices would return to waiting_ and be
    // delivered again.
    delivering_.clear();
}

}  // namespace engine
