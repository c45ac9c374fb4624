#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The development log that components write to ("Dashed", "Trapped", the player's health).
class Log {
public:
    void write(std::string_view line);
    /// Writes a number in the general form that reads back (2, 1.5, 1.25), whatever the locale.
    void write(float number);

    /// What was written since the last `clear`, for tests.
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    /// Keep at most this many lines in memory; older ones are dropped.
    void setMemory(std::size_t lines) { memory_ = lines; }

    /// Receives every line as it is written: the verbose console, the sim's trace.
    std::function<void(std::string_view)> sink;

private:
    std::vector<std::string> lines_;
    std::size_t memory_ = 4096;
};

/// A number in the shortest general form that reads back: 2, 1.5, 1.25, never with a locale's comma.
std::string formatNumber(double value);

/// Text as a JSON string, quotes included: for the sim's trace and the analytics file.
std::string jsonString(std::string_view text);

}  // namespace engine
