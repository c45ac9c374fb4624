#pragma once

#include "engine/class_wide.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The pause menu's buttons, as far as the hero and the music read them; completed with the menus.

/// Pauses and resumes the game.
class Pause final : public engine::Component {
public:
    static engine::ClassWide<bool> isPaused;  // the pause menu is up; outlives scene loads
};

/// Leaves the level for a menu behind the loading overlay.
class Quit final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("gameQuit", gameQuit); }

    bool gameQuit = false;  // the player chose to quit: the level music fades out
};

}  // namespace game
