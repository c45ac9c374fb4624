#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class MorvelController;
class HeavyAttack;
class LightAttack;
class SpecialAttack;
class SpecialAttack2;

/// The four attacks of the hero, each a component on the player object. A press on the ground while
/// free raises the attack's busy flag, plays its animation and, after fixed delays, hits every enemy
/// collider in a circle through its `EnemyHealth`. Each class keeps the names its readers use: the busy
/// flags `lA`, `hA`, `sA`, `sA2` and the damages `lightDamage`, `heavyDamage`, `specialDamage`,
/// `specialDamage2`.

class LightAttack final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void Hit();  // has no effect
    void ShowDamagePOPUP();
    void ShowBlockPOPUP();
    void ShowMissPOPUP();

    float insertCoolDown = 0;
    float insertfreeze = 0.25f;
    float coolDown = 0, freeze = 0;
    bool lA = false;  // busy
    engine::Ref<engine::Object> attackPos;
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;
    float lightDamage = 0;
    engine::Ref<MorvelController> rp;
    engine::Ref<HeavyAttack> heavy;
    engine::Ref<SpecialAttack> special;
    engine::Ref<SpecialAttack2> special2;
    engine::Ref<engine::Object> damagePOPUPBlue, damagePOPUPRed, damagePOPUPPurple;
    engine::Ref<engine::Object> damageSpawnPoint;
    engine::Ref<engine::Object> cDButton;
    int rState = 0;  // "FireState"

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

class HeavyAttack final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void ShowDamagePOPUPBlue();
    void ShowDamagePOPUPRed();
    void ShowDamagePOPUPPurple();

    float insertCoolDown = 0;
    float insertfreeze = 0.8f;
    float coolDown = 0, freeze = 0;
    bool hA = false;  // busy
    engine::Ref<engine::Object> attackPos;
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;
    float heavyDamage = 0;
    engine::Ref<MorvelController> rp;
    engine::Ref<LightAttack> light;
    engine::Ref<SpecialAttack> special;
    engine::Ref<SpecialAttack2> special2;
    engine::Ref<engine::Object> damagePOPUPBlue, damagePOPUPRed, damagePOPUPPurple;
    engine::Ref<engine::Object> damageSpawnPoint;
    engine::Ref<engine::Object> morvel;  // the body object, whose tag picks the pop-up colour

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

class SpecialAttack final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void ShowDamagePOPUP();
    void ShowBlockPOPUP();
    void ShowMissPOPUP();

    float insertCoolDown = 0;
    float insertfreeze = 0.7f;
    float coolDown = 0, freeze = 0;
    bool sA = false;  // busy
    engine::Ref<engine::Object> attackPos;
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;
    float specialDamage = 0;
    engine::Ref<MorvelController> rp;
    engine::Ref<LightAttack> light;
    engine::Ref<HeavyAttack> heavy;
    engine::Ref<SpecialAttack2> special2;
    engine::Ref<engine::Object> damagePOPUPBlue, damagePOPUPRed, damagePOPUPPurple;
    engine::Ref<engine::Object> damageSpawnPoint;
    engine::Ref<engine::Object> cDButton;
    int rState = 0;

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

class SpecialAttack2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void ShowDamagePOPUP();
    void ShowBlockPOPUP();
    void ShowMissPOPUP();

    float insertCoolDown = 0;
    float insertfreeze = 1.85f;
    float coolDown = 0, freeze = 0;
    bool sA2 = false;  // busy
    engine::Ref<engine::Object> attackPos;
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;
    float specialDamage2 = 0;
    engine::Ref<MorvelController> rp;
    engine::Ref<LightAttack> light;
    engine::Ref<HeavyAttack> heavy;
    engine::Ref<SpecialAttack> special;
    engine::Ref<engine::Object> damagePOPUPBlue, damagePOPUPRed, damagePOPUPPurple;
    engine::Ref<engine::Object> damageSpawnPoint;
    engine::Ref<engine::Object> cDButton;
    int rState = 0;

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

}  // namespace game
