#pragma once

#include "engine/fields.h"
#include "engine/ref.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/fight_gates.h"

namespace game {

class MinotaurBigFOVMelee;
class MinotaurBigFOVMelee2;
class MinotaurBigSpell;

/// The big minotaur's controller: it walks unless one of its three attacks holds it or sees the hero,
/// and lets a dashing hero through. Dead, it is a kinematic trigger.
class EnemyMinotaurBig final : public BossController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MinotaurBigFOVMelee> mbm;    // mbm: the heavy swing
    engine::Ref<MinotaurBigFOVMelee2> mbm2;  // mbm2: the quick swing
    engine::Ref<MinotaurBigSpell> mbs;       // mbs: the rock spell

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// The big minotaur's fight gate: a chase width of 0 holds it, 40 lets it go.
class MinoBIGFOVDisable final : public FightGate {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyMinotaurBig> eMB;  // eMB: the big minotaur

protected:
    void hold() override;
    void release() override;
};

}  // namespace game
