/*
 * Fills one registry with the core classes, family after family.
 */
#include "game/core/registration.h"

namespace game {

void registerCore(engine::Registry& registry) {
    registerPlayer(registry);
    registerCombat(registry);
    registerAudio(registry);
    registerCamera(registry);
}

}  // namespace game
