// Placeholders for the parts of the engine that are still to come.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/interface.h"
#include "engine/physics.h"
#include "engine/registry.h"

namespace engine {
Physics::Physics(Engine& engine, const Settings&) : engine_(engine) {}
Physics::~Physics() = default;
void Physics::step(double) {}
void Physics::moved(Object&) {}

void registerEngineComponents(Registry& registry) {
    registerInterfaceComponents(registry);
    registerAnimationComponents(registry);
    registerAudioComponents(registry);
}
}  // namespace engine
