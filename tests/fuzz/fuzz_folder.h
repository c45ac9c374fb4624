#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

/// A scratch folder of this process's own, removed when it ends.
inline const std::string& scratch() {
    // Kept to the very end of the process, for the handler at exit that removes it.
    static const std::string* folder = [] {
        const char* base = std::getenv("TMPDIR");
        auto* pattern = new std::string(std::string(base && *base ? base : "/tmp") + "/morvel-fuzz-XXXXXX");
        if (!::mkdtemp(pattern->data())) std::abort();
        std::atexit([] { std::filesystem::remove_all(scratch()); });
        return pattern;
    }();
    return *folder;
}

inline void write(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) std::abort();
}

/// A file name from fuzzed bytes: letters, digits, spaces, '-' and '_' only, so that it stays inside the
/// folder it is written to.
inline std::string safeName(std::string_view text, std::string_view fallback) {
    std::string name;
    for (char c : text.substr(0, 40))
        if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_') name += c;
    if (name.empty() || name.front() == ' ') name = fallback;
    return name;
}

}  // namespace fuzz
