// Placeholders for the parts of the engine that are still to come.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/services.h"

namespace engine {
// The settings are taken but not read here, so an input map in them has no effect through this
// constructor.
Input::Input(const Settings&) {}
void Input::beginFrame() {}
Preferences::Preferences() = default;
Scenes::Scenes(Engine& engine) : engine_(engine) {}
void Scenes::finishFrame() {}
Audio::Audio() = default;
Services::Services(Engine& engine) : engine_(engine) {}
void Services::deliverNotices() {}
Animations::Animations(Engine& engine) : engine_(engine) {}
void Animations::advance(float) {}
Interface::Interface(Engine& engine) : engine_(engine) {}
void Interface::deliverInput() {}
}  // namespace engine
#include "engine/bodies.h"
#include "engine/registry.h"
namespace engine {
// The engine's component types reach a registry through this one call, and it enters the physics
// components alone. A further family of engine components has to be registered from here as well.
void registerEngineComponents(Registry& registry) { registerPhysicsComponents(registry); }
}  // namespace engine
