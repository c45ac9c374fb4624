#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "source.h"

namespace bake {

constexpr int sampleRate = 44100;

/// One synthesised voice: an oscillator or noise, its pitch gliding from one frequency to another,
/// shaped by an envelope that rises, holds and dies away.
struct Tone {
    enum class Wave { sine, square, triangle, saw, noise };
    Wave wave = Wave::sine;
    double at = 0;          // seconds from the start of the clip
    double from = 440;      // Hz; for noise, how often it picks a new value (0: every sample)
    double to = -1;         // Hz reached after `glide`; below 0, no glide
    double glide = 0;       // seconds
    double attack = 0.005;  // seconds to full level
    double hold = 0;        // seconds at full level
    double release = 0.1;   // seconds to silence
    double level = 1;
    double duty = 0.5;       // the share of a square wave's cycle spent high
    double tone = 1;         // for noise: 1 bright, towards 0 dull
    double vibrato = 0;      // Hz
    double depth = 0;        // the vibrato's share of the pitch
    std::uint32_t seed = 1;  // for noise

    double length() const { return attack + hold + release; }
};

/// A sound effect: tones mixed over a set length, then brought to the common loudness.
struct ClipSource {
    Line line;
    std::string path;
    double length = 0;
    double loudness = -16;  // decibels of the loudest stretch, below full scale
    std::vector<Tone> tones;
};

/// Music that loops: instruments playing lines of notes on a grid of steps, a melody, a bass and a
/// rhythm. A note's tail that passes the end sounds at the start, so the loop has no seam.
struct MusicSource {
    struct Track {
        std::string instrument;
        std::vector<std::string> steps;  // a note ("e5", "f#3"), "-" holds the last, "." rests, "x" hits
    };
    Line line;
    std::string path;
    double tempo = 120;  // beats a minute
    int stepsPerBeat = 4;
    double loudness = -18;
    std::vector<std::pair<std::string, Tone>> instruments;
    std::vector<Track> tracks;
};

ClipSource readClip(const std::vector<Line>& lines, std::size_t& at);
MusicSource readMusic(const std::vector<Line>& lines, std::size_t& at);

/// What a bake says of a sound: how loud it came out, its peak, and whether the peak held it back.
struct Level {
    double loudness = 0;  // decibels below full scale of the loudest 50 ms
    double peak = 0;      // decibels below full scale
    bool limited = false;
};

std::vector<float> render(const ClipSource& clip, Level& level);
std::vector<float> render(const MusicSource& music, Level& level);

/// The loudest 50 ms of samples, in decibels of full scale; and the largest sample.
double loudestStretch(const std::vector<float>& samples);
double peakOf(const std::vector<float>& samples);

/// The frequency of a note name such as "a4" (440 Hz), "c#5" or "eb2"; 0 for a word that is none.
double noteFrequency(std::string_view note);

}  // namespace bake
