#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "engine/sequence.h"
#include "game/enemies/controllers/enemy_controller.h"

namespace engine {
class Sprite;
}

namespace game {

/// A band of a boss's health inside which one attack or stage script acts. A boss keeps no phase: each
/// script tests its band against `EnemyHealth.currentHealth` in every frame. Every band of the fights is
/// open below and closed above, (low, high], as their scripts compare it.
struct HealthBand {
    static constexpr float none = std::numeric_limits<float>::infinity();

    /// (low, high]: above `low`, up to and with `high`.
    static constexpr HealthBand between(float low, float high) { return {low, high}; }
    /// Above `low`, however high.
    static constexpr HealthBand above(float low) { return {low, none}; }
    /// At or below `high`, however low.
    static constexpr HealthBand atOrBelow(float high) { return {-none, high}; }

    constexpr bool holds(float health) const { return health > low && health <= high; }
    constexpr bool operator==(const HealthBand&) const = default;

    float low = -none, high = none;
};

/// Stages that each fire once per scene load, in the first frame in which the boss's health is seen in
/// their band, tested in order. A band that one hit jumps over never fires: the stage latch of the band
/// that holds the new health is the one spent.
template <std::size_t N>
struct HealthStages {
    /// The stage whose band holds `health` and whose latch is still clear, if any; its latch is set.
    std::optional<std::size_t> enter(float health) {
        for (std::size_t i = 0; i < N; ++i)
            if (bands[i].holds(health) && !fired[i]) {
                fired[i] = true;
                return i;
            }
        return std::nullopt;
    }

    std::array<HealthBand, N> bands;
    std::array<bool, N> fired{};  // the stage latches
};

/// The controller of a boss: the regular enemies' chase (`EnemyController`) with the steps that set
/// bosses apart. A boss never recoils on a hit and never fires "Hurt": while
/// `EnemyHealth.knockBack` is up it flashes its sprite's material (a new `HurtFlash` each frame) and
/// walks on. On a physics step it is a kinematic trigger once dead, and otherwise a kinematic trigger
/// while the hero dashes and a dynamic solid body when not.
///
/// A member reads like its row of the boss tables:
/// - its sibling attack and stage scripts (and guard) are `Ref` fields named as the scene names them,
///   exposed with `fields.required` after `BossController::expose`;
/// - `chaseHeld()` lists the flags that hold its walk and turn, `facingHeld()` those that hold the turn,
///   each in the table's order, `eh->dead` among them;
/// - a boss that stands where it is placed answers false to `walks()`;
/// - its body on a physics step, where it is not the one above, is its own `physicsStep`, written
///   from the steps below and from `turn()` for a boss that faces the hero during its own evasive moves;
/// - the extras are its own steps: a boss that retags itself writes its tag in `frame()` before
///   calling `BossController::frame()`; a regeneration opens its `physicsStep`.
class BossController : public EnemyController {
public:
    void expose(engine::Fields& fields) override;

    std::string hit;  // the shader the sprite's material gets at the start; it reads "_Threshold"

protected:
    BossController() = default;

    void started() override;
    /// The flash in place of the recoil; true when the frame's step ends here, for a boss that is dead.
    bool knockedBack() override;
    void physicsStep() override { bodyKeepingTrigger(); }

    /// Dead, the capsule off; alive, the capsule a trigger while the hero dashes. The body type stays.
    void capsuleOnlyBody();

    /// While `EnemyHealth.knockBack` is up, the flash on and off every 0.1 s; it ends a frame after the
    /// hit window closes. Each write of the flash is undone 0.1 s later, so overlapping flashes end dark.
    engine::Sequence HurtFlash();

private:
    engine::Sprite* sprite = nullptr;
};

}  // namespace game
