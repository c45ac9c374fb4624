/*
 * Keeps a sorted list of int and float entries in memory and copies it, as one checksummed text,
 * to a file through a background thread. A setter edits the list and marks it dirty; `tick` lets
 * changes gather, then `saveNow` turns the whole list into text and hands it to the `Writer`,
 * whose thread replaces the file. Failures come back as messages under the writer's mutex. That
 * mutex guards the writer's fields alone: the entries, the dirty flag and the problem list have no
 * lock, so calls on one store must not overlap. `open` comes before any saving, since without a
 * writer changes stay in memory.
 */
#include "engine/preferences.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

constexpr std::string_view header = "morvel-preferences 1\n";

// Order-sensitive hash over the bytes, wrapping modulo 2^64. Its result is stored in the files, so
// a change to either constant makes `parse` refuse every file saved before.
std::uint64_t checksum(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Escapes newlines as well as quotes and backslashes, because `parse` cuts the text at raw
// newlines before it unquotes: a key must stay on one line. The key a"b becomes "a\"b".
std::string quote(std::string_view key) {
    std::string out = "\"";
    for (char c : key) {
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

// Undoes `quote` and takes the key off the front of `line`, leaving what follows the closing
// quote. On false `line` is unchanged, but `out` may hold part of a key.
bool readQuoted(std::string_view& line, std::string& out) {
    if (line.empty() || line[0] != '"') return false;
    out.clear();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            // Steps over the backslash to the escaped character; a line that ends in a backslash
            // has none and is refused.
            if (++i >= line.size()) return false;
            out += line[i] == 'n' ? '\n' : line[i];
        } else if (c == '"') {
            line.remove_prefix(i + 1);
            return true;
        } else {
            out += c;
        }
    }
    return false;
}

/// Writes the whole text to `path`: to a temporary file first, synced, then renamed over the old file,
/// whose good copy is kept as `path.last`.
bool writeAtomically(const std::string& path, const std::string& text) {
    // Sits in the same folder as the target, since a rename cannot cross file systems.
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take fewer bytes than asked, so the loop carries on from `done`.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        done += std::size_t(n);
    }
    // The data must be on disk before the rename; otherwise a power cut could leave the real name
    // on an incomplete file.
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    ::close(fd);
    // The file now on disk was good when it was written; it becomes the last good copy.
    if (::access(path.c_str(), F_OK) == 0 && ::rename(path.c_str(), (path + ".last").c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // A crash between the two renames leaves no file at `path`, only `.last`; `open` therefore
    // tries that copy for a missing file too.
    if (::rename(temporary.c_str(), path.c_str()) != 0) return false;
    // The renames are entries in the folder, so it is synced as well. "saves/prefs" gives "saves",
    // and a bare "prefs" gives ".". A failure here is ignored, as the new file is already in
    // place.
    std::string folder = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
    if (folder.empty()) folder = ".";
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// An empty file still counts as read; `parse` then refuses it for lack of a header.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

}  // namespace

/// The thread that does the file's I/O, so that no frame waits on the disk.
struct Preferences::Writer {
    // Set before the thread starts and not changed afterwards, so it is read without the lock.
    std::string path;
    // Guards everything below from `pending` to `failures`.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    // The newest text not yet taken by the thread. Each text is the whole store, so a newer one
    // simply replaces an older one that was never written.
    std::string pending;
    bool hasPending = false;
    // True while a write runs outside the lock. `hasPending` is already false by then, so it alone
    // would make the writer look idle.
    bool busy = false;
    bool stopping = false;
    std::uint64_t tries = 0;          // attempts to write, counted from 1
    std::uint64_t lastFailedTry = 0;  // the number of the last attempt that failed
    std::vector<std::string> failures;
    std::thread thread;

    explicit Writer(std::string file) : path(std::move(file)) {
        // Started in the body, once every member that `run` uses has been constructed.
        thread = std::thread([this] { run(); });
    }
    // Text handed over earlier is still tried before the join returns, because `run` leaves only
    // when nothing is pending.
    ~Writer() {
        {
            // Set under the lock, so the thread cannot test its condition, miss this change and
            // then sleep through the notification.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }
    void hand(std::string text) {
        {
            std::lock_guard lock(mutex);
            pending = std::move(text);
            hasPending = true;
        }
        wake.notify_all();
    }
    /// Until what was handed over is on disk, or one more try at it has failed: a disk that refuses
    /// every save must not keep the game from quitting.
    void waitIdle() {
        std::unique_lock lock(mutex);
        // Tells a new failure from an old one. If attempt 4 is under way at the call and fails, 4
        // > 4 is false and the wait goes on; if attempt 5 fails too, 5 > 4 ends it, though the
        // text is still pending.
        const std::uint64_t triedBefore = tries;
        idle.wait(lock, [&] { return !busy && (!hasPending || lastFailedTry > triedBefore); });
    }
    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return hasPending || stopping; });
            if (!hasPending && stopping) return;
            std::string text = std::move(pending);
            hasPending = false;
            busy = true;
            const std::uint64_t thisTry = ++tries;
            // The disk work runs unlocked, so `hand` and `tick` do not wait for it.
            lock.unlock();
            const bool ok = writeAtomically(path, text);
            lock.lock();
            busy = false;
            if (!ok) {
                failures.push_back(std::string("Progress could not be saved: ") + std::strerror(errno));
                lastFailedTry = thisTry;
                // Tried again with the next change or the next second, whichever comes first.
                if (!hasPending) {
                    pending = std::move(text);
                    // Puts the failed text back for another try, except during shutdown, where
                    // retrying a refusing disk would keep the join from ever returning.
                    hasPending = !stopping;
                    // Signalled before the pause below, or `waitIdle` would sit through it as
                    // well.
                    idle.notify_all();
                    wake.wait_for(lock, std::chrono::seconds(1), [this] { return stopping; });
                }
            }
            idle.notify_all();
        }
    }
};

