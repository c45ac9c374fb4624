#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/services.h"

namespace platform {

/// Keeps the game's analytics events on this machine: a JSON line per event, appended to a file of
/// bounded size. When a new line would take the file past its limit, the oldest lines go first, so
/// the file always holds the latest events whole. Each write replaces the file whole (written,
/// synced, renamed), so a crash leaves the last complete file.
///
/// A line: {"event":"Level 1-1","at":1718000000,"data":{"deathNumber":1,"timeElapsed":73.25}}, with
/// "at" in seconds since 1970 and the values by key in key order. Numbers never depend on the locale.
class LocalAnalytics final : public engine::Analytics {
public:
    static constexpr std::size_t defaultLimit = 256 * 1024;

    /// Reads what `file` already holds, to keep within the limit with it.
    explicit LocalAnalytics(std::string file, std::size_t limit = defaultLimit);

    /// `sent` once the line is on disk; `notRecorded` if the file can't be written (the event is then
    /// not kept), `tooLarge` for a line longer than the whole limit, `invalid` for an empty name or a
    /// number that JSON can't hold.
    engine::AnalyticsResult customEvent(std::string_view name, const engine::AnalyticsData& data) override;

    /// The file beside a preferences file: "analytics.jsonl" in the same folder.
    static std::string besidePreferences(const std::string& preferencesFile);
    /// The JSON line for an event, without its line end; empty if a value can't be written.
    static std::string line(std::string_view name, const engine::AnalyticsData& data, long long at);

    const std::string& file() const { return file_; }

private:
    bool save() const;

    std::string file_;
    std::size_t limit_;
    std::deque<std::string> lines_;  // without their line ends
    std::size_t bytes_ = 0;          // of the file, line ends counted
};

}  // namespace platform
