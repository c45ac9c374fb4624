/*
 * Turns a click on a level or chapter button into a scene load, choosing the scene by the name of
 * the button's own object. The four chapter screens share one class and differ only in the table
 * their constructors hand it. A level or the final chapter loads 4 s after the click, while the
 * music fades, whereas a chapter's menu opens at once.
 */
#include "game/flow_menus/level_select.h"

#include <tuple>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "game/core/audio/music_fades.h"
#include "game/core/audio/sound_banks.h"
#include "game/shared/names.h"

namespace game {

namespace {

// The first column is the object name of the button, so renaming a button in a scene unties it
// from its row. The same name means another scene in another table: "II" is "Level 1-2" here and
// "Level 2-2" in the next.
constexpr SceneRow chapter1[] = {{"0", "Prologue 1"},  {"I", "Level 1-1"},  {"II", "Level 1-2"},
                                 {"III", "Level 1-3"}, {"IV", "Level 1-4"}, {"Boss", "Boss 1"}};
constexpr SceneRow chapter2[] = {
    {"I", "Prologue 2"}, {"II", "Level 2-2"}, {"III", "Level 2-3"}, {"IV", "Level 2-4"}, {"Boss", "Boss 3"}};
constexpr SceneRow chapter3[] = {
    {"I", "Prologue 3"}, {"II", "Level 3-2"}, {"III", "Level 3-3"}, {"IV", "Level 3-4"}, {"Boss", "Boss 5"}};
constexpr SceneRow chapter4[] = {
    {"I", "Prologue 4"}, {"II", "Level 4-2"}, {"III", "Level 4-3"}, {"IV", "Level 4-4"}, {"Boss", "Boss 7"}};
constexpr SceneRow chapterMenus[] = {
    {"I", "Main Menu Ch1"}, {"II", "Main Menu Ch2"}, {"III", "Main Menu Ch3"}, {"IV", "Main Menu Ch4"}};
constexpr std::string_view finalChapterButton = "V";
constexpr std::string_view finalChapterScene = "Prologue 5";

const SceneRow* rowOf(std::span<const SceneRow> rows, std::string_view button) {
    for (const SceneRow& row : rows)
        if (row.button == button) return &row;
    return nullptr;
}

}  // namespace

void LevelSelectButton::expose(engine::Fields& f) {
    f("bL", bL);
    f("fM", fM);
    f("sound", sound);
    advertising.expose(f);
    f.method("SelectScene", &LevelSelectButton::SelectScene);
}

void LevelSelectButton::started() {
    loading = bL ? bL->get<engine::SpriteAnimation>() : nullptr;
    advertising.initialise(*this);
}

void LevelSelectButton::SelectScene() {
    SoundManagerMenu::PlaySound(sound);
    if (loading) loading->setTrigger("Loading");
    if (fM) fM->Fadeout();
    prefs::resetLevelStats(prefs());
    // A button with a name outside its table still gets the sound, the fade and the cleared
    // statistics, but no scene follows.
    if (const SceneRow* row = rowOf(scenes_, object().name())) std::ignore = loadLater(row->scene);
}

// The view must stay valid through the wait; it does, as the scene names live in the constant
// tables.
engine::Sequence LevelSelectButton::loadLater(std::string_view scene) {
    co_await engine::seconds(4);
    scenes().loadInBackground(scene);
}

SceneSelect::SceneSelect() : LevelSelectButton(chapter1) {}
SceneSelect2::SceneSelect2() : LevelSelectButton(chapter2) {}
SceneSelect3::SceneSelect3() : LevelSelectButton(chapter3) {}
SceneSelect4::SceneSelect4() : LevelSelectButton(chapter4) {}

void SceneSelectAll::expose(engine::Fields& f) {
    f("fM", fM);
    f("sound", sound);
    advertising.expose(f);
    f("finalChapter", finalChapter);
    f.method("SelectScene", &SceneSelectAll::SelectScene);
}

void SceneSelectAll::started() { advertising.initialise(*this); }

void SceneSelectAll::SelectScene() {
    const std::string& name = object().name();
    if (const SceneRow* row = rowOf(chapterMenus, name)) {
        scenes().load(row->scene);
        return;
    }
    if (name != finalChapterButton) return;
    SoundManagerMenu::PlaySound(sound);
    if (fM) fM->Fadeout();
    prefs::resetLevelStats(prefs());
    // Read by the `BeginLevel` overlay, which plays its loading animation during the wait.
    finalChapter = true;
    std::ignore = loadFinalChapter();
}

engine::Sequence SceneSelectAll::loadFinalChapter() {
    co_await engine::seconds(4);
    scenes().loadInBackground(finalChapterScene);
}

}  // namespace game
