/*
 * Registers the audio components under the names given here, which match their class names: first
 * the six sound banks, then the level music and the faders.
 */
#include "game/core/registration.h"

#include "engine/registry.h"
#include "game/core/audio/music.h"
#include "game/core/audio/music_fades.h"
#include "game/core/audio/sound_banks.h"

namespace game {

// The shared bases `MusicFader` and `BossAreaMusic` are left out, as only their concrete members
// are registered; a new fader needs its own line.
void registerAudio(engine::Registry& registry) {
    registry.add<SoundManager>("SoundManager");
    registry.add<SoundManager2>("SoundManager2");
    registry.add<SoundManager3>("SoundManager3");
    registry.add<SoundManagerBoss>("SoundManagerBoss");
    registry.add<SoundManagerBoss2>("SoundManagerBoss2");
    registry.add<SoundManagerMenu>("SoundManagerMenu");
    registry.add<MusicManager>("MusicManager");
    registry.add<StopBossMusic1>("StopBossMusic1");
    registry.add<FadeMenu>("FadeMenu");
    registry.add<FadePrologue>("FadePrologue");
    registry.add<FadeTest>("FadeTest");
    registry.add<FadeTest2>("FadeTest2");
    registry.add<FadeTest3>("FadeTest3");
    registry.add<FadeLast>("FadeLast");
}

}  // namespace game
