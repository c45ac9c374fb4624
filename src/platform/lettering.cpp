/*
 * Finds the game's font and turns text into textures, keeping both opened fonts and finished
 * textures for reuse. text() renders a string once per size and wrap width and afterwards returns
 * the stored texture. endFrame() is the clock of that store: called once a frame, it drops
 * textures that have gone unused for a while. width() and wrap() measure with the same fonts but
 * create no textures.
 */
#include "platform/lettering.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <sstream>

namespace platform {

namespace {

constexpr const char* fontFamily = "DotGothic16";

std::string askFontconfig() {
    std::string found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(fontFamily));
    // Both substitutions have to be made before matching; they fill in the configuration's rules
    // and the defaults that FcFontMatch relies on.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        // Fontconfig always offers some font; only the game's own will do.
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        // The family and file strings belong to the match, so the path is copied into `found`
        // before the match is destroyed.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(family)) == fontFamily)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

std::string searchDataFolders() {
    namespace fs = std::filesystem;
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    // An unset or empty variable means the standard folders. A folder that can't be read is passed
    // over, and the first file whose name fits wins, such as "DotGothic16-Regular.ttf".
    std::istringstream folders(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::error_code error;
        const fs::path fonts = fs::path(folder) / "fonts";
        if (!fs::is_directory(fonts, error)) continue;
        for (auto it = fs::recursive_directory_iterator(fonts, error); !error && it != fs::end(it);
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (name.starts_with(fontFamily) && name.ends_with(".ttf")) return it->path().string();
        }
    }
    return {};
}

}  // namespace

std::string findGameFont() {
    std::string file = askFontconfig();
    return file.empty() ? searchDataFolders() : file;
}

Lettering::Lettering(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    if (!TTF_WasInit() && TTF_Init() != 0) fontFile_.clear();
}

// Must run while the renderer still exists, since destroying a renderer frees its textures as
// well.
Lettering::~Lettering() {
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* Lettering::font(int pixelHeight) {
    if (auto at = fonts_.find(pixelHeight); at != fonts_.end()) return at->second;
    TTF_Font* opened = TTF_OpenFont(fontFile_.c_str(), pixelHeight);
    // A font that failed to open is stored as null too, so the file isn't tried again on each
    // call; callers check for null.
    fonts_.emplace(pixelHeight, opened);
    return opened;
}

// The texture stays owned by this class: callers must not destroy it, and should ask again each
// frame rather than keep it, as that also marks it as used. The text is rendered white, so it can
// be tinted when drawn.
SDL_Texture* Lettering::text(std::string_view text, int pixelHeight, int wrapWidth) {
    if (text.empty() || !usable()) return nullptr;
    pixelHeight = std::clamp(pixelHeight, 4, 400);
    // The numbers come first, so slashes in the text can't confuse two keys: "a/b" at height 24,
    // unwrapped, is "24/0/a/b". Clamping beforehand lets heights 2 and 4 share one entry.
    std::string key = fmt::format("{}/{}/{}", pixelHeight, std::max(wrapWidth, 0), text);
    if (auto at = texts_.find(key); at != texts_.end()) {
        at->second.usedIn = frame_;
        return at->second.texture;
    }
    TTF_Font* f = font(pixelHeight);
    if (!f) return nullptr;
    const std::string line(text);
    SDL_Surface* surface = nullptr;
    if (wrapWidth > 0) {
        TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
        surface = TTF_RenderUTF8_Blended_Wrapped(f, line.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    texts_.emplace(std::move(key), Entry{texture, frame_});
    return texture;
}

int Lettering::width(std::string_view text, int pixelHeight) {
    TTF_Font* f = usable() ? font(std::clamp(pixelHeight, 4, 400)) : nullptr;
    if (!f || text.empty()) return 0;
    int w = 0, h = 0;
    const std::string line(text);
    return TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0 ? w : 0;
}

int Lettering::lineSkip(int pixelHeight) {
    TTF_Font* f = usable() ? font(std::clamp(pixelHeight, 4, 400)) : nullptr;
    return f ? TTF_FontLineSkip(f) : pixelHeight;
}

// The lines are views into `text`, which must outlive them. If "one two" fits but "one two three"
// doesn't, the result is "one two" and "three". A single word wider than the limit gets a line of
// its own and sticks out; empty text gives one empty line.
std::vector<std::string_view> Lettering::wrap(std::string_view text, int pixelHeight, int wrapWidth) {
    std::vector<std::string_view> lines;
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        // Take whole words while the line still fits; the first word always goes in.
        std::size_t end = lineStart, at = lineStart;
        while (at < text.size() && text[at] != '\n') {
            std::size_t wordEnd = text.find_first_of(" \n", at);
            if (wordEnd == std::string_view::npos) wordEnd = text.size();
            if (end > lineStart && width(text.substr(lineStart, wordEnd - lineStart), pixelHeight) > wrapWidth) break;
            end = wordEnd;
            at = wordEnd < text.size() && text[wordEnd] == ' ' ? wordEnd + 1 : wordEnd;
        }
        lines.push_back(text.substr(lineStart, end - lineStart));
        if (end >= text.size()) break;
        lineStart = end + 1;  // past the space or line break that ended the line
    }
    return lines;
}

void Lettering::endFrame() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last used in frame 10 survives the end of frame 40, where the difference is 30,
        // and goes at the end of frame 41.
        if (frame_ - it->second.usedIn > 30) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace platform
