#pragma once

#include <string>
#include <vector>

#include "pictures.h"
#include "sounds.h"

namespace bake {

/// Everything the art folder holds, read and checked.
struct Art {
    Palette palette;
    std::vector<SheetSource> sheets;
    std::vector<ClipSource> clips;
    std::vector<MusicSource> music;
};

/// Reads palette.txt and every other .txt under the folder, in the order of their paths. Throws
/// SourceError for the first fault, as "file:line: what is wrong".
Art readArt(const std::string& folder);

struct Baked {
    /// A line per sound: its path, loudness and peak; and per sheet its frame count.
    std::vector<std::string> report;
};

/// Writes sprites/PATH.png, sounds/PATH.wav and catalog.txt under `out`, and a contact sheet of all
/// sheets side by side at `contactSheet` unless it is empty. Files whose bytes are already right are
/// left as they are.
Baked bakeAll(const Art& art, const std::string& out, const std::string& contactSheet);

}  // namespace bake
