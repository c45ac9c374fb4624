// Placeholders for the parts of the engine that are still to come.
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/physics.h"
#include "engine/scenes.h"

namespace engine {
Physics::Physics(Engine& engine, const Settings&) : engine_(engine) {}
Physics::~Physics() = default;
void Physics::step(double) {}
void Physics::moved(Object&) {}
Input::Input(const Settings&) {}
void Input::beginFrame() {}
Scenes::Scenes(Engine& engine) : engine_(engine) {}
void Scenes::finishFrame() {}
Interface::Interface(Engine& engine) : engine_(engine) {}
void Interface::deliverInput() {}
}  // namespace engine
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/registry.h"
namespace engine {
void registerEngineComponents(Registry& registry) {
    registerAnimationComponents(registry);
    registerAudioComponents(registry);
}
}  // namespace engine
