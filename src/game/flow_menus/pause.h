#pragma once

#include "engine/class_wide.h"
#include "engine/component.h"

namespace game {

/// The pause menu. Declared here with what other families read; completed with the menus.
class Pause final : public engine::Component {
public:
    static engine::ClassWide<bool> isPaused;
};

}  // namespace game
