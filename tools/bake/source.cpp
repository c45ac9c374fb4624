/*
 * Splits source text into lines that remember their file and number, and reads options and numbers
 * out of their words. Faults all go through Line::fail, which throws, so a caller needs no check
 * of its own after a call here.
 */
#include "source.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace bake {

void Line::fail(std::string_view what) const {
    throw SourceError(file + ":" + std::to_string(number) + ": " + std::string(what));
}

std::map<std::string, std::string, std::less<>> Line::options(std::size_t skip) const {
    std::map<std::string, std::string, std::less<>> out;
    for (std::size_t i = skip; i < words.size(); ++i) {
        const auto equals = words[i].find('=');
        // An empty value such as "key=" passes here; number rejects it later. A key given twice
        // keeps its last value.
        if (equals == std::string::npos || equals == 0) fail("expected key=value, found \"" + words[i] + "\"");
        out[words[i].substr(0, equals)] = words[i].substr(equals + 1);
    }
    return out;
}

std::vector<Line> readLines(const std::string& file, std::string_view text) {
    std::vector<Line> out;
    int number = 0;
    std::size_t at = 0;
    // The end itself is included, so that a last line without a line break is read too. After a
    // final break this gives one more, empty line, which is skipped.
    while (at <= text.size()) {
        auto end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(at, end - at);
        at = end + 1;
        // Blank lines and comments count too, so that faults name the line an editor shows.
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

        Line line{file, number};
        // Only spaces count as indent; a line that starts with a tab has an indent of 0.
        std::size_t first = raw.find_first_not_of(' ');
        if (first == std::string_view::npos) continue;
        line.indent = int(first);
        // Rows are taken before words are split, so a "#" or a space in them is a pixel and starts
        // no comment.
        if (raw[first] == '|') {
            // A row of pixels: every character counts, up to an optional closing "|".
            std::string_view row = raw.substr(first + 1);
            if (const auto close = row.find('|'); close != std::string_view::npos) row = row.substr(0, close);
            line.isRow = true;
            line.row = std::string(row);
            out.push_back(std::move(line));
            continue;
        }
        std::istringstream words{std::string(raw)};
        for (std::string word; words >> word;) {
            // Only a leading "#" starts a comment, so the note "f#3" stays whole.
            if (word[0] == '#') break;
            line.words.push_back(word);
        }
        if (!line.words.empty()) out.push_back(std::move(line));
    }
    return out;
}

double number(const Line& line, std::string_view key, std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" fails, as does an empty value. "inf" and "nan" do
    // parse, and the last test turns them away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        line.fail(std::string(key) + ": \"" + std::string(text) + "\" is not a number");
    return value;
}

void pair(const Line& line, std::string_view key, std::string_view text, char separator, int& first, int& second) {
    const auto split = text.find(separator);
    if (split == std::string_view::npos)
        line.fail(std::string(key) + ": expected two numbers joined by \"" + separator + "\"");
    // Fractions are cut off towards 0. The split is at the first separator, so "1x2x3" fails on
    // "2x3".
    first = int(number(line, key, text.substr(0, split)));
    second = int(number(line, key, text.substr(split + 1)));
}

}  // namespace bake
