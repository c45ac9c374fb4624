#pragma once

#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class EnemyHealth;
class HeavyAttack;
class Knight1Skill;
class Knight2Heal;
class LightAttack;
class SpecialAttack;
class SpecialAttack2;

/// A guard lets an enemy react to the hero's attack before the blow lands: two short rays watch for
/// the hero, and when one meets the hero while an attack of the hero is busy, the guard raises its flag
/// for a set time. While the flag is up `EnemyHealth` refuses every hit. After it falls, a cool-down
/// passes before the guard reacts again.
class Guard : public engine::Component {
public:
    // The hero's attacks, whose busy flags tell an attack in progress.
    engine::Ref<LightAttack> light;
    engine::Ref<HeavyAttack> heavy;
    engine::Ref<SpecialAttack> special;
    engine::Ref<SpecialAttack2> special2;
    // Each ray runs along its origin's right axis.
    engine::Ref<engine::Object> rayPos, rayPos2;
    float distance = 0, distance2 = 0;
    engine::LayerMask whatIsEnemy;  // the hero's layers
    int direction = 0;              // 0 idle; a block: 1 blocking; a dash: 1 to the left, 2 to the right

protected:
    void exposeShared(engine::Fields& f);
    void started() override;

    /// The hero's body, if the first collider on the ray within its length carries a hero's tag while
    /// one of the hero's attacks is busy; else none.
    const engine::Object* attackerOn(const engine::Ref<engine::Object>& origin, float length);
    /// Side flags from the x of `of` against the guard's own: left sets the first, right the second.
    void sides(const engine::Ref<engine::Object>& of, bool& left, bool& right) const;

    engine::SpriteAnimation* anim = nullptr;

private:
    bool attackBusy() const;
};

/// A block stance: the enemy stands and blocks for `insertBlockTime`, sparking on the hero's side.
class BlockGuard : public Guard {
public:
    void Spawn1();  // the block effect of side 1
    void Spawn2();  // the block effect of side 2

    bool block = false;
    float blockTime = 0;
    float insertBlockTime = 0;
    float blockCoolDown = 0;
    float insertBlockCoolDown = 0;
    engine::Ref<engine::Object> playerPos;
    bool spawnn1 = false;                         // the hero is left of the enemy
    bool spawnn2 = false;                         // the hero is right of it
    engine::Ref<engine::Object> effect, effect2;  // block effect templates of side 1 and side 2
    engine::Ref<engine::Object> spawnPoint;       // where both appear
    float spawnDelay = 0;

protected:
    void exposeShared(engine::Fields& f);
    void started() override;

    /// The countdowns: true while they took the step (cooling down or blocking).
    bool countDown();
    /// A ray saw the attacker: the block starts at the next step. `front` is the first ray.
    void startBlock(const engine::Object& attacker, bool front, bool logs);
    /// At the start of a block, before its sparks: the guards that sound do so here.
    virtual void braced() {}
};

/// Blocks what it sees on either ray, and freezes when its enemy dies.
class EnemyBlock final : public BlockGuard {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh;  // eh: the enemy's health
    std::string insertSound;      // played through the enemy hit bank at each block

protected:
    void physicsStep() override;
    void braced() override;
};

/// Blocks what it sees in front and drops its block when the hero strikes from behind; it has no
/// health of its own to read, and guards on after its enemy died.
class EnemyBlock2 final : public BlockGuard {
public:
    void expose(engine::Fields& fields) override;

protected:
    void physicsStep() override;
};

/// An evade dash: the enemy slides toward the hero's side for `insertDashTime`, out of reach.
class DashGuard : public Guard {
public:
    bool evade = false;
    float dashSpeed = 0;
    float dashTime = 0;
    float insertDashTime = 0;
    float dashCoolDown = 0;
    float insertDashCoolDown = 0;
    engine::Ref<engine::Object> player;  // the hero, for the side of the dash
    engine::Ref<EnemyHealth> eh;         // eh: the enemy's health

protected:
    void exposeShared(engine::Fields& f);
    void started() override;
    void physicsStep() override;

    /// Whether the enemy is busy with something no dash may break; checked after each ray.
    virtual bool held() const;
    virtual void dashStep() {}
    virtual void dashEnded() {}
    /// The enemy died: the guard stays as it stands.
    virtual void frozen() {}
};

/// Dodges out of sight while tagged "Untagged", so that nothing takes it for an enemy mid-dash.
class EnemyDash final : public DashGuard {
public:
    void expose(engine::Fields& fields) override;

protected:
    void dashStep() override;
    void dashEnded() override;
    void frozen() override;

private:
    std::string tagBeforeDash_;
};

/// The first knight's dash, which waits while the knight casts its ice crystals.
class Knight1Dash final : public DashGuard {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Knight1Skill> k1c;  // k1c: the knight's crystal spell

protected:
    bool held() const override;
};

/// The second knight's dash, which waits while the knight heals.
class Knight2Dash final : public DashGuard {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Knight2Heal> k2h;  // k2h: the knight's heal

protected:
    bool held() const override;
};

}  // namespace game
