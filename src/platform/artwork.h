#pragma once

#include <SDL.h>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// How a sheet of the catalogue is laid out: a grid of equal cells, one per sprite in catalogue order,
/// left to right and then downward. A catalogue line may add words `cell=WxH`, `pivot=X,Y` (fractions
/// of a cell from its lower left corner) and `ppu=N` (pixels to the unit); without them a one-row
/// sheet has square cells as high as the picture, any other sheet cells of 32 pixels, pivot in the centre.
struct SheetLayout {
    std::string path;
    std::vector<std::string> sprites;
    int cellWidth = 0;  // 0 until known
    int cellHeight = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = 32;
};

/// Reads a catalogue's sheet lines with their layout words; other lines are skipped. False if the
/// file can't be read. A layout word that can't be read is a problem, named in `problems`.
bool readSheetLayouts(const std::string& file, std::vector<SheetLayout>& sheets, std::vector<std::string>& problems);

/// Where a sprite lies: the sheet's picture and a white copy of it for the hit flash, the cell, the
/// pivot and its size in world units.
struct SpriteArt {
    SDL_Texture* texture = nullptr;
    SDL_Texture* white = nullptr;
    SDL_Rect cell{};
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = 32;
};

/// The sprite sheets as textures of one renderer, found by sprite name ("Idle1" or "SHEET:Idle1").
class Artwork {
public:
    explicit Artwork(SDL_Renderer* renderer);
    ~Artwork();
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;

    /// Loads `folder`/catalog.txt and the sheets it names from `folder`/sprites/PATH.png. A missing
    /// catalogue is no problem: every sprite is then drawn as a placeholder. A sheet that is missing or
    /// can't be read, or a catalogue line that is wrong, is named in the problems returned.
    std::vector<std::string> load(const std::string& folder);

    /// A sprite by name; none when no loaded sheet has it.
    const SpriteArt* find(std::string_view name);

    /// A soft round spot, bright in the middle and fading to nothing at its edge: the glow of lights.
    SDL_Texture* glow();

private:
    struct Sheet {
        SheetLayout layout;
        SDL_Texture* texture = nullptr;
        SDL_Texture* white = nullptr;
        int columns = 1;
    };

    SDL_Renderer* renderer_;
    std::vector<Sheet> sheets_;
    std::map<std::string, SpriteArt, std::less<>> found_;
    std::map<std::string, bool, std::less<>> missing_;
    SDL_Texture* glow_ = nullptr;
};

}  // namespace platform
