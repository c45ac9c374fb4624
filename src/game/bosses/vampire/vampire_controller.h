#pragma once

#include "engine/fields.h"
#include "engine/ref.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/fight_gates.h"

namespace game {

class EnemyDash;
class VampireFOVMelee;
class VampireFOVMelee2;
class VampireFOVMelee3;
class VampireFOVRanged;
class VampireSpell;

/// The vampire's controller. It tags its object "Vampire" in every frame, dead or alive, so that its
/// bats find it and its death waits for its closing dialogue; a tag its dash writes lasts until then.
/// It walks unless an attack or its dash holds it, faces the hero through its dash, and lets the hero
/// through while either dashes or while it lunges.
class EnemyVampire final : public BossController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<VampireFOVMelee> vM;    // vM: the axe swing
    engine::Ref<VampireFOVMelee2> vM2;  // vM2: the life-steal swing
    engine::Ref<VampireFOVMelee3> vM3;  // vM3: the lunge
    engine::Ref<VampireFOVRanged> vR;   // vR: the volley
    engine::Ref<VampireSpell> vS;       // vS: the fire walls
    engine::Ref<EnemyDash> ed;          // ed: its dash guard

protected:
    void frame() override;
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

/// The vampire's fight gate: a chase width of 0 holds it, 40 lets it go.
class VampireFOVDisable final : public FightGate {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyVampire> eV;  // eV: the vampire

protected:
    void hold() override;
    void release() override;
};

}  // namespace game
