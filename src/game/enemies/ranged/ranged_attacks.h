#pragma once

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The attacks that shoot or throw, as far as the controllers and the close attacks read them: the attack
// lock `aa` and the hero-in-reach flag `stopChasing`. Their shots are completed with the ranged attacks.

/// The archer's bow.
class EnemyArcherFOV final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;           // aa: the attack lock
    bool stopChasing = false;  // the hero is in reach
};

/// The cyclops's thrown rock.
class CyclopsFOVRanged final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// The goblin mage's spell shot; its lock also holds the mage's staff blow.
class GoblinMageFOVRanged final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// The imp's fire shot.
class ImpFOV final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

}  // namespace game
