#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

class CameraController2;
class EnemyHealth;

/// An arena trigger that lets enemies in by waves. The enemies stand in the scene switched off; once the
/// hero has walked into the trigger, each wave is switched on 0.5 s after the enemies it waits on are
/// all at or below 0 health (the first wave waits on none). Each wave comes at most once, and the
/// trigger's own box goes off at the entry, so nothing later reaches it.
class WaveSpawner : public engine::Component {
public:
    /// One wave: the enemies it switches on and the watched healths it waits on, by index.
    struct Wave {
        std::vector<std::size_t> enemies;
        std::vector<std::size_t> waitsOn;
    };

    void expose(engine::Fields& fields) override;

    bool traped = false;  // the hero has walked in; never cleared

    /// "Spawn1" to "Spawn3": switches on the enemies of that wave, in field order.
    template <std::size_t I>
    void Spawn();

protected:
    WaveSpawner(std::size_t enemies, std::size_t watched, std::array<Wave, 3> waves);

    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    bool cleared(const Wave& wave) const;

    std::vector<engine::Ref<engine::Object>> enemies_;  // enemy1, enemy2, ...
    std::vector<engine::Ref<EnemyHealth>> watched_;     // eh1, eh2, ...: the healths of the first enemies
    std::array<Wave, 3> waves_;
    std::array<bool, 3> scheduled_{};  // each wave's latch
};

/// Six enemies: two at the entry, the third once the first two are down, the last three once the third is.
class EnemySpawner final : public WaveSpawner {
public:
    EnemySpawner() : WaveSpawner(6, 3, {{{{0, 1}, {}}, {{2}, {0, 1}}, {{3, 4, 5}, {2}}}}) {}
};

/// Seven enemies: two at the entry, two more once the first two are down, the last three once those are.
class EnemySpawner3 final : public WaveSpawner {
public:
    EnemySpawner3() : WaveSpawner(7, 4, {{{{0, 1}, {}}, {{2, 3}, {0, 1}}, {{4, 5, 6}, {2, 3}}}}) {}
};

/// The spawner's arena lock: it spawns nothing. When the hero walks in it switches its two snow spells
/// on, stops the main camera rig following and has the camera follower glide to the arena's point
/// (`newPos2`); 2.5 s after its three enemies are all at or below 0 health it lets the camera go and
/// removes itself, whether or not the hero ever came in.
class EnemySpawner2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> snowSpell1, snowSpell2;  // off at start, on while the lock holds
    bool newPos2 = false;  // the lock holds: `CameraController2Plus` moves the camera to its second target
    engine::Ref<CameraController2> cC2;      // cC2: the main camera rig, whose `stopFollow` is written
    engine::Ref<EnemyHealth> eh1, eh2, eh3;  // the three enemies whose deaths end the lock

    void deactivate();

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    void snowSpells(bool on);
};

}  // namespace game
