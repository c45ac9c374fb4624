#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/enemies/melee/melee_script.h"
#include "game/enemies/ranged/ranged_attacks.h"
#include "game/shared/delayed_spawn.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class EnemyHealth;
class SkeletonAxeFOVMelee;
class SkeletonAxeSpell;

/// The attack of an enemy that places clones at its own points: when its shot timer has run out with the
/// hero in its circle, it fires its trigger, raises the lock and starts each placing, and its sound, as a
/// timed sequence. A hit or its death calls off what is still pending from its newest attack; an older
/// attack's spawns, whose handles were overwritten, still come.
class SpawnScript : public RangedScript {
public:
    /// What sets one member apart.
    struct Shape {
        const char* trigger;
        std::vector<DelayedSpawn::Names> spawns;
        std::optional<SwingSound> sound;  // timed from the attack's start
        bool soundLast = false;           // its sound is started after its placings, not before them
    };

    void expose(engine::Fields& fields) override;

protected:
    explicit SpawnScript(Shape shape);

    void cancel() override;
    void attack() override;

private:
    engine::Sequence placeLater(std::size_t index);
    engine::Sequence soundLater();

    Shape shape_;
    std::vector<DelayedSpawn> spawns_;
    std::vector<engine::Sequence> pending_;  // the newest placing of each spawn: co, co2, ...
    engine::Sequence sound_;                 // the newest pending sound: co3 of the one-eyed, co2 of the skull
};

/// The ghost's four spears, each at its own point after its own delay; silent.
class GhostFOV final : public SpawnScript {
public:
    GhostFOV();
};

/// The one-eyed's two projectiles from its two throw points, heralded by "Spell1" after 0.1 s.
class OneEyedFOV final : public SpawnScript {
public:
    OneEyedFOV();
};

/// The skull's poison cloud, breathed with "Breath1" in the next frame.
class SkullFOV final : public SpawnScript {
public:
    SkullFOV();
};

/// The axe skeleton's six fireballs. A hit does not halt it, and its fireballs come whatever happens to
/// the skeleton once they are scheduled; it waits while its chop or its fire walls hold their lock.
class SkeletonAxeFOVRanged final : public RangedScript {
public:
    SkeletonAxeFOVRanged() : RangedScript("Attack2") {}
    void expose(engine::Fields& fields) override;

    engine::Ref<SkeletonAxeFOVMelee> sam;  // sam: its chop
    engine::Ref<SkeletonAxeSpell> sas;     // sas: its fire walls

    /// "Spawn1" to "Spawn6": the fireball of that number at its point.
    template <std::size_t I>
    void Spawn() {
        fireBalls[I].place(*this);
    }

protected:
    bool halted() const override;
    void attack() override;

private:
    std::array<DelayedSpawn, 6> fireBalls;
};

/// The axe skeleton's fire walls: cast once in a scene, in the first frame in which its health is at
/// or below 55, even when that blow killed it. While its lock holds the skeleton stands and its other
/// attacks wait.
class SkeletonAxeSpell final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float freeze = 0;  // what is left of the attack lock
    float insertFreeze = 0;
    engine::Ref<EnemyHealth> eh;  // eh: the skeleton's health
    bool aa = false;              // aa: the attack lock
    bool stopChasing = false;     // true in the casting frame only

    /// "Spawn1" to "Spawn4": the fire wall of that number at its point.
    template <std::size_t I>
    void Spawn() {
        fireWalls[I].place(*this);
    }

protected:
    void started() override;
    void frame() override;

private:
    static constexpr float castAtHealth = 55;

    std::array<DelayedSpawn, 4> fireWalls;
    engine::SpriteAnimation* anim = nullptr;
    bool cast = false;  // the walls have been cast in this scene load
};

}  // namespace game
