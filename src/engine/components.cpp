// The engine's own components, which every scene may name.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/bodies.h"
#include "engine/interface.h"
#include "engine/registry.h"

namespace engine {

void registerEngineComponents(Registry& registry) {
    registerPhysicsComponents(registry);
    registerInterfaceComponents(registry);
    registerAnimationComponents(registry);
    registerAudioComponents(registry);
}

}  // namespace engine
