#pragma once

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The moving platforms, as far as their levers write them; completed with the moving platforms.

/// A platform that moves along x while `platTrigger` is up.
class MovingPlatformX final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("platTrigger", platTrigger); }

    bool platTrigger = false;  // the platform moves
};

/// A platform that moves along y while `platTrigger` is up.
class MovingPlatformY final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("platTrigger", platTrigger); }

    bool platTrigger = false;  // the platform moves
};

}  // namespace game
