/*
 * Keeps the select screens in step with the lock states in the preferences. The managers read the
 * states again on every frame and switch each entry between its button and its lock, so the
 * components that open or reset the locks only write the preferences and need not call the
 * managers. A chapter also has to reach its score threshold, which is tested against the total
 * held by `chscall`.
 */
#include "game/flow_menus/locks.h"

#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "game/flow_menus/scores.h"
#include "game/shared/names.h"

namespace game {

namespace {
// These are the names the fields are exposed under, not preference keys: the key itself is the
// value of the field that "levellock1" names.
constexpr LockEntry::Names chapterOneLevels[] = {
    {"level1", "lock1", "levellock1", "levelSatate1"},       {"level2", "lock2", "levellock2", "levelSatate2"},
    {"level3", "lock3", "levellock3", "levelSatate3"},       {"level4", "lock4", "levellock4", "levelSatate4"},
    {"levelBoss", "lockboss", "levellock5", "levelSatate5"},
};
// Later chapters have no entry 1: their first level opens with the chapter.
constexpr std::span<const LockEntry::Names> laterChapterLevels{chapterOneLevels + 1, 4};

constexpr LockEntry::Names chapterEntries[] = {
    {"level2", "lock2", "levellock2", "levelSatate2"},
    {"level3", "lock3", "levellock3", "levelSatate3"},
    {"level4", "lock4", "levellock4", "levelSatate4"},
    {"levelBoss", "lockboss", "levellock5", "levelSatate5"},
};
constexpr std::string_view chapterScoreNames[] = {"score2", "score3", "score4"};
constexpr std::string_view taskNames[] = {"task1", "task2", "task3", "task4"};

void setActive(const engine::Ref<engine::Object>& object, bool on) {
    if (object) object->setActive(on);
}
}  // namespace

void LockEntry::expose(engine::Fields& f, const Names& names) {
    f(names.button, button);
    f(names.lock, lock);
    f(names.key, key);
    f(names.state, state);
}

void LockEntry::show(bool open) {
    setActive(button, open);
    setActive(lock, !open);
}

void LevelLocks::expose(engine::Fields& f) {
    // Entry i takes name row i, so a table needs at least as many rows as the manager has entries.
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].expose(f, names_[i]);
}

void LevelLocks::frame() {
    for (LockEntry& e : entries_) {
        e.state = prefs().getInt(e.key);
        // Any other stored value leaves the button and the lock as they are.
        if (e.state == prefs::unlocked)
            e.show(true);
        else if (e.state == prefs::locked)
            e.show(false);
    }
}

LevelLockManager::LevelLockManager() : LevelLocks(chapterOneLevels) {}
LevelLockManager2::LevelLockManager2() : LevelLocks(laterChapterLevels) {}

void ChapterLockerManager::expose(engine::Fields& f) {
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        chapters[i].entry.expose(f, chapterEntries[i]);
        if (i < std::size(chapterScoreNames)) f(chapterScoreNames[i], chapters[i].score);
        f(taskNames[i], chapters[i].task);
    }
    // `frame` uses this reference without a check, so it has to be set.
    f.required("chscall", chscall);
}

void ChapterLockerManager::started() { services().application().setTargetFrameRate(60); }

void ChapterLockerManager::frame() {
    for (Chapter& c : chapters) {
        c.entry.state = prefs().getInt(c.entry.key);
        const bool reached = chscall->scoreAll >= c.threshold;
        // Opening takes both conditions: with a threshold of 50, a score of 49 shows the lock even
        // when the key is unlocked, and 50 opens the chapter only if the key is unlocked too.
        if (c.entry.state == prefs::locked || !reached) {
            c.entry.show(false);
            setActive(c.score, false);
            setActive(c.task, true);
        } else if (c.entry.state == prefs::unlocked) {
            c.entry.show(true);
            setActive(c.score, true);
            setActive(c.task, false);
        }
    }
}

void LevelUnlcok::expose(engine::Fields& f) { f.method("LevelUnlocked", &LevelUnlcok::LevelUnlocked); }

void LevelUnlcok::LevelUnlocked() {
    // Only the keys are written: a chapter still shows its lock until its threshold is reached.
    for (std::string_view key : prefs::levelLocks) prefs().setInt(key, prefs::unlocked);
    for (std::string_view key : prefs::chapterLocks) prefs().setInt(key, prefs::unlocked);
}

void SaveReset2::expose(engine::Fields& f) { f.method("LevelReset", &SaveReset2::LevelReset); }

void SaveReset2::LevelReset() {
    for (std::string_view key : prefs::levelLocks) prefs().setInt(key, prefs::locked);
    for (std::string_view key : prefs::chapterLocks) prefs().setInt(key, prefs::locked);
}

}  // namespace game
