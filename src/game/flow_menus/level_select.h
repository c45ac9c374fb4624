#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/flow_menus/adverts.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class FadeMenu;

// The buttons that start a level, a prologue, a boss or a chapter. Each is told apart by its own
// object's name ("0", "I" to "V", "Boss"), compared exactly, and looks its scene up in its row.

/// A button's object name and the scene it starts.
struct SceneRow {
    std::string_view button, scene;
};

/// A level-select button: plays its click, shows the loading overlay, fades the menu music, starts the
/// level's figures over and, 4 s later, loads the scene of its row. A name in no row loads nothing.
class LevelSelectButton : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void SelectScene();

    engine::Ref<engine::Object> bL;  // bL: the loading overlay
    engine::Ref<FadeMenu> fM;        // fM: the menu music's fader
    std::string sound;               // a clip of the interface sounds
    AdvertisingSettings advertising;

protected:
    explicit LevelSelectButton(std::span<const SceneRow> scenes) : scenes_(scenes) {}
    void started() override;

private:
    engine::Sequence loadLater(std::string_view scene);

    std::span<const SceneRow> scenes_;
    engine::SpriteAnimation* loading = nullptr;  // the overlay's animation
};

/// The first chapter's level select: the prologue, four levels and the boss.
class SceneSelect final : public LevelSelectButton {
public:
    SceneSelect();
};

/// The second chapter's: its prologue, three levels and the boss.
class SceneSelect2 final : public LevelSelectButton {
public:
    SceneSelect2();
};

class SceneSelect3 final : public LevelSelectButton {
public:
    SceneSelect3();
};

class SceneSelect4 final : public LevelSelectButton {
public:
    SceneSelect4();
};

/// The chapter select: "I" to "IV" open a chapter's level select at once; "V", the final chapter,
/// starts its prologue as a level would, 4 s later behind the overlay.
class SceneSelectAll final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void SelectScene();

    engine::Ref<FadeMenu> fM;  // fM: the menu music's fader
    std::string sound;
    AdvertisingSettings advertising;
    bool finalChapter = false;  // the final chapter's load has begun: its overlay plays

protected:
    void started() override;

private:
    engine::Sequence loadFinalChapter();
};

}  // namespace game
