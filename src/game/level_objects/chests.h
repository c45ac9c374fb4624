#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class ScreenText;
class SpriteAnimation;
}  // namespace engine

namespace game {

class EnemyHealth;
class NextScene;
class Score;
class StateReset;

/// A chest that the fire button ("Fire1") opens beside it: three random drops from its seven templates
/// appear 0.9 s later. Its object state key (1 closed, 2 opened) keeps it opened through a death reload
/// outside the level-start zone; the level start closes it again. An opened chest stays in sight for
/// 2.5 s after every load, and until it vanishes the hero can open it once more.
class Chest final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    std::array<engine::Ref<engine::Object>, 7> prefabs;  // Prefab1 to Prefab7: the possible drops
    engine::Ref<engine::Object> spawnPoint;              // where the drops appear
    std::string chestNumber;                             // the name of its key
    int chestState = 0;                                  // the key's value as read this frame
    int chestID = 0;                                     // 1 while it reads as opened; counted at completion
    engine::Ref<StateReset> sR;                          // sR: the level-start zone

    void Loot();
    void Loot2();
    void Loot3();
    void Anim();
    void Destroy();

protected:
    void started() override;
    void frame() override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

private:
    void drop();
    void show(bool on);

    bool nearButton = false;  // the hero stands at the chest
    bool opened = false;      // opened in this scene load
    engine::SpriteAnimation* anim = nullptr;
    std::vector<const engine::Object*> prefabList;  // the templates one drop is drawn from
};

/// Counts the opened chests among its own object's, once, when the level is complete.
class ChestsManager final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<NextScene> nS;  // nS: the level's exit
    int totalChests = 0;

protected:
    void frame() override;

private:
    bool counted = false;
};

/// Shows the count of opened chests out of the level's `totalNumber`.
class ChestComplet final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<ChestsManager> cM;
    std::string totalNumber;  // how many chests the level holds

protected:
    void started() override;
    void frame() override;

private:
    engine::ScreenText* chestNumbers = nullptr;  // its own text
};

/// A marker for the scenes' chest groups; it does nothing.
class ChestManager final : public engine::Component {};

/// What a coin does on pickup that both kinds share: add its value to the level's score once.
class CoinBase : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Score> sC;  // sC: the level's score
    int coinValue = 0;      // points it adds

protected:
    /// Adds the value, plays "Coin" and fires "Pick" the first time; false on any later touch.
    bool pickOnce();

    engine::SpriteAnimation* anim = nullptr;

private:
    bool picked = false;
};

/// A coin that is back after every scene load, a death reload too; dropped coins are these.
class Coin final : public CoinBase {
public:
    void Destroyeffect();

protected:
    void started() override;
    void triggerEntered(engine::Collider& other) override;
};

/// A placed coin that stays taken: its key (1 present, 2 taken) is written 1.35 s after the pickup,
/// and the taken look follows at the next scene load. The level start puts it back.
class Coin2 final : public CoinBase {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<StateReset> sR;  // sR: the level-start zone
    std::string coinNumber;      // the name of its key
    int coinState = 0;           // the key's value as last read

    void Destroyeffect();

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    void show(bool on);
    engine::Sequence markTaken();

    bool reset = false;   // the level-start value has been written in this load
    bool shown = false;   // the present look has been applied
    bool hidden = false;  // the taken look has been applied
};

/// Drops two coins where its enemy stood once the enemy is dead.
class CoinSpawner final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eH;
    engine::Ref<engine::Object> coin1;
    engine::Ref<engine::Object> coin2;
    engine::Ref<engine::Object> spawnPoint1;  // where both coins appear

    void Spawn1();
    void Spawn2();

protected:
    void physicsStep() override;

private:
    bool dropped = false;
};

/// Scatters a dropped object by a random step within `RandomSpawn` at its start, so that drops do not
/// stack.
class coinEnemy final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Vec3 RandomSpawn{0, 0, 0};

protected:
    void started() override;
};

/// A heal orb: touched by the hero, it goes and heals every player collider within its circle.
class SelfDestroy final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> healPos;  // the circle's centre
    float healRange = 0;                  // its radius
    engine::LayerMask whatIsAlly;         // the hero's layers
    float healAMNT = 0;

protected:
    void triggerEntered(engine::Collider& other) override;
};

}  // namespace game
