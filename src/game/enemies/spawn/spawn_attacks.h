#pragma once

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The attacks that place clones at fixed points after delays, as far as the controllers and the axe
// skeleton's chop read them: the attack lock `aa` and the hero-in-reach flag `stopChasing`. Their spawns
// are completed with the timed spawn attacks.

/// The ghost's four spears.
class GhostFOV final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// The one-eyed's two projectiles.
class OneEyedFOV final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// The skull's poison cloud.
class SkullFOV final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// The axe skeleton's six fireballs.
class SkeletonAxeFOVRanged final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

/// The axe skeleton's fire walls, cast once at low health.
class SkeletonAxeSpell final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool aa = false;  // aa: the attack lock
    bool stopChasing = false;
};

}  // namespace game
