#pragma once

namespace game {

/// A band of a boss's health, written (low, high]: a script acts while low < health <= high.
struct HealthWindow {
    float low, high;
    bool holds(float health) const { return low < health && health <= high; }
};

/// Whether the health lies in any of the windows.
template <class Windows>
bool anyHolds(const Windows& windows, float health) {
    for (const HealthWindow& w : windows)
        if (w.holds(health)) return true;
    return false;
}

}  // namespace game
