#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The game's font file, found on this system through fontconfig, or else in the fonts folders of the
/// system's data folders ($XDG_DATA_DIRS). Empty when it is not installed.
std::string findGameFont();

/// Text drawn with the game's font on one renderer. Each text is rendered once at a size and kept
/// while it is drawn; what has not been drawn for a while is let go.
class Lettering {
public:
    Lettering(SDL_Renderer* renderer, std::string fontFile);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    bool usable() const { return !fontFile_.empty(); }

    /// A white picture of the text at a pixel height, wrapped at `wrapWidth` pixels when that is above
    /// 0, with its lines centred; none for empty text or an unusable font. Tint it with colour mod.
    SDL_Texture* text(std::string_view text, int pixelHeight, int wrapWidth = 0);

    /// The width in pixels of one line of text at a pixel height; 0 for an unusable font.
    int width(std::string_view text, int pixelHeight);
    /// The distance between two lines at a pixel height.
    int lineSkip(int pixelHeight);
    /// Breaks a text into lines no wider than `wrapWidth` pixels, at spaces and line breaks; a word
    /// wider than that keeps a line of its own. Each line is a part of `text`, without its breaking space.
    std::vector<std::string_view> wrap(std::string_view text, int pixelHeight, int wrapWidth);

    /// Lets go of what has not been drawn since the last call; once a frame.
    void endFrame();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t usedIn = 0;
    };
    TTF_Font* font(int pixelHeight);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::string, Entry, std::less<>> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