Preferences::Preferences() = default;

// If the last write fails, destroying `writer_` after this body gives the text one more try before
// the thread ends.
Preferences::~Preferences() {
    if (writer_) {
        if (dirty_) saveNow();
        writer_->waitIdle();
    }
}

bool Preferences::open(const std::string& file) {
    // Joins the old thread first, so no earlier write is still running when the file is read.
    // Values set before this call are dropped.
    writer_.reset();
    entries_.clear();
    bool usable = false;
    std::string text;
    if (readFile(file, text)) {
        std::vector<Entry> read;
        // Parsed into a local list, so a file that fails halfway leaves no entries behind.
        if (parse(text, read)) {
            entries_ = std::move(read);
            usable = true;
        } else {
            // Set aside, never overwritten: the player may want it back.
            std::string aside = file + ".damaged";
            // Finds a free name: with `.damaged` taken it tries `.damaged-2`, then `.damaged-3`.
            for (int n = 2; ::access(aside.c_str(), F_OK) == 0; ++n) aside = file + ".damaged-" + std::to_string(n);
            std::rename(file.c_str(), aside.c_str());
            problems_.push_back("The saved progress was damaged; the last good copy is used.");
        }
    }
    if (!usable && readFile(file + ".last", text)) {
        std::vector<Entry> read;
        if (parse(text, read)) {
            entries_ = std::move(read);
            usable = true;
        }
    }
    writer_ = std::make_unique<Writer>(file);
    dirty_ = false;
    return usable;
}

bool Preferences::saving() const { return writer_ != nullptr; }

// Binary search, which relies on `entries_` being sorted by key. The pointer is good only until
// the next insertion or removal.
Preferences::Entry* Preferences::find(std::string_view key) {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& e, std::string_view k) { return e.key < k; });
    return at != entries_.end() && at->key == key ? &*at : nullptr;
}

const Preferences::Entry* Preferences::find(std::string_view key) const {
    return const_cast<Preferences*>(this)->find(key);
}

// A key stored as a float yields the fallback; nothing is converted.
int Preferences::getInt(std::string_view key, int fallback) const {
    const Entry* e = find(key);
    return e && !e->isFloat ? e->i : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const Entry* e = find(key);
    return e && e->isFloat ? e->f : fallback;
}

bool Preferences::has(std::string_view key) const { return find(key) != nullptr; }

void Preferences::setInt(std::string_view key, int value) {
    if (Entry* e = find(key)) {
        if (!e->isFloat && e->i == value) return;
        e->isFloat = false;
        e->i = value;
    } else {
        // Inserts at the key's sorted place, which `find` depends on.
        auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const Entry& x, std::string_view k) { return x.key < k; });
        entries_.insert(at, Entry{std::string(key), false, value, 0});
    }
    changed();
}

void Preferences::setFloat(std::string_view key, float value) {
    if (Entry* e = find(key)) {
        // Compares bits rather than values: storing the same NaN again costs no save, while -0
        // over 0 counts as a change.
        if (e->isFloat && std::memcmp(&e->f, &value, sizeof value) == 0) return;
        e->isFloat = true;
        e->f = value;
    } else {
        auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const Entry& x, std::string_view k) { return x.key < k; });
        entries_.insert(at, Entry{std::string(key), true, 0, value});
    }
    changed();
}

