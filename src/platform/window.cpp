/*
 * Opens the window with its renderer and keeps its frames to a rate. Window::present shows the
 * frame, waits by vertical sync or by sleeping, and returns the measured seconds; choosePacing
 * picks between the two whenever the requested rate changes. FramePacer works apart from the
 * window, turning a measured time into a steadier one through the remainder it carries between
 * calls.
 */
#include "platform/window.h"

#include <cmath>
#include <thread>

namespace platform {

double FramePacer::frameTime(double measured, double period) {
    if (period <= 0 || measured < 0) return std::max(measured, 0.0);
    const double total = measured + carried_;
    const double frames = std::round(total / period);
    // At a period of 16.7 ms, a frame of 17.5 ms counts as 16.7 and carries 0.8. One of 25 ms is
    // 8.4 ms from two periods, beyond the quarter of 4.2, so it passes unrounded with the carry
    // already added in.
    if (frames >= 1 && std::abs(total - frames * period) <= period / 4) {
        carried_ = total - frames * period;
        return frames * period;
    }
    carried_ = 0;
    return total;
}

std::unique_ptr<Window> Window::open(const Options& options, std::string& problem) {
    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->window_) {
        problem = std::string("No window can be opened: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 320, 180);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Without an accelerated renderer the window still opens, drawn in software. On a later
    // failure `w` cleans up what was made so far.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        problem = std::string("No renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    return w;
}

Window::~Window() {
    // The renderer goes first, as it draws to the window.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

engine::Vec2 Window::drawingSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

float Window::density() const {
    int drawn = 0, h = 0, units = 0;
    SDL_GetRendererOutputSize(renderer_, &drawn, &h);
    SDL_GetWindowSize(window_, &units, &h);
    return units > 0 ? float(drawn) / float(units) : 1;
}

void Window::choosePacing(int framesPerSecond) {
    pacedFor_ = framesPerSecond;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // The display reports whole hertz, so a difference of 1 is let through: 59 passes for 60.
    const bool matches = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
                         std::abs(mode.refresh_rate - framesPerSecond) <= 1;
    // A software renderer has no real vertical sync; sleeping keeps its time.
    vsync_ = accelerated_ && matches && SDL_RenderSetVSync(renderer_, 1) == 0;
    // Sync left on from an earlier rate would add its own wait to the sleep.
    if (!vsync_) SDL_RenderSetVSync(renderer_, 0);
    shortFrames_ = 0;
    due_ = Clock::now();
}

double Window::present(int framesPerSecond) {
    if (framesPerSecond <= 0) framesPerSecond = 60;
    // `pacedFor_` starts at 0 and the rate is positive here, so the first call always chooses.
    if (framesPerSecond != pacedFor_) choosePacing(framesPerSecond);
    SDL_RenderPresent(renderer_);
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    if (vsync_) {
        // A display that claims the rate but does not wait (some compositors) falls back to sleeping.
        if (Clock::now() - last_ < period / 2 && ++shortFrames_ > 30) {
            SDL_RenderSetVSync(renderer_, 0);
            vsync_ = false;
        } else if (Clock::now() - last_ >= period / 2) {
            shortFrames_ = 0;
        }
    }
    if (!vsync_) {
        // Adding to the due time, not to now, keeps a late wake-up from shifting the frames after
        // it.
        due_ += period;
        const auto now = Clock::now();
        if (due_ < now - period) due_ = now;  // fell behind: start again from now, never race to catch up
        std::this_thread::sleep_until(due_);
    }
    // Read after the wait, so the result covers the whole frame, sleep included.
    const auto now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return elapsed;
}

}  // namespace platform
