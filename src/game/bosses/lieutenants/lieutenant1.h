#pragma once

#include "engine/ref.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/fight_gates.h"
#include "game/bosses/lieutenants/blast_stage.h"
#include "game/bosses/volley_script.h"
#include "game/enemies/melee/paired_melee_scripts.h"

namespace game {

class EnemyDash;
class Lieutenant1FOV;
class Lieutenant1FOV2;
class Lieutenant1FOV3;
class Lieutenant1FOV4;

// The first lieutenant: a punch, a two-shot spell and a spell in a box, four blasts as its health falls,
// and an evade dash. While it dashes its punch is called off and every attack waits until 0.1 s after.

/// Walks toward the hero and calls itself "Boss" on every frame, so that the tag its dash writes lasts
/// no longer than a frame. It keeps facing the hero while it dashes, and a blast roots it.
class EnemyLieutenant1 final : public BossController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant1FOV> l1F;    // l1F: the punch
    engine::Ref<Lieutenant1FOV2> l1F2;  // l1F2: the two-shot spell
    engine::Ref<Lieutenant1FOV3> l1F3;  // l1F3: the box spell
    engine::Ref<Lieutenant1FOV4> l1F4;  // l1F4: the blasts
    engine::Ref<EnemyDash> ed;          // ed: its evade dash

protected:
    void frame() override;
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

/// The punch: "Punch1" 0.45 s after the swing. Its death or its dash calls off the newest pending punch
/// and its sound.
class Lieutenant1FOV final : public DodgingMeleeScript {
public:
    Lieutenant1FOV();
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant1FOV2> l1F2;
    engine::Ref<Lieutenant1FOV3> l1F3;
    engine::Ref<Lieutenant1FOV4> l1F4;

protected:
    bool cancelled() const override;
    bool gated() const override;
};

/// Two projectiles, each from its own point after its own delay, with "Spell3" at 0.35 s and 0.85 s.
class Lieutenant1FOV2 final : public VolleyScript {
public:
    Lieutenant1FOV2();
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant1FOV> l1F;
    engine::Ref<Lieutenant1FOV3> l1F3;
    engine::Ref<Lieutenant1FOV4> l1F4;
    engine::Ref<EnemyDash> ed;  // ed: the lieutenant's evade dash

protected:
    void cancel() override;
    bool halted() const override;
};

/// A spell that strikes the box at `hitPos`, with "Spell6" at 0.4 s; nothing calls its blow off.
class Lieutenant1FOV3 final : public DodgingMeleeScript {
public:
    Lieutenant1FOV3();
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant1FOV> l1F;
    engine::Ref<Lieutenant1FOV2> l1F2;
    engine::Ref<Lieutenant1FOV4> l1F4;

protected:
    bool cancelled() const override { return false; }
    bool gated() const override;
};

/// The four blasts; only the second shows the damage pop-up.
class Lieutenant1FOV4 final : public BlastStage {
public:
    static constexpr std::array<HealthBand, 4> bands = {HealthBand::between(50, 65), HealthBand::between(30, 50),
                                                        HealthBand::between(15, 30), HealthBand::between(0, 15)};
    Lieutenant1FOV4();
};

/// Holds the first lieutenant where it stands.
class Lieu1FOVDisable final : public FightGate {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyLieutenant1> eL1;  // eL1: the lieutenant

protected:
    void hold() override;
    void release() override;
};

}  // namespace game
