/*
 * Keeps the names of sprite sheets, their sprites and sound clips, and answers whether a name is
 * known. loadCatalog passes its lines to addSheet and addSound, which can also be called directly,
 * and the queries then search the two lists. Sounds stay sorted so that hasSound can use a binary
 * search, while sheets keep the order in which they were added, which decides the sheet that
 * spriteProblem suggests.
 */
#include "engine/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

bool Resources::Sheet::has(std::string_view sprite) const {
    return std::find(sprites.begin(), sprites.end(), sprite) != sprites.end();
}

void Resources::addSheet(std::string path, std::vector<std::string> sprites) {
    for (Sheet& s : sheets_)
        if (s.path == path) {
            // A sheet listed again gets the new sprites and keeps its place.
            s.sprites = std::move(sprites);
            return;
        }
    sheets_.push_back({std::move(path), std::move(sprites)});
}

void Resources::addSound(std::string path) {
    auto at = std::lower_bound(sounds_.begin(), sounds_.end(), path);
    // Inserting at the lower bound keeps the list sorted, which hasSound depends on, and skips a
    // path already there.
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
            // Words with "=" say how the sheet is laid out, for the platform; they are not sprites.
            for (std::string s; words >> s;)
                if (s.find('=') == std::string::npos) sprites.push_back(s);
            addSheet(path, std::move(sprites));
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
        // The first colon splits the name: Player:Jump is looked for in the sheet Player alone.
        const Sheet* s = sheet(name.substr(0, colon));
        return s && s->has(name.substr(colon + 1));
    }
    return std::any_of(sheets_.begin(), sheets_.end(), [&](const Sheet& s) { return s.has(name); });
}

std::vector<std::string> Resources::sheetsWith(std::string_view name) const {
    std::vector<std::string> found;
    if (name.find(':') != std::string_view::npos) return found;
    for (const Sheet& s : sheets_)
        if (s.has(name)) found.push_back(s.path);
    return found;
}

std::string Resources::spriteProblem(std::string_view name) const {
    if (!hasSprite(name)) return "unknown sprite \"" + std::string(name) + "\"";
    // A name with a colon gives an empty list here, so just plain names can be reported as
    // ambiguous.
    const std::vector<std::string> sheets = sheetsWith(name);
    if (sheets.size() < 2) return {};
    std::string text = "sprite \"" + std::string(name) + "\" is in the sheets";
    for (const std::string& s : sheets) text += " " + s;
    return text + ": name one, as \"" + sheets.front() + ":" + std::string(name) + "\"";
}

bool Resources::hasSound(std::string_view path) const {
    return empty() || std::binary_search(sounds_.begin(), sounds_.end(), path);
}

}  // namespace engine
