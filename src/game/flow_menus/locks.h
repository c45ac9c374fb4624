#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

class ChapterScoreAll;

// A lock key reads 0 (locked) or 2 (open); any other value leaves its entry as the scene placed it.

/// One entry of a level or chapter select: its button, its lock picture and the key that opens it.
struct LockEntry {
    /// The entry's fields as scenes write them.
    struct Names {
        std::string_view button, lock, key, state;
    };

    engine::Ref<engine::Object> button;
    engine::Ref<engine::Object> lock;  // the lock picture
    std::string key;
    int state = 0;  // the key's value in this frame

    void expose(engine::Fields& f, const Names& names);
    /// Shows the button and hides the lock picture, or the other way round.
    void show(bool open);
};

/// Shows each level entry open or locked by its key.
class LevelLocks : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

protected:
    explicit LevelLocks(std::span<const LockEntry::Names> names) : names_(names), entries_(names.size()) {}
    void frame() override;

private:
    std::span<const LockEntry::Names> names_;
    std::vector<LockEntry> entries_;
};

/// The first chapter's level select: entries 1 to 4 and the boss.
class LevelLockManager final : public LevelLocks {
public:
    LevelLockManager();
};

/// A later chapter's level select: entries 2 to 4 and the boss.
class LevelLockManager2 final : public LevelLocks {
public:
    LevelLockManager2();
};

/// The chapter select: a chapter entry opens when its key is open and the total of best scores reaches
/// its threshold.
class ChapterLockerManager final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    /// A chapter entry: the lock entry, its score display (none for the boss) and the note that tells the
    /// total to reach.
    struct Chapter {
        LockEntry entry;
        engine::Ref<engine::Object> score, task;
        int threshold;
    };

    std::array<Chapter, 4> chapters{
        {{.threshold = 500}, {.threshold = 1000}, {.threshold = 1500}, {.threshold = 2000}}};
    engine::Ref<ChapterScoreAll> chscall;  // chscall: the total of best scores

protected:
    void started() override;
    void frame() override;
};

/// A menu button that opens every level and chapter.
class LevelUnlcok final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void LevelUnlocked();
};

/// A menu button that locks every level and chapter again.
class SaveReset2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void LevelReset();
};

}  // namespace game
