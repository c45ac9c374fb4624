#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Ints and floats by key: the player's progress and settings. They live in memory and, once a file
/// is opened, in one readable file that is replaced whole (written, synced, renamed) with the last good
/// copy kept beside it, so a crash while saving loses at most that save. A change reaches the disk
/// within a second, and at once on `saveNow`, without holding up a frame: a writer thread does the I/O.
class Preferences {
public:
    Preferences();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// Reads the store from `file`, or from its last good copy if the file is damaged (which is then set
    /// aside under another name, never overwritten), and saves there from now on. False when nothing
    /// usable was found; the store then starts empty and still saves.
    bool open(const std::string& file);
    bool saving() const;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool has(std::string_view key) const;
    /// Writing a value that is already there costs nothing.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void remove(std::string_view key);
    void clear();

    /// Called once a frame with real seconds: a change waits at most a second before it is written.
    void tick(double realSeconds);
    /// Hands the current values to the writer at once: on quit and when the window loses focus.
    void saveNow();
    /// Waits until what was handed to the writer is on disk or has failed.
    void waitForWriter();

    /// Messages for the player (a damaged file, a failed save), each given out once.
    std::vector<std::string> takeProblems();

    /// The file's text for the current values, and its reader: for the writer and for tests.
    std::string serialise() const;
    struct Entry {
        std::string key;
        bool isFloat = false;
        int i = 0;
        float f = 0;
    };
    /// False for a file that is damaged or truncated.
    static bool parse(std::string_view text, std::vector<Entry>& out);

private:
    struct Writer;
    Entry* find(std::string_view key);
    const Entry* find(std::string_view key) const;
    void changed();

    std::vector<Entry> entries_;  // sorted by key
    std::unique_ptr<Writer> writer_;
    bool dirty_ = false;
    double sinceChange_ = 0;
    std::vector<std::string> problems_;
};

}  // namespace engine
