#pragma once

#include <SDL.h>
#include <chrono>
#include <memory>
#include <string>

#include "engine/math.h"

namespace platform {

/// Gives each frame a time that moves the game smoothly. A frame measured close to a whole number of
/// frame periods counts as exactly that, and the difference is carried into the next frame, so at the
/// target rate the engine takes one physics step per frame while real time is still kept, and a real
/// slowdown still shows.
class FramePacer {
public:
    /// The game seconds for a frame that took `measured` seconds, at frames of `period` seconds.
    double frameTime(double measured, double period);

private:
    double carried_ = 0;
};

/// The game's window: resizable, 1280 x 720 at first or the whole screen, with a renderer that it
/// paces to the engine's target frame rate: by the display's vertical sync where its rate is that
/// one, else by sleeping until the next frame is due, so that no core is kept busy.
class Window {
public:
    struct Options {
        std::string title = "Morvel";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
    };
    /// None, with the reason in `problem`, if no window can be opened (no display).
    static std::unique_ptr<Window> open(const Options& options, std::string& problem);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    /// The drawing's size in pixels.
    engine::Vec2 drawingSize() const;
    /// Pixels of the drawing to a unit of window coordinates (above 1 on dense screens).
    float density() const;

    /// Shows what was drawn and waits until the next frame of `framesPerSecond` is due. Returns the
    /// real seconds since the last call.
    double present(int framesPerSecond);
    bool vsync() const { return vsync_; }

private:
    Window() = default;
    void choosePacing(int framesPerSecond);

    using Clock = std::chrono::steady_clock;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool accelerated_ = false;
    bool vsync_ = false;
    int pacedFor_ = 0;  // the frame rate the pacing was chosen for
    int shortFrames_ = 0;
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = Clock::now();
};

}  // namespace platform
