#include "game/flow_menus/pause_quit.h"

#include <tuple>

#include "engine/clock.h"
#include "engine/object.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/player/checkpoints.h"
#include "game/shared/names.h"

namespace game {

engine::ClassWide<bool> Pause::isPaused;
engine::ClassWide<bool> Quit::gameQuit2;

void Pause::expose(engine::Fields& f) {
    f("panel", panel);
    f("pauseMenu", pauseMenu);
    f("unPause", unPause);
    f.method("PPause", &Pause::PPause);
    f.method("DPause", &Pause::DPause);
}

// The game runs on for the 0.4 s, so that the click is heard and seen before everything stops.
void Pause::PPause() {
    SoundManagerMenu::PlaySound("Click1");
    std::ignore = pauseLater();
}

engine::Sequence Pause::pauseLater() {
    co_await engine::seconds(0.4);
    clock().setTimeScale(0);
    showMenu(true);
    isPaused = true;
}

// Time runs at once, so that the wait can end; the menu stays shown, and the music held, meanwhile.
void Pause::DPause() {
    SoundManagerMenu::PlaySound("Click2");
    clock().setTimeScale(1);
    std::ignore = resumeLater();
}

engine::Sequence Pause::resumeLater() {
    co_await engine::seconds(0.4);
    showMenu(false);
    isPaused = false;
}

void Pause::showMenu(bool on) {
    for (engine::Ref<engine::Object>* part : {&panel, &pauseMenu, &unPause})
        if (*part) (*part)->setActive(on);
}

void Quit::expose(engine::Fields& f) {
    f("scene", scene, engine::Names::scene);
    advertising.expose(f);
    f("gm", gm);
    f("gameQuit", gameQuit);
    f.method("QuitGame", &Quit::QuitGame);
}

void Quit::started() {
    gameQuit = false;
    gameQuit2 = false;
    gm = findGameMaster(*this);
    advertising.initialise(*this);
}

void Quit::QuitGame() {
    SoundManagerMenu::PlaySound("Click1");
    clock().setTimeScale(1);
    std::ignore = quitLater();
}

// The pause menu stays up behind the overlay until the scene goes.
engine::Sequence Quit::quitLater() {
    co_await engine::seconds(0.4);
    gameQuit = true;
    gameQuit2 = true;
    std::ignore = load();
    Pause::isPaused = false;
}

// The start position is written in the same step as the load, before any part of the next scene starts.
engine::Sequence Quit::load() {
    co_await engine::seconds(4);
    scenes().loadInBackground(scene);
    if (gm) gm->lastCheckPointPos = places::levelStart;
}

void Quit3::expose(engine::Fields& f) {
    f("scene", scene, engine::Names::scene);
    f.method("QuitGame", &Quit3::QuitGame);
}

void Quit3::QuitGame() { scenes().load(scene); }

void QUIT2::expose(engine::Fields& f) { f.method("QuitGame", &QUIT2::QuitGame); }

void QUIT2::QuitGame() { services().application().quit(); }

}  // namespace game
