/*
 * Reads a WAV file into floats for tests by loading all its bytes and walking its chunks.
 */
#include "support/wav.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace test {

namespace {
// Goes from the last byte down, so the first ends up lowest: 44 AC 00 00 in hex becomes 0xAC44,
// which is 44100. The cast to an unsigned byte stops a negative char from filling the upper bits
// with ones.
std::uint32_t little(const std::vector<char>& bytes, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = v << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return v;
}
}  // namespace

std::vector<char> readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Wav readWav(const std::string& file) {
    const std::vector<char> bytes = readBytes(file);
    Wav wav;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return wav;
    std::size_t at = 12;
    int bits = 0;
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.data() + at, 4);
        const std::uint32_t size = little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            wav.channels = int(little(bytes, body + 2, 2));
            wav.rate = int(little(bytes, body + 4, 4));
            bits = int(little(bytes, body + 14, 2));
        } else if (id == "data" && bits == 16) {
            // The second bound ends the loop at the end of the file when the chunk claims more
            // bytes than there are.
            for (std::size_t i = body; i + 1 < body + size && i + 1 < bytes.size(); i += 2)
                wav.samples.push_back(float(std::int16_t(little(bytes, i, 2))) / 32767.0f);
        }
        // Chunks start on even offsets, so one of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return wav;
}

}  // namespace test
