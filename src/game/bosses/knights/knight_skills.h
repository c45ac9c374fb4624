#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/bosses/timed_spawns.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class EnemyHealth;

// The knights' specials. While one is busy its knight neither walks, teleports, swings nor dashes:
// the controllers, the teleports, the melee scripts and the dash guards all read `Casting` and `healing`.

/// The first knight's ice cast: while the hero is in its box and its cooldown has run out, it raises
/// `Casting` for `insertFreeze` seconds and lets twelve crystals grow, each at its own point and delay.
/// The fight gate holds it with a box of width 0.
class Knight1Skill final : public TimedSpawns<12> {
public:
    Knight1Skill() : TimedSpawns("iceCrystal") {}
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh;           // eh: the first knight's health
    engine::Ref<engine::Object> chasePos;  // centre of the cast box
    float skillRangeX = 0, skillRangeY = 0;
    engine::LayerMask whatIsEnemy;  // the hero's layers
    float cooldDown = 0;            // until the next cast may start
    float insertCoolDown = 0;
    float freeze = 0;  // what is left of the cast
    float insertFreeze = 0;
    bool Casting = false;

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

/// An ice crystal: it pulses every `insertCoolDown` seconds, each pulse hurting the heroes in its circle
/// `hitDelay` seconds after it starts, and melts `timeToDestroy` seconds after its first frame.
class CrystalIceDamage final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void Destroyeffect();  // the crystal melts

    engine::Ref<engine::Object> crystalPos;  // centre of the damage circle
    float crystalRange = 0;
    engine::LayerMask whatIsEnemy;
    float crystalIceDMG = 0;  // per pulse
    float cooldDown = 0;      // until the next pulse
    float insertCoolDown = 0;
    float hitDelay = 0;
    float timeToDestroy = 0;

protected:
    void frame() override;

private:
    engine::Sequence pulse();
};

/// The second knight's heal: whenever the first knight stands below `healthTrigger` and the cooldown has
/// run out, it raises `healing` for `insertFreeze` seconds, and 1.5 s later the first knight gains
/// `healAmount` and the heal shows. Where the hero is plays no part.
class Knight2Heal final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void Heal();        // the first knight gains `healAmount`
    void HealEffect();  // the heal shows and sounds

    engine::Ref<EnemyHealth> knight1Health;
    engine::Ref<EnemyHealth> eh;  // eh: the second knight's own health
    float cooldDown = 0;          // until the next heal may start
    float insertCoolDown = 0;
    float freeze = 0;  // what is left of the heal
    float insertFreeze = 0;
    float healthTrigger = 0;  // the first knight is healed below this
    float healAmount = 0;
    bool healing = false;
    engine::Ref<engine::Object> effect;  // the heal's look
    engine::Ref<engine::Object> spawnPoint;

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

}  // namespace game
