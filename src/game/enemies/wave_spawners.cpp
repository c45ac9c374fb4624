#include "game/enemies/wave_spawners.h"

#include <utility>

#include "engine/bodies.h"
#include "engine/object.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/enemy_health.h"
#include "game/shared/names.h"

namespace game {

namespace {
constexpr double waveDelay = 0.5;     // from the entry, or the last watched enemy's fall, to the wave
constexpr double releaseDelay = 2.5;  // from the three enemies' fall to the lock's release

constexpr const char* enemyNames[] = {"enemy1", "enemy2", "enemy3", "enemy4", "enemy5", "enemy6", "enemy7"};
constexpr const char* healthNames[] = {"eh1", "eh2", "eh3", "eh4"};

/// A watched enemy counts as down from its killing blow on, a step before its health raises `dead`.
bool down(const EnemyHealth& eh) { return eh.currentHealth <= 0; }

/// The component's own box trigger goes off, so that no later contact reaches it.
void closeBox(engine::Component& self) {
    if (auto* box = self.object().get<engine::BoxCollider>()) box->setEnabled(false);
}
}  // namespace

WaveSpawner::WaveSpawner(std::size_t enemies, std::size_t watched, std::array<Wave, 3> waves)
    : enemies_(enemies), watched_(watched), waves_(std::move(waves)) {}

void WaveSpawner::expose(engine::Fields& f) {
    for (std::size_t i = 0; i < enemies_.size(); ++i) f.required(enemyNames[i], enemies_[i]);
    for (std::size_t i = 0; i < watched_.size(); ++i) f.required(healthNames[i], watched_[i]);
    f("traped", traped);
}

void WaveSpawner::triggerEntered(engine::Collider& other) {
    if (!tags::isPlayer(other.object().tag())) return;
    closeBox(*this);
    traped = true;
}

template <std::size_t I>
void WaveSpawner::Spawn() {
    for (std::size_t e : waves_[I].enemies) enemies_[e]->setActive(true);
}

bool WaveSpawner::cleared(const Wave& wave) const {
    for (std::size_t w : wave.waitsOn)
        if (!down(*watched_[w])) return false;
    return true;
}

// Each wave waits only on its own watched enemies, which keep their scene health while switched off.
void WaveSpawner::frame() {
    if (!traped) return;
    static constexpr void (WaveSpawner::*spawns[])() = {&WaveSpawner::Spawn<0>, &WaveSpawner::Spawn<1>,
                                                        &WaveSpawner::Spawn<2>};
    for (std::size_t w = 0; w < waves_.size(); ++w) {
        if (scheduled_[w] || !cleared(waves_[w])) continue;
        scheduled_[w] = true;
        invoke(spawns[w], waveDelay);
    }
}

void EnemySpawner2::expose(engine::Fields& f) {
    f.required("snowSpell1", snowSpell1);
    f.required("snowSpell2", snowSpell2);
    f("newPos2", newPos2);
    f.required("cC2", cC2);
    f.required("eh1", eh1);
    f.required("eh2", eh2);
    f.required("eh3", eh3);
}

void EnemySpawner2::snowSpells(bool on) {
    snowSpell1->setActive(on);
    snowSpell2->setActive(on);
}

void EnemySpawner2::started() { snowSpells(false); }

void EnemySpawner2::triggerEntered(engine::Collider& other) {
    if (!tags::isPlayer(other.object().tag())) return;
    closeBox(*this);
    snowSpells(true);
    cC2->stopFollow = true;
    newPos2 = true;
}

// Issued again in every frame in which the three are down: the first call to come removes the object,
// and with it the rest.
void EnemySpawner2::frame() {
    if (down(*eh1) && down(*eh2) && down(*eh3)) invoke(&EnemySpawner2::deactivate, releaseDelay);
}

void EnemySpawner2::deactivate() {
    snowSpells(false);
    newPos2 = false;
    cC2->stopFollow = false;
    remove(object());
}

}  // namespace game
