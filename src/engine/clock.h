#pragma once

#include <cstdint>

namespace engine {

/// Game time. Everything that waits (timers, delayed calls, sequences) waits in game time, so a time
/// scale of 0 (the pause menu, the revive offer, the completion menu) holds it all.
class Clock {
public:
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    /// The current step's time: the physics step inside a physics step, else this frame's game time.
    float frameTime() const { return inPhysicsStep_ ? float(stepTime_) : float(frameTime_); }
    double stepTime() const { return stepTime_; }
    /// Seconds of game time since the scene loaded.
    double sinceLoad() const { return now_ - loadedAt_; }
    /// Seconds of game time since the engine started.
    double now() const { return now_; }
    std::uint64_t frameCount() const { return frames_; }
    /// Frames run at a time scale above 0, the frame time being that of the window.
    double realFrameTime() const { return realFrameTime_; }

    /// The frame rate the window should keep; the services set it.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int rate) { targetFrameRate_ = rate; }

private:
    friend class Engine;
    float timeScale_ = 1;
    double stepTime_ = 1.0 / 60.0;
    double frameTime_ = 0;
    double realFrameTime_ = 0;
    double now_ = 0;
    double loadedAt_ = 0;
    double owed_ = 0;  // physics time not yet stepped
    std::uint64_t frames_ = 0;
    bool inPhysicsStep_ = false;
    int targetFrameRate_ = 60;
};

}  // namespace engine
