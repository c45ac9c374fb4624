#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

/// A chaser that needs no controller: while the hero is in its circle it flies straight at the hero,
/// and it always faces the hero. It has no health and no animation of its own.
class EnemySuiciderFOV final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> attackPos;  // centre of the circle
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;  // the hero's layer
    engine::Ref<engine::Object> player;
    int speed = 1;  // units per second

protected:
    void frame() override;
};

}  // namespace game
