#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

class BossHPUI;
class VampireDialogue;

/// Keeps a boss from fighting while its pre-fight dialogue is pending and lets it go when the fight
/// starts. It decides each frame from the dialogue state (1 pending, 2 seen on an earlier try, 0 never
/// written), the dialogue's close and the hero's entry into the arena: at state 1 it holds the boss; once
/// the dialogue has closed, or at state 2 once the hero is in the arena, it releases it, after the hold
/// in the same frame, so that the release stands. It keeps no state of its own, so every frame decides
/// afresh.
///
/// A member names its boss's controller (and the scripts it switches) and writes what holding and
/// releasing mean for that boss in `hold()` and `release()`.
class FightGate : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<VampireDialogue> vD;  // vD: the pre-fight dialogue
    engine::Ref<BossHPUI> hpUI;       // hpUI: the boss's arena
    int dialogueState = 0;            // the dialogue state as read this frame

protected:
    void started() override;
    void frame() override;

    virtual void hold() = 0;
    virtual void release() = 0;

    /// The controller's chase width that holds a walking boss where it stands.
    static constexpr float held = 0;
};

}  // namespace game
