#include "bake.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string decibels(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

/// A share such as 0.5 or 0.125, in the shortest form that reads back and in no locale.
std::string share(int part, int whole) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, double(part) / double(whole)).ptr;
    return std::string(text, end);
}

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

/// The sheet that gives a sheet its frames: itself, or the one it is drawn like.
const SheetSource& original(const Art& art, const SheetSource& sheet) {
    if (sheet.like.empty()) return sheet;
    for (const SheetSource& s : art.sheets)
        if (s.path == sheet.like) return s;
    sheet.line.fail("like=" + sheet.like + " names no sheet");
}

/// Writes `text` in the small font, top left at (x, y); letters it lacks are left as gaps.
void writeLabel(Image& image, const std::string& text, int x, int y, const SheetSource* font,
                const std::vector<Image>& glyphs) {
    for (char c : text) {
        std::string name(1, char(std::toupper(static_cast<unsigned char>(c))));
        if (c == '/') name = "slash";
        if (c == '-') name = "dash";
        if (c == '_') name = "low";
        for (std::size_t i = 0; i < font->frames.size(); ++i)
            if (font->frames[i].name == name) image.paste(glyphs[i], x, y);
        x += font->cellWidth;
    }
}

}  // namespace

Art readArt(const std::string& folder) {
    Art art;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    // The palette comes first, so every sheet can be checked against it.
    std::stable_partition(files.begin(), files.end(), [](const fs::path& p) { return p.filename() == "palette.txt"; });

    std::set<std::string> paths;
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, folder).generic_string();
        const std::vector<Line> lines = readLines("art/" + name, readText(file));
        std::size_t at = 0;
        while (at < lines.size()) {
            const Line& line = lines[at];
            const std::string verb = line.isRow ? "|" : line.words[0];
            if (verb == "palette") {
                readPalette(lines, at, art.palette);
                continue;
            }
            if (verb == "sheet")
                art.sheets.push_back(readSheet(lines, at));
            else if (verb == "clip")
                art.clips.push_back(readClip(lines, at));
            else if (verb == "music")
                art.music.push_back(readMusic(lines, at));
            else
                line.fail("expected palette, sheet, clip or music, found \"" + verb + "\"");
            const std::string& path = verb == "sheet"  ? art.sheets.back().path
                                      : verb == "clip" ? art.clips.back().path
                                                       : art.music.back().path;
            if (path.find("..") != std::string::npos || path.starts_with('/'))
                line.fail("a path stays inside the assets: \"" + path + "\"");
            if (!paths.insert(verb + " " + path).second) line.fail(path + " is made twice");
        }
    }
    return art;
}

