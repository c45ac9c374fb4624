/*
 * Turns a stored number into the panel a menu scene opens on, and lets buttons change both panel
 * and number. A button press plays its click and starts a timed sequence; when the wait is over,
 * the sequence switches its two panels and stores its own "Menustate". The manager reads that
 * number once, as its scene starts, so the two sides meet only through the preference.
 */
#include "game/flow_menus/main_menus.h"

#include <tuple>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "game/core/audio/sound_banks.h"
#include "game/shared/names.h"

namespace game {

namespace {
constexpr std::string_view chapterNames[] = {"chapter1", "chapter2", "chapter3", "chapter4"};

// An empty reference is skipped, so a scene may leave out panels it does not have.
void setActive(const engine::Ref<engine::Object>& object, bool on) {
    if (object) object->setActive(on);
}
}  // namespace

void MenusManager::expose(engine::Fields& f) {
    f("menu0", menu0);
    f("menu1", menu1);
    f("chapters", chapters);
    for (std::size_t i = 0; i < chapter.size(); ++i) f(chapterNames[i], chapter[i]);
    f("cameraMenu", cameraMenu);
    advertising.expose(f);
    f("state", state);
}

void MenusManager::started() {
    advertising.initialise(*this);
    state = prefs().getInt(prefs::Menustate);
    open(state);
    // Only the loss of focus acts, and it only writes the preference: the panel on screen and
    // `state` stay as they are until a menu scene starts again.
    services().onFocus(*this, [this](bool hasFocus) {
        if (hasFocus) return;
        log().write("Focus Lost");
        prefs().setInt(prefs::Menustate, 1);
    });
    services().onPause(*this, [this](bool paused) {
        if (!paused) return;
        log().write("Game Quit");
        prefs().setInt(prefs::Menustate, 1);
    });
}

void MenusManager::open(int menuState) {
    switch (menuState) {
        case 1:
            setActive(menu0, true);
            setActive(menu1, false);
            setActive(chapters, false);
            break;
        case 2:
            setActive(menu1, true);
            setActive(menu0, false);
            setActive(chapters, false);
            break;
        case 3:
            setActive(chapters, true);
            setActive(menu0, false);
            setActive(menu1, false);
            break;
        case 4:
        case 5:
        case 6:
        case 7:
            // The case labels keep the index within the array of four: 4 gives index 0, and 6
            // gives index 2, the field "chapter3".
            openChapter(menuState - 4);
            break;
        default:
            break;  // the panels stay as the scene placed them
    }
}

void MenusManager::openChapter(int index) {
    setActive(chapter[std::size_t(index)], true);
    setActive(menu0, false);
    setActive(menu1, false);
    setActive(cameraMenu, false);
}

void PanelSwitch::expose(engine::Fields& f) {
    f("menu1", menu1);
    f("menu2", menu2);
    f("setState", setState);
    f("sound", sound);
    f("waitTime", waitTime);
    f.method("SetActiv", &PanelSwitch::SetActiv);
}

void PanelSwitch::SetActiv() {
    SoundManagerMenu::PlaySound(sound);
    std::ignore = switchLater(true);
}

// The same `setState` is stored in both directions, and only after the wait, together with the
// panels.
engine::Sequence PanelSwitch::switchLater(bool forward) {
    co_await engine::seconds(waitTime);
    switched(forward);
    setActive(menu1, forward);
    setActive(menu2, !forward);
    prefs().setInt(prefs::Menustate, setState);
}

void MainMenu2::expose(engine::Fields& f) {
    PanelSwitch::expose(f);
    f("cameraMenu", cameraMenu);
    f.method("SetDeActiv", &MainMenu2::SetDeActiv);
}

void MainMenu2::SetDeActiv() {
    SoundManagerMenu::PlaySound(sound);
    std::ignore = switchLater(false);
}

// The camera goes with `menu2`: off when `menu1` opens, on again on the way back.
void MainMenu2::switched(bool forward) { setActive(cameraMenu, !forward); }

void MenuCamera::expose(engine::Fields& f) { f("speed", speed); }

void MenuCamera::frame() {
    // Scaled by the frame's time, the drift does not depend on the frame rate: at speed 2, a frame
    // of 0.02 s moves 0.04 units. Only x and y change; z is kept.
    const engine::Vec2 step = object().right() * (speed * frameTime());
    const engine::Vec3 at = object().position();
    object().setPosition({at.x + step.x, at.y + step.y, at.z});
}

}  // namespace game
