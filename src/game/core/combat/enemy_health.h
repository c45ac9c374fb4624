#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class CameraController2;
class EnemyBlock;
class EnemyBlock2;
class EnemyDash;
class FireStateAttack;
class Knight1Dash;
class Knight2Dash;
class LightAttack;
class MorvelController;
class SpecialAttack;
class SpecialAttack2;
class VampireDialogue2;
class VampireDialogue3;
class VampireDialogue4;
class VampireDialogue5;

/// The damage receiver of every enemy and boss. The hero's attacks call its hit entries; it refuses a
/// hit while one of the enemy's guards is up, and otherwise opens the knock-back window, shakes the
/// camera, sparks on the hero's side, lowers the health and has the attack show the damage. At 0 health
/// `dead` rises for good, and the enemy's tag picks how it dies: an ordinary enemy falls and is switched
/// off, a boss waits for its closing dialogue, falls and loses its body collider, and stays.
class EnemyHealth final : public engine::Component {
public:
    EnemyHealth();
    void expose(engine::Fields& fields) override;

    // Hit entries, one per attack.
    void TakeLightDamage(float damage);
    void TakeHeavyDamage(float damage);
    void TakeSpecialDamage(float damage);
    void TakeSpecial2Damage(float damage);
    /// Lowers the health by `damage`; traps kill through their contact instead.
    void TakeTrapDamage(float damage);

    // Delayed steps.
    void Spawn1();  // the hit effect of side 1
    void Spawn2();  // the hit effect of side 2
    void DeathAnimation();
    void Disapear();

    float maxHealth = 0;  // the starting health, and the upper clamp
    float minHealth = 0;  // the lower clamp, and the health while dead
    float currentHealth = 0;
    // Closing dialogues: a one-boss fight (vD2) and the knights' (vD3 to vD5).
    engine::Ref<VampireDialogue2> vD2;
    engine::Ref<VampireDialogue3> vD3;
    engine::Ref<VampireDialogue4> vD4;
    engine::Ref<VampireDialogue5> vD5;
    // Guards; an unset one counts as down.
    engine::Ref<Knight1Dash> k1d;
    engine::Ref<Knight2Dash> k2d;
    engine::Ref<EnemyDash> ed;
    engine::Ref<EnemyBlock> eb;
    engine::Ref<EnemyBlock2> eb2;
    engine::Ref<engine::Object> effect, effect2;          // hit effect templates of side 1 and side 2
    engine::Ref<engine::Object> spawnPoint, spawnPoint2;  // where they appear
    float spawnDelay = 0;
    engine::Ref<engine::Object> Enemy;  // whose tag picks the death rule
    float timeToDisapear = 0;
    float timeToDeathAnimation = 0;
    engine::Ref<engine::Object> playerPos;
    bool dead = false;
    bool spawnn1 = false;                // the hero is left of the enemy
    bool spawnn2 = false;                // the hero is right of it
    engine::Ref<CameraController2> cC2;  // cC2: the camera rig
    bool knockBack = false;
    float knockBackCD = 0.5f;
    float insertKnockBackCD = 0;
    engine::Ref<MorvelController> rp;  // rp: the hero
    // The hero's attacks that show the pop-ups; heavy blows go through the light one.
    engine::Ref<LightAttack> lA;
    engine::Ref<SpecialAttack> sA;
    engine::Ref<SpecialAttack2> sA2;
    /// Only the first is used: the tag by which the hero is found.
    std::vector<std::string> playerTags{"Player", "Red Fire", "Purple Fire"};

protected:
    void started() override;
    void physicsStep() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    struct Entry;
    void hit(float damage, const Entry& entry);
    bool guarded() const;
    void spawnOnSide();
    void ordinaryDeath();
    void bossDeath();
    engine::Sequence shakeSoon();

    engine::SpriteAnimation* anim = nullptr;
    bool deathLatch = false;      // the death animation is scheduled
    bool trapSoundLatch = false;  // a trap contact has sounded
};

}  // namespace game
