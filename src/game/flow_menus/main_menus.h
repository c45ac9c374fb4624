#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/flow_menus/adverts.h"

namespace game {

// A menu scene holds panels that its buttons switch between. The panel last opened is kept in the
// preference "Menustate", so that a menu scene started again, as on the way back from a level, opens
// on it: 1 the first menu, 2 the second, 3 the chapters, 4 to 7 a chapter's level select; any other
// value leaves the panels as the scene placed them.

/// Opens the remembered panel when its menu scene starts; losing focus or being sent to the background
/// leaves the first menu to be opened next time.
class MenusManager final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> menu0, menu1, chapters;  // the two menu panels and the chapter panel
    std::array<engine::Ref<engine::Object>, 4> chapter;  // `chapter1` to `chapter4`: the level selects
    engine::Ref<engine::Object> cameraMenu;              // the drifting menu camera, off behind a level select
    AdvertisingSettings advertising;
    int state = 0;  // "Menustate" as read at start

protected:
    void started() override;

private:
    void open(int menuState);
    /// Shows one of the chapters' level selects.
    void openChapter(int index);
};

/// A panel button: plays its click and, `waitTime` seconds later, switches `menu1` on and `menu2` off
/// and remembers `setState`.
class PanelSwitch : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void SetActiv();

    engine::Ref<engine::Object> menu1, menu2;  // the panel to open, and the one to close
    int setState = 0;                          // the "Menustate" to remember
    std::string sound;                         // a clip of the interface sounds
    float waitTime = 0;                        // seconds

protected:
    /// After the wait, as the panels switch; `forward` when `menu1` opens.
    virtual void switched(bool forward) { (void)forward; }
    /// Switches the panels `waitTime` seconds from now; `forward` opens `menu1`, else `menu2`.
    engine::Sequence switchLater(bool forward);
};

class MainMenu final : public PanelSwitch {};

class MainMenu3 final : public PanelSwitch {};

/// A panel button that also takes the drifting menu camera away, and can bring it back.
class MainMenu2 final : public PanelSwitch {
public:
    void expose(engine::Fields& fields) override;
    /// The way back: plays its click and, after the wait, switches `menu1` off and `menu2` and the
    /// camera on, and remembers `setState`.
    void SetDeActiv();

    engine::Ref<engine::Object> cameraMenu;

private:
    void switched(bool forward) override;
};

/// Drifts its object along its own x axis behind the menus.
class MenuCamera final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float speed = 0;  // units per second

protected:
    void frame() override;
};

}  // namespace game
