#pragma once

#include "engine/class_wide.h"
#include "engine/ref.h"
#include "game/story/typed_dialogue.h"

namespace game {

class EnemyHealth;

// The dialogues that open and close the boss fights. Despite their names they serve every boss: the
// fight gates wait for `firstDialogueEnded`, a boss dies once its `dialogueEnded` is up.

/// What every pre-fight dialogue does: it speaks by itself while the player stands in the boss's zone,
/// holds the player, turns its pages with the interact button there, and at its close lets the fight begin.
class PreFightDialogue : public TypedDialogue {
public:
    PreFightDialogue() : TypedDialogue({.advance = Advance::press}) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rc;             // rc: the player, held still
    engine::Ref<engine::Object> dialogueTrigger;  // its box collider goes off at the close
    bool nearBoss = false;
    bool firstDialogueEnded = false;

protected:
    bool startsNow() override { return nearBoss; }
    bool advancesNow() override { return nearBoss; }
    MorvelController* holds() const override { return rc.get(); }
    bool* zone() override { return &nearBoss; }
    void starting() override { firstDialogueEnded = false; }
    void closing() override;
};

/// A boss's pre-fight dialogue.
class VampireDialogue final : public PreFightDialogue {};

/// A second pre-fight dialogue of the same kind, for the second knight's lines.
class VampireDialogue0 final : public PreFightDialogue {};

/// What every closing dialogue does: once its boss is dead it holds the player, shows the talk prompt,
/// turns its pages with the interact button, and at its close lets the boss die.
class ClosingDialogue : public TypedDialogue {
public:
    ClosingDialogue() : TypedDialogue({.advance = Advance::press}) {}

    engine::Ref<EnemyHealth> eh;           // eh: the boss, or the first knight
    engine::Ref<MorvelController> rc;      // rc: the player, held still
    engine::Ref<engine::Object> interact;  // the talk prompt
    bool dialogueEnded = false;

protected:
    void exposeClosing(engine::Fields& fields);
    bool advancesNow() override;
    MorvelController* holds() const override { return rc.get(); }
    void closing() override;
    bool bossDead() const;
};

/// The closing dialogue of a one-boss fight; the prompt shows a tenth of a second after it starts.
class VampireDialogue2 final : public ClosingDialogue {
public:
    void expose(engine::Fields& fields) override;
    void Button();  // shows the talk prompt

    /// A closing dialogue of this class has ended; outlives the scene, for the music that follows.
    static engine::ClassWide<bool> dialogueEnded2;

protected:
    bool startsNow() override { return bossDead(); }
    void starting() override;
    void closing() override;
};

class VampireDialogue1;
class VampireDialogue4;
class VampireDialogue5;

/// A knight's line when it falls while the other still stands: it shuts the other chain's closing line
/// and the line for both falling together, and turns its own pages. Once started it goes on when the
/// other knight falls too, so that its chain reaches its closing line.
class VampireDialogue3 final : public TypedDialogue {
public:
    VampireDialogue3() : TypedDialogue({.advance = Advance::timer}) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh;        // eh: this knight
    engine::Ref<EnemyHealth> eh2;       // eh2: the other knight
    engine::Ref<VampireDialogue4> vD4;  // vD4: the other chain's closing line
    engine::Ref<VampireDialogue5> vD5;  // vD5: the line for both falling together
    bool dialogueEnded = false;

protected:
    bool startsNow() override;
    bool advancesNow() override;
    void starting() override;
    void closing() override { dialogueEnded = true; }
};

/// The standing knight's reply, once the fallen one's line has closed; it turns its own pages.
class VampireDialogue1 final : public TypedDialogue {
public:
    VampireDialogue1() : TypedDialogue({.advance = Advance::timer}) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<VampireDialogue3> vD3;  // vD3: the chain's first line
    bool dialogueEnded = false;

protected:
    bool startsNow() override { return vD3 && vD3->dialogueEnded; }
    bool advancesNow() override { return startsNow(); }
    void starting() override { dialogueEnded = false; }
    void closing() override { dialogueEnded = true; }
};

/// A chain's closing line, once both knights are dead and the reply has closed.
class VampireDialogue4 final : public ClosingDialogue {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh2;       // eh2: the other knight
    engine::Ref<VampireDialogue1> vD1;  // vD1: the chain's reply

    /// A closing dialogue of this class has ended; outlives the scene, for the music that follows.
    static engine::ClassWide<bool> dialogueEnded2;

protected:
    bool startsNow() override;
    void starting() override;
    void closing() override;
};

/// The closing line when both knights fall before either has spoken: it shuts both chains.
class VampireDialogue5 final : public ClosingDialogue {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh2;  // eh2: the second knight
    // The two chains, one box of each kind per knight.
    engine::Ref<VampireDialogue1> v1D1, v2D1;
    engine::Ref<VampireDialogue3> v1D3, v2D3;
    engine::Ref<VampireDialogue4> v1D4, v2D4;

protected:
    bool startsNow() override;
    void starting() override;
    void opened() override;
};

}  // namespace game
