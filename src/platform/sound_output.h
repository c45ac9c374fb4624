#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

/// Makes heard what the engine's audio lists: each of its voices is a clip playing on the sound
/// device at its source's volume, pitch and mixer, one-shots over one another and loops going round.
/// It reads the baked clips by path from the sounds folder and tells the engine how long each is.
/// Without a sound device it stays silent and the game runs on.
///
/// Create it once the resources' catalog is loaded, and call `update` once a frame after the
/// engine's frame.
class SoundOutput {
public:
    /// Samples a second, of the baked clips and of the device.
    static constexpr int rate = 44100;

    /// `soundFolder` holds PATH.wav for each clip path ("MP3/PlayerSE/Jump"): assets/sounds.
    SoundOutput(engine::Engine& engine, std::string soundFolder);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    /// Brings what the device plays in line with the engine's voices: new ones start, ended ones stop,
    /// and volume and pitch follow their sources.
    void update();

    /// Whether a sound device is open; without one nothing is heard.
    bool hasDevice() const { return device_ != 0; }
    /// Reads a clip's file now; false if it is missing or not a sound. Clips that the catalog lists
    /// are read when it is created, others when first played.
    bool load(std::string_view path);
    bool loaded(std::string_view path) const;

    /// Mixes the next `frames` frames of two channels, as the device is handed them; also for tests.
    void render(float* stereo, int frames);

private:
    struct Clip;
    struct Playing;

    engine::Engine& engine_;
    std::string folder_;
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
    std::set<std::string, std::less<>> missing_;  // tried once, not there
    std::vector<Playing> playing_;                // shared with the device's thread, under its lock
    std::uint32_t device_ = 0;
};

}  // namespace platform
