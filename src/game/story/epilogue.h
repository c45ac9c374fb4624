#pragma once

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The epilogue's camera triggers, as far as the camera reads them; completed with the story.

/// The first ending's camera lock, which `CameraController2Plus3` watches.
class EpilogueCam final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("newPos", newPos); }

    bool newPos = false;
};

/// The second ending's camera lock, which `CameraController2Plus4` watches.
class EpilogueCam2 final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("newPos", newPos); }

    bool newPos = false;
};

}  // namespace game
