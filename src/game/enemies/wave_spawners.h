#pragma once

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

/// The spawner's arena lock, as far as the camera reads it; completed with the regular enemies.
class EnemySpawner2 final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("newPos2", newPos2); }

    bool newPos2 = false;  // the lock holds: `CameraController2Plus` moves the camera to its second target
};

}  // namespace game
