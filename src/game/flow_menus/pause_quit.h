#pragma once

#include <string>

#include "engine/class_wide.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/flow_menus/adverts.h"

namespace game {

class GameMaster;

// The pause menu and the buttons that leave a level. Each is a button's bound method; restarting the
// level belongs to the player, whose restarts also take the pause menu down.

/// Pauses and resumes the game: the menu's three parts come up 0.4 s after the press, with time
/// stopped, and go 0.4 s after the resume, with time running at once.
class Pause final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void PPause();  // pause
    void DPause();  // resume

    engine::Ref<engine::Object> panel, pauseMenu, unPause;  // the menu's backdrop, its buttons, its resume button
    static engine::ClassWide<bool> isPaused;                // the pause menu is up; outlives scene loads

private:
    engine::Sequence pauseLater();
    engine::Sequence resumeLater();
    void showMenu(bool on);
};

/// Leaves the level for `scene` behind the loading overlay: time runs again at once, the overlay and
/// the music's fade begin 0.4 s after the press, and the scene loads 4 s after that, with the player at
/// the level start.
class Quit final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void QuitGame();

    std::string scene;  // the scene to leave for
    AdvertisingSettings advertising;
    engine::Ref<GameMaster> gm;
    bool gameQuit = false;                     // the quit has begun: the overlay plays, the music fades
    static engine::ClassWide<bool> gameQuit2;  // raised together with `gameQuit`

protected:
    void started() override;

private:
    engine::Sequence quitLater();
    engine::Sequence load();
};

/// Loads `scene` at once, leaving time and the pause flag as they are.
class Quit3 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void QuitGame();

    std::string scene;
};

/// Closes the application.
class QUIT2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void QuitGame();
};

}  // namespace game
