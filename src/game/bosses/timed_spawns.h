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

/// A field or method name of a numbered run, such as "fireBall3SpawnDelay": kept for the program's life,
/// so that the fields can name it.
std::string_view numberedName(std::string_view stem, std::size_t number, std::string_view tail = {});

/// A numbered run of clones that a boss's spell places: clone `i` appears at point `i` when its own
/// delayed call "Spawn<i>" comes due. Scenes set each by its numbered name (`Rock1`, `spawnPoint1`,
/// `Rock1SpawnDelay`); the calls run also after the caster's death, as delayed calls do.
template <std::size_t N>
class TimedSpawns : public engine::Component {
public:
    std::array<engine::Ref<engine::Object>, N> clones;       // what each spawn places
    std::array<engine::Ref<engine::Object>, N> spawnPoints;  // where, without rotation
    std::array<float, N> spawnDelays{};                      // seconds from the cast

protected:
    /// `stem` names the clones in the scene: "fireBall" gives `fireBall1` and `fireBall1SpawnDelay`.
    explicit TimedSpawns(std::string_view stem) : stem_(stem) {}

    void exposeSpawns(engine::Fields& f) {
        for (std::size_t i = 0; i < N; ++i) {
            f.required(numberedName(stem_, i + 1), clones[i]);
            f.required(numberedName("spawnPoint", i + 1), spawnPoints[i]);
            f(numberedName(stem_, i + 1, "SpawnDelay"), spawnDelays[i]);
        }
        exposeMethods(f, std::make_index_sequence<N>{});
    }

    /// Issues the delayed call of spawn `index` (from 0), after its own delay.
    void schedule(std::size_t index) { invoke(spawnCalls[index], spawnDelays[index]); }

    template <std::size_t I>
    void Spawn() {
        clone(*clones[I], spawnPoints[I]->position());
    }

private:
    template <std::size_t... I>
    void exposeMethods(engine::Fields& f, std::index_sequence<I...>) {
        (f.method(numberedName("Spawn", I + 1), &TimedSpawns::Spawn<I>), ...);
    }

    static constexpr auto spawnCalls = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array{&TimedSpawns::Spawn<I>...};
    }
    (std::make_index_sequence<N>{});

    std::string_view stem_;
};

}  // namespace game
