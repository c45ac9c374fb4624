#pragma once

#include "engine/audio.h"
#include "engine/class_wide.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

class Quit;

/// On the level music's object: halts the music while the game is paused or the level is complete,
/// and fades it out when the player quits to the menu.
class MusicManager final : public engine::Component {
public:
    /// The volume fade that every music fader runs.
    class FadeAudioSource {
    public:
        /// Moves the source's volume in a straight line from where it is to `targetVolume` over `duration`
        /// seconds of game time, as a timed sequence of `owner`, which ends with its object. The first
        /// change falls in the frame it starts; a duration of 0 changes nothing.
        static engine::Sequence StartFade(engine::Component& owner, engine::Ref<engine::SoundSource> audioSource,
                                          float duration, float targetVolume);
    };

    void expose(engine::Fields& fields) override;
    /// Fades the music to silence over 1 s.
    void Fadeout();

    static engine::ClassWide<engine::Ref<engine::SoundSource>> audioS;  // the music's source
    engine::Ref<Quit> qt;  // qt: the scene's quit button; quitting starts the fade-out

protected:
    void started() override;
    void frame() override;

private:
    bool fadeStarted = false;  // the quit fade-out has begun in this scene load
};

/// Switches the boss music off when the player passes its trigger.
class StopBossMusic1 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> bossMusic1;

protected:
    void triggerEntered(engine::Collider& other) override;
};

}  // namespace game
