/*
 * Turns a list of named releases into scene fields and limits a volley to health bands. `expose`
 * binds each distinct name once, `started` spreads the shared values, and `halted` combines the
 * derived script's `held()` with the bands.
 */
#include "game/bosses/banded_volley.h"

#include "game/core/combat/enemy_health.h"

namespace game {

// The base gets a copy, because `volley.releases` is read again right after it; moving `volley`
// into the base could leave no names.
BandedVolley::BandedVolley(Shape volley, std::vector<HealthBand> bands)
    : VolleyScript(volley), names_(volley.releases), bands_(std::move(bands)) {}

// Returns `index` itself when no earlier release has the name, which is how `expose` recognises a
// field still to be bound.
std::size_t BandedVolley::firstNaming(std::size_t index, std::string_view DelayedSpawn::Names::*field) const {
    for (std::size_t i = 0; i < index; ++i)
        if (names_[i].*field == names_[index].*field) return i;
    return index;
}

void BandedVolley::expose(engine::Fields& f) {
    RangedScript::expose(f);
    for (std::size_t i = 0; i < releases.size(); ++i) {
        if (firstNaming(i, &DelayedSpawn::Names::what) == i) f.required(names_[i].what, releases[i].what);
        if (firstNaming(i, &DelayedSpawn::Names::at) == i) f.required(names_[i].at, releases[i].at);
        if (firstNaming(i, &DelayedSpawn::Names::delay) == i) f(names_[i].delay, releases[i].delay);
    }
}

// The shared fields are read into the first release that names them; the others take them from there.
void BandedVolley::started() {
    VolleyScript::started();
    for (std::size_t i = 0; i < releases.size(); ++i) {
        releases[i].what = releases[firstNaming(i, &DelayedSpawn::Names::what)].what;
        releases[i].at = releases[firstNaming(i, &DelayedSpawn::Names::at)].at;
        releases[i].delay = releases[firstNaming(i, &DelayedSpawn::Names::delay)].delay;
    }
}

// `held()` outranks the bands, and a script with no bands is always halted.
bool BandedVolley::halted() const {
    if (held()) return true;
    for (const HealthBand& band : bands_)
        if (band.holds(eh->currentHealth)) return false;
    return true;
}

}  // namespace game
