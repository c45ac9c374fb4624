/*
 * Exposes and places a delayed clone, and keeps built names in storage that outlives their
 * callers.
 */
#include "game/shared/delayed_spawn.h"

#include <set>
#include <string>

namespace game {

void DelayedSpawn::expose(engine::Fields& f, const Names& names) {
    f.required(names.what, what);
    f.required(names.at, at);
    f(names.delay, delay);
}

void DelayedSpawn::place(const engine::Component& spawner) const { spawner.clone(*what, at->position()); }

std::string_view numberedName(std::string_view stem, std::size_t number, std::string_view tail) {
    // Set elements stay put as the set grows, so views returned earlier remain valid; a repeated
    // name yields the copy already stored.
    static std::set<std::string, std::less<>> names;
    std::string name(stem);
    name += std::to_string(number);
    name += tail;
    return *names.insert(std::move(name)).first;
}

}  // namespace game
