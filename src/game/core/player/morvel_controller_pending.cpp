// The hero's own steps are still to come: until they land the controller stands still, and shows
// only the flags that the sound bank's footsteps read. This file goes when they arrive.
#include "game/core/player/morvel_controller.h"

namespace game {

void MorvelController::expose(engine::Fields& f) {
    f("grounded", grounded);
    f("walking", walking);
    f("dialogue", dialogue);
}
void MorvelController::started() {}
void MorvelController::frame() {}
void MorvelController::physicsStep() {}
void MorvelController::triggerEntered(engine::Collider&) {}
void MorvelController::triggerStaying(engine::Collider&) {}
void MorvelController::triggerLeft(engine::Collider&) {}
void MorvelController::touchStarted(engine::Collider&) {}
void MorvelController::touching(engine::Collider&) {}
void MorvelController::touchEnded(engine::Collider&) {}

}  // namespace game
