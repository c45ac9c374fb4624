#pragma once

#include "engine/ref.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/fight_gates.h"
#include "game/bosses/volley_script.h"

namespace game {

class Lieutenant4FOV;
class Lieutenant4FOV2;
class Lieutenant4FOV3;

// The fourth lieutenant: spikes from the ground, a single shot and a fourfold volley, with no stages.

/// Walks toward the hero while none of its three attacks holds it.
class EnemyLieutenant4 final : public BossController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant4FOV> l4F;    // l4F: the spikes
    engine::Ref<Lieutenant4FOV2> l4F2;  // l4F2: the single shot
    engine::Ref<Lieutenant4FOV3> l4F3;  // l4F3: the fourfold volley

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// Spikes at `spawnPoint` while the hero is in its box; no sound.
class Lieutenant4FOV final : public VolleyScript {
public:
    Lieutenant4FOV();
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant4FOV2> l4F2;
    engine::Ref<Lieutenant4FOV3> l4F3;

protected:
    bool halted() const override;
};

/// One projectile, with "Spell3" at once.
class Lieutenant4FOV2 final : public VolleyScript {
public:
    Lieutenant4FOV2();
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant4FOV> l4F;
    engine::Ref<Lieutenant4FOV3> l4F3;

protected:
    bool halted() const override;
};

/// Four projectiles from one point, each with its own delay and its own "Spell3". Held off by the
/// fight gate while the pre-fight dialogue is pending.
class Lieutenant4FOV3 final : public VolleyScript {
public:
    Lieutenant4FOV3();
    void expose(engine::Fields& fields) override;

    engine::Ref<Lieutenant4FOV> l4F;
    engine::Ref<Lieutenant4FOV2> l4F2;

protected:
    bool halted() const override;
};

/// Holds the fourth lieutenant in place with its volley off.
class Lieu4FOVDisable final : public FightGate {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyLieutenant4> eL4;  // eL4: the lieutenant
    engine::Ref<Lieutenant4FOV3> l4F3;  // l4F3: its volley

protected:
    void hold() override;
    void release() override;
};

}  // namespace game