void Preferences::remove(std::string_view key) {
    if (Entry* e = find(key)) {
        entries_.erase(entries_.begin() + (e - entries_.data()));
        changed();
    }
}

void Preferences::clear() {
    if (entries_.empty()) return;
    entries_.clear();
    changed();
}

void Preferences::changed() {
    // Only the first change of a burst starts the clock, so a value that changes every frame
    // cannot put off the save for ever.
    if (!dirty_) sinceChange_ = 0;
    dirty_ = true;
}

void Preferences::tick(double realSeconds) {
    if (writer_) {
        std::lock_guard lock(writer_->mutex);
        for (auto& f : writer_->failures) problems_.push_back(std::move(f));
        writer_->failures.clear();
    }
    if (!dirty_ || !writer_) return;
    // With frames of 0.2 s the sum goes 0.2, 0.4, 0.6, and the third tick saves.
    sinceChange_ += realSeconds;
    // Half a second gathers a burst of changes into one write, well within the second allowed.
    if (sinceChange_ >= 0.5) saveNow();
}

void Preferences::saveNow() {
    if (!writer_) return;
    writer_->hand(serialise());
    // Cleared before the text is on disk: the writer keeps a failed text and retries it itself.
    dirty_ = false;
}

void Preferences::waitForWriter() {
    if (writer_) writer_->waitIdle();
}

std::vector<std::string> Preferences::takeProblems() {
    if (writer_) {
        std::lock_guard lock(writer_->mutex);
        for (auto& f : writer_->failures) problems_.push_back(std::move(f));
        writer_->failures.clear();
    }
    return std::exchange(problems_, {});
}

// An int 3 under the key lives gives the line `int "lives" 3`, and the last line is `end 1` with
// 16 hex digits. `parse` must accept exactly this form.
std::string Preferences::serialise() const {
    std::string body;
    for (const Entry& e : entries_) {
        body += e.isFloat ? "float " : "int ";
        body += quote(e.key);
        body += ' ';
        body += e.isFloat ? formatNumber(e.f) : std::to_string(e.i);
        body += '\n';
    }
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %016llx\n", entries_.size(),
                  static_cast<unsigned long long>(checksum(body)));
    return std::string(header) + body + end;
}

// `out` is meaningful only when this returns true, as a failure can leave some entries in it.
bool Preferences::parse(std::string_view text, std::vector<Entry>& out) {
    out.clear();
    if (!text.starts_with(header)) return false;
    text.remove_prefix(header.size());
    // Searches from the back because a key may itself contain "end "; the trailer's own numbers
    // cannot.
    const std::size_t endAt = text.rfind("end ");
    if (endAt == std::string_view::npos || (endAt != 0 && text[endAt - 1] != '\n')) return false;
    const std::string_view body = text.substr(0, endAt);
    std::string_view tail = text.substr(endAt + 4);
    std::size_t count = 0;
    unsigned long long sum = 0;
    auto [p1, e1] = std::from_chars(tail.data(), tail.data() + tail.size(), count);
    if (e1 != std::errc() || p1 == tail.data() + tail.size() || *p1 != ' ') return false;
    const char* hex = p1 + 1;
    auto [p2, e2] = std::from_chars(hex, tail.data() + tail.size(), sum, 16);
    // The checksum must be followed by one newline and nothing more, so a cut or extended trailer
    // is refused.
    if (e2 != std::errc() || p2 != tail.data() + tail.size() - 1 || *p2 != '\n') return false;
    if (sum != checksum(body)) return false;

    std::string_view rest = body;
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        if (nl == std::string_view::npos) return false;
        std::string_view line = rest.substr(0, nl);
        rest.remove_prefix(nl + 1);
        Entry e;
        if (line.starts_with("int "))
            line.remove_prefix(4);
        else if (line.starts_with("float "))
            line.remove_prefix(6), e.isFloat = true;
        else
            return false;
        if (!readQuoted(line, e.key) || line.empty() || line[0] != ' ') return false;
        line.remove_prefix(1);
        const char* first = line.data();
        const char* last = line.data() + line.size();
        const auto r = e.isFloat ? std::from_chars(first, last, e.f) : std::from_chars(first, last, e.i);
        // The number must fill the rest of the line: `3x` is refused, and so is an int out of
        // range.
        if (r.ec != std::errc() || r.ptr != last) return false;
        out.push_back(std::move(e));
    }
    if (out.size() != count) return false;
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // The store writes each key once; a key written twice is a file it did not write, and which of the
    // two values would be read, and saved again, would be left to chance.
    if (std::adjacent_find(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key == b.key; }) !=
        out.end())
        return false;
    return true;
}

}  // namespace engine
