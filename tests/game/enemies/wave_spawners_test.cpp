// The arena triggers that let enemies in by waves, and the spawner's arena lock, with the real hero
// walking in. A watched enemy is laid low by writing its health, as a killing blow leaves it.
#include "game/enemies/wave_spawners.h"

#include <gtest/gtest.h>

#include "arena.h"
#include "engine/bodies.h"
#include "game/core/camera/camera_rig.h"

namespace {

using test::Arena;

/// Brutes placed switched off, far from the hero, named Enemy1 to EnemyN.
std::string waveEnemies(int n) {
    std::string out;
    for (int i = 1; i <= n; ++i)
        out += "  - {use: brute, name: Enemy" + std::to_string(i) + ", active: false, position: [" +
               std::to_string(-5 + 2 * i) + ", -1.6]}\n";
    return out;
}

/// A trigger box 3 units to the hero's right, with its component's references.
std::string trigger(const std::string& className, const std::string& fields) {
    return "  - name: Trigger\n"
           "    position: [-24.44, -1]\n"
           "    components:\n"
           "      BoxCollider: {size: [0.5, 3], trigger: true}\n"
           "      " +
           className + ": {" + fields + "}\n";
}

std::string spawnerFields(int enemies, int watched) {
    std::string out;
    for (int i = 1; i <= enemies; ++i) out += "enemy" + std::to_string(i) + ": /Enemy" + std::to_string(i) + ", ";
    for (int i = 1; i <= watched; ++i) out += "eh" + std::to_string(i) + ": /Enemy" + std::to_string(i) + ", ";
    return out.substr(0, out.size() - 2);
}

/// Walks the hero right until the trigger has gone off, which ends that frame's walk.
void walkIn(Arena& a, const bool& armed) {
    a.hold(1);
    for (int i = 0; i < 3 * 60 && !armed; ++i) a.frames(1);
    a.hold(0);
    ASSERT_TRUE(armed);
}

/// Which of the enemies from `first` to `last` are on; a fallen one goes off a second after its fall.
std::vector<bool> on(Arena& a, int last, int first = 1) {
    std::vector<bool> out;
    for (int i = first; i <= last; ++i) out.push_back(a.object("/Enemy" + std::to_string(i)).activeSelf());
    return out;
}

void fell(Arena& a, int enemy) {
    a.object("/Enemy" + std::to_string(enemy)).get<game::EnemyHealth>()->currentHealth = 0;
}

using Waves = std::vector<bool>;

TEST(WaveSpawners, EnemySpawnerLetsItsSixEnemiesInByThreeWavesFromTheEntryOn) {
    Arena a(waveEnemies(6) + trigger("EnemySpawner", spawnerFields(6, 3)));
    ASSERT_TRUE(a.started);
    auto& spawner = *a.object("/Trigger").get<game::EnemySpawner>();
    a.run(1);
    EXPECT_EQ(on(a, 6), Waves(6, false));  // nothing before the hero walks in
    walkIn(a, spawner.traped);
    EXPECT_FALSE(a.object("/Trigger").get<engine::BoxCollider>()->enabled());

    // The first wave half a second after the entry.
    a.frames(29);
    EXPECT_EQ(on(a, 6), Waves(6, false));
    a.frames(1);
    EXPECT_EQ(on(a, 6), (Waves{true, true, false, false, false, false}));

    // One of the first two down releases nothing; both down, the third comes half a second later.
    fell(a, 1);
    a.run(1);
    EXPECT_EQ(on(a, 6), (Waves{true, true, false, false, false, false}));
    fell(a, 2);
    a.frames(30);
    EXPECT_FALSE(a.object("/Enemy3").activeSelf());
    a.frames(1);
    EXPECT_TRUE(a.object("/Enemy3").activeSelf());

    // The third down, the last three.
    fell(a, 3);
    a.frames(30);
    EXPECT_EQ(on(a, 6, 3), (Waves{true, false, false, false}));
    a.frames(1);
    EXPECT_EQ(on(a, 6, 3), Waves(4, true));
}

TEST(WaveSpawners, EnemySpawner3WaitsForBothOfEachWavesWatchedEnemies) {
    Arena a(waveEnemies(7) + trigger("EnemySpawner3", spawnerFields(7, 4)));
    ASSERT_TRUE(a.started);
    walkIn(a, a.object("/Trigger").get<game::EnemySpawner3>()->traped);
    a.frames(31);
    EXPECT_EQ(on(a, 7), (Waves{true, true, false, false, false, false, false}));
    // The first two down in the same frame: the second wave once.
    fell(a, 1);
    fell(a, 2);
    a.frames(31);
    EXPECT_EQ(on(a, 7), (Waves{true, true, true, true, false, false, false}));
    fell(a, 3);
    a.run(1);
    EXPECT_EQ(on(a, 7, 4), (Waves{true, false, false, false}));  // the fourth still stands
    fell(a, 4);
    a.frames(31);
    EXPECT_EQ(on(a, 7, 4), Waves(4, true));
}

// An enemy switched on again by a later wave would show that a wave came twice.
TEST(WaveSpawners, EachWaveComesOnceAndTheTriggerHearsNoSecondEntry) {
    Arena a(waveEnemies(6) + trigger("EnemySpawner", spawnerFields(6, 3)));
    ASSERT_TRUE(a.started);
    walkIn(a, a.object("/Trigger").get<game::EnemySpawner>()->traped);
    a.frames(31);
    a.object("/Enemy1").setActive(false);
    a.hold(-1);  // out of the box and in again
    a.run(1);
    a.hold(1);
    a.run(1.2);
    a.hold(0);
    EXPECT_FALSE(a.object("/Enemy1").activeSelf());
}

std::string lock(const std::string& at = "-24.44") {
    return "  - {name: Snow1}\n"
           "  - {name: Snow2}\n"
           "  - name: Lock\n"
           "    position: [" +
           at +
           ", -1]\n"
           "    components:\n"
           "      BoxCollider: {size: [0.5, 3], trigger: true}\n"
           "      EnemySpawner2: {snowSpell1: /Snow1, snowSpell2: /Snow2, cC2: /Kit/Camera, eh1: /Enemy1, eh2: "
           "/Enemy2,\n"
           "                      eh3: /Enemy3}\n";
}

TEST(WaveSpawners, TheArenaLockHoldsTheCameraFromTheEntryUntil2_5sAfterItsThreeEnemiesFall) {
    Arena a(waveEnemies(3) + lock());
    ASSERT_TRUE(a.started);
    engine::Ref<game::EnemySpawner2> held(a.object("/Lock").get<game::EnemySpawner2>());  // as the camera keeps it
    auto& rig = *a.object("/Kit/Camera").get<game::CameraController2>();
    a.frames(1);
    EXPECT_FALSE(a.object("/Snow1").activeSelf());
    EXPECT_FALSE(a.object("/Snow2").activeSelf());

    walkIn(a, held->newPos2);
    EXPECT_TRUE(held->newPos2);
    EXPECT_TRUE(rig.stopFollow);
    EXPECT_TRUE(a.object("/Snow1").activeSelf());
    EXPECT_TRUE(a.object("/Snow2").activeSelf());

    fell(a, 1);
    fell(a, 2);
    a.run(3);
    EXPECT_TRUE(held->newPos2);  // one of the three still stands
    fell(a, 3);
    a.frames(150);
    EXPECT_TRUE(held->newPos2);
    EXPECT_TRUE(rig.stopFollow);
    a.frames(1);
    EXPECT_FALSE(held->newPos2);
    EXPECT_FALSE(rig.stopFollow);
    EXPECT_FALSE(a.object("/Snow1").activeSelf());
    a.frames(1);
    EXPECT_EQ(a.engine->find("/Lock"), nullptr);
    // The camera still reads the lock it kept: lowered.
    EXPECT_FALSE(held->newPos2);
}

TEST(WaveSpawners, ALockWhoseEnemiesFellBeforeTheHeroCameIsGoneAndNeverHoldsTheCamera) {
    Arena a(waveEnemies(3) + lock("-22"));
    ASSERT_TRUE(a.started);
    engine::Ref<game::EnemySpawner2> held(a.object("/Lock").get<game::EnemySpawner2>());
    auto& rig = *a.object("/Kit/Camera").get<game::CameraController2>();
    for (int i = 1; i <= 3; ++i) fell(a, i);
    a.run(2.6);
    EXPECT_EQ(a.engine->find("/Lock"), nullptr);
    a.hold(1);
    a.run(2);
    a.hold(0);
    EXPECT_GT(a.heroObject().position().x, -22);
    EXPECT_FALSE(held->newPos2);
    EXPECT_FALSE(rig.stopFollow);
    EXPECT_FALSE(a.object("/Snow1").activeSelf());
}

}  // namespace
