#include "game/core/audio/music_fades.h"

#include <tuple>

#include "engine/object.h"
#include "game/core/audio/music.h"

namespace game {

void FadeMenu::expose(engine::Fields& f) {
    f("audioS", audioS);
    f.method("Fadeout", &FadeMenu::Fadeout);
}

void FadeMenu::started() { audioS = engine::Ref<engine::SoundSource>(object().get<engine::SoundSource>()); }

void FadeMenu::Fadeout() { std::ignore = MusicManager::FadeAudioSource::StartFade(*this, audioS, 1, 0); }

}  // namespace game
