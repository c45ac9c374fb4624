#pragma once

#include "engine/ref.h"
#include "game/enemies/melee/melee_scripts.h"

namespace game {

class EnemyDash;

// The close attacks of the enemies that carry two scripts. Seven fight in two phases: the first phase
// swings from the start, and once the enemy's health is at or below its handover value it switches its
// partner on and swings no more; the partner, placed switched off, waits 0.5 s from then before its first
// swing. The darkness runs its two side by side. Each member reads like its row: trigger, swing sounds,
// blows with their pop-ups, hit area, guard, handover, and which partner it reads.

/// A guard that dodges: while the enemy dashes aside, its pending blows are called off, it sees nobody,
/// and its lock and timers are reset so that it may swing 0.1 s after the dash.
class DodgingMeleeScript : public MeleeScript {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyDash> ed;  // ed: the enemy's evade dash

protected:
    using MeleeScript::MeleeScript;
    bool cancelled() const override;
    bool gated() const override;
    void releaseLock() override;
};

/// A script whose class name ends in 2 names its attack lock `aa2` and its hero-in-reach flag
/// `stopChasing2`, so that the controller can tell the two scripts of a pair apart.
template <class Script>
class NamedSecond : public Script {
public:
    bool aa2 = false;  // aa2: the attack lock
    bool stopChasing2 = false;

protected:
    using Script::Script;
    void exposeFlags(engine::Fields& f) override {
        f("aa2", aa2);
        f("stopChasing2", stopChasing2);
    }
    bool& lock() override { return aa2; }
    bool& inReach() override { return stopChasing2; }

private:
    // Held under the names above; the base's own flags stay unused here.
    using Script::aa;
    using Script::stopChasing;
};

class AssassinFOV2;
class Assassin2FOV;
class DarknessFOVMelee;
class DarknessFOVMelee2;
class MinotaurFOVMelee;
class MinotaurFOVMelee2;
class ShadowDemonFOV;
class ShadowDemonFOV2;
class Skeleton2FOVMelee;
class Skeleton2FOVMelee2;
class Skeleton3FOVMelee2;
class Skeleton4FOVMelee2;

/// The assassin's first phase: one slash; it dodges.
class AssassinFOV final : public DodgingMeleeScript {
public:
    AssassinFOV();
    void expose(engine::Fields& fields) override;

    engine::Ref<AssassinFOV2> aM2;  // aM2: its second phase, switched on at the handover

protected:
    engine::Component* partner() const override;
};

/// The assassin's second phase: the other slash.
class AssassinFOV2 final : public NamedSecond<DodgingMeleeScript> {
public:
    AssassinFOV2();
    void expose(engine::Fields& fields) override;

    engine::Ref<AssassinFOV> aM;  // aM: its first phase, not read
};

/// The second assassin's first phase: two slashes; its guard blocks.
class Assassin2FOV2 final : public NamedSecond<BlockingMeleeScript> {
public:
    Assassin2FOV2();
    void expose(engine::Fields& fields) override;

    engine::Ref<Assassin2FOV> a2M;  // a2M: its second phase, switched on at the handover

protected:
    engine::Component* partner() const override;
};

/// The second assassin's second phase: one quick slash.
class Assassin2FOV final : public BlockingMeleeScript {
public:
    Assassin2FOV();
    void expose(engine::Fields& fields) override;

    engine::Ref<Assassin2FOV2> a2M2;  // a2M2: its first phase, not read
};

/// The darkness's slow strike, side by side with the quick one.
class DarknessFOVMelee final : public MeleeScript {
public:
    DarknessFOVMelee();
    void expose(engine::Fields& fields) override;

    engine::Ref<DarknessFOVMelee2> dM2;  // dM2: the other strike, not read
};

/// The darkness's quick strike, side by side with the slow one.
class DarknessFOVMelee2 final : public NamedSecond<MeleeScript> {
public:
    DarknessFOVMelee2();
    void expose(engine::Fields& fields) override;

