#pragma once

#include <vector>

#include "engine/ref.h"
#include "game/story/typed_dialogue.h"

namespace engine {
class Sprite;
class SpriteAnimation;
}  // namespace engine

namespace game {

class EnemyBlock;

/// A sign or a speaker: the interact button, pressed near it while standing and not dashing, starts it
/// and turns its pages; it holds the player and can be read again.
class DialogueTest final : public TypedDialogue {
public:
    DialogueTest() : TypedDialogue({.advance = Advance::press, .runsAgain = true}) {}
    void expose(engine::Fields& fields) override;

    bool nearButton = false;
    engine::Ref<MorvelController> rp;  // rp: the player, read for standing and dashing
    engine::Ref<MorvelController> rc;  // rc: the player, held still

protected:
    bool startsNow() override { return interactPressed() && mayTalk(); }
    bool advancesNow() override { return mayTalk(); }
    MorvelController* holds() const override { return rc.get(); }
    bool* zone() override { return &nearButton; }

private:
    bool mayTalk() const;
};

/// Speaks by itself the first time the player comes near, then hands the place to a `DialogueTest`
/// that the player can start again with the interact button.
class DialogueTest2 final : public TypedDialogue {
public:
    DialogueTest2() : TypedDialogue({.advance = Advance::press}) {}
    void expose(engine::Fields& fields) override;
    void ActivateDialogue();  // switches `dT` on

    bool nearBoss = false;
    engine::Ref<MorvelController> rc;  // rc: the player, held still
    bool firstDialogueEnded = false;
    engine::Ref<DialogueTest> dT;  // dT: the talk that takes over

protected:
    void started() override;
    bool startsNow() override { return nearBoss; }
    bool advancesNow() override { return nearBoss; }
    MorvelController* holds() const override { return rc.get(); }
    bool* zone() override { return &nearBoss; }
    void starting() override { firstDialogueEnded = false; }
    void closing() override;
};

/// A talk that darkens the scene: the on-screen buttons hide, a black veil and an aether glow come up
/// over the ground, and fade away again after the close.
class DialogueTest3 final : public TypedDialogue {
public:
    DialogueTest3() : TypedDialogue({.advance = Advance::press, .runsAgain = true}) {}
    void expose(engine::Fields& fields) override;
    void Deactiv();   // hides every object of `buttonsAndUI`
    void Activ();     // shows them again
    void Deactiv2();  // takes the veil and the glow away and puts the ground back in front

    bool nearButton = false;
    engine::Ref<MorvelController> rc;  // rc: the player, read for standing and dashing, held still
    engine::Ref<engine::Sprite> plat;  // plat: the ground's picture, drawn behind the veil while it is up
    engine::Ref<engine::Object> black, aether;
    std::vector<engine::Ref<engine::Object>> buttonsAndUI;

protected:
    void started() override;
    bool startsNow() override { return interactPressed() && mayTalk(); }
    bool advancesNow() override { return mayTalk(); }
    MorvelController* holds() const override { return rc.get(); }
    bool* zone() override { return &nearButton; }
    void starting() override;
    void closing() override;

private:
    bool mayTalk() const;

    engine::SpriteAnimation* Anim = nullptr;   // the veil's
    engine::SpriteAnimation* Anim2 = nullptr;  // the glow's
};

/// Speaks half a second after a blocking enemy first raises its guard, and holds the player meanwhile.
class DialogueTest4 final : public TypedDialogue {
public:
    DialogueTest4() : TypedDialogue({.advance = Advance::timer, .startDelay = 0.5}) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rp;  // rp: the player, held still
    engine::Ref<EnemyBlock> eB;        // eB: the enemy's guard

protected:
    bool startsNow() override;
    MorvelController* holds() const override { return rp.get(); }
};

/// Speaks by itself when the player comes near, turns one page two seconds after the first is complete,
/// and then shows the objects it was keeping back.
class DialogueTest5 final : public TypedDialogue {
public:
    DialogueTest5() : TypedDialogue({.advance = Advance::timer}) {}
    void expose(engine::Fields& fields) override;

    bool nearButton = false;
    std::vector<engine::Ref<engine::Object>> gO;  // gO: shown after the page turns

protected:
    void frame() override;
    bool startsNow() override { return nearButton; }
    bool* zone() override { return &nearButton; }

private:
    engine::Sequence advanceOnce();

    bool advanceLatch = false;  // its one timed advance is armed
};

/// A talk on the touch screen only: the on-screen interact button starts it and turns its pages.
class BossDialogue final : public TypedDialogue {
public:
    BossDialogue() : TypedDialogue({.advance = Advance::screenPress}) {}
    void expose(engine::Fields& fields) override;

    bool nearBoss = false;
    engine::Ref<MorvelController> rc;  // rc: the player, held still

protected:
    void frame() override;
    bool startsNow() override { return interactPressed(true) && nearBoss; }
    bool advancesNow() override { return nearBoss; }
    MorvelController* holds() const override { return rc.get(); }
    bool* zone() override { return &nearBoss; }
};

/// A remark that the interact button starts anywhere; it turns its own pages and leaves the player free.
class FunDialogue final : public TypedDialogue {
public:
    FunDialogue() : TypedDialogue({.advance = Advance::timer}) {}
    void expose(engine::Fields& fields) override;

    bool firstDialogueEnded = false;

protected:
    bool startsNow() override { return interactPressed(); }
    void starting() override { firstDialogueEnded = false; }
    void closing() override { firstDialogueEnded = true; }
};

/// The answer to a `FunDialogue`: it speaks a second after it is switched on, and turns its own pages.
class FunDialogue2 final : public TypedDialogue {
public:
    FunDialogue2() : TypedDialogue({.advance = Advance::timer, .startDelay = 1}) {}
    void expose(engine::Fields& fields) override;

    bool firstDialogueEnded = false;

protected:
    bool startsNow() override { return true; }
    void starting() override { firstDialogueEnded = false; }
    void closing() override { firstDialogueEnded = true; }
};

/// Switches the answer on once the remark has closed.
class FunDialogueControll final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<FunDialogue> fD1;   // fD1: the remark
    engine::Ref<FunDialogue2> fD2;  // fD2: the answer

protected:
    void frame() override;
};

}  // namespace game
