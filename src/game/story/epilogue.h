#pragma once

#include "engine/class_wide.h"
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

// The two endings, as far as others read them: `theEND` says the ending has played out (its exit loads
// the credits later); `theEND2` rises with an ending's last action and outlives its scene. Their sequences
// are completed with the story's epilogue.

/// The first ending.
class Epilogue1 final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("theEND", theEND); }

    bool theEND = false;  // the ending has played out: its exit loads the credits later
    static engine::ClassWide<bool> theEND2;
};

/// The second ending.
class Epilogue2 final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("theEND", theEND); }

    bool theEND = false;
    static engine::ClassWide<bool> theEND2;
};

}  // namespace game
