#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// A picture of 8-bit red, green, blue and alpha, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), 0) {}
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    void set(int x, int y, std::uint32_t colour) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = colour;
    }
    /// Copies `image` with its top left at (x, y), leaving out its transparent pixels.
    void paste(const Image& image, int x, int y);
};

/// The bytes of a PNG file of the picture. The same picture always gives the same bytes.
std::vector<std::uint8_t> encodePng(const Image& image);
/// The bytes of a 16-bit mono WAV file; samples are clamped to [-1, 1].
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate);

/// Writes a file only when its bytes differ from what is there, so that a bake which changes nothing
/// touches nothing; with `always`, writes it anyway, for the file the build watches. False if it can't
/// be written.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes, bool always = false);

}  // namespace bake
