#pragma once

#include "game/enemies/controllers/enemy_controller.h"

namespace game {

class Assassin2FOV;
class Assassin2FOV2;
class AssassinFOV;
class AssassinFOV2;
class BerserkerFOV;
class CyclopsFOVClose;
class CyclopsFOVRanged;
class DarknessFOVMelee;
class DarknessFOVMelee2;
class EnemyArcherFOV;
class EnemyBlock;
class EnemyDash;
class GhostFOV;
class GoblinMageFOVMelee;
class GoblinMageFOVRanged;
class ImpFOV;
class MinotaurFOVMelee;
class MinotaurFOVMelee2;
class OneEyedFOV;
class PlayerDetecter;
class ShadowDemonFOV;
class ShadowDemonFOV2;
class Skeleton2FOVMelee;
class Skeleton2FOVMelee2;
class Skeleton3FOVMelee;
class Skeleton3FOVMelee2;
class Skeleton4FOVMelee;
class Skeleton4FOVMelee2;
class SkeletonAxeFOVMelee;
class SkeletonAxeFOVRanged;
class SkeletonAxeSpell;
class SkeletonIceFOV;
class SkeletonSwordFOV;
class SkullFOV;
class ZombieBig2FOVMelee;
class ZombieBigFOVMelee;
class ZombiePoisonFOV;

// The 23 regular enemies' controllers. Each names the attack scripts and guard it polls, the flags
// that hold its walk (the chase-hold list) and its turn (the facing-hold list), and its body where it
// is not the model's.

/// The plain melee enemy.
class EnemyMelee final : public EnemyController {
public:
    EnemyMelee() : EnemyController({.hero = "rC", .health = "eH"}) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<PlayerDetecter> pD;  // pD: its strike

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// The archer: it turns on every physics step, even while it shoots.
class EnemyRanged final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyArcherFOV> ea;  // ea: its bow

protected:
    bool chaseHeld() const override;
    void frameTurn() override {}  // it turns in its physics step only
    void physicsStep() override;
};

/// Skeleton 2, with two phases.
class EnemySkeleton2 final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Skeleton2FOVMelee> s2M;    // s2M: its first phase
    engine::Ref<Skeleton2FOVMelee2> s2M2;  // s2M2: its second phase

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// Skeleton 3, with two phases and a block guard; it keeps facing the hero while it blocks.
class EnemySkeleton3 final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Skeleton3FOVMelee> s3M;    // s3M: its first phase
    engine::Ref<Skeleton3FOVMelee2> s3M2;  // s3M2: its second phase
    engine::Ref<EnemyBlock> eb;            // eb: its block guard

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

/// Skeleton 4, with two phases.
class EnemySkeleton4 final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Skeleton4FOVMelee> s4M;    // s4M: its first phase
    engine::Ref<Skeleton4FOVMelee2> s4M2;  // s4M2: its second phase

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// The axe skeleton: no reaction to a hit at all, so it walks on while knocked back; dead, it keeps
/// a trigger capsule.
class EnemySkeletonAxe final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<SkeletonAxeFOVMelee> sam;   // sam: its chop
    engine::Ref<SkeletonAxeFOVRanged> sar;  // sar: its fireballs
    engine::Ref<SkeletonAxeSpell> sas;      // sas: its fire walls

protected:
    bool knockedBack() override { return false; }  // no recoil, no "Hurt"
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

/// The ice skeleton, with a block guard; it keeps facing the hero while it blocks.
class EnemySkeletonIce final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<SkeletonIceFOV> sI;  // sI: its slash
    engine::Ref<EnemyBlock> eb;      // eb: its block guard

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

/// The sword skeleton, with a block guard; it keeps facing the hero while it blocks.
class EnemySkeletonSword final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<SkeletonSwordFOV> ss;  // ss: its slash
    engine::Ref<EnemyBlock> eb;        // eb: its block guard

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

/// The big zombie.
class EnemeyZombieBig final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<ZombieBigFOVMelee> zBM;  // zBM: its two punches

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// The second big zombie.
class EnemyZombieBig2 final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<ZombieBig2FOVMelee> zB2M;  // zB2M: its punch

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// The poison zombie; dead, it keeps a trigger capsule.
class EnemyZombiePoison final : public EnemyController {
public:
    EnemyZombiePoison() : EnemyController({.hero = "rC", .health = "eH"}) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<ZombiePoisonFOV> zP;  // zP: its breath

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

/// The minotaur, with two phases.
class EnemyMinotaur final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MinotaurFOVMelee> mM;    // mM: its first phase
    engine::Ref<MinotaurFOVMelee2> mM2;  // mM2: its second phase

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// The ghost: its body is its own; it turns in its physics step unless its spears hold it.
class EnemyGhost final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<GhostFOV> ghost;  // ghost: its spears

protected:
    bool chaseHeld() const override;
    void frameTurn() override {}  // it turns in its physics step only
    void physicsStep() override;
};

/// The skull: its body is its own; dead, it keeps a trigger capsule; it turns in its physics step
/// unless its cloud holds it.
class EnemySkull final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<SkullFOV> skull;  // skull: its poison cloud

protected:
    bool chaseHeld() const override;
    void frameTurn() override {}  // it turns in its physics step only
    void physicsStep() override;
};

