/*
 * Holds the event lines in memory and rewrites the whole file for each event it accepts. The
 * constructor loads the lines already there; customEvent builds a new one, drops the oldest until
 * the total fits, and has save put the result in place of the file. lines_ and bytes_ must change
 * together, since the trimming relies on bytes_ matching what save writes.
 */
#include "platform/local_analytics.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/log.h"

namespace platform {

namespace {

void appendString(std::string& out, std::string_view text) { out += engine::jsonString(text); }

/// Numbers in the shortest form that reads back, the same in every locale.
template <class Number>
void appendNumber(std::string& out, Number value) {
    // The longest value used here, a long long with its sign, takes 20 characters, so the buffer
    // can't run out and the error code of to_chars is not looked at.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::string file, std::size_t limit) : file_(std::move(file)), limit_(limit) {
    // A file that can't be opened gives no lines, and the history starts empty.
    std::ifstream in(file_, std::ios::binary);
    // A last line without its end was cut short by a crash: it is left out.
    for (std::string l; std::getline(in, l);)
        if (!in.eof() && !l.empty()) {
            bytes_ += l.size() + 1;
            lines_.push_back(std::move(l));
        }
}

std::string LocalAnalytics::besidePreferences(const std::string& preferencesFile) {
    return (std::filesystem::path(preferencesFile).parent_path() / "analytics.jsonl").string();
}

std::string LocalAnalytics::line(std::string_view name, const engine::AnalyticsData& data, long long at) {
    std::string out = "{\"event\":";
    appendString(out, name);
    out += ",\"at\":";
    appendNumber(out, at);
    out += ",\"data\":{";
    bool first = true;
    for (const auto& [key, value] : data) {
        if (!first) out += ',';
        first = false;
        appendString(out, key);
        out += ':';
        if (const int* i = std::get_if<int>(&value)) {
            appendNumber(out, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            // JSON has no infinity or NaN. A finished line is never empty, so the empty string
            // tells customEvent to answer `invalid`.
            if (!std::isfinite(*f)) return {};
            appendNumber(out, *f);
        } else {
            appendString(out, std::get<std::string>(value));
        }
    }
    out += "}}";
    return out;
}

engine::AnalyticsResult LocalAnalytics::customEvent(std::string_view name, const engine::AnalyticsData& data) {
    if (name.empty()) return engine::AnalyticsResult::invalid;
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::string text = line(name, data, static_cast<long long>(now.count()));
    if (text.empty()) return engine::AnalyticsResult::invalid;
    // The line end counts too: at a limit of 100, a line of 99 fits and one of 100 does not. Past
    // this check, the trimming below stops at the latest when the new line stands alone.
    if (text.size() + 1 > limit_) return engine::AnalyticsResult::tooLarge;

    // Make room by dropping the oldest lines, but only keep that once the file is written.
    const std::deque<std::string> before = lines_;
    const std::size_t bytesBefore = bytes_;
    bytes_ += text.size() + 1;
    lines_.push_back(std::move(text));
    while (bytes_ > limit_) {
        bytes_ -= lines_.front().size() + 1;
        lines_.pop_front();
    }
    if (!save()) {
        lines_ = before;
        bytes_ = bytesBefore;
        return engine::AnalyticsResult::notRecorded;
    }
    return engine::AnalyticsResult::sent;
}

bool LocalAnalytics::save() const {
    const std::string temporary = file_ + ".new";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) return false;
    bool written = true;
    for (const std::string& l : lines_) {
        written = written && std::fwrite(l.data(), 1, l.size(), out) == l.size();
        written = written && std::fputc('\n', out) != EOF;
    }
    // fflush and fclose stand left of the && so that they run even after a failed write. The flush
    // comes before fsync, which reaches only what has left the stdio buffer.
    written = std::fflush(out) == 0 && written;
    written = written && ::fsync(::fileno(out)) == 0;
    written = std::fclose(out) == 0 && written;
    if (!written || std::rename(temporary.c_str(), file_.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
