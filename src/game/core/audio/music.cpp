/*
 * Runs the level music and the volume fade that the other music components share. `MusicManager`
 * publishes its source in the class-wide `audioS`, sets its pitch every frame from the pause and
 * level state, and starts one fade when the player quits.
 */
#include "game/core/audio/music.h"

#include <algorithm>

#include "engine/bodies.h"
#include "engine/object.h"
#include "game/flow_menus/level_exits.h"
#include "game/flow_menus/pause_quit.h"
#include "game/shared/names.h"

namespace game {

engine::ClassWide<engine::Ref<engine::SoundSource>> MusicManager::audioS;

engine::Sequence MusicManager::FadeAudioSource::StartFade(engine::Component& owner,
                                                          engine::Ref<engine::SoundSource> audioSource, float duration,
                                                          float targetVolume) {
    if (!audioSource) co_return;
    float elapsed = 0;
    const float start = audioSource->volume;
    // The clamp makes the last step land on the target even when a frame overshoots. Fading 0.5 to
    // 0 over 1 s in frames of 0.4 s gives 0.3, 0.1 and then 0, as `t` goes 0.4, 0.8, 1.
    while (elapsed < duration) {
        elapsed += owner.frameTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        audioSource->volume = start + (targetVolume - start) * t;
        co_await engine::nextFrame();
    }
}

void MusicManager::expose(engine::Fields& f) {
    f("qt", qt);
    f.method("Fadeout", &MusicManager::Fadeout);
}

void MusicManager::Fadeout() { std::ignore = FadeAudioSource::StartFade(*this, audioS.get(), 1, 0); }

void MusicManager::started() {
    audioS = engine::Ref<engine::SoundSource>(object().get<engine::SoundSource>());
    // These flags belong to their classes, not to an object, so they are lowered as the level's
    // music starts.
    NextScene::nextLevel3 = false;
    NextSceneBoss::nextLevel2 = false;
    NextSceneEpilogue::nextLevel2 = false;
    NextSceneLast::nextLevel2 = false;
    NextSceneLast2::nextLevel2 = false;
}

void MusicManager::frame() {
    audioS = engine::Ref<engine::SoundSource>(object().get<engine::SoundSource>());
    // A pitch of 0 holds the music where it is, so it resumes from the same place.
    if (audioS.get()) audioS.get()->pitch = Pause::isPaused || levelComplete() ? 0.0f : 1.0f;
    // Without the latch, every frame after the quit would start another fade.
    if (qt && qt->gameQuit && !fadeStarted) {
        fadeStarted = true;
        Fadeout();
    }
}

void StopBossMusic1::expose(engine::Fields& f) { f.required("bossMusic1", bossMusic1); }

void StopBossMusic1::triggerEntered(engine::Collider& other) {
    if (other.object().hasTag(tags::Player) && bossMusic1) bossMusic1->setActive(false);
}

}  // namespace game
