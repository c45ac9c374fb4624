#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

class Engine;
class Registry;

/// A sound clip by resource path ("MP3/PlayerSE/Jump"), as a sound bank keeps it once looked up.
/// It is empty for a path the resources lack, and playing an empty clip plays nothing.
struct SoundClip {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    /// The last segment of its path: "Jump".
    std::string_view name() const;
};

/// Plays sounds from its object: its own clip (music, a loop), started and stopped, and one-shot
/// clips that overlap and never cut each other off. Switching it off silences it all; switched on
/// with `playWhenOn`, it starts its own clip. A pitch of 0 halts it in place and 1 resumes it.
class SoundSource final : public Component {
public:
    /// Its own clip, by resource path.
    std::string clip;
    /// 0 to 1.
    float volume = 1;
    /// The playback rate: 1 plays as recorded, 0 holds the sound where it is.
    float pitch = 1;
    bool loop = false;
    /// Starts its own clip whenever it is switched on.
    bool playWhenOn = false;
    /// The mixer it plays through, by name; empty for none.
    std::string mixer;

    ~SoundSource() override;
    void expose(Fields& f) override;

    /// Starts its own clip from the beginning, in place of the one it was playing.
    void play();
    /// Stops its own clip; one-shots play out.
    void stop();
    /// Plays a clip once over whatever it plays already, at `volumeScale` times its volume.
    void playOneShot(const SoundClip& clip, float volumeScale = 1);
    void playOneShot(std::string_view path, float volumeScale = 1);
    /// Whether its own clip is playing (also while held by a pitch of 0).
    bool playing() const;
    /// Seconds into its own clip.
    double position() const;

protected:
    void switchedOn() override;
    void switchedOff() override;

private:
    friend class Audio;
    bool voiced_ = false;  // the audio may hold voices of it
};

/// What plays, for the platform to mix: each voice is a clip on a source, with its place in the clip.
/// Mixers are named, each with the float "Volume" in decibels that sources playing through it follow.
/// The clock of sound runs in real time: stopping game time does not halt music, a pitch of 0 does.
class Audio {
public:
    struct Voice {
        std::uint64_t id = 0;
        const SoundSource* source = nullptr;
        std::string_view clip;  // its resource path, held by the audio for the life of the engine
        bool oneShot = false;
        double startedAt = 0;  // on the clock of sound
        double position = 0;   // seconds into the clip
        float volumeScale = 1;
    };

    explicit Audio(Engine& engine);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// A clip by resource path; empty if the resources lack it.
    SoundClip clip(std::string_view path) const;
    /// The length of a clip, which the platform gives once it has read the sound. A voice of a clip of
    /// unknown length plays until stopped or reported ended.
    void setLength(std::string_view path, double seconds);
    double length(std::string_view path) const;

    /// A mixer's float by name; "Volume" is in decibels (0 is full, -80 near silent). Mixers come into
    /// being when named and start at 0 dB. False for a parameter that mixers lack.
    bool setFloat(std::string_view mixer, std::string_view parameter, float value);
    bool getFloat(std::string_view mixer, std::string_view parameter, float& value) const;
    /// A mixer's "Volume" as a factor: 1 at 0 dB.
    float gain(std::string_view mixer) const;

    const std::vector<Voice>& voices() const { return voices_; }
    /// How loud and how fast a voice plays now, from its source and mixer.
    float volumeOf(const Voice& voice) const;
    float pitchOf(const Voice& voice) const;
    /// Seconds on the clock of sound.
    double now() const { return now_; }

    /// Moves every voice on by real seconds times its pitch; ends what has played out.
    void advance(double realSeconds);
    /// The platform reports that a voice of unknown length has played out.
    void ended(std::uint64_t voice);

private:
    friend class SoundSource;
    void start(SoundSource& source, std::string_view clip, bool oneShot, float volumeScale);
    void stopMain(const SoundSource& source);
    void stopAll(SoundSource& source);
    const Voice* mainOf(const SoundSource& source) const;
    std::string_view keep(std::string_view clip);

    Engine& engine_;
    std::vector<Voice> voices_;
    // Every clip path a voice has named, each kept once, so that starting a voice allocates nothing.
    std::set<std::string, std::less<>> clipPaths_;
    std::map<std::string, double, std::less<>> lengths_;
    std::map<std::string, float, std::less<>> mixers_;  // "Volume" in decibels
    std::uint64_t nextVoice_ = 1;
    double now_ = 0;
};

/// The engine's sound components: SoundSource.
void registerAudioComponents(Registry& registry);

}  // namespace engine
