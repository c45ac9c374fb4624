#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "files.h"
#include "source.h"

namespace bake {

/// The colours that pictures are drawn from, one character each; "." is always transparent.
struct Palette {
    std::map<char, std::uint32_t> colours;  // 0xRRGGBBAA
};

/// A small drawing that frames place and pose: a head, an arm, a sword. Its anchor is the point that
/// a placement puts where it says, and the point it turns about.
struct Part {
    std::string name;
    int anchorX = 0;
    int anchorY = 0;
    std::vector<std::string> rows;
};

/// One step of drawing a frame, in order, later steps over earlier ones.
struct Stroke {
    enum class Kind { part, rect, tile, pixels };
    Kind kind = Kind::part;
    Line line;  // for faults found while drawing
    std::string part;
    char colour = '.';
    int x = 0, y = 0, width = 0, height = 0;
    bool flipX = false, flipY = false;
    int turns = 0;  // quarter turns clockwise
    std::vector<std::string> rows;
};

struct Frame {
    std::string name;
    std::string from;  // a frame of the same sheet drawn first
    std::vector<Stroke> strokes;
};

/// A sprite sheet: equal cells, one per frame in order, as the catalogue lists them.
struct SheetSource {
    Line line;
    std::string path;
    int cellWidth = 0, cellHeight = 0;
    int pivotX = 0, pivotY = 0;  // the point drawn on the object, in pixels from the cell's top left
    char outline = 0;            // drawn around every figure; 0 for none
    std::string like;            // a sheet whose parts and frames this one takes, with its colours swapped
    std::map<char, char> swaps;
    std::map<std::string, Part> parts;
    std::vector<Frame> frames;
};

/// Reads a palette block: "palette" then lines "CHAR RRGGBB [name]".
void readPalette(const std::vector<Line>& lines, std::size_t& at, Palette& palette);
/// Reads a sheet block with its parts and frames, from its "sheet" line on.
SheetSource readSheet(const std::vector<Line>& lines, std::size_t& at);

/// Draws every frame of a sheet; `sheets` gives the sheets that "like" may name.
std::vector<Image> drawSheet(const SheetSource& sheet, const std::vector<SheetSource>& sheets, const Palette& palette);
/// Frames in a grid of at most `columns` cells a row.
Image layOut(const std::vector<Image>& frames, int cellWidth, int cellHeight, int columns);
int columnsFor(std::size_t frames);

}  // namespace bake
