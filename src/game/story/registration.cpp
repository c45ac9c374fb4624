#include "game/story/registration.h"

#include "engine/registry.h"
#include "game/story/epilogue.h"

namespace game {
void registerStory(engine::Registry& registry) {
    registry.add<EpilogueCam>("EpilogueCam");
    registry.add<EpilogueCam2>("EpilogueCam2");
}
}  // namespace game
