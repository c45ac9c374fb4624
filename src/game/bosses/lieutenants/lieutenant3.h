#pragma once

#include "engine/ref.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/fight_gates.h"
#include "game/bosses/lieutenants/blast_stage.h"
#include "game/bosses/volley_script.h"
#include "game/enemies/melee/melee_script.h"

namespace game {

class Lieutenant3FOV;
class Lieutenant3FOV2;
class Lieutenant3FOV3;

// The third lieutenant: a shot, a spell in a box, and four blasts as its health falls, during which its
// box spell rests.

/// Walks toward the hero; a blast roots it, and a dashing hero passes through it otherwise.
class EnemyLieutenant3 final : public BossController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant3FOV> l3F;    // l3F: the shot
    engine::Ref<Lieutenant3FOV2> l3F2;  // l3F2: the box spell
    engine::Ref<Lieutenant3FOV3> l3F3;  // l3F3: the blasts

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

/// One projectile, with "Spell3" at 0.2 s. Held off by the fight gate while the pre-fight dialogue is
/// pending.
class Lieutenant3FOV final : public VolleyScript {
public:
    Lieutenant3FOV();
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant3FOV2> l3F2;
    engine::Ref<Lieutenant3FOV3> l3F3;

protected:
    bool halted() const override;
};

/// A spell that strikes the box at `hitPos`, with "Spell6" at 0.9 s; nothing calls its blow off.
class Lieutenant3FOV2 final : public MeleeScript {
public:
    Lieutenant3FOV2();
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant3FOV> l3F;
    engine::Ref<Lieutenant3FOV3> l3F3;

protected:
    bool cancelled() const override { return false; }
    bool gated() const override;
};

/// The four blasts; only the first shows the damage pop-up, when there is one. The box spell is off
/// from each blast until its lock runs out.
class Lieutenant3FOV3 final : public BlastStage {
public:
    static constexpr std::array<HealthBand, 4> bands = {HealthBand::between(50, 65), HealthBand::between(30, 50),
                                                        HealthBand::between(15, 30), HealthBand::between(0, 15)};
    Lieutenant3FOV3();
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant3FOV2> l3F2;  // l3F2: the box spell

protected:
    void blasting(bool on) override;
};

/// Holds the third lieutenant where it stands, with its shot off.
class Lieu3FOVDisable final : public FightGate {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyLieutenant3> eL3;  // eL3: the lieutenant
    engine::Ref<Lieutenant3FOV> l3F;    // l3F: its shot

protected:
    void hold() override;
    void release() override;
};

}  // namespace game
