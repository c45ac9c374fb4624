/*
 * Loads the sprite sheets listed in a text catalog and hands out, by name, the texture and cell
 * rectangle to draw. load() reads the catalog, lays a grid over each picture and keeps two
 * textures per sheet, the picture and a white silhouette; find() then turns a name's place in the
 * sheet's list into a cell. glow() builds a soft spot of light on first use. The textures belong
 * to Artwork, and what find() and glow() return only borrows them.
 */
#include "platform/artwork.h"

#include <SDL_image.h>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// Reads two finite numbers and accepts no leftovers: with 'x' as separator, "16x24" gives 16 and
// 24, while "16x24px" fails. On failure the outputs may already have been written.
bool readPair(std::string_view text, char separator, float& first, float& second) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return false;
    try {
        std::size_t used = 0;
        const std::string a(text.substr(0, at)), b(text.substr(at + 1));
        first = std::stof(a, &used);
        if (used != a.size()) return false;
        second = std::stof(b, &used);
        return used == b.size() && std::isfinite(first) && std::isfinite(second);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// False means only that the file couldn't be opened. A word that can't be read is reported with
// its line number and skipped, and its sheet is kept with the rest of its words.
bool readSheetLayouts(const std::string& file, std::vector<SheetLayout>& sheets, std::vector<std::string>& problems) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string kind;
        SheetLayout sheet;
        words >> kind >> sheet.path;
        if (kind != "sheet") continue;
        for (std::string word; words >> word;) {
            const auto equals = word.find('=');
            if (equals == std::string::npos) {
                sheet.sprites.push_back(word);
                continue;
            }
            const std::string key = word.substr(0, equals);
            const std::string_view value = std::string_view(word).substr(equals + 1);
            float a = 0, b = 0;
            bool good = false;
            // Both sides are at least 1 before the cut to int, so a size that is given never
            // becomes 0, the value load() takes to mean that none was.
            if (key == "cell" && readPair(value, 'x', a, b) && a >= 1 && b >= 1) {
                sheet.cellWidth = int(a), sheet.cellHeight = int(b), good = true;
            } else if (key == "pivot" && readPair(value, ',', a, b)) {
                sheet.pivotX = a, sheet.pivotY = b, good = true;
            } else if (key == "ppu" && readPair(fmt::format("{},1", value), ',', a, b) && a > 0) {
                // The single number borrows the pair reader: 32 is passed to it as "32,1".
                sheet.pixelsPerUnit = a, good = true;
            }
            if (!good)
                problems.push_back(fmt::format("{}:{}: a layout word that can't be read: {}", file, number, word));
        }
        sheets.push_back(std::move(sheet));
    }
    return true;
}

Artwork::Artwork(SDL_Renderer* renderer) : renderer_(renderer) {}

Artwork::~Artwork() {
    // SDL frees a renderer's textures together with it, so the Artwork has to go before its
    // renderer does.
    for (Sheet& s : sheets_) {
        SDL_DestroyTexture(s.texture);
        SDL_DestroyTexture(s.white);
    }
    if (glow_) SDL_DestroyTexture(glow_);
}

