#pragma once

#include <array>

#include "engine/ref.h"
#include "game/bosses/banded_volley.h"
#include "game/bosses/summon_stages.h"
#include "game/enemies/melee/melee_script.h"

namespace game {

class Skill03;
class Skill03Bonus;
class ZazezaderFOV;
class ZazezaderFOV2;
class ZazezaderFOV3;
class ZazezaderFOV4;

// Zazezader stands and fights with four scripts that poll each other's flags: lightning and tornadoes
// in alternating bands of her health, a swing at any health, and four summon stages whose electro
// shields hold her attacks and send half of each blow back at the hero while they stand.

/// Stands where she is placed and turns toward the hero, while none of her scripts holds her.
class EnemyZazezader final : public BossController {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<ZazezaderFOV> vF1;   // vF1: the lightning
    engine::Ref<ZazezaderFOV2> vF2;  // vF2: the tornadoes
    engine::Ref<ZazezaderFOV3> vF3;  // vF3: the swing
    engine::Ref<ZazezaderFOV4> vF4;  // vF4: the stages

protected:
    bool walks() const override { return false; }
    bool chaseHeld() const override;
    bool facingHeld() const override;
    void physicsStep() override { capsuleOnlyBody(); }
};

/// What each of her volleys reads of its siblings, and what holds it: another script's lock, her
/// swing's reach, her death, a stage's shield.
class ZazezaderVolley : public BandedVolley {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<ZazezaderFOV> vF1;
    engine::Ref<ZazezaderFOV2> vF2;
    engine::Ref<ZazezaderFOV3> vF3;
    engine::Ref<ZazezaderFOV4> vF4;

protected:
    ZazezaderVolley(int own, Shape volley, std::vector<HealthBand> bands)
        : BandedVolley(std::move(volley), std::move(bands)), own_(own) {}
    bool held() const override;

private:
    int own_;  // which of the two it is, so that it neither names nor waits for itself
};

/// Six strokes of lightning, four and then two, from 75 to 100 health and from 25 to 50.
class ZazezaderFOV final : public ZazezaderVolley {
public:
    ZazezaderFOV();
};

/// Two tornadoes, from 50 to 75 health and below 25.
class ZazezaderFOV2 final : public ZazezaderVolley {
public:
    ZazezaderFOV2();
};

/// Her swing, at any health: a blow in the box before her, whose number always shows. Her death or a
/// stage calls the pending blow off.
class ZazezaderFOV3 final : public MeleeScript {
public:
    ZazezaderFOV3();
    void expose(engine::Fields& fields) override;

    engine::Ref<ZazezaderFOV> vF1;
    engine::Ref<ZazezaderFOV2> vF2;
    engine::Ref<ZazezaderFOV4> vF4;

protected:
    bool cancelled() const override;
    bool gated() const override;
};

/// Her four stages: one-eyed followers and electro shields. While the shield of the band her health is
/// in stands she is tagged "Zazezader", which turns her wounds back on the hero, and "Boss" once it
/// has gone.
class ZazezaderFOV4 final : public SummonStages {
public:
    ZazezaderFOV4();
    void expose(engine::Fields& fields) override;

    engine::Ref<Skill03> sk3, sk32;         // the shields of stages 1 and 2
    engine::Ref<Skill03Bonus> sk3b, sk3b2;  // the shields of stages 3 and 4

protected:
    BossSkill& shield(std::size_t stage) const override;
    void shieldUp(bool up) override;
};

}  // namespace game
