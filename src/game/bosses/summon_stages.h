#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/bosses/boss_controller.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class EnemyHealth;
class MorvelController;

// The late bosses summon their followers in four stages, each under a shield that holds the boss's
// attacks until the stage's followers have fallen; their spells leave damaging areas behind.

/// Followers fall with their boss: each is brought to 0 health and dies by its own `EnemyHealth`, also
/// one that was never summoned.
void fellFollowers(const std::array<engine::Ref<EnemyHealth>, 6>& followers);

/// What every skill of the late bosses shares: it sounds `timeSound` s after it starts and goes
/// `timeToDestroy` s after its first frame. A shield also goes, and says so in its end flag, once the
/// followers it is bound to have fallen; a damaging skill hurts the hero on the way.
class BossSkill : public engine::Component {
public:
    float timeToDestroy = 0;  // its life from its first frame; the next stage writes 0 to end a shield
    float timeSound = 0;
    std::string SoundEffect;  // through the spell bank
    bool shieldEnd = false;   // the end flag: it has gone

    void Sound();
    void DestroyEffect();

protected:
    void exposeTimes(engine::Fields& fields);
    void started() override;
    void frame() override;

    /// Whether its start step clears the end flag, whatever the scene set there.
    virtual bool startsStanding() const { return true; }
    /// A shield's followers are all at 0 health; a skill without followers never ends so.
    virtual bool followersFallen() const { return false; }
    /// After the frame's end tests: what a damaging skill does.
    virtual void pulses() {}
    /// Just before it goes by time: what a member adds.
    virtual void goingByTime() {}

private:
    void end();
};

/// A skill that hurts the hero in its area every `insertCoolDown`: each pulse hits `hitDelay` s after it
/// starts, through `TakeSkill01Damage`. A hero dashing at the pulse's start skips that pulse; a scene
/// without a hero counts as one who is not dashing.
class DamagingSkill : public BossSkill {
public:
    engine::Ref<engine::Object> skillPos;  // centre of the damage area
    engine::LayerMask whatIsEnemy;         // the hero's layer
    float skill01DMG = 0;                  // of one pulse; also the pop-up's number
    float cooldDown = 0;                   // until the next pulse
    float insertCoolDown = 0;
    float hitDelay = 0;
    engine::Ref<engine::Object> damagePOPUP;
    engine::Ref<engine::Object> damageSpawnPoint;
    engine::Ref<MorvelController> rp;  // rp: the hero, found at start by the first of `playerTags`
    std::vector<std::string> playerTags{"Player", "Red Fire", "Purple Fire"};

protected:
    void exposePulses(engine::Fields& fields);
    void started() override;
    /// A damaging skill keeps the end flag the scene set, unless it has no tag to find the hero by.
    bool startsStanding() const override { return playerTags.empty(); }
    void pulses() override;
    /// Who is in the area when a pulse hits.
    virtual engine::Overlaps area() = 0;

private:
    engine::Sequence pulse();
};

/// Four one-time stages, one per band of the boss's health: (60, 80], (40, 60], (20, 40] and (0, 20].
/// In the first frame in which the health lies in a stage's band the stage raises the lock `aa` for
/// `insertFreeze`, fires "Attack3", ends the previous stage's shield and, `SpawnDelay` s later, switches
/// on its followers (one, one, two, two) and its shield. In every frame in a band, `inShield` tells
/// whether that stage's shield is still up; one that has not come yet counts as up.
class SummonStages : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float freeze = 0;  // what is left of the stage lock
    float insertFreeze = 0;
    engine::Ref<EnemyHealth> eh;  // eh: the boss's health
    float SpawnDelay = 0;
    bool aa = false;  // aa: the stage lock
    bool inShield = false;
    std::array<engine::Ref<engine::Object>, 6> followers;  // placed switched off
    std::array<engine::Ref<engine::Object>, 4> shields;    // placed switched off, one per stage

    static constexpr std::array<HealthBand, 4> bands{HealthBand::between(60, 80), HealthBand::between(40, 60),
                                                     HealthBand::between(20, 40), HealthBand::between(0, 20)};

    void Sound() {}  // the stage's sound step plays nothing
    template <std::size_t stage>
    void Spawn();

    /// How a member names its followers and shield objects.
    struct Names {
        const char* followers[6];
        const char* shields[4];
    };

protected:
    explicit SummonStages(Names names) : names_(names) {}

    void started() override;
    void frame() override;

    /// The shield component of each stage.
    virtual BossSkill& shield(std::size_t stage) const = 0;
    /// In every frame in a stage's band: whether its shield is up.
    virtual void shieldUp(bool up) { inShield = up; }

    engine::SpriteAnimation* anim = nullptr;

private:
    void summon(std::size_t stage);

    Names names_;
    HealthStages<4> stages{bands};  // their latches are never cleared in a scene load
};

template <std::size_t stage>
void SummonStages::Spawn() {
    summon(stage);
}

}  // namespace game
