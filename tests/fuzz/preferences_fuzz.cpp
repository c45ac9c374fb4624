// Feeds arbitrary bytes to the preferences reader: as the text alone, as the stored file, and as the
// last good copy beside a damaged file. Whatever the reader accepts must come back the same through a
// save, and the store must open and save whatever it is given.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/preferences.h"
#include "fuzz_folder.h"

namespace {

using Entries = std::vector<engine::Preferences::Entry>;

/// The same numbers: a float is written in its shortest form, so -0 comes back as 0, and any NaN as NaN.
bool sameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool same(const Entries& a, const Entries& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].isFloat != b[i].isFloat) return false;
        if (a[i].isFloat ? !sameFloat(a[i].f, b[i].f) : a[i].i != b[i].i) return false;
    }
    return true;
}

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void check(bool holds) {
    if (!holds) std::abort();
}

/// Opens the store on `file`, saves one more value, and reads the saved file back.
void openAndSave(const std::string& file, bool readable, const Entries& expected) {
    engine::Preferences prefs;
    check(prefs.open(file) == readable);
    for (const auto& e : readable ? expected : Entries{}) {
        check(prefs.has(e.key));
        if (e.isFloat) {
            check(sameFloat(prefs.getFloat(e.key), e.f));
        } else {
            check(prefs.getInt(e.key, ~e.i) == e.i);
        }
    }
    prefs.setInt("saved", 7);
    prefs.saveNow();
    prefs.waitForWriter();
    Entries want = readable ? expected : Entries{};
    std::erase_if(want, [](const auto& e) { return e.key == "saved"; });
    want.push_back({"saved", false, 7, 0});
    std::sort(want.begin(), want.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    Entries saved;
    check(engine::Preferences::parse(read(file), saved));
    check(same(saved, want));
}

/// The bytes as the body of a file with a header and a sound last line: the fuzzer could never find
/// a checksum that matches by chance, and what lies past the checksum would go untried.
std::string sealed(std::string_view body) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : body) h = (h ^ c) * 1099511628211ull;
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %016llx\n", std::size_t(std::count(body.begin(), body.end(), '\n')),
                  static_cast<unsigned long long>(h));
    return "morvel-preferences 1\n" + std::string(body) + end;
}

void tryText(std::string_view text) {
    Entries entries;
    const bool readable = engine::Preferences::parse(text, entries);
    if (readable) {
        // What was read is written back as it was.
        engine::Preferences prefs;
        for (const auto& e : entries) e.isFloat ? prefs.setFloat(e.key, e.f) : prefs.setInt(e.key, e.i);
        Entries again;
        check(engine::Preferences::parse(prefs.serialise(), again));
        check(same(entries, again));
    }

    const std::string folder = fuzz::scratch() + "/prefs";
    const std::string file = folder + "/preferences.txt";

    // The stored file.
    std::filesystem::remove_all(folder);
    fuzz::write(file, text);
    openAndSave(file, readable, entries);

    // The last good copy, beside a file that is damaged.
    std::filesystem::remove_all(folder);
    fuzz::write(file, "morvel-preferences 1\nint \"torn");
    fuzz::write(file + ".last", text);
    openAndSave(file, readable, entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    tryText(text);
    tryText(sealed(text));
    return 0;
}
