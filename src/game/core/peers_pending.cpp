// The hero's controller, the camera rig and the sound banks in the smallest form that combat needs
// while their families are built beside it: the fields that combat reads and writes, a shake that
// only loads its timer, and banks that play a clip by name on their source. Delete this file when
// those families land; their own definitions replace everything here.
#include <string>

#include "engine/audio.h"
#include "engine/class_wide.h"
#include "engine/object.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/player/morvel_controller.h"

namespace game {

engine::ClassWide<bool> MorvelController::dead{false};
engine::ClassWide<bool> MorvelController::evadeP{false};

void MorvelController::expose(engine::Fields& f) {
    f("evade", evade);
    f("grounded", grounded);
    f("dialogue", dialogue);
    f("currentHealth", currentHealth);
    f("inCombat", inCombat);
    f("insertInCombat", insertInCombat);
    f("stopRegen", stopRegen);
    f("insertDashCoolDown", insertDashCoolDown);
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

void CameraController2::expose(engine::Fields& f) {
    f("insertShakeDuration", insertShakeDuration);
    f("shakeDuration", shakeDuration);
    f("shakeMagnitude", shakeMagnitude);
}
void CameraController2::started() {}
void CameraController2::frame() {}
void CameraController2::TriggerShake() { shakeDuration = insertShakeDuration; }

namespace {
// The source of each bank's last started instance, and the folder of its clips.
engine::ClassWide<engine::SoundSource*> playerBank{nullptr}, enemyBank{nullptr}, spellBank{nullptr};

void playOn(engine::SoundSource* source, const char* folder, std::string_view clip) {
    if (source && !clip.empty()) source->playOneShot(std::string(folder) + std::string(clip));
}
}  // namespace

void SoundManager::expose(engine::Fields&) {}
void SoundManager::started() { playerBank = object().get<engine::SoundSource>(); }
void SoundManager::PlaySound(std::string_view clip) { playOn(playerBank, "MP3/PlayerSE/", clip); }

void SoundManager2::started() { enemyBank = object().get<engine::SoundSource>(); }
void SoundManager2::PlaySound(std::string_view clip) { playOn(enemyBank, "MP3/EnemySE/", clip); }

void SoundManagerBoss::started() { spellBank = object().get<engine::SoundSource>(); }
void SoundManagerBoss::PlaySound(std::string_view clip) { playOn(spellBank, "MP3/EnemySE/", clip); }

}  // namespace game
