#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in a text source, told as "file:line: what is wrong".
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One meaningful line of a source: its words, or a row of pixels (after "|"), and where it stands.
struct Line {
    std::string file;
    int number = 0;
    int indent = 0;
    std::vector<std::string> words;
    bool isRow = false;
    std::string row;

    [[noreturn]] void fail(std::string_view what) const;
    /// The words "key=value" after the first `skip` words, by key; any other word is a fault.
    std::map<std::string, std::string, std::less<>> options(std::size_t skip) const;
};

/// Splits a source into lines, leaving out blank lines and comments (from a "#" that starts a word).
std::vector<Line> readLines(const std::string& file, std::string_view text);

/// Reads an option's value, as a number or as two numbers "AxB" or "A,B".
double number(const Line& line, std::string_view key, std::string_view text);
void pair(const Line& line, std::string_view key, std::string_view text, char separator, int& first, int& second);

}  // namespace bake
