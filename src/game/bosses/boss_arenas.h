#pragma once

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The boss arenas, as far as the camera reads them; completed with the bosses.

/// A boss arena: while `newPos` is up the camera rig glides to the arena point.
class BossHPUI final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("newPos", newPos); }

    bool newPos = false;  // the camera lock: set at entry, cleared at teardown
};

/// The two knights' arena, which `CameraController2Plus2` watches.
class BossHPUI3 final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("newPos", newPos); }

    bool newPos = false;  // the camera lock
};

}  // namespace game