/// The imp: it turns on every physics step, and in the frame step too unless held.
class EnemyImp final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<ImpFOV> imp;  // imp: its fire shot

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

/// The one-eyed: a living one keeps its body type and turns on every physics step.
class EnemyOneEyed final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<OneEyedFOV> oy;  // oy: its two projectiles

protected:
    bool chaseHeld() const override;
    void frameTurn() override {}  // it turns in its physics step only
    void physicsStep() override;
};

/// The cyclops, which throws from afar and stamps close by.
class EnemyCyclops final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<CyclopsFOVRanged> cr;  // cr: its thrown rock
    engine::Ref<CyclopsFOVClose> cc;   // cc: its stamp

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// The darkness, with two strikes side by side.
class EnemyDarkness final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<DarknessFOVMelee> dM;    // dM: its first strike
    engine::Ref<DarknessFOVMelee2> dM2;  // dM2: its second strike

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// The berserker.
class EnemyBerserker final : public EnemyController {
public:
    EnemyBerserker() : EnemyController({.hero = "rC", .health = "eH"}) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<BerserkerFOV> bM;  // bM: its axe

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// The assassin, with two phases and an evade dash: it faces the hero and lets it through while it
/// dashes.
class EnemyAssassin final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<AssassinFOV> aM;    // aM: its first phase
    engine::Ref<AssassinFOV2> aM2;  // aM2: its second phase
    engine::Ref<EnemyDash> ed;      // ed: its evade dash

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

/// The second assassin, with two phases and a block guard; it keeps facing the hero while it
/// blocks.
class EnemyAssassin2 final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Assassin2FOV> a2M;    // a2M: its second phase
    engine::Ref<Assassin2FOV2> a2M2;  // a2M2: its first phase
    engine::Ref<EnemyBlock> eb;       // eb: its block guard

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

/// The goblin mage: a hit makes it recoil but does not stop its walk.
class EnemeyGoblinMage final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<GoblinMageFOVRanged> gMR;  // gMR: its spell shot
    engine::Ref<GoblinMageFOVMelee> gMM;   // gMM: its staff blow

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
};

/// The shadow demon, with two phases and an evade dash: its body is its own; it faces the hero and
/// lets it through while it dashes.
class EnemyShadowDemon final : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<ShadowDemonFOV> sDM;    // sDM: its first phase
    engine::Ref<ShadowDemonFOV2> sDM2;  // sDM2: its second phase
    engine::Ref<EnemyDash> ed;          // ed: its evade dash

protected:
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override;
};

}  // namespace game
