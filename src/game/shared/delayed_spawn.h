#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace game {

/// One clone that an attack or a spell places after a delay: `what` put where `at` stands at that
/// moment, unturned, `delay` seconds after the attack began. Regular enemies, bosses and their spells all
/// place their clones through it; they differ only in how they wait (delayed calls, which outlive a hit,
/// or timed sequences, which a hit can stop).
struct DelayedSpawn {
    /// The names under which scenes set its three fields.
    struct Names {
        std::string_view what;
        std::string_view at;
        std::string_view delay;
    };

    engine::Ref<engine::Object> what;
    engine::Ref<engine::Object> at;
    float delay = 0;

    void expose(engine::Fields& fields, const Names& names);
    void place(const engine::Component& spawner) const;
};

/// A field or method name of a numbered run, such as "fireBall3SpawnDelay": kept for the program's life,
/// so that the fields can name it.
std::string_view numberedName(std::string_view stem, std::size_t number, std::string_view tail = {});

/// The names of a numbered run of clones: `stem1` at `spawnPoint1` after `stem1SpawnDelay`, and so on.
template <std::size_t N>
std::array<DelayedSpawn::Names, N> numberedSpawns(std::string_view stem) {
    std::array<DelayedSpawn::Names, N> names;
    for (std::size_t i = 0; i < N; ++i)
        names[i] = {numberedName(stem, i + 1), numberedName("spawnPoint", i + 1),
                    numberedName(stem, i + 1, "SpawnDelay")};
    return names;
}

/// Schedules "Spawn1" to "SpawnN" of `spawner` (its member `Spawn<I>`) as delayed calls: once scheduled,
/// each places its clone when its delay has run out, whatever becomes of the caster, unless its object is
/// gone.
template <class C, std::size_t N>
void scheduleSpawns(C& spawner, const std::array<DelayedSpawn, N>& spawns) {
    [&]<std::size_t... I>(std::index_sequence<I...>) { (spawner.invoke(&C::template Spawn<I>, spawns[I].delay), ...); }
    (std::make_index_sequence<N>{});
}

}  // namespace game
