#include "game/bosses/boss_steps.h"

#include "engine/object.h"
#include "game/core/camera/camera_rig.h"

namespace game {

engine::Sequence shakeAfter(engine::Component& owner, engine::Ref<CameraController2> rig, double delay) {
    (void)owner;  // the sequence belongs to it, and ends with it
    co_await engine::seconds(delay);
    rig->TriggerShake();
}

}  // namespace game
