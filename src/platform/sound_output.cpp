#include "platform/sound_output.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/resources.h"

namespace platform {

/// A clip's samples, one channel at the device's rate.
struct SoundOutput::Clip {
    std::vector<float> samples;
};

/// A voice as the device plays it: where it is in its clip, how loud and how fast.
struct SoundOutput::Playing {
    std::uint64_t id = 0;
    std::shared_ptr<const Clip> clip;
    double position = 0;  // in samples
    float volume = 1;
    float heardVolume = 1;  // what the last mix ended on; the next glides from it, so changes don't click
    float speed = 1;
    bool loop = false;
};

namespace {

void mixInto(void* self, Uint8* stream, int bytes) {
    static_cast<SoundOutput*>(self)->render(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

/// Holds the device's thread off the shared list for as long as it lives.
class DeviceLock {
public:
    explicit DeviceLock(std::uint32_t device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    std::uint32_t device_;
};

}  // namespace

SoundOutput::SoundOutput(engine::Engine& engine, std::string soundFolder)
    : engine_(engine), folder_(std::move(soundFolder)) {
    for (const std::string& path : engine_.resources().sounds()) load(path);

    // A machine without sound, or a device that won't open, leaves the game silent, not broken.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = mixInto;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SoundOutput::~SoundOutput() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundOutput::loaded(std::string_view path) const { return clips_.find(path) != clips_.end(); }

bool SoundOutput::load(std::string_view path) {
    if (loaded(path)) return true;
    if (missing_.contains(path)) return false;
    const std::string file = folder_ + "/" + std::string(path) + ".wav";
    SDL_AudioSpec source{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &source, &data, &bytes)) {
        missing_.emplace(path);
        return false;
    }
    // Whatever the file holds becomes one channel of floats at the device's rate.
    SDL_AudioCVT convert{};
    auto clip = std::make_shared<Clip>();
    if (SDL_BuildAudioCVT(&convert, source.format, source.channels, source.freq, AUDIO_F32SYS, 1, rate) >= 0) {
        std::vector<Uint8> buffer(std::size_t(bytes) * std::size_t(std::max(convert.len_mult, 1)));
        std::copy(data, data + bytes, buffer.begin());
        convert.buf = buffer.data();
        convert.len = int(bytes);
        if (SDL_ConvertAudio(&convert) == 0) {
            const auto count = std::size_t(convert.len_cvt) / sizeof(float);
            clip->samples.resize(count);
            std::copy_n(reinterpret_cast<const float*>(buffer.data()), count, clip->samples.begin());
        }
    }
    SDL_FreeWAV(data);
    if (clip->samples.empty()) {
        missing_.emplace(path);
        return false;
    }
    engine_.audio().setLength(path, double(clip->samples.size()) / rate);
    clips_.emplace(std::string(path), std::move(clip));
    return true;
}

void SoundOutput::update() {
    engine::Audio& audio = engine_.audio();
    std::vector<Playing> next;
    next.reserve(audio.voices().size());
    // Read the files before taking the lock, so the device never waits on the disk.
    for (const engine::Audio::Voice& voice : audio.voices()) load(voice.clip);

    const DeviceLock lock(device_);
    for (const engine::Audio::Voice& voice : audio.voices()) {
        const auto clip = clips_.find(voice.clip);
        if (clip == clips_.end()) continue;
        const auto known =
            std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.id == voice.id; });
        Playing p;
        if (known != playing_.end()) {
            p = *known;
        } else {
            p.id = voice.id;
            p.clip = clip->second;
            p.position = voice.position * rate;
            p.heardVolume = audio.volumeOf(voice);
        }
        p.volume = audio.volumeOf(voice);
        p.speed = audio.pitchOf(voice);
        p.loop = !voice.oneShot && voice.source && voice.source->loop;
        next.push_back(std::move(p));
    }
    playing_ = std::move(next);
}

void SoundOutput::render(float* stereo, int frames) {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    for (Playing& p : playing_) {
        const std::vector<float>& samples = p.clip->samples;
        const auto size = double(samples.size());
        // A pitch of 0 holds the voice where it is, and holding is silent.
        if (p.speed <= 0 || size == 0) {
            p.heardVolume = p.volume;
            continue;
        }
        const float glide = (p.volume - p.heardVolume) / float(frames);
        for (int i = 0; i < frames; ++i) {
            if (p.position >= size) {
                if (!p.loop) break;
                p.position = std::fmod(p.position, size);
            }
            const auto at = std::size_t(p.position);
            const double share = p.position - double(at);
            const float after = at + 1 < samples.size() ? samples[at + 1] : (p.loop ? samples[0] : 0.0f);
            const float value = float(samples[at] * (1 - share) + after * share);
            const float gain = p.heardVolume + glide * float(i);
            stereo[2 * i] += value * gain;
            stereo[2 * i + 1] += value * gain;
            p.position += p.speed;
        }
        p.heardVolume = p.volume;
    }
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace platform
