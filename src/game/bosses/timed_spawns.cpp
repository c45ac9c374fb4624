/*
 * Keeps each built name once in a static set whose nodes never move, so the returned view stays
 * valid.
 */
#include "game/bosses/timed_spawns.h"

#include <set>
#include <string>

namespace game {

std::string_view numberedName(std::string_view stem, std::size_t number, std::string_view tail) {
    static std::set<std::string, std::less<>> names;
    std::string name(stem);
    name += std::to_string(number);
    name += tail;
    return *names.insert(std::move(name)).first;
}

}  // namespace game
