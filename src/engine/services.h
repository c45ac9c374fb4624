#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/ref.h"

namespace engine {

class Engine;
class Component;
class Object;

/// The application around the game: quitting, opening a link, the frame rate the window keeps.
class Application {
public:
    virtual ~Application() = default;
    virtual void quit() = 0;
    virtual void openLink(std::string_view url) = 0;
    virtual void setTargetFrameRate(int framesPerSecond) = 0;
};

enum class BannerPosition : int { topLeft, topCentre, topRight, centre, bottomLeft, bottomCentre, bottomRight };
enum class AdvertResult : int { failed, skipped, finished };

/// What the advertising service tells the game: a placement is ready, a video started, failed to
/// show, or ended with a result.
struct AdvertNotice {
    enum class Kind : int { ready, started, error, result };
    Kind kind = Kind::ready;
    std::string placement;
    AdvertResult result = AdvertResult::failed;
    std::string message;
};

/// Banner and rewarded-video adverts by placement ("banner", "rewardedVideo"). Its notices reach
/// the game's listeners at the start of the next frame.
class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void initialise(std::string_view gameId, bool testMode) = 0;
    virtual bool initialised() const = 0;
    virtual bool ready(std::string_view placement) const = 0;
    /// Shows a video placement; how it ended comes as a result notice.
    virtual void show(std::string_view placement) = 0;
    virtual void setBannerPosition(BannerPosition position) = 0;
    /// Shows the banner of a placement once it is ready, until hidden.
    virtual void showBanner(std::string_view placement) = 0;
    virtual void hideBanner() = 0;
    /// Lets real time pass, for a service that keeps its own; called at the start of every frame.
    virtual void tick(double realSeconds) { (void)realSeconds; }

    /// Where the service hands its notices, on the engine's thread; the services set it.
    std::function<void(AdvertNotice)> notify;
};

using AnalyticsValue = std::variant<int, float, std::string>;
using AnalyticsData = std::map<std::string, AnalyticsValue, std::less<>>;
/// `notRecorded`: the service could not keep the event (a failed write).
enum class AnalyticsResult : int { sent, notReady, switchedOff, tooLarge, invalid, notRecorded };
/// The result as the debug log shows it: "sent", "not ready" and so on.
std::string_view resultName(AnalyticsResult result);

/// Custom events: a name and values by key.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual AnalyticsResult customEvent(std::string_view name, const AnalyticsData& data) = 0;
};

/// The services as the tests and the sim have them: nothing leaves the machine. The platform puts
/// the real ones in their place behind the same interfaces.
class PlainApplication final : public Application {
public:
    explicit PlainApplication(Engine& engine) : engine_(engine) {}
    /// Saves the preferences at once and marks the request, which the window's loop obeys.
    void quit() override;
    void openLink(std::string_view url) override { linksOpened.emplace_back(url); }
    void setTargetFrameRate(int framesPerSecond) override;

    bool quitRequested = false;
    std::vector<std::string> linksOpened;

private:
    Engine& engine_;
};

/// Adverts that become ready a set time after initialising and end every video with a chosen result.
class PlainAdvertising final : public Advertising {
public:
    /// Seconds of real time from initialising, or from showing a video, to the placement being ready.
    double readyAfter = 1;
    /// How long a video plays before its result.
    double videoSeconds = 0;
    AdvertResult result = AdvertResult::finished;
    std::vector<std::string> placements{"banner", "rewardedVideo"};

    void initialise(std::string_view gameId, bool testMode) override;
    bool initialised() const override { return initialised_; }
    bool ready(std::string_view placement) const override;
    void show(std::string_view placement) override;
    void setBannerPosition(BannerPosition position) override { bannerPosition = position; }
    void showBanner(std::string_view placement) override;
    void hideBanner() override { bannerWanted_ = false; }
    void tick(double realSeconds) override;

    /// Whether the banner is on screen now.
    bool bannerShown() const;

    std::string gameId;
    bool testMode = false;
    BannerPosition bannerPosition = BannerPosition::bottomCentre;
    std::string bannerPlacement;
    /// Every video shown, in order.
    std::vector<std::string> videosShown;

private:
    struct Placement {
        std::string name;
        bool ready = false;
        double readyAt = 0;
    };
    Placement* find(std::string_view name);
    const Placement* find(std::string_view name) const;

    bool initialised_ = false;
    bool bannerWanted_ = false;
    double clock_ = 0;
    std::vector<Placement> state_;
    std::string playing_;  // the video on screen, if any
    double playingUntil_ = 0;
};

/// Analytics kept in memory.
class PlainAnalytics final : public Analytics {
public:
    struct Sent {
        std::string name;
        AnalyticsData data;
    };
    AnalyticsResult customEvent(std::string_view name, const AnalyticsData& data) override;

    AnalyticsResult result = AnalyticsResult::sent;
    std::vector<Sent> sent;
};

/// The application, advertising and analytics services, and the notices they send to components:
/// focus, pause and advert notices, which arrive at the start of a frame, also while time is stopped.
/// A listener goes with the component that registered it: once its object is removed it is never
/// called again.
class Services {
public:
    explicit Services(Engine& engine);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Application& application() { return *application_; }
    Advertising& advertising() { return *advertising_; }
    Analytics& analytics() { return *analytics_; }
    /// The platform's own services, in place of the plain ones.
    void setApplication(std::unique_ptr<Application> application);
    void setAdvertising(std::unique_ptr<Advertising> advertising);
    void setAnalytics(std::unique_ptr<Analytics> analytics);

    /// `hasFocus` false when the window loses focus.
    void onFocus(Component& owner, std::function<void(bool hasFocus)> listener);
    /// `paused` true when the application is sent to the background.
    void onPause(Component& owner, std::function<void(bool paused)> listener);
    void onAdvert(Component& owner, std::function<void(const AdvertNotice&)> listener);
    /// For the engine's own parts, which listen for the life of the engine.
    void onFocus(std::function<void(bool hasFocus)> listener);

    /// From the platform: the window gained or lost focus, the application was paused or resumed.
    void notifyFocus(bool hasFocus);
    void notifyPause(bool paused);
    void post(AdvertNotice notice);

    /// Lets the services' time pass and hands out the notices that wait; the frame loop calls it first.
    void deliverNotices();

private:
    struct Listener;
    struct Notice;
    void listen(Component* owner, std::unique_ptr<Listener> listener);

    Engine& engine_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Advertising> advertising_;
    std::unique_ptr<Analytics> analytics_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::vector<Notice> waiting_;
    std::vector<Notice> delivering_;
};

}  // namespace engine