Baked bakeAll(const Art& art, const std::string& out, const std::string& contactSheet) {
    Baked baked;
    std::ostringstream catalog;
    catalog << "# Made by the asset baker from art/: do not edit.\n";

    std::vector<std::vector<Image>> drawn;
    for (const SheetSource& sheet : art.sheets) {
        const SheetSource& source = original(art, sheet);
        drawn.push_back(drawSheet(sheet, art.sheets, art.palette));
        const int columns = columnsFor(source.frames.size());
        const Image image = layOut(drawn.back(), source.cellWidth, source.cellHeight, columns);
        if (!writeFile(out + "/sprites/" + sheet.path + ".png", encodePng(image)))
            throw SourceError("can't write " + out + "/sprites/" + sheet.path + ".png");
        // The window takes the pivot as shares of the cell from its lower left corner.
        catalog << "sheet " << sheet.path << " cell=" << source.cellWidth << "x" << source.cellHeight
                << " pivot=" << share(source.pivotX, source.cellWidth) << ","
                << share(source.cellHeight - source.pivotY, source.cellHeight);
        for (const Frame& f : source.frames) catalog << " " << f.name;
        catalog << "\n";
        baked.report.push_back("sheet " + sheet.path + ": " + std::to_string(source.frames.size()) + " frames");
    }

    const auto writeSound = [&](const std::string& path, const std::vector<float>& samples, const Level& level) {
        if (!writeFile(out + "/sounds/" + path + ".wav", encodeWav(samples, sampleRate)))
            throw SourceError("can't write " + out + "/sounds/" + path + ".wav");
        catalog << "sound " << path << "\n";
        baked.report.push_back("sound " + path + ": " + seconds(double(samples.size()) / sampleRate) + " s, loudest " +
                               decibels(level.loudness) + " dB, peak " + decibels(level.peak) + " dB" +
                               (level.limited ? " (held back by its peak)" : ""));
    };
    for (const ClipSource& clip : art.clips) {
        Level level;
        const std::vector<float> samples = render(clip, level);
        writeSound(clip.path, samples, level);
    }
    for (const MusicSource& music : art.music) {
        Level level;
        const std::vector<float> samples = render(music, level);
        writeSound(music.path, samples, level);
    }

    const std::string text = catalog.str();
    if (!writeFile(out + "/catalog.txt", std::vector<std::uint8_t>(text.begin(), text.end()), true))
        throw SourceError("can't write " + out + "/catalog.txt");

    if (!contactSheet.empty()) {
        // All sheets side by side on a dark ground, each under its path, every cell framed.
        const SheetSource* font = nullptr;
        const std::vector<Image>* glyphs = nullptr;
        for (std::size_t i = 0; i < art.sheets.size(); ++i)
            if (art.sheets[i].path == "Interface/SmallFont") font = &art.sheets[i], glyphs = &drawn[i];
        const int gap = 2, margin = 6, labelHeight = font ? font->cellHeight + 3 : 0;
        // Sheets flow left to right and wrap into rows, so the picture stays easy to look at.
        constexpr int rowWidth = 720;
        struct Place {
            int x, y;
        };
        std::vector<Place> places;
        int x = margin, y = margin, rowHeight = 0, width = 0;
        for (const SheetSource& sheet : art.sheets) {
            const SheetSource& s = original(art, sheet);
            const int columns = columnsFor(s.frames.size());
            const int rows = int((s.frames.size() + std::size_t(columns) - 1) / std::size_t(columns));
            const int labelWidth = font ? int(sheet.path.size()) * font->cellWidth : 0;
            const int w = std::max(columns * (s.cellWidth + gap), labelWidth);
            const int h = rows * (s.cellHeight + gap) + labelHeight;
            if (x > margin && x + w > rowWidth) {
                x = margin;
                y += rowHeight + margin;
                rowHeight = 0;
            }
            places.push_back({x, y});
            x += w + margin;
            width = std::max(width, x);
            rowHeight = std::max(rowHeight, h);
        }
        Image contact(width, y + rowHeight + margin);
        std::fill(contact.pixels.begin(), contact.pixels.end(), 0x2a2433ffu);
        for (std::size_t i = 0; i < art.sheets.size(); ++i) {
            const SheetSource& s = original(art, art.sheets[i]);
            const int columns = columnsFor(s.frames.size());
            if (font) writeLabel(contact, art.sheets[i].path, places[i].x, places[i].y, font, *glyphs);
            for (std::size_t f = 0; f < drawn[i].size(); ++f) {
                const int cellX = places[i].x + int(f % std::size_t(columns)) * (s.cellWidth + gap);
                const int cellY = places[i].y + labelHeight + int(f / std::size_t(columns)) * (s.cellHeight + gap);
                for (int cy = -1; cy <= s.cellHeight; ++cy)
                    for (int cx = -1; cx <= s.cellWidth; ++cx)
                        contact.set(
                            cellX + cx, cellY + cy,
                            cx < 0 || cy < 0 || cx == s.cellWidth || cy == s.cellHeight ? 0x4a4257ffu : 0x3a3345ffu);
                contact.paste(drawn[i][f], cellX, cellY);
                contact.set(cellX + std::min(s.pivotX, s.cellWidth - 1), cellY + std::min(s.pivotY, s.cellHeight - 1),
                            0xff00ffffu);  // the pivot
            }
        }
        // Doubled, so that single pixels can be seen.
        Image large(contact.width * 2, contact.height * 2);
        for (int y = 0; y < contact.height; ++y) {
            std::uint32_t* row = large.pixels.data() + std::size_t(2 * y) * std::size_t(large.width);
            for (int x = 0; x < contact.width; ++x) row[2 * x] = row[2 * x + 1] = contact.at(x, y);
            std::copy(row, row + large.width, row + large.width);
        }
        if (!writeFile(contactSheet, encodePng(large))) throw SourceError("can't write " + contactSheet);
    }
    return baked;
}

}  // namespace bake
