#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace engine {
class ScreenText;
}

namespace game {

class NextScene;
class StateReset;

// Scores live in the preferences: the running score "Score" of the level being played, which survives a
// death reload and returns to 0 in the level-start zone, and each level's best under the level's number.

/// A level's running score, which coins add to; at the level's completion it is stored as the level's
/// best if it reaches the best read when the scene started.
class Score final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    int score = 0;
    int levelScore = 0;          // the stored best, read at start
    std::string level;           // this level's best-score key
    engine::Ref<NextScene> nS;   // nS: the level's exit
    engine::Ref<StateReset> sR;  // sR: the level-start zone

protected:
    void started() override;
    void frame() override;

private:
    engine::ScreenText* scoreText = nullptr;  // its own text
};

/// A boss level's running score: kept and cleared like a level's, neither shown nor stored as a best.
class ScoreBoss final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    int score = 0;
    engine::Ref<StateReset> sR;  // sR: the level-start zone

protected:
    void started() override;
    void frame() override;
};

/// Shows one level's best score.
class LevelScore final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    std::string level;  // a best-score key
    int levelScore = 0;

protected:
    void started() override;
    void frame() override;

private:
    engine::ScreenText* levelScoreText = nullptr;
};

/// Adds up the best scores of a chapter's `count` levels, their fields numbered from `first`, and shows
/// the sum.
template <int count, int first>
class ChapterSum : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    std::array<std::string, count> level;  // best-score keys
    std::array<int, count> levelScore{};
    int chapterScore = 0;

protected:
    void started() override;
    void frame() override;

private:
    engine::ScreenText* chapterScoreText = nullptr;
};

/// The first chapter's five scored levels, `level0` to `level4`.
class ChapterScore final : public ChapterSum<5, 0> {};
/// A later chapter's four, `level1` to `level4`.
class ChapterScore2 final : public ChapterSum<4, 1> {};

/// The total of the four chapters' sums, which opens the chapter entries.
class ChapterScoreAll final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<ChapterScore> ch1sc;  // chNsc: chapter N's sum
    engine::Ref<ChapterScore2> ch2sc, ch3sc, ch4sc;
    int scoreAll = 0;

protected:
    void started() override;
    void frame() override;

private:
    engine::ScreenText* ScoreText = nullptr;
};

/// Shows the lifetime totals: hours played in completed levels and deaths in them.
class DeathAandTime final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::ScreenText> timeText, deathText;
    float timePassedTotal = 0;  // seconds
    int numDeathsTotal = 0;

protected:
    void frame() override;
};

/// A menu button that clears the lifetime totals.
class DeathAandTimeR final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void RestartNum();
};

/// A menu button that sets every level's best score to 200.
class LevelUnlock2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void LevelUnlcok();
};

/// A menu button that clears every level's best score.
class SaveReset final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void ScoreReset();
};

}  // namespace game
