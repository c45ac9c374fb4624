#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "game/shared/delayed_spawn.h"

namespace game {

/// A numbered run of clones that a boss's spell places: clone `i` appears at its point when its own
/// delayed call "Spawn<i>" comes due. Scenes set each by its numbered name (`Rock1`, `spawnPoint1`,
/// `Rock1SpawnDelay`); the calls run also after the caster's death, as delayed calls do.
template <std::size_t N>
class TimedSpawns : public engine::Component {
public:
    std::array<DelayedSpawn, N> spawns;

    template <std::size_t I>
    void Spawn() {
        spawns[I].place(*this);
    }

protected:
    /// `stem` names the clones in the scene: "fireBall" gives `fireBall1` and `fireBall1SpawnDelay`.
    explicit TimedSpawns(std::string_view stem) : names_(numberedSpawns<N>(stem)) {}

    void exposeSpawns(engine::Fields& f) {
        for (std::size_t i = 0; i < N; ++i) spawns[i].expose(f, names_[i]);
        exposeMethods(f, std::make_index_sequence<N>{});
    }

    /// Issues the delayed call of spawn `index` (from 0), after its own delay.
    void schedule(std::size_t index) { invoke(spawnCalls[index], spawns[index].delay); }

private:
    template <std::size_t... I>
    void exposeMethods(engine::Fields& f, std::index_sequence<I...>) {
        (f.method(numberedName("Spawn", I + 1), &TimedSpawns::Spawn<I>), ...);
    }

    static constexpr auto spawnCalls = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array{&TimedSpawns::Spawn<I>...};
    }
    (std::make_index_sequence<N>{});

    std::array<DelayedSpawn::Names, N> names_;
};

}  // namespace game
