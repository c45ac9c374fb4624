#pragma once

#include "engine/class_wide.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The level exits' completion flags, as far as the music reads them; completed with the level flow.
// The five class-wide flags are the level-complete flags: each is up once its kind of level is done.

/// The exit of a regular level.
class NextScene final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("nextLevel2", nextLevel2); }

    bool nextLevel2 = false;                    // this level is complete
    static engine::ClassWide<bool> nextLevel3;  // a regular level was completed
};

/// The exit of a boss arena.
class NextSceneBoss final : public engine::Component {
public:
    static engine::ClassWide<bool> nextLevel2;
};

/// The exit into the epilogue.
class NextSceneEpilogue final : public engine::Component {
public:
    static engine::ClassWide<bool> nextLevel2;
};

/// The exit after the first ending.
class NextSceneLast final : public engine::Component {
public:
    static engine::ClassWide<bool> nextLevel2;
};

/// The exit after the second ending.
class NextSceneLast2 final : public engine::Component {
public:
    static engine::ClassWide<bool> nextLevel2;
};

}  // namespace game
