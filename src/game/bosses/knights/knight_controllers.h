#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "game/bosses/boss_controller.h"

namespace game {

class DisableDialogue;
class Knight1Dash;
class Knight1FOVMelee;
class Knight1FOVSpecial;
class Knight1Skill;
class Knight2Dash;
class Knight2FOVMelee;
class Knight2FOVSpecial;
class Knight2Heal;
class StateReset;
class VampireDialogue;
class VampireDialogue0;

// The two knights' controllers and their fight gate.

/// A knight's controller: it walks unless its swing or its special holds it, keeps facing the hero
/// while it dashes or lands from a teleport, and lets the hero through while either of them dashes.
/// Dead, it is a kinematic trigger.
class KnightController : public BossController {
protected:
    virtual bool guardDashing() const = 0;
    virtual bool teleporting() const = 0;

    void physicsStep() override;
};

/// The first knight, with its sword, teleport, dash and ice cast.
class EnemyKnight1 final : public KnightController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Knight1FOVMelee> k1m;    // k1m: its sword
    engine::Ref<Knight1FOVSpecial> k1s;  // k1s: its teleport
    engine::Ref<Knight1Dash> k1d;        // k1d: its dash guard
    engine::Ref<Knight1Skill> k1c;       // k1c: its ice cast

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    bool guardDashing() const override;
    bool teleporting() const override;
};

/// The second knight, with its spear, teleport, dash and heal; badly hurt, it slowly mends.
class EnemyKnight2 final : public KnightController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Knight2FOVMelee> k2m;    // k2m: its spear
    engine::Ref<Knight2FOVSpecial> k2s;  // k2s: its teleport
    engine::Ref<Knight2Dash> k2d;        // k2d: its dash guard
    engine::Ref<Knight2Heal> k2h;        // k2h: its heal

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    bool guardDashing() const override;
    bool teleporting() const override;
    void physicsStep() override;
};

/// The knights' fight gate, which also runs their chain of four pre-fight dialogues and writes the
/// dialogue state. On a first try it holds both knights, their teleports and the ice cast, switches the
/// dialogues on one after another as each closes, and releases the knights when the fourth has closed;
/// once the hero has passed the trigger behind the dialogues (state 2) it keeps all four off and the
/// knights released from the first frame.
class Knight1And2Dialogue final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyKnight1> fov;                                   // fov: the first knight
    engine::Ref<EnemyKnight2> fov2;                                  // fov2: the second knight
    engine::Ref<Knight1FOVSpecial> k1sp;                             // k1sp: the first knight's teleport
    engine::Ref<Knight2FOVSpecial> k2sp;                             // k2sp: the second knight's teleport
    engine::Ref<Knight1Skill> k1s;                                   // k1s: the first knight's ice cast
    engine::Ref<VampireDialogue> vD11;                               // the chain's first dialogue
    engine::Ref<VampireDialogue> vD21;                               // its second
    engine::Ref<VampireDialogue0> vD12;                              // its third
    engine::Ref<VampireDialogue0> vD22;                              // its fourth
    engine::Ref<StateReset> sR;                                      // sR: the level-start zone
    engine::Ref<DisableDialogue> dD;                                 // dD: the trigger behind the dialogues
    int dialogueState = 0;                                           // the dialogue state as read this frame
    engine::Ref<engine::Object> dialogueTrigger1, dialogueTrigger2;  // kept for the scene

protected:
    void started() override;
    void frame() override;

private:
    void hold();
    void release();
    void ownBox(bool on);
};

}  // namespace game