    engine::Ref<DarknessFOVMelee> dM;  // dM: the other strike, not read
};

/// The minotaur's first phase: an axe swing; it hands over at 5.
class MinotaurFOVMelee final : public MeleeScript {
public:
    MinotaurFOVMelee();
    void expose(engine::Fields& fields) override;

    engine::Ref<MinotaurFOVMelee2> mM2;  // mM2: its second phase, switched on at the handover

protected:
    engine::Component* partner() const override;
};

/// The minotaur's second phase: a wide axe sweep over a box.
class MinotaurFOVMelee2 final : public NamedSecond<MeleeScript> {
public:
    MinotaurFOVMelee2();
    void expose(engine::Fields& fields) override;

    engine::Ref<MinotaurFOVMelee> mM;  // mM: its first phase, not read
};

/// The shadow demon's first phase: a slash; it dodges.
class ShadowDemonFOV final : public DodgingMeleeScript {
public:
    ShadowDemonFOV();
    void expose(engine::Fields& fields) override;

    engine::Ref<ShadowDemonFOV2> sDM2;  // sDM2: its second phase, switched on at the handover

protected:
    engine::Component* partner() const override;
};

/// The shadow demon's second phase: a heavy sweep over a box.
class ShadowDemonFOV2 final : public NamedSecond<DodgingMeleeScript> {
public:
    ShadowDemonFOV2();
    void expose(engine::Fields& fields) override;

    engine::Ref<ShadowDemonFOV> sDM;  // sDM: its first phase, not read
};

/// Skeleton 2's first phase: one slash.
class Skeleton2FOVMelee final : public MeleeScript {
public:
    Skeleton2FOVMelee();
    void expose(engine::Fields& fields) override;

    engine::Ref<Skeleton2FOVMelee2> s2M2;  // s2M2: its second phase, switched on at the handover

protected:
    engine::Component* partner() const override;
};

/// Skeleton 2's second phase: two slashes.
class Skeleton2FOVMelee2 final : public NamedSecond<MeleeScript> {
public:
    Skeleton2FOVMelee2();
    void expose(engine::Fields& fields) override;

    engine::Ref<Skeleton2FOVMelee> s2M;  // s2M: its first phase, not read
};

/// Skeleton 3's first phase: two axe blows, no pop-up; its guard blocks, and it waits while its partner
/// holds its lock.
class Skeleton3FOVMelee final : public BlockingMeleeScript {
public:
    Skeleton3FOVMelee();
    void expose(engine::Fields& fields) override;

    engine::Ref<Skeleton3FOVMelee2> s3M2;  // s3M2: its second phase, switched on at the handover

protected:
    bool gated() const override;
    engine::Component* partner() const override;
};

/// Skeleton 3's second phase: one heavy blow, no pop-up; it waits while its first phase holds its lock.
class Skeleton3FOVMelee2 final : public NamedSecond<BlockingMeleeScript> {
public:
    Skeleton3FOVMelee2();
    void expose(engine::Fields& fields) override;

    engine::Ref<Skeleton3FOVMelee> s3M;  // s3M: its first phase, whose lock holds this one

protected:
    bool gated() const override;
};

/// Skeleton 4's first phase: a spear thrust; it hands over at 5 and waits while its partner holds its lock.
class Skeleton4FOVMelee final : public MeleeScript {
public:
    Skeleton4FOVMelee();
    void expose(engine::Fields& fields) override;

    engine::Ref<Skeleton4FOVMelee2> s4M2;  // s4M2: its second phase, switched on at the handover

protected:
    bool gated() const override;
    engine::Component* partner() const override;
};

/// Skeleton 4's second phase: three thrusts, of which only the last shows its damage; it waits while its
/// first phase holds its lock.
class Skeleton4FOVMelee2 final : public NamedSecond<MeleeScript> {
public:
    Skeleton4FOVMelee2();
    void expose(engine::Fields& fields) override;

    engine::Ref<Skeleton4FOVMelee> s4M;  // s4M: its first phase, whose lock holds this one

protected:
    bool gated() const override;
};

}  // namespace game
