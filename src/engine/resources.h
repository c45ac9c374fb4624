#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the game's pictures and sounds are called: sprite sheets with their sprites, and sound clips,
/// each by path ("Player/Morvel", "MP3/PlayerSE/Jump"). The engine needs only the names; the platform
/// loads the pictures and sounds behind them.
class Resources {
public:
    struct Sheet {
        std::string path;
        std::vector<std::string> sprites;  // in order
        bool has(std::string_view sprite) const;
    };

    void addSheet(std::string path, std::vector<std::string> sprites);
    void addSound(std::string path);
    /// Reads a catalog: lines "sheet PATH SPRITE..." and "sound PATH"; false if it can't be read.
    bool loadCatalog(const std::string& file);

    /// A sheet by path, or none.
    const Sheet* sheet(std::string_view path) const;
    /// Whether some sheet has a sprite by this name; a name may also be "SHEET:SPRITE".
    bool hasSprite(std::string_view name) const;
    /// The sheets that a sprite's plain name (without "SHEET:") could mean: more than one, and it is
    /// ambiguous, for the first sheet would be drawn whatever was meant.
    std::vector<std::string> sheetsWith(std::string_view name) const;
    /// What is wrong with a sprite's name, or nothing: unknown, or drawn in more than one sheet.
    std::string spriteProblem(std::string_view name) const;
    bool hasSound(std::string_view path) const;
    /// A catalog that lists nothing accepts every name: tests and scenes checked without pictures.
    bool empty() const { return sheets_.empty() && sounds_.empty(); }

    const std::vector<Sheet>& sheets() const { return sheets_; }
    const std::vector<std::string>& sounds() const { return sounds_; }

private:
    std::vector<Sheet> sheets_;
    std::vector<std::string> sounds_;  // sorted
};

}  // namespace engine
