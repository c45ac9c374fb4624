#pragma once

#include <string>
#include <vector>

namespace test {

/// The samples of a 16-bit WAV file, scaled to [-1, 1], and its rate and channels; empty if it
/// isn't one.
struct Wav {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;
};
Wav readWav(const std::string& file);

/// The bytes of a file; empty if it can't be read.
std::vector<char> readBytes(const std::string& file);

}  // namespace test
