/*
 * Carries scores from play to the menus through the preferences. In a level, the running score is
 * stored on every frame and, at completion, may become the level's best. The menu displays read
 * the bests again on every frame, add them up by chapter and then over all chapters. The buttons
 * at the end write the same keys, so the displays follow them without being told.
 */
#include "game/flow_menus/scores.h"

#include <charconv>

#include "engine/interface.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/core/player/checkpoints.h"
#include "game/flow_menus/level_exits.h"
#include "game/shared/names.h"

namespace game {

namespace {
// Numbered field names, as scenes write them.
constexpr std::string_view levelNames[] = {"level0", "level1", "level2", "level3", "level4"};
constexpr std::string_view levelScoreNames[] = {"levelScore0", "levelScore1", "levelScore2", "levelScore3",
                                                "levelScore4"};

// Without a text component nothing is drawn, but the callers still keep their values up to date.
void show(engine::ScreenText* text, int value) {
    if (text) text->text = std::to_string(value);
}

// The running score starts over while the player stands in the level-start zone, and is kept in
// "Score" for the death reload and the next scene.
void keepRunningScore(engine::Preferences& prefs, int& score, const StateReset& sR) {
    // Cleared before it is stored, so the preference returns to 0 in the same frame as the score.
    if (sR.firstCheck) score = 0;
    prefs.setInt(prefs::Score, score);
}
}  // namespace

void Score::expose(engine::Fields& f) {
    f("score", score);
    f("levelScore", levelScore);
    f("level", level);
    f.required("nS", nS);
    f.required("sR", sR);
}

void Score::started() {
    scoreText = object().get<engine::ScreenText>();
    score = prefs().getInt(prefs::Score);
    levelScore = prefs().getInt(level);
}

// While the complete menu is up this stores the same best on every frame.
void Score::frame() {
    keepRunningScore(prefs(), score, *sR);
    show(scoreText, score);
    // `levelScore` is not read again, so the comparison is with the best at the scene's start.
    // With 300 read then, 280 stores nothing, while 300 or 340 is written.
    if (nS->nextLevel2 && score >= levelScore) prefs().setInt(level, score);
}

void ScoreBoss::expose(engine::Fields& f) {
    f("score", score);
    f.required("sR", sR);
}

void ScoreBoss::started() { score = prefs().getInt(prefs::Score); }

void ScoreBoss::frame() { keepRunningScore(prefs(), score, *sR); }

void LevelScore::expose(engine::Fields& f) {
    f("level", level);
    f("levelScore", levelScore);
}

void LevelScore::started() { levelScoreText = object().get<engine::ScreenText>(); }

// Read on every frame, not just at start, so that a best changed by a button in the same scene
// shows up.
void LevelScore::frame() {
    levelScore = prefs().getInt(level);
    show(levelScoreText, levelScore);
}

template <int count, int first>
void ChapterSum<count, first>::expose(engine::Fields& f) {
    // `first` shifts only the field names, not the arrays: with count 4 and first 1, index 0 is
    // "level1" and index 3 is "level4".
    for (int i = 0; i < count; ++i) {
        f(levelNames[first + i], level[i]);
        f(levelScoreNames[first + i], levelScore[i]);
    }
    f("chapterScore", chapterScore);
}

template <int count, int first>
void ChapterSum<count, first>::started() {
    chapterScoreText = this->object().template get<engine::ScreenText>();
}

template <int count, int first>
void ChapterSum<count, first>::frame() {
    // The sum starts from 0 on each frame, or it would grow without end. Bests of 100, 200, 0, 50
    // and 150 give 500.
    chapterScore = 0;
    for (int i = 0; i < count; ++i) {
        levelScore[i] = this->prefs().getInt(level[i]);
        chapterScore += levelScore[i];
    }
    show(chapterScoreText, chapterScore);
}

// The template's bodies are visible only in this source file, so each pair of arguments in use
// must be instantiated here; a new pair without its line would fail to link.
template class ChapterSum<5, 0>;
template class ChapterSum<4, 1>;

// All four are required because the frame reads through them without a test.
void ChapterScoreAll::expose(engine::Fields& f) {
    f.required("ch1sc", ch1sc);
    f.required("ch2sc", ch2sc);
    f.required("ch3sc", ch3sc);
    f.required("ch4sc", ch4sc);
    f("scoreAll", scoreAll);
}

void ChapterScoreAll::started() { ScoreText = object().get<engine::ScreenText>(); }

// The sums may be a frame behind their parts: components run in no fixed order.
void ChapterScoreAll::frame() {
    scoreAll = ch1sc->chapterScore + ch2sc->chapterScore + ch3sc->chapterScore + ch4sc->chapterScore;
    show(ScoreText, scoreAll);
}

void DeathAandTime::expose(engine::Fields& f) {
    f("timeText", timeText);
    f("deathText", deathText);
    f("timePassedTotal", timePassedTotal);
    f("numDeathsTotal", numDeathsTotal);
}

// Hours with one decimal, whatever the locale: 5400 s reads "1.5 Hours".
void DeathAandTime::frame() {
    timePassedTotal = prefs().getFloat(prefs::TimeTotal);
    char hours[32];
    // `to_chars` writes no terminating zero, so the text is built from the range that ends at
    // `end.ptr`.
    const auto end = std::to_chars(hours, hours + sizeof hours, timePassedTotal / 3600, std::chars_format::fixed, 1);
    if (timeText) timeText->text = std::string(hours, end.ptr) + " Hours";
    numDeathsTotal = prefs().getInt(prefs::DeathsTotal);
    show(deathText.get(), numDeathsTotal);
}

void DeathAandTimeR::expose(engine::Fields& f) { f.method("RestartNum", &DeathAandTimeR::RestartNum); }

void DeathAandTimeR::RestartNum() {
    prefs().setFloat(prefs::TimeTotal, 0);
    prefs().setInt(prefs::DeathsTotal, 0);
}

void LevelUnlock2::expose(engine::Fields& f) { f.method("LevelUnlcok", &LevelUnlock2::LevelUnlcok); }

void LevelUnlock2::LevelUnlcok() {
    // Replaces higher bests too. Five levels at 200 make 1000 and three chapters of four make 800
    // each: 3400 in all, past the highest chapter threshold of 2000. The lock keys are not written
    // here.
    for (std::string_view key : prefs::bestScores) prefs().setInt(key, 200);
}

void SaveReset::expose(engine::Fields& f) { f.method("ScoreReset", &SaveReset::ScoreReset); }

void SaveReset::ScoreReset() {
    for (std::string_view key : prefs::bestScores) prefs().setInt(key, 0);
}

}  // namespace game
