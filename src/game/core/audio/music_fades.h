#pragma once

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/core/audio/music.h"

namespace game {

/// What every music fader shares: the sound source on its own object, taken at start, and the fade.
class MusicFader : public engine::Component {
public:
    /// The fade that the faders run; other components may start it on a fader, as `FunScene` does.
    using FadeAudioSource = MusicManager::FadeAudioSource;

    engine::Ref<engine::SoundSource> audioS;  // the music on its own object

protected:
    void exposeFader(engine::Fields& fields);
    void started() override;
    /// Moves the music's volume to `target` over `duration` seconds of game time.
    void fade(float duration, float target);
    void switchMusic(bool on);
};

/// In the menus: fades the music out when a level or chapter is chosen.
class FadeMenu final : public MusicFader {
public:
    void expose(engine::Fields& fields) override;
    void Fadeout();  // to silence over 1 s
};

/// In the prologues: fades the music out as the prologue ends.
class FadePrologue final : public MusicFader {
public:
    void expose(engine::Fields& fields) override;
    void Fadeout();  // to silence over 2 s
};

/// A boss area's music switch. The player entering its zone runs its entry steps once (its box
/// collider then goes off); the first frame in which a closing dialogue has ended runs its after-fight
/// steps once. Each member is its row: what the entry does, and what the end of the fight does.
class BossAreaMusic : public MusicFader {
public:
    void expose(engine::Fields& fields) override { exposeFader(fields); }

protected:
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

    virtual engine::Sequence entered() = 0;
    virtual engine::Sequence fightOver() = 0;

private:
    bool fadeLatch = false;  // the after-fight steps have started in this scene load
};

/// The level music: it fades out as the player enters the boss area and comes back after the fight.
class FadeTest final : public BossAreaMusic {
protected:
    engine::Sequence entered() override;
    engine::Sequence fightOver() override;
};

/// The boss music: it comes in 4 s after the player enters and fades out after the fight.
class FadeTest2 final : public BossAreaMusic {
protected:
    engine::Sequence entered() override;
    engine::Sequence fightOver() override;
};

/// The boss music after a long pre-fight scene: it comes in `timeSecondPart` s after the player enters
/// (66 while the dialogue is pending, 0 on a retry), at the volume it has, and fades out after the fight.
class FadeTest3 final : public BossAreaMusic {
public:
    void expose(engine::Fields& fields) override;

    int timeSecondPart = 0;  // seconds from the entry to the music

protected:
    engine::Sequence entered() override;
    engine::Sequence fightOver() override;
};

/// The ending's music: it fades out `timeToFade` s after the ending's last action, over 3 s.
class FadeLast final : public MusicFader {
public:
    void expose(engine::Fields& fields) override;

    float timeToFade = 0;

protected:
    void frame() override;

private:
    engine::Sequence fadeLater();

    bool fadeLatch = false;  // the fade has been started in this scene load
};

}  // namespace game
