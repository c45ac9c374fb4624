#pragma once

#include <optional>
#include <vector>

#include "game/enemies/melee/melee_script.h"
#include "game/enemies/ranged/ranged_attacks.h"

namespace game {

/// A boss's ranged or summoning attack: the attack cycle of the regular ranged enemies, whose attack
/// plays its sounds and places each of its templates at its point after its delay, with no rotation.
/// It waits, seeing nobody, while `halted()`: a member lists there the siblings' locks it waits on.
///
/// A member names its row: trigger, timer reload, detection circle or box, sounds, and the fields of
/// each release (`projectile1` at `throwPoint` after `projectile1SpawnDelay`). Releases that share a
/// point name it once.
class VolleyScript : public RangedScript {
public:
    /// The fields that name one release: the template, the point and the delay from the attack's start.
    struct ReleaseNames {
        const char* what;
        const char* where;
        const char* after;
    };
    struct Shape {
        RangedScript::Shape cycle;
        std::vector<SwingSound> sounds;  // timed from the attack's start; a delay of 0 plays at once
        std::vector<ReleaseNames> releases;
        std::optional<SwingSound> eachRelease;  // played as each clone appears
    };

    void expose(engine::Fields& fields) override;

protected:
    explicit VolleyScript(Shape shape);

    void attack() override;

    struct Release {
        engine::Ref<engine::Object> what;
        engine::Ref<engine::Object> where;
        float after = 0;
    };
    std::vector<Release> releases;

private:
    engine::Sequence Sound(std::size_t index);
    engine::Sequence Shot(std::size_t index);
    void release(std::size_t index);
    /// The release that names the point where release `index` appears.
    std::size_t pointOf(std::size_t index) const;

    Shape shape_;
};

}  // namespace game
