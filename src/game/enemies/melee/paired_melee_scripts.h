#pragma once

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The close attacks of the enemies with two scripts, as far as their controllers read them: the attack
// lock and the hero-in-reach flag, named `aa2` and `stopChasing2` in the script whose class name ends in 2.
// Their swings and the handover between phases are completed with the paired melee scripts.

/// The assassin's first phase.
class AssassinFOV final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// The assassin's second phase.
class AssassinFOV2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa2 = false;  // aa2: the attack lock
    bool stopChasing2 = false;
};

/// The second assassin's second phase.
class Assassin2FOV final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// The second assassin's first phase.
class Assassin2FOV2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa2 = false;  // aa2: the attack lock
    bool stopChasing2 = false;
};

/// The darkness's first strike.
class DarknessFOVMelee final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// The darkness's second strike, side by side with the first.
class DarknessFOVMelee2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa2 = false;  // aa2: the attack lock
    bool stopChasing2 = false;
};

/// The minotaur's first phase.
class MinotaurFOVMelee final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// The minotaur's second phase.
class MinotaurFOVMelee2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa2 = false;  // aa2: the attack lock
    bool stopChasing2 = false;
};

/// The shadow demon's first phase.
class ShadowDemonFOV final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// The shadow demon's second phase.
class ShadowDemonFOV2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa2 = false;  // aa2: the attack lock
    bool stopChasing2 = false;
};

/// Skeleton 2's first phase.
class Skeleton2FOVMelee final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// Skeleton 2's second phase.
class Skeleton2FOVMelee2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa2 = false;  // aa2: the attack lock
    bool stopChasing2 = false;
};

/// Skeleton 3's first phase.
class Skeleton3FOVMelee final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// Skeleton 3's second phase.
class Skeleton3FOVMelee2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa2 = false;  // aa2: the attack lock
    bool stopChasing2 = false;
};

/// Skeleton 4's first phase.
class Skeleton4FOVMelee final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// Skeleton 4's second phase.
class Skeleton4FOVMelee2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa2 = false;  // aa2: the attack lock
    bool stopChasing2 = false;
};

}  // namespace game
