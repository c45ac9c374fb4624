#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "game/story/typed_dialogue.h"

namespace game {

class EnemyHealth;

/// What an enemy's speech bubble does: it turns its own pages `dialogueDisapear` seconds after each
/// sentence is complete, stays that long again after the last, and never holds the player.
class SpeechBubble : public TypedDialogue {
public:
    SpeechBubble() : TypedDialogue({.advance = Advance::timer}) {}

    float dialogueDisapear = 0;  // seconds a complete sentence stays, and the last one again before the close
    bool nearBoss = false;       // a player's body is (or has been) in its zone

protected:
    void exposeBubble(engine::Fields& fields);
    bool startsNow() override { return nearBoss; }
    bool advancesNow() override { return nearBoss; }
    double advanceDelay() const override { return dialogueDisapear; }
    std::optional<double> closeDelay() const override { return dialogueDisapear; }
};

/// Speaks when the player first comes near, and goes on to its end wherever the player goes.
class EnemyDialogue1 final : public SpeechBubble {
public:
    void expose(engine::Fields& fields) override { exposeBubble(fields); }

protected:
    void triggerEntered(engine::Collider& other) override;
};

/// Speaks once its enemy is nearly beaten (10 health or less) and the player is near; it waits with
/// each page while the player is away.
class EnemyDialogue2 final : public SpeechBubble {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh;  // eh: the speaking enemy

protected:
    bool startsNow() override;
    bool* zone() override { return &nearBoss; }
};

/// Marks an enemy that says nothing.
class EnemyDialogue3 final : public engine::Component {};

/// A talk marker over a speaker: it goes once the player's dialogue volume is on it and the interact
/// key is pressed.
class DialogueMarker final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> marker;

protected:
    void volumeStaying(engine::TriggerVolume& other) override;
};

/// A sign that shows when the player's dialogue volume first reaches it, and goes 6 s later.
class StartDialogueAppear final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void Disappear();  // switches its own object off

protected:
    void volumeEntered(engine::TriggerVolume& other) override;
};

}  // namespace game
