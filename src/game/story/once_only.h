#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

class DisableDialogue;
class FadeTest3;
class StateReset;
class VampireDialogue;

// A boss's pre-fight dialogue plays the first time the player reaches the boss and not again after a
// death past it. The memory is the preference "dialogueState": 0 never written, 1 the dialogue is
// pending (the player stands in the level-start zone), 2 the player has passed the marker behind the
// dialogue's zone, so it counts as seen.

/// The marker behind a pre-fight dialogue's zone: raised for good when the player passes it.
class DisableDialogue final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    bool secondCheck = false;

protected:
    void triggerEntered(engine::Collider& other) override;
};

/// What every once-only guard does each frame: it reads the key, opens its own box collider once the
/// dialogue has closed, and writes 1 at the level start and 2 past the marker. Each guard then acts on
/// the value it read, so a write takes effect from the next frame.
class OnceOnlyGuard : public engine::Component {
public:
    engine::Ref<VampireDialogue> vD;  // vD: the pre-fight dialogue
    engine::Ref<StateReset> sR;       // sR: the level-start zone
    engine::Ref<DisableDialogue> dD;  // dD: the marker behind the dialogue's zone
    int dialogueState = 0;            // the key as read at the beginning of this frame

protected:
    void exposeGuard(engine::Fields& fields);
    void started() override;
    void frame() override;

    virtual void pending() = 0;  // the value read is 1
    virtual void seen() = 0;     // the value read is 2
};

/// Switches the pre-fight dialogue and its trigger on while it is pending and off once it is seen.
class DialogueNotRepeat final : public OnceOnlyGuard {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> dialogueTrigger;

protected:
    void pending() override;
    void seen() override;
};

/// A guard for a boss who first speaks in human form: while the dialogue is pending the human form
/// stands there; once it is seen the human form goes, an anger effect flares and the boss appears.
class HumanFormGuard : public OnceOnlyGuard {
public:
    void Apear();     // the anger effect
    void Apear2();    // the boss
    void Disapear();  // the human form goes

    engine::Ref<engine::Object> humainForm;  // the boss in human form, who speaks the lines
    engine::Ref<engine::Object> blackAnger;  // the anger effect
    engine::Ref<engine::Object> boss5;       // the boss itself
    float humanDisapear = 0;                 // seconds to the human form going
    float bossApear = 0;                     // seconds to the boss appearing

protected:
    void exposeHumanForm(engine::Fields& fields);
    void pending() override;
    void seen() override;
    virtual void swapped() {}  // once, when the swap begins

private:
    bool swapLatch = false;  // the anger effect has been called in this run of 2
};

class DialogueNotRepeat2 final : public HumanFormGuard {
public:
    void expose(engine::Fields& fields) override;
};

/// As `DialogueNotRepeat2`, and it times the boss music: long after the trigger while the dialogue is
/// pending, at once on a retry; it also clears the closing dialogues' flags that the music switches read.
class DialogueNotRepeat3 final : public HumanFormGuard {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<FadeTest3> fDT3;          // fDT3: the delayed boss music
    engine::Ref<engine::Object> stopBM1;  // stopBM1: carries the music-stop trigger's box collider

protected:
    void pending() override;
    void swapped() override;

private:
    void musicStop(bool on);
};

}  // namespace game
