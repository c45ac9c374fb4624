/*
 * Turns pictures and samples into the bytes of PNG and WAV files and puts such bytes on disk. Both
 * encoders append to a byte vector through the small put helpers, which fix the byte order by
 * shifting, so the result doesn't depend on the machine: PNG wants the high byte first, WAV the
 * low one. writeFile knows nothing of the formats; its comparison with the old file pays off
 * because equal input encodes to equal bytes.
 */
#include "files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace bake {

namespace {

void putBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// Appends the lowest `bytes` bytes of v, low one first: 36 in 4 bytes becomes 24 00 00 00 in hex.
void putLittle(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// Stops at the terminating zero and doesn't write it, since signatures and chunk names are stored
// without one.
void putText(std::vector<std::uint8_t>& out, const char* text) {
    for (const char* c = text; *c; ++c) out.push_back(std::uint8_t(*c));
}

/// A PNG chunk: its length, type, data and the check sum of type and data.
void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    putBig32(out, std::uint32_t(data.size()));
    // The length counts the data alone while the check sum also covers the type, so the place
    // where the type starts is remembered.
    const std::size_t typeAt = out.size();
    putText(out, type);
    out.insert(out.end(), data.begin(), data.end());
    const uLong sum = crc32(0L, out.data() + typeAt, uInt(out.size() - typeAt));
    putBig32(out, std::uint32_t(sum));
}

}  // namespace

void Image::paste(const Image& image, int x, int y) {
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column) {
            const std::uint32_t c = image.at(column, row);
            if ((c & 0xff) != 0) set(x + column, y + row, c);
        }
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    std::vector<std::uint8_t> out;
    putText(out, "\x89PNG\r\n\x1a\n");

    std::vector<std::uint8_t> header;
    putBig32(header, std::uint32_t(image.width));
    putBig32(header, std::uint32_t(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, colour with alpha, no interlace
    putChunk(out, "IHDR", header);

    // Each row starts with its filter: 0, none, which pixel art with few colours packs well enough. The
    // bytes are written in place: large backgrounds and the contact sheet hold millions of pixels.
    std::vector<std::uint8_t> raw(std::size_t(image.height) * (std::size_t(image.width) * 4 + 1));
    std::uint8_t* to = raw.data();
    for (int y = 0; y < image.height; ++y) {
        *to++ = 0;
        const std::uint32_t* row = image.pixels.data() + std::size_t(y) * std::size_t(image.width);
        for (int x = 0; x < image.width; ++x, to += 4) {
            to[0] = std::uint8_t(row[x] >> 24), to[1] = std::uint8_t(row[x] >> 16);
            to[2] = std::uint8_t(row[x] >> 8), to[3] = std::uint8_t(row[x]);
        }
    }
    // compressBound gives the worst case. compress2 then sets packedSize to the real length, and
    // the spare bytes are cut off before they can end up in the chunk.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 9);
    packed.resize(packedSize);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate) {
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> out;
    putText(out, "RIFF");
    // The size that follows this field: the 44 header bytes less the 8 up to here, plus the
    // samples.
    putLittle(out, 36 + dataBytes, 4);
    putText(out, "WAVEfmt ");
    putLittle(out, 16, 4);
    putLittle(out, 1, 2);  // integer samples
    putLittle(out, 1, 2);  // one channel
    putLittle(out, std::uint32_t(sampleRate), 4);
    putLittle(out, std::uint32_t(sampleRate) * 2, 4);
    putLittle(out, 2, 2);
    putLittle(out, 16, 2);
    putText(out, "data");
    putLittle(out, dataBytes, 4);
    // The samples are written in place: the music runs to minutes of them.
    const std::size_t header = out.size();
    out.resize(header + samples.size() * 2);
    std::uint8_t* to = out.data() + header;
    for (float s : samples) {
        // Scaling by 32767 keeps both ends within 16 bits: 1 gives 32767 and -1 gives -32767. A
        // sample of 0.5 gives 16383.5, rounds to 16384 and is stored as 00 40.
        const auto value = std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
        *to++ = std::uint8_t(value & 0xff);
        *to++ = std::uint8_t(value >> 8);
    }
    return out;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes, bool always) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Sizes are compared first, so the old file is read only when it could match. A failed read
    // falls through to writing.
    if (!always && fs::exists(path, error) && fs::file_size(path, error) == bytes.size()) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> old(bytes.size());
        if (in.read(reinterpret_cast<char*>(old.data()), std::streamsize(old.size())) && old == bytes) return true;
    }
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace bake
