/*
 * Keeps the list of voices for the platform to mix and moves them on in real seconds. A source
 * checks that it is active and has something to play, then hands the clip to `Audio::start`, which
 * appends a voice pointing back at that source. Volume, pitch and looping are read through that
 * pointer each time, so a change on the source reaches voices already playing. Voices leave when
 * stopped, when `advance` takes them past a known length, when reported to `ended`, or when a
 * newer one-shot needs room.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/resources.h"

namespace engine {

namespace {
/// One-shots of unknown length that a source may hold at once; the oldest gives way to a new one, so
/// that a run without the platform, which never reports them ended, keeps a bounded list.
constexpr std::size_t oneShotsPerSource = 32;
}  // namespace

namespace {
/// The last segment of a clip's path: "Jump".
std::string_view nameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::string_view SoundClip::name() const { return nameOf(path); }

// ---------------------------------------------------------------------------------------------
// SoundSource

SoundSource::~SoundSource() {
    // Voices hold a plain pointer to their source, so they have to go before it does.
    if (voiced_) engine().audio().stopAll(*this);
}

void SoundSource::expose(Fields& f) {
    f("clip", clip, Names::sound);
    f("volume", volume);
    f("pitch", pitch);
    f("loop", loop);
    f("playWhenOn", playWhenOn);
    f("mixer", mixer);
    f.method("Play", &SoundSource::play);
    f.method("Stop", &SoundSource::stop);
}

// An inactive source or a clip the resources lack returns before `stopMain`, so whatever was
// playing goes on. Stopping first keeps at most one voice per source that is not a one-shot, which
// `mainOf` relies on.
void SoundSource::play() {
    if (!activeAndEnabled()) return;
    Audio& audio = engine().audio();
    if (clip.empty() || !resources().hasSound(clip)) return;
    audio.stopMain(*this);
    audio.start(*this, clip, false, 1);
}

void SoundSource::stop() {
    if (voiced_) engine().audio().stopMain(*this);
}

// Only an empty clip is refused here; the path is not looked up again, unlike in the overload
// below.
void SoundSource::playOneShot(const SoundClip& c, float volumeScale) {
    if (!c || !activeAndEnabled()) return;
    engine().audio().start(*this, c.path, true, volumeScale);
}

void SoundSource::playOneShot(std::string_view path, float volumeScale) {
    if (path.empty() || !resources().hasSound(path) || !activeAndEnabled()) return;
    engine().audio().start(*this, path, true, volumeScale);
}

// `voiced_` may stay true after the last voice has ended, so the list still has to be searched;
// false merely saves the search.
bool SoundSource::playing() const { return voiced_ && engine().audio().mainOf(*this) != nullptr; }

double SoundSource::position() const {
    const Audio::Voice* v = voiced_ ? engine().audio().mainOf(*this) : nullptr;
    return v ? v->position : 0;
}

void SoundSource::switchedOn() {
    if (playWhenOn) play();
}

void SoundSource::switchedOff() {
    if (voiced_) engine().audio().stopAll(*this);
}

// ---------------------------------------------------------------------------------------------
// Audio

Audio::Audio(Engine& engine) : engine_(engine) {
    // Room for the voices of a busy scene from the start, so that a sound started in play does not grow it.
    voices_.reserve(64);
}

SoundClip Audio::clip(std::string_view path) const {
    if (path.empty() || !engine_.resources().hasSound(path)) return {};
    return {std::string(path)};
}

// `advance` looks the length up on every step, so one given late also applies to voices already
// playing.
void Audio::setLength(std::string_view path, double seconds) {
    if (auto it = lengths_.find(path); it != lengths_.end())
        it->second = seconds;
    else
        lengths_.emplace(std::string(path), seconds);
}

double Audio::length(std::string_view path) const {
    const auto it = lengths_.find(path);
    // 0 stands for unknown, and callers test for `<= 0`.
    return it == lengths_.end() ? 0 : it->second;
}

bool Audio::setFloat(std::string_view mixer, std::string_view parameter, float value) {
    if (parameter != "Volume") return false;
    if (auto it = mixers_.find(mixer); it != mixers_.end())
        it->second = value;
    else
        mixers_.emplace(std::string(mixer), value);
    return true;
}

// Reading a mixer that was never set gives 0 dB without creating it. `value` is left untouched
// when the result is false.
bool Audio::getFloat(std::string_view mixer, std::string_view parameter, float& value) const {
    if (parameter != "Volume") return false;
    const auto it = mixers_.find(mixer);
    value = it == mixers_.end() ? 0.0f : it->second;
    return true;
}

float Audio::gain(std::string_view mixer) const {
    float decibels = 0;
    if (mixer.empty() || !getFloat(mixer, "Volume", decibels)) return 1;
    // Decibels to an amplitude factor: 0 gives 1, -20 gives 0.1, and -6 gives about 0.5.
    return std::pow(10.0f, decibels / 20.0f);
}

// The three factors multiply: a source at 0.5, a scale of 0.5 and a mixer at -20 dB give 0.025.
float Audio::volumeOf(const Voice& v) const {
    if (!v.source) return v.volumeScale;
    return v.source->volume * v.volumeScale * gain(v.source->mixer);
}

// A negative pitch counts as 0, so it holds a voice in place and never runs it backwards.
float Audio::pitchOf(const Voice& v) const { return v.source ? std::max(0.0f, v.source->pitch) : 1.0f; }

void Audio::start(SoundSource& source, std::string_view clip, bool oneShot, float volumeScale) {
    // One-shots of known length need no limit, since `advance` ends them.
    if (oneShot && length(clip) <= 0) {
        // Make room among this source's one-shots of unknown length.
        std::size_t held = 0;
        for (const Voice& v : voices_) held += v.source == &source && v.oneShot && length(v.clip) <= 0;
        if (held >= oneShotsPerSource) {
            // Voices are appended at the back, so the first match is the oldest. With 32 held, one
            // goes and the new one brings the count back to 32.
            auto oldest = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
                return v.source == &source && v.oneShot && length(v.clip) <= 0;
            });
            voices_.erase(oldest);
        }
    }
    Voice v;
    v.id = nextVoice_++;
    v.source = &source;
    // The voice stores only a view, so it must refer to the kept copy and not to the caller's
    // string, which may change or die.
    v.clip = keep(clip);
    v.oneShot = oneShot;
    v.startedAt = now_;
    v.volumeScale = volumeScale;
    voices_.push_back(std::move(v));
    source.voiced_ = true;
    engine_.trace("sound", nameOf(clip));
    // A sound asked for by name that the catalogue has no clip for would pass in silence.
    if (engine_.tracer && !clip.empty() && !engine_.resources().hasSound(clip)) engine_.trace("missing-clip", clip);
}

std::string_view Audio::keep(std::string_view clip) {
    // The catalogue's clips are kept at the first, so that no sound heard later in a run allocates.
    if (clipPaths_.empty())
        for (const std::string& path : engine_.resources().sounds()) clipPaths_.emplace(path);
    auto it = clipPaths_.find(clip);
    // Set nodes do not move when others are added, so views handed out earlier stay valid.
    if (it == clipPaths_.end()) it = clipPaths_.emplace(clip).first;
    return *it;
}

const Audio::Voice* Audio::mainOf(const SoundSource& source) const {
    for (const Voice& v : voices_)
        if (v.source == &source && !v.oneShot) return &v;
    return nullptr;
}

// Leaves `voiced_` set, because one-shots of the source may still be in the list.
void Audio::stopMain(const SoundSource& source) {
    std::erase_if(voices_, [&](const Voice& v) { return v.source == &source && !v.oneShot; });
}

void Audio::stopAll(SoundSource& source) {
    std::erase_if(voices_, [&](const Voice& v) { return v.source == &source; });
    source.voiced_ = false;
}

void Audio::advance(double realSeconds) {
    now_ += realSeconds;
    std::erase_if(voices_, [&](Voice& v) {
        v.position += realSeconds * double(pitchOf(v));
        const double len = length(v.clip);
        // With no known length the voice stays until it is stopped, reported or displaced;
        // reaching the length exactly counts as played out.
        if (len <= 0 || v.position < len) return false;
        const bool loops = !v.oneShot && v.source && v.source->loop;
        if (!loops) return true;
        // The overshoot is kept so that a loop holds its time: 2.1 seconds into a clip of 2
        // becomes 0.1. The remainder also copes with a step longer than the whole clip.
        v.position = std::fmod(v.position, len);
        return false;
    });
}

// Ids count up and are not reused, so a late report for a voice already gone finds nothing and is
// ignored.
void Audio::ended(std::uint64_t voice) {
    const auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    // A loop of unknown length goes round again.
    if (!it->oneShot && it->source && it->source->loop)
        it->position = 0;
    else
        voices_.erase(it);
}

void registerAudioComponents(Registry& registry) { registry.add<SoundSource>("SoundSource"); }

}  // namespace engine
