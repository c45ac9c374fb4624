// Families whose classes are still to come. Until each lands, its shared classes stand here with the
// fields their header declares and no behaviour, so that the hero can be wired and run: an attack never
// starts, the camera holds still, and the sound banks play nothing. Each family's own code replaces its part.
#include "engine/registry.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/attacks.h"
#include "game/core/player/morvel_controller.h"
#include "game/core/registration.h"

namespace game {

void SoundManager::PlaySound(std::string_view) {}
void SoundManager::PlaySound() {}
void SoundManager::expose(engine::Fields& f) {
    f("rp", rp);
    f("footStep", footStep);
}
void SoundManager::started() {}
void SoundManager2::PlaySound(std::string_view) {}
void SoundManager2::started() {}
void SoundManager3::PlaySound(std::string_view) {}
void SoundManager3::started() {}
void SoundManagerBoss::PlaySound(std::string_view) {}
void SoundManagerBoss::started() {}
void SoundManagerBoss2::PlaySound(std::string_view) {}
void SoundManagerBoss2::started() {}
void SoundManagerMenu::PlaySound(std::string_view) {}
void SoundManagerMenu::started() {}

void registerAudio(engine::Registry& r) {
    r.add<SoundManager>("SoundManager");
    r.add<SoundManager2>("SoundManager2");
    r.add<SoundManager3>("SoundManager3");
    r.add<SoundManagerBoss>("SoundManagerBoss");
    r.add<SoundManagerBoss2>("SoundManagerBoss2");
    r.add<SoundManagerMenu>("SoundManagerMenu");
}

void CameraController2::expose(engine::Fields& f) {
    f("FollowSpeed", FollowSpeed);
    f("FollowSpeed2", FollowSpeed2);
    f("Target", Target);
    f("Target2", Target2);
    f("insertShakeDuration", insertShakeDuration);
    f("shakeDuration", shakeDuration);
    f("shakeMagnitude", shakeMagnitude);
    f("dampingSpeed", dampingSpeed);
    f("stopFollow", stopFollow);
}
void CameraController2::TriggerShake() {}
void CameraController2::started() {}
void CameraController2::frame() {}

void registerCamera(engine::Registry& r) { r.add<CameraController2>("CameraController2"); }

}  // namespace game
