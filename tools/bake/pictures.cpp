/*
 * Parses the palette and sheet blocks of the art sources and draws their frames into images.
 * Reading and drawing are separate passes: readPalette and readSheet consume lines through the
 * shared index `at`, leaving it on the first line they don't own, and store part and frame names
 * unresolved. drawSheet later resolves those names, paints each frame as characters on a Canvas,
 * adds the outline and only then turns characters into colours, which is how one set of frames can
 * serve several sheets with different swaps. layOut finally pastes the frames into a grid whose
 * width comes from columnsFor.
 */
#include "pictures.h"

#include <algorithm>
#include <array>

namespace bake {

namespace {

/// Characters that can name a colour: any printable one but the few the format itself uses.
bool isColourCharacter(char c) { return c > ' ' && c < 127 && c != '|' && c != '#' && c != '='; }

/// A picture of colour characters, drawn before the palette gives them colours.
struct Canvas {
    int width = 0, height = 0;
    // A '.' marks an empty cell, and the canvas starts out full of them.
    std::vector<char> cells;

    Canvas(int w, int h) : width(w), height(h), cells(std::size_t(w) * std::size_t(h), '.') {}
    // Cells outside count as empty, so the outline pass can look at all four neighbours of an edge
    // cell without special cases.
    char at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return '.';
        return cells[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    // Clips at the edges and ignores '.', so a stroke can paint over earlier ones but can't erase
    // them.
    void set(int x, int y, char c) {
        if (c == '.' || x < 0 || y < 0 || x >= width || y >= height) return;
        cells[std::size_t(y) * std::size_t(width) + std::size_t(x)] = c;
    }
};

// Takes the run of rows that starts at `at` and moves `at` past it; the result is empty if no row
// is there, which the callers report.
std::vector<std::string> readRows(const std::vector<Line>& lines, std::size_t& at) {
    std::vector<std::string> rows;
    while (at < lines.size() && lines[at].isRow) rows.push_back(lines[at++].row);
    return rows;
}

int integer(const Line& line, std::size_t index, std::string_view what) {
    if (index >= line.words.size()) line.fail("missing " + std::string(what));
    return int(number(line, what, line.words[index]));
}

char colourWord(const Line& line, std::size_t index) {
    if (index >= line.words.size() || line.words[index].size() != 1 || !isColourCharacter(line.words[index][0]))
        line.fail("expected one colour character");
    return line.words[index][0];
}

// Reads one stroke and moves `at` past it, including the rows of a pixels stroke. A first word
// other than rect, tile or pixels is taken as a part's name and isn't looked up here; findPart
// reports an unknown one when the frame is drawn.
Stroke readStroke(const std::vector<Line>& lines, std::size_t& at, const std::map<std::string, Part>& parts) {
    const Line& line = lines[at++];
    Stroke s;
    s.line = line;
    const std::string& verb = line.words[0];
    if (verb == "rect") {
        s.kind = Stroke::Kind::rect;
        s.colour = colourWord(line, 1);
        s.x = integer(line, 2, "x");
        s.y = integer(line, 3, "y");
        s.width = integer(line, 4, "width");
        s.height = integer(line, 5, "height");
        if (line.words.size() > 6) line.fail("rect takes a colour, x, y, width and height");
    } else if (verb == "tile") {
        s.kind = Stroke::Kind::tile;
        // With the part left out the name stays empty, and the next line fails because x is
        // missing as well.
        s.part = line.words.size() > 1 ? line.words[1] : "";
        s.x = integer(line, 2, "x");
        s.y = integer(line, 3, "y");
        s.width = integer(line, 4, "width");
        s.height = integer(line, 5, "height");
        if (line.words.size() > 6) line.fail("tile takes a part, x, y, width and height");
    } else if (verb == "pixels") {
        s.kind = Stroke::Kind::pixels;
        s.x = integer(line, 1, "x");
        s.y = integer(line, 2, "y");
        s.rows = readRows(lines, at);
        if (s.rows.empty()) line.fail("pixels needs rows of \"|\" below it");
    } else {
        s.kind = Stroke::Kind::part;
        s.part = verb;
        s.x = integer(line, 1, "x");
        s.y = integer(line, 2, "y");
        // The order of these words makes no difference, as drawPart flips before it turns. Turns
        // are brought into 0 to 3, negative ones too: turn=5 becomes 1 and turn=-1 becomes 3, one
        // quarter turn anticlockwise.
        for (std::size_t i = 3; i < line.words.size(); ++i) {
            const std::string& w = line.words[i];
            if (w == "flip")
                s.flipX = true;
            else if (w == "flipy")
                s.flipY = true;
            else if (w.starts_with("turn="))
                s.turns = ((int(number(line, "turn", w.substr(5))) % 4) + 4) % 4;
            else
                line.fail("unknown word \"" + w + "\" (flip, flipy or turn=N)");
        }
    }
    (void)parts;
    return s;
}

const Part& findPart(const SheetSource& sheet, const Line& line, const std::string& name) {
    const auto it = sheet.parts.find(name);
    if (it == sheet.parts.end()) line.fail("no part \"" + name + "\" in sheet " + sheet.path);
    return it->second;
}

// Places the part so that its anchor lands on the stroke's x and y, however it is flipped or
// turned, because both work on offsets from the anchor. A cell one to the right of the anchor, (1,
// 0), becomes (0, 1) after one turn, just below it; with flip it is first (-1, 0) and ends at (0,
// -1), just above.
void drawPart(Canvas& canvas, const Part& part, const Stroke& s) {
    for (int row = 0; row < int(part.rows.size()); ++row)
        for (int column = 0; column < int(part.rows[std::size_t(row)].size()); ++column) {
            const char c = part.rows[std::size_t(row)][std::size_t(column)];
            if (c == '.' || c == ' ') continue;
            int dx = column - part.anchorX, dy = row - part.anchorY;
            if (s.flipX) dx = -dx;
            if (s.flipY) dy = -dy;
            for (int t = 0; t < s.turns; ++t) {
                const int turned = -dy;  // a quarter turn clockwise, y pointing down
                dy = dx;
                dx = turned;
            }
            canvas.set(s.x + dx, s.y + dy, c);
        }
}

// Draws the frame named by `from` first, then this frame's strokes over it in the order they were
// read. The base may stand later in the sheet, since it is looked up among all frames. The depth
// limit ends a chain that leads back to itself, which would otherwise recurse without end.
void drawFrame(Canvas& canvas, const SheetSource& sheet, const Frame& frame, int depth) {
    if (!frame.from.empty()) {
        const auto it = std::find_if(sheet.frames.begin(), sheet.frames.end(),
                                     [&](const Frame& f) { return f.name == frame.from; });
        if (it == sheet.frames.end() || depth > 16)
            sheet.line.fail("frame " + frame.name + " starts from \"" + frame.from + "\", which it can't");
        drawFrame(canvas, sheet, *it, depth + 1);
    }
    for (const Stroke& s : frame.strokes) {
        switch (s.kind) {
            case Stroke::Kind::part:
                drawPart(canvas, findPart(sheet, s.line, s.part), s);
                break;
            case Stroke::Kind::rect:
                // A width or height of zero or less draws nothing.
                for (int y = s.y; y < s.y + s.height; ++y)
                    for (int x = s.x; x < s.x + s.width; ++x) canvas.set(x, y, s.colour);
                break;
            case Stroke::Kind::tile: {
                // The part repeats from the rectangle's corner and is cut at its edges.
                const Part& part = findPart(sheet, s.line, s.part);
                const int h = int(part.rows.size());
                // The widest row sets the repeat, and shorter rows leave gaps at their end. A part
                // 3 wide in a rectangle 8 wide gives columns 0 1 2 0 1 2 0 1. The part's anchor
                // plays no role here.
                int w = 0;
                for (const std::string& r : part.rows) w = std::max(w, int(r.size()));
                // Both sizes are divisors below, so neither may be zero.
                if (w == 0 || h == 0) s.line.fail("part " + s.part + " is empty");
                for (int y = 0; y < s.height; ++y)
                    for (int x = 0; x < s.width; ++x) {
                        const std::string& r = part.rows[std::size_t(y % h)];
                        const auto column = std::size_t(x % w);
                        if (column < r.size() && r[column] != ' ') canvas.set(s.x + x, s.y + y, r[column]);
                    }
                break;
            }
            case Stroke::Kind::pixels:
                for (int row = 0; row < int(s.rows.size()); ++row)
                    for (int column = 0; column < int(s.rows[std::size_t(row)].size()); ++column) {
                        const char c = s.rows[std::size_t(row)][std::size_t(column)];
                        if (c != ' ') canvas.set(s.x + column, s.y + row, c);
                    }
                break;
        }
    }
}

}  // namespace

// Reads the lines indented deeper than the palette line and adds them to what `palette` already
// holds, so a character named in an earlier block counts as a duplicate too.
void readPalette(const std::vector<Line>& lines, std::size_t& at, Palette& palette) {
    const int indent = lines[at].indent;
    ++at;
    while (at < lines.size() && lines[at].indent > indent && !lines[at].isRow) {
        const Line& line = lines[at++];
        if (line.words.size() < 2) line.fail("expected CHAR RRGGBB");
        const char c = colourWord(line, 0);
        if (c == '.') line.fail("\".\" is always transparent");
        const std::string& hex = line.words[1];
        // Checked before the conversion because stoul would accept a prefix such as 0x or stop
        // quietly at the first wrong character.
        if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            line.fail("colour \"" + hex + "\" is not six hex digits");
        if (palette.colours.contains(c)) line.fail(std::string("colour '") + c + "' is named twice");
        // The six digits move up one byte to make room for full opacity: 2a2433 becomes
        // 0x2a2433ff.
        palette.colours[c] = std::uint32_t(std::stoul(hex, nullptr, 16)) << 8 | 0xff;
    }
}

// Reads a sheet's header and its parts and frames, up to the first line that starts with another
// word, which is left for the caller. Names used by strokes and by `from` aren't checked here, so
// a frame may use a part that is drawn further down.
SheetSource readSheet(const std::vector<Line>& lines, std::size_t& at) {
    const Line& header = lines[at++];
    SheetSource sheet;
    // Kept so that faults found while drawing can still point at the sheet's line.
    sheet.line = header;
    if (header.words.size() < 2) header.fail("a sheet needs a path");
    sheet.path = header.words[1];
    // An outline that isn't a single colour character matches no branch and is reported as an
    // unknown option.
    for (const auto& [key, value] : header.options(2)) {
        if (key == "cell")
            pair(header, key, value, 'x', sheet.cellWidth, sheet.cellHeight);
        else if (key == "pivot")
            pair(header, key, value, ',', sheet.pivotX, sheet.pivotY);
        else if (key == "outline" && value.size() == 1 && isColourCharacter(value[0]))
            sheet.outline = value[0];
        else if (key == "like")
            sheet.like = value;
        else if (key == "swap") {
            // Pairs of characters, "bR,cP": each first character is drawn as the second.
            for (std::size_t i = 0; i < value.size(); i += 3) {
                // For "bR,cP" i is 0 and then 3, with the comma expected at 2. "bR,c" fails at i =
                // 3, as c has no partner. If a first character comes twice, the later pair wins.
                if (i + 1 >= value.size() || (i + 2 < value.size() && value[i + 2] != ','))
                    header.fail("swap takes pairs of characters joined by commas");
                sheet.swaps[value[i]] = value[i + 1];
            }
        } else
            header.fail("unknown sheet option \"" + key + "\"");
    }
    // A sheet drawn like another takes its cell size from that one, so it may leave out its own.
    if (sheet.like.empty() && (sheet.cellWidth <= 0 || sheet.cellHeight <= 0))
        header.fail("a sheet needs cell=WIDTHxHEIGHT");

    while (at < lines.size() && !lines[at].isRow) {
        const Line& line = lines[at];
        const std::string& verb = line.words[0];
        if (verb == "part") {
            ++at;
            if (line.words.size() < 2) line.fail("a part needs a name");
            Part part;
            part.name = line.words[1];
            for (const auto& [key, value] : line.options(2)) {
                if (key != "anchor") line.fail("unknown part option \"" + key + "\"");
                pair(line, key, value, ',', part.anchorX, part.anchorY);
            }
            part.rows = readRows(lines, at);
            if (part.rows.empty()) line.fail("part " + part.name + " has no rows");
            if (sheet.parts.contains(part.name)) line.fail("part " + part.name + " is drawn twice");
            sheet.parts[part.name] = std::move(part);
        } else if (verb == "frame") {
            ++at;
            if (line.words.size() < 2) line.fail("a frame needs a name");
            Frame frame;
            frame.name = line.words[1];
            for (const auto& [key, value] : line.options(2)) {
                if (key != "from") line.fail("unknown frame option \"" + key + "\"");
                frame.from = value;
            }
            for (const Frame& f : sheet.frames)
                if (f.name == frame.name) line.fail("frame " + frame.name + " is drawn twice");
            // Deeper indentation is what ties strokes to the frame. A frame without strokes is
            // allowed and comes out as a copy of its base, or empty if it has none.
            while (at < lines.size() && !lines[at].isRow && lines[at].indent > line.indent)
                frame.strokes.push_back(readStroke(lines, at, sheet.parts));
            // A pixels stroke has already taken its own rows, so one met here follows something
            // that takes none.
            if (at < lines.size() && lines[at].isRow) lines[at].fail("rows belong under a part or pixels");
            sheet.frames.push_back(std::move(frame));
        } else {
            break;
        }
    }
    if (at < lines.size() && lines[at].isRow) lines[at].fail("rows belong under a part or pixels");
    if (sheet.like.empty() && sheet.frames.empty()) header.fail("sheet " + sheet.path + " has no frames");
    if (!sheet.like.empty() && (!sheet.frames.empty() || !sheet.parts.empty()))
        header.fail("a sheet drawn like another has no parts or frames of its own");
    return sheet;
}

// Returns one image per frame, in the order of the frames. For a sheet drawn like another, the
// frames, parts, cell size and outline all come from that other sheet; this one adds only its
// swaps.
std::vector<Image> drawSheet(const SheetSource& sheet, const std::vector<SheetSource>& sheets, const Palette& palette) {
    const SheetSource* drawn = &sheet;
    if (!sheet.like.empty()) {
        const auto it =
            std::find_if(sheets.begin(), sheets.end(), [&](const SheetSource& s) { return s.path == sheet.like; });
        // Only one step is followed, here as in original() in bake.cpp, so the sheet named must
        // have frames of its own.
        if (it == sheets.end() || !it->like.empty())
            sheet.line.fail("like=" + sheet.like + " names no sheet that is drawn itself");
        drawn = &*it;
    }
    // Each character's colour, its swap applied, looked up once for the whole sheet rather than per pixel.
    std::array<std::uint32_t, 128> colourOf{};
    // Tells a character without a colour from one whose entry is merely zero.
    std::array<bool, 128> known{};
    for (const auto& [c, colour] : palette.colours) {
        // A negative char can't serve as an index into the tables.
        if (c < 0) continue;
        char drawnAs = c;
        // Swaps are applied once and not chained, so "bR,Rb" exchanges the two colours.
        if (const auto swap = sheet.swaps.find(c); swap != sheet.swaps.end()) drawnAs = swap->second;
        const auto target = palette.colours.find(drawnAs);
        // A swap to a character the palette lacks isn't a fault yet; it is reported below if a
        // frame uses it.
        if (target == palette.colours.end() || drawnAs < 0) continue;
        colourOf[std::size_t(c)] = target->second;
        known[std::size_t(c)] = true;
    }
    std::vector<Image> out;
    for (const Frame& frame : drawn->frames) {
        Canvas canvas(drawn->cellWidth, drawn->cellHeight);
        drawFrame(canvas, *drawn, frame, 0);
        if (drawn->outline) {
            // Every empty cell beside a drawn one takes the outline, so figures stand out from the
            // dark backgrounds.
            Canvas outlined = canvas;
            // Reads from `canvas` and writes to the copy; in a single canvas, fresh outline cells
            // would count as drawn and the outline would spread.
            for (int y = 0; y < canvas.height; ++y)
                for (int x = 0; x < canvas.width; ++x) {
                    if (canvas.at(x, y) != '.') continue;
                    // Diagonal neighbours don't count: a lone pixel gets four outline cells, in
                    // the shape of a plus. The outline is still a character at this point, so
                    // swaps recolour it too.
                    const bool beside = canvas.at(x - 1, y) != '.' || canvas.at(x + 1, y) != '.' ||
                                        canvas.at(x, y - 1) != '.' || canvas.at(x, y + 1) != '.';
                    if (beside) outlined.set(x, y, drawn->outline);
                }
            canvas = outlined;
        }
        Image image(canvas.width, canvas.height);
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                const char c = canvas.cells[std::size_t(y) * std::size_t(canvas.width) + std::size_t(x)];
                // The pixel keeps the zero it was made with, which is fully transparent.
                if (c == '.') continue;
                if (c < 0 || !known[std::size_t(c)]) {
                    char drawnAs = c;
                    if (const auto swap = sheet.swaps.find(c); swap != sheet.swaps.end()) drawnAs = swap->second;
                    sheet.line.fail("frame " + frame.name + " uses colour '" + std::string(1, drawnAs) +
                                    "', which the palette lacks");
                }
                image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)] = colourOf[std::size_t(c)];
            }
        out.push_back(std::move(image));
    }
    return out;
}

// Between 1 and 8 columns: 0 frames give 1, 5 give 5 and 20 give 8. It is never zero, so layOut
// can divide by it, and bakeAll relies on the same value to arrange the contact sheet.
int columnsFor(std::size_t frames) { return int(std::min<std::size_t>(std::max<std::size_t>(frames, 1), 8)); }

// Fills the grid row by row. With 20 frames in 8 columns there are (20 + 7) / 8 = 3 rows, frame 10
// sits in column 2 of row 1, and the last four cells stay transparent. No frames still give one
// empty row.
Image layOut(const std::vector<Image>& frames, int cellWidth, int cellHeight, int columns) {
    const int count = int(frames.size());
    const int rows = (count + columns - 1) / columns;
    Image sheet(cellWidth * columns, cellHeight * std::max(rows, 1));
    for (int i = 0; i < count; ++i)
        sheet.paste(frames[std::size_t(i)], (i % columns) * cellWidth, (i / columns) * cellHeight);
    return sheet;
}

}  // namespace bake
