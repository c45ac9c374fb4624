#include "game/bosses/banded_volley.h"

#include <string_view>

#include "game/core/combat/enemy_health.h"

namespace game {

BandedVolley::BandedVolley(Shape volley, std::vector<HealthBand> bands)
    : VolleyScript(volley), names_(volley.releases), bands_(std::move(bands)) {}

std::size_t BandedVolley::firstNaming(std::size_t index, const char* ReleaseNames::*field) const {
    for (std::size_t i = 0; i < index; ++i)
        if (std::string_view(names_[i].*field) == names_[index].*field) return i;
    return index;
}

void BandedVolley::expose(engine::Fields& f) {
    RangedScript::expose(f);
    for (std::size_t i = 0; i < releases.size(); ++i) {
        if (firstNaming(i, &ReleaseNames::what) == i) f.required(names_[i].what, releases[i].what);
        if (firstNaming(i, &ReleaseNames::where) == i) f.required(names_[i].where, releases[i].where);
        if (firstNaming(i, &ReleaseNames::after) == i) f(names_[i].after, releases[i].after);
    }
}

// The shared fields are read into the first release that names them; the others take them from there.
void BandedVolley::started() {
    VolleyScript::started();
    for (std::size_t i = 0; i < releases.size(); ++i) {
        releases[i].what = releases[firstNaming(i, &ReleaseNames::what)].what;
        releases[i].where = releases[firstNaming(i, &ReleaseNames::where)].where;
        releases[i].after = releases[firstNaming(i, &ReleaseNames::after)].after;
    }
}

bool BandedVolley::halted() const {
    if (held()) return true;
    for (const HealthBand& band : bands_)
        if (band.holds(eh->currentHealth)) return false;
    return true;
}

}  // namespace game
