#pragma once

#include <optional>
#include <vector>

#include "game/enemies/melee/melee_script.h"
#include "game/enemies/ranged/ranged_attacks.h"
#include "game/shared/delayed_spawn.h"

namespace game {

/// A boss's ranged or summoning attack: the attack cycle of the regular ranged enemies, whose attack
/// plays its sounds and places each of its templates at its point after its delay, with no rotation.
/// It waits, seeing nobody, while `halted()`: a member lists there the siblings' locks it waits on.
///
/// A member names its row: trigger, timer reload, detection circle or box, sounds, and the fields of
/// each release (`projectile1` at `throwPoint` after `projectile1SpawnDelay`, as a `DelayedSpawn`). Releases that share
/// a point name it once.
class VolleyScript : public RangedScript {
public:
    struct Shape {
        RangedScript::Shape cycle;
        std::vector<SwingSound> sounds;  // timed from the attack's start; a delay of 0 plays at once
        std::vector<DelayedSpawn::Names> releases;
        std::optional<SwingSound> eachRelease;  // played as each clone appears
    };

    void expose(engine::Fields& fields) override;

protected:
    explicit VolleyScript(Shape shape);

    void attack() override;

    std::vector<DelayedSpawn> releases;

private:
    engine::Sequence Sound(std::size_t index);
    engine::Sequence Shot(std::size_t index);
    void release(std::size_t index);
    /// The release that names the point where release `index` appears.
    std::size_t pointOf(std::size_t index) const;

    Shape shape_;
};

}  // namespace game
