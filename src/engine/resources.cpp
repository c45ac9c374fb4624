#include "engine/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

/// Two whole numbers joined by `separator`, "48x48" or "24,47"; both 0 if the text is not that.
void readPair(const std::string& text, char separator, int& first, int& second) {
    std::istringstream in(text);
    char between = 0;
    if (!(in >> first >> between >> second) || between != separator) first = second = 0;
}

void readCut(const std::string& key, const std::string& value, Resources::Sheet& cut) {
    if (key == "cell") readPair(value, 'x', cut.cellWidth, cut.cellHeight);
    if (key == "pivot") readPair(value, ',', cut.pivotX, cut.pivotY);
    if (key == "columns") {
        std::istringstream in(value);
        if (!(in >> cut.columns)) cut.columns = 0;
    }
}

}  // namespace

bool Resources::Sheet::has(std::string_view sprite) const {
    return std::find(sprites.begin(), sprites.end(), sprite) != sprites.end();
}

void Resources::addSheet(std::string path, std::vector<std::string> sprites) {
    for (Sheet& s : sheets_)
        if (s.path == path) {
            s.sprites = std::move(sprites);
            return;
        }
    sheets_.push_back({std::move(path), std::move(sprites)});
}

void Resources::addSound(std::string path) {
    auto at = std::lower_bound(sounds_.begin(), sounds_.end(), path);
    if (at == sounds_.end() || *at != path) sounds_.insert(at, std::move(path));
}

bool Resources::loadCatalog(const std::string& file) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, path;
        words >> kind >> path;
        if (kind == "sheet") {
            std::vector<std::string> sprites;
            Sheet cut;
            for (std::string s; words >> s;) {
                // No sprite name holds "=": such a word says how the picture is cut.
                if (const auto equals = s.find('='); equals != std::string::npos) {
                    readCut(s.substr(0, equals), s.substr(equals + 1), cut);
                    continue;
                }
                sprites.push_back(s);
            }
            addSheet(path, std::move(sprites));
            Sheet& added =
                *std::find_if(sheets_.begin(), sheets_.end(), [&](const Sheet& s) { return s.path == path; });
            added.cellWidth = cut.cellWidth;
            added.cellHeight = cut.cellHeight;
            added.columns = cut.columns;
            added.pivotX = cut.pivotX;
            added.pivotY = cut.pivotY;
        } else if (kind == "sound") {
            addSound(path);
        }
    }
    return true;
}

const Resources::Sheet* Resources::sheet(std::string_view path) const {
    for (const Sheet& s : sheets_)
        if (s.path == path) return &s;
    return nullptr;
}

bool Resources::hasSprite(std::string_view name) const {
    if (empty()) return true;
    if (const auto colon = name.find(':'); colon != std::string_view::npos) {
        const Sheet* s = sheet(name.substr(0, colon));
        return s && s->has(name.substr(colon + 1));
    }
    return std::any_of(sheets_.begin(), sheets_.end(), [&](const Sheet& s) { return s.has(name); });
}

bool Resources::hasSound(std::string_view path) const {
    return empty() || std::binary_search(sounds_.begin(), sounds_.end(), path);
}

}  // namespace engine
