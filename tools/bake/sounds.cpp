/*
 * Turns the text of clips and music into samples between -1 and 1. The readers take lines from
 * `at` on, check them and leave `at` on the first line that isn't theirs; the renderers don't
 * check again, so they rely on what the readers ensure, such as tracks of equal length. Both
 * renderers mix through addTone, which adds to the buffer and never overwrites it, and finish with
 * level, since a mix may pass full scale until then. A clip cuts off what runs past its end, while
 * music carries it round to the start. Noise seeds come from names and positions, so the same
 * source gives the same noise.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

constexpr double ceiling = 0.89;  // -1 dB: what a peak may reach

/// A small generator of the same numbers on every machine, for noise.
struct Noise {
    std::uint32_t state;
    // Shifts and xors can never leave a state of 0, which would give the same value for good, so a
    // seed of 0 becomes 1.
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1) {}
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1 to 1: 2147483648 is half its range and gives 0.
        return double(state) / 2147483648.0 - 1.0;
    }
};

/// A name's own number, for seeding noise so each clip's noise is its own and the same every bake.
std::uint32_t seedOf(std::string_view text) {
    // This is the FNV-1a hash. A changed constant or step would change the noise of every sound
    // already baked.
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ std::uint8_t(c)) * 16777619u;
    return h;
}

Tone::Wave waveNamed(const Line& line, const std::string& name) {
    if (name == "sine") return Tone::Wave::sine;
    if (name == "square") return Tone::Wave::square;
    if (name == "triangle") return Tone::Wave::triangle;
    if (name == "saw") return Tone::Wave::saw;
    if (name == "noise") return Tone::Wave::noise;
    line.fail("unknown wave \"" + name + "\" (sine, square, triangle, saw, noise)");
}

/// Reads "WAVE key=value..." from word `first` on.
Tone readTone(const Line& line, std::size_t first) {
    Tone t;
    t.wave = waveNamed(line, line.words[first]);
    // Set before the options are read, so that from= can still override it. The usual 440 would
    // hold each noise value for about 100 samples.
    if (t.wave == Tone::Wave::noise) t.from = 0;
    for (const auto& [key, value] : line.options(first + 1)) {
        const double v = number(line, key, value);
        if (key == "at")
            t.at = v;
        else if (key == "from")
            t.from = v;
        else if (key == "to")
            t.to = v;
        else if (key == "glide")
            t.glide = v;
        else if (key == "attack")
            t.attack = v;
        else if (key == "hold")
            t.hold = v;
        else if (key == "release")
            t.release = v;
        else if (key == "level")
            t.level = v;
        else if (key == "duty")
            t.duty = v;
        else if (key == "tone")
            t.tone = v;
        else if (key == "vibrato")
            t.vibrato = v;
        else if (key == "depth")
            t.depth = v;
        else
            line.fail("unknown tone option \"" + key + "\"");
        // A negative to= is let through because it means "no glide".
        if (v < 0 && key != "to") line.fail(key + " can't be below 0");
    }
    // These checks wait until the options are all in, as they come sorted by key and not as
    // written. Only from= must be above 0 for a pitched tone; to= may be 0.
    if (t.wave != Tone::Wave::noise && t.from <= 0) line.fail("a tone needs from= above 0");
    if (t.duty <= 0 || t.duty >= 1) line.fail("duty lies between 0 and 1");
    if (t.tone <= 0 || t.tone > 1) line.fail("tone lies above 0, up to 1");
    return t;
}

/// Adds a tone into `out` from sample `start`; with `wrap`, what passes the end goes on at the start.
void addTone(std::vector<float>& out, const Tone& t, long start, bool wrap) {
    // `start` must not be negative: the index is checked against the end alone. The tone's whole
    // length is used, release included.
    const long count = long(std::ceil(t.length() * sampleRate));
    const long size = long(out.size());
    if (size == 0) return;
    Noise noise(t.seed);
    // `sinceChange` starts out huge so that noise draws its first value at once and doesn't open
    // with the 0 in `held`.
    double phase = 0, held = 0, smooth = 0, sinceChange = 1e9;
    for (long i = 0; i < count; ++i) {
        long index = start + i;
        if (wrap)
            index %= size;
        else if (index >= size)
            break;
        const double time = double(i) / sampleRate;

        double envelope;
        if (time < t.attack)
            envelope = time / t.attack;
        else if (time < t.attack + t.hold)
            envelope = 1;
        else {
            // The tail falls as a square: halfway through the release the envelope is 0.5 * 0.5 =
            // 0.25. The lower bound on the release avoids dividing by 0 when it is 0.
            const double left = 1 - (time - t.attack - t.hold) / std::max(t.release, 1e-6);
            envelope = std::max(left, 0.0) * std::max(left, 0.0);
        }

        // The pitch glides on a curve that sounds even: equal ratios in equal times.
        double frequency = t.from;
        // Without a glide time `to` has no effect. Past the glide `share` stays at 1, so the pitch
        // rests on `to`. From 200 to 800 Hz the halfway pitch is 200 * 4^0.5 = 400, not 500. A
        // ratio needs both ends above 0, so a glide from or to 0 runs in a straight line instead.
        if (t.to >= 0 && t.glide > 0) {
            const double share = std::min(time / t.glide, 1.0);
            frequency =
                t.from > 0 && t.to > 0 ? t.from * std::pow(t.to / t.from, share) : t.from + (t.to - t.from) * share;
        }
        if (t.vibrato > 0) frequency *= 1 + t.depth * std::sin(2 * std::numbers::pi * t.vibrato * time);

        double value = 0;
        if (t.wave == Tone::Wave::noise) {
            // Each value is held until a period has passed: at 4410 Hz that is 44100 / 4410 = 10
            // samples. At 0 Hz there is no period to divide by, and each sample draws a new one.
            sinceChange += 1;
            if (frequency <= 0 || sinceChange >= sampleRate / frequency) {
                held = noise.next();
                sinceChange = 0;
            }
            smooth += t.tone * (held - smooth);  // a plain low-pass: lower tone, duller noise
            value = smooth;
        } else {
            // Phase is summed sample by sample, because time * frequency would jump whenever a
            // glide or vibrato changes the frequency. Dropping the whole part keeps it from 0 up
            // to 1, as the waves below expect.
            phase += frequency / sampleRate;
            phase -= std::floor(phase);
            switch (t.wave) {
                case Tone::Wave::sine:
                    value = std::sin(2 * std::numbers::pi * phase);
                    break;
                case Tone::Wave::square:
                    value = phase < t.duty ? 0.7 : -0.7;
                    break;
                case Tone::Wave::triangle:
                    // Runs from -1 at phase 0 up to 1 at phase 0.5 and back down.
                    value = 1 - 4 * std::abs(phase - 0.5);
                    break;
                case Tone::Wave::saw:
                    value = (2 * phase - 1) * 0.8;
                    break;
                case Tone::Wave::noise:
                    break;
            }
        }
        out[std::size_t(index)] += float(value * envelope * t.level);
    }
}

/// Brings samples to a loudness in decibels, unless the peak would pass the ceiling.
void level(std::vector<float>& samples, double loudness, Level& report) {
    // A mix at -22 dB meant for -16 needs a gain of 10^(6/20), about 2. With a peak of 0.6 that
    // would reach 1.2, so the gain drops to 0.89 / 0.6, about 1.48, and the sound stays quieter
    // than asked. In silence the gain is enormous, but the samples are 0 and stay so.
    const double now = loudestStretch(samples);
    double gain = std::pow(10.0, (loudness - now) / 20.0);
    const double peak = peakOf(samples);
    report.limited = false;
    if (peak > 0 && peak * gain > ceiling) {
        gain = ceiling / peak;
        report.limited = true;
    }
    for (float& s : samples) s = float(s * gain);
    // Measured again after the gain, so that the report tells what came out and not what was asked
    // for. The floor of 1e-9 makes a silent peak -180 dB, as 0 has no logarithm.
    report.loudness = loudestStretch(samples);
    report.peak = 20 * std::log10(std::max(peakOf(samples), 1e-9));
}

}  // namespace

// `at` must stand on the clip's header. The tones are the deeper indented lines that follow; a
// pixel row or a line indented no deeper ends the clip.
ClipSource readClip(const std::vector<Line>& lines, std::size_t& at) {
    const Line& header = lines[at++];
    ClipSource clip;
    clip.line = header;
    if (header.words.size() < 2) header.fail("a clip needs a path");
    clip.path = header.words[1];
    for (const auto& [key, value] : header.options(2)) {
        if (key == "length")
            clip.length = number(header, key, value);
        else if (key == "loudness")
            clip.loudness = number(header, key, value);
        else
            header.fail("unknown clip option \"" + key + "\"");
    }
    while (at < lines.size() && lines[at].indent > header.indent && !lines[at].isRow) {
        Tone t = readTone(lines[at], 0);
        // The tone's index goes into the seed, so that two noise tones in one clip don't repeat
        // each other: the third adds 2 * 7919.
        t.seed = seedOf(clip.path) + std::uint32_t(clip.tones.size()) * 7919u;
        clip.tones.push_back(t);
        ++at;
    }
    if (clip.tones.empty()) header.fail("clip " + clip.path + " has no tones");
    // Without a length the clip lasts until its last tone has died away: a tone at 0.1 s with
    // 0.005 s of attack and 0.1 s of release gives 0.205 s.
    if (clip.length <= 0) {
        for (const Tone& t : clip.tones) clip.length = std::max(clip.length, t.at + t.length());
    }
    return clip;
}

MusicSource readMusic(const std::vector<Line>& lines, std::size_t& at) {
    const Line& header = lines[at++];
    MusicSource music;
    music.line = header;
    if (header.words.size() < 2) header.fail("music needs a path");
    music.path = header.words[1];
    for (const auto& [key, value] : header.options(2)) {
        if (key == "tempo")
            music.tempo = number(header, key, value);
        else if (key == "steps")
            music.stepsPerBeat = int(number(header, key, value));
        else if (key == "loudness")
            music.loudness = number(header, key, value);
        else
            header.fail("unknown music option \"" + key + "\"");
    }
    // Checked after the cut to a whole number, so steps=0.5 has become 0 and fails here. Rendering
    // divides by both.
    if (music.tempo <= 0 || music.stepsPerBeat <= 0) header.fail("tempo and steps must be above 0");
    while (at < lines.size() && lines[at].indent > header.indent && !lines[at].isRow) {
        const Line& line = lines[at++];
        if (line.words[0] == "instrument") {
            if (line.words.size() < 3) line.fail("instrument NAME WAVE key=value...");
            Tone t = readTone(line, 2);
            t.seed = seedOf(music.path + line.words[1]);
            music.instruments.emplace_back(line.words[1], t);
            continue;
        }
        // Looks among the instruments read so far, so an instrument must stand above the first
        // line that plays it.
        const auto known = std::find_if(music.instruments.begin(), music.instruments.end(),
                                        [&](const auto& i) { return i.first == line.words[0]; });
        if (known == music.instruments.end()) line.fail("no instrument \"" + line.words[0] + "\"");
        // A later line for the same instrument goes on where its last one stopped, so a long tune
        // can be written in several lines.
        auto track = std::find_if(music.tracks.begin(), music.tracks.end(),
                                  [&](const MusicSource::Track& t) { return t.instrument == line.words[0]; });
        if (track == music.tracks.end()) {
            music.tracks.push_back({line.words[0], {}});
            // The push may move the tracks in memory, so the iterator is taken afresh.
            track = music.tracks.end() - 1;
        }
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            const std::string& w = line.words[i];
            // Bar lines are for the eye and take up no step.
            if (w == "|") continue;
            if (w != "-" && w != "." && w != "x" && noteFrequency(w) <= 0) line.fail("\"" + w + "\" is no note");
            track->steps.push_back(w);
        }
    }
    if (music.tracks.empty()) header.fail("music " + music.path + " has no tracks");
    // Rendering takes the step count from the first track and indexes the others with it, so a
    // shorter one would be read past its end.
    for (const auto& t : music.tracks)
        if (t.steps.size() != music.tracks[0].steps.size())
            header.fail("track " + t.instrument + " has " + std::to_string(t.steps.size()) + " steps, " +
                        music.tracks[0].instrument + " has " + std::to_string(music.tracks[0].steps.size()));
    return music;
}

std::vector<float> render(const ClipSource& clip, Level& report) {
    std::vector<float> out(std::size_t(std::lround(clip.length * sampleRate)), 0.0f);
    for (const Tone& t : clip.tones) addTone(out, t, std::lround(t.at * sampleRate), false);
    // A few milliseconds of fade at either end, so that no clip starts or stops with a click.
    const std::size_t fade = std::min<std::size_t>(out.size() / 2, sampleRate / 400);
    for (std::size_t i = 0; i < fade; ++i) {
        const float share = float(i) / float(fade);
        out[i] *= share;
        out[out.size() - 1 - i] *= share;
    }
    level(out, clip.loudness, report);
    return out;
}

std::vector<float> render(const MusicSource& music, Level& report) {
    const std::size_t steps = music.tracks[0].steps.size();
    // At 120 beats a minute and 4 steps a beat, a step lasts 60 / 120 / 4 = 0.125 s.
    const double stepSeconds = 60.0 / music.tempo / music.stepsPerBeat;
    // Rounds each step's place from the start of the loop, so errors don't add up: steps of 5512.5
    // samples put step 2 at 11025, where adding rounded steps would give 11026.
    const auto sampleAt = [&](std::size_t step) { return std::lround(double(step) * stepSeconds * sampleRate); };
    std::vector<float> out(std::size_t(sampleAt(steps)), 0.0f);
    for (const MusicSource::Track& track : music.tracks) {
        // The search always finds one for music from readMusic, which makes tracks for known
        // instruments only.
        const Tone& instrument = std::find_if(music.instruments.begin(), music.instruments.end(), [&](const auto& i) {
                                     return i.first == track.instrument;
                                 })->second;
        for (std::size_t step = 0; step < steps; ++step) {
            const std::string& word = track.steps[step];
            if (word == "-" || word == ".") continue;
            // Counts the "-" that follow: "e5 - - ." lasts 3 steps. The count stops at the loop's
            // end, so a "-" at step 0 doesn't lengthen the last note. An "x" ignores it and keeps
            // its instrument's own hold.
            std::size_t end = step + 1;
            while (end < steps && track.steps[end] == "-") ++end;
            Tone note = instrument;
            note.seed = instrument.seed + std::uint32_t(step) * 31u;
            if (word != "x") {
                // A pitched note sounds at its own frequency; a sweep keeps its ratio.
                const double frequency = noteFrequency(word);
                // Must come before `from` is overwritten. An instrument sweeping from 440 to 220
                // and played at 880 sweeps to 220 * 880 / 440 = 440.
                if (note.to >= 0 && note.from > 0) note.to = note.to * frequency / note.from;
                note.from = frequency;
                // Attack and hold together fill the steps and the release follows after them,
                // sounding over the next note.
                note.hold = std::max(0.0, double(end - step) * stepSeconds - note.attack);
            }
            addTone(out, note, sampleAt(step), true);
        }
    }
    level(out, music.loudness, report);
    return out;
}

// Slides a window of 2205 samples along, adding the newest square and dropping the oldest, so the
// cost doesn't grow with the window. A shorter sound is measured whole. A steady 0.5 has a mean
// square of 0.25, about -6 dB. Empty and silent input both give -200.
double loudestStretch(const std::vector<float>& samples) {
    const std::size_t window = std::min<std::size_t>(samples.size(), sampleRate / 20);
    if (window == 0) return -200;
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
        if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
        if (i + 1 >= window) best = std::max(best, sum);
    }
    return 10 * std::log10(std::max(best / double(window), 1e-20));
}

double peakOf(const std::vector<float>& samples) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, double(std::abs(s)));
    return peak;
}

// Counts semitones from a4: "c#5" is 12 + 1 - 9 = 4 above it, about 554 Hz. A flat may pass below
// its octave's c, so "cb4" is -1 - 9 = -10, the same pitch as "b3".
double noteFrequency(std::string_view note) {
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g from c
    if (note.size() < 2 || note[0] < 'a' || note[0] > 'g') return 0;
    int semitone = semitones[note[0] - 'a'];
    std::size_t at = 1;
    if (note[at] == '#')
        ++semitone, ++at;
    else if (note[at] == 'b' && note.size() > 2)
        --semitone, ++at;
    // One digit must be left, and nothing after it. The length is tested first, so that "e#"
    // doesn't read past its end.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') return 0;
    const int octave = note[at] - '0';
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

}  // namespace bake