std::vector<std::string> Artwork::load(const std::string& folder) {
    std::vector<std::string> problems;
    std::vector<SheetLayout> layouts;
    if (!readSheetLayouts(folder + "/catalog.txt", layouts, problems)) return problems;
    for (SheetLayout& layout : layouts) {
        const std::string file = folder + "/sprites/" + layout.path + ".png";
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) {
            problems.push_back(fmt::format("{}: can't be read: {}", file, IMG_GetError()));
            continue;
        }
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
        if (!picture) {
            problems.push_back(fmt::format("{}: can't be read: {}", file, SDL_GetError()));
            continue;
        }
        Sheet sheet;
        // Without a cell size, one row of square cells is tried first: four names on 128x32 pixels
        // give 32x32 cells, since 128 is 4 * 32. If the picture doesn't fit that, cells of 32x32
        // are assumed.
        if (layout.cellWidth == 0) {
            const int count = int(layout.sprites.size());
            const bool oneRow = count > 0 && picture->w == count * picture->h;
            layout.cellWidth = layout.cellHeight = oneRow ? picture->h : 32;
        }
        // At least one column even when the picture is narrower than a cell, because find()
        // divides by this.
        sheet.columns = std::max(1, picture->w / layout.cellWidth);
        const int rows = picture->h / layout.cellHeight;
        if (int(layout.sprites.size()) > sheet.columns * rows) {
            problems.push_back(fmt::format("{}: {}x{} pixels hold fewer than its {} sprites", file, picture->w,
                                           picture->h, layout.sprites.size()));
            SDL_FreeSurface(picture);
            continue;
        }
        // Has to be made before the loop below paints the same pixels white.
        sheet.texture = SDL_CreateTextureFromSurface(renderer_, picture);
        // The hit flash draws the sprite's shape in white: the same alpha, every colour at full.
        SDL_LockSurface(picture);
        for (int y = 0; y < picture->h; ++y) {
            auto* row = reinterpret_cast<Uint8*>(picture->pixels) + y * picture->pitch;
            for (int x = 0; x < picture->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
        }
        SDL_UnlockSurface(picture);
        sheet.white = SDL_CreateTextureFromSurface(renderer_, picture);
        SDL_FreeSurface(picture);
        if (!sheet.texture || !sheet.white) {
            // The error text is read before the destroy calls, which can replace it when handed a
            // null texture.
            problems.push_back(fmt::format("{}: can't be made a texture: {}", file, SDL_GetError()));
            SDL_DestroyTexture(sheet.texture);
            SDL_DestroyTexture(sheet.white);
            continue;
        }
        SDL_SetTextureScaleMode(sheet.texture, SDL_ScaleModeNearest);
        SDL_SetTextureScaleMode(sheet.white, SDL_ScaleModeNearest);
        sheet.layout = std::move(layout);
        sheets_.push_back(std::move(sheet));
    }
    return problems;
}

const SpriteArt* Artwork::find(std::string_view name) {
    if (auto at = found_.find(name); at != found_.end()) return &at->second;
    // Misses are remembered too, and load() doesn't clear them, so sheets have to be loaded before
    // their names are asked for.
    if (missing_.find(name) != missing_.end()) return nullptr;
    std::string_view sheetName, spriteName = name;
    if (const auto colon = name.find(':'); colon != std::string_view::npos) {
        sheetName = name.substr(0, colon);
        spriteName = name.substr(colon + 1);
    }
    // A bare name takes the first match in the order the sheets were loaded; "sheet:sprite" looks
    // only at sheets with that path.
    for (const Sheet& sheet : sheets_) {
        if (!sheetName.empty() && sheet.layout.path != sheetName) continue;
        const auto& sprites = sheet.layout.sprites;
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (sprites[i] != spriteName) continue;
            const SheetLayout& l = sheet.layout;
            // Cells count from left to right, then down: place 4 on a sheet with three columns of
            // 32x32 cells is column 1, row 1, so x is 32 and y is 32.
            SpriteArt art{sheet.texture,
                          sheet.white,
                          {int(i) % sheet.columns * l.cellWidth, int(i) / sheet.columns * l.cellHeight, l.cellWidth,
                           l.cellHeight},
                          l.pivotX,
                          l.pivotY,
                          l.pixelsPerUnit};
            return &found_.emplace(std::string(name), art).first->second;
        }
    }
    missing_.emplace(std::string(name), true);
    return nullptr;
}

SDL_Texture* Artwork::glow() {
    if (glow_) return glow_;
    constexpr int side = 64;
    SDL_Surface* spot = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!spot) return nullptr;
    SDL_LockSurface(spot);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<Uint8*>(spot->pixels) + y * spot->pitch;
        for (int x = 0; x < side; ++x) {
            const float dx = (float(x) + 0.5f) / side * 2 - 1, dy = (float(y) + 0.5f) / side * 2 - 1;
            // Close to 1 in the middle and 0 from the inscribed circle outwards; the corners would
            // come out negative, so they are cut to 0. The alpha uses the square, so a fade of 0.5
            // gives 255 * 0.25, stored as 63.
            const float fade = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = Uint8(255 * fade * fade);
        }
    }
    SDL_UnlockSurface(spot);
    glow_ = SDL_CreateTextureFromSurface(renderer_, spot);
    SDL_FreeSurface(spot);
    if (glow_) SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_ADD);
    return glow_;
}

}  // namespace platform
