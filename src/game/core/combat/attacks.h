#pragma once

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class EnemyHealth;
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
///
/// The cycle is written once here; each attack names only its button, trigger, sound, hit times and
/// enemy entry. The four busy flags together are the attack lock: while one is up, no other attack
/// starts, the hero stands still and the enemies' guards may react.
class PlayerAttack : public engine::Component {
public:
    float insertCoolDown = 0;  // from a press until the next press of the same attack counts
    float insertfreeze = 0;    // the busy window
    float coolDown = 0, freeze = 0;
    engine::Ref<engine::Object> attackPos;  // centre of the hit circle
    float attackRange = 0;                  // its radius
    engine::LayerMask whatIsEnemy;
    engine::Ref<MorvelController> rp;  // rp: the hero's controller
    // Each attack names the other three, whose busy flags hold it back.
    engine::Ref<LightAttack> light;
    engine::Ref<HeavyAttack> heavy;
    engine::Ref<SpecialAttack> special;
    engine::Ref<SpecialAttack2> special2;
    engine::Ref<engine::Object> damagePOPUPBlue, damagePOPUPRed, damagePOPUPPurple;  // pop-up templates
    engine::Ref<engine::Object> damageSpawnPoint;                                    // where pop-ups appear

    /// The busy flag and the damage per hit, by the attack's own names.
    virtual bool& busy() = 0;
    virtual float damage() const = 0;

protected:
    /// What sets one attack apart from the others.
    struct Shape {
        const char* button;
        bool deviceToo;  // the button counts on the device layer as well as on the on-screen one
        const char* trigger;
        std::vector<double> hits;  // seconds after the press
        void (EnemyHealth::*entry)(float);
        double soundDelay;   // -1: no sound; 0: at the press; more: a delayed call of `Sound`
        bool coolDownFloor;  // the cooldown stops at 0 rather than running below it
    };
    PlayerAttack(Shape shape, float busyWindow);

    /// The fields every attack shows; each attack adds its flag, its damage and the other three.
    void exposeShared(engine::Fields& f);

    void started() override;
    void frame() override;

    /// Before the cycle, each frame: the attacks that colour their pop-ups read the fire state.
    virtual void readFireState() {}
    /// At the press, before anything else: the attacks with an indicator switch it on.
    virtual void pressed() {}
    /// After an enemy's entry took a hit.
    virtual void landed() = 0;
    /// The attack's sound, at the press or delayed.
    virtual void Sound() {}

    /// Places a pop-up clone showing `text` at `damageSpawnPoint`.
    void popUp(const engine::Ref<engine::Object>& original, std::string_view text);

    engine::SpriteAnimation* anim = nullptr;

private:
    bool otherBusy();
    engine::Sequence strikes();
    /// One hit: every enemy collider in the circle now.
    void strike();

    Shape shape_;
};

/// The light, special and second special attacks: their pop-ups, asked for by `EnemyHealth`, take the
/// colour of the fire state, and each hit keeps the hero in combat.
class FireStateAttack : public PlayerAttack {
public:
    void ShowDamagePOPUP();
    void ShowBlockPOPUP();
    void ShowMissPOPUP();

    engine::Ref<engine::Object> cDButton;  // the attack's cooldown indicator
    int rState = 0;                        // rState: "FireState"

protected:
    using PlayerAttack::PlayerAttack;
    void exposeShared(engine::Fields& f);
    void started() override;
    void readFireState() override;
    void pressed() override;
    void landed() override;

private:
    void popUpByState(std::string_view text);
};

/// A quick slash on "Fire1".
class LightAttack final : public FireStateAttack {
public:
    LightAttack();
    void expose(engine::Fields& fields) override;
    /// Has no effect: the light attack polls its button.
    void Hit();

    bool& busy() override { return lA; }
    float damage() const override { return lightDamage; }

    bool lA = false;  // lA: busy
    float lightDamage = 0;

protected:
    void Sound() override;
};

/// A slow blow on the on-screen "Fire6" that shows its own pop-up, coloured by the hero's body tag.
class HeavyAttack final : public PlayerAttack {
public:
    HeavyAttack();
    void expose(engine::Fields& fields) override;
    void ShowDamagePOPUPBlue();
    void ShowDamagePOPUPRed();
    void ShowDamagePOPUPPurple();

    bool& busy() override { return hA; }
    float damage() const override { return heavyDamage; }

    bool hA = false;  // hA: busy
    float heavyDamage = 0;
    engine::Ref<engine::Object> morvel;  // the body object, whose tag picks the pop-up colour

protected:
    void landed() override;
};

/// Two hits on "Fire22".
class SpecialAttack final : public FireStateAttack {
public:
    SpecialAttack();
    void expose(engine::Fields& fields) override;

    bool& busy() override { return sA; }
    float damage() const override { return specialDamage; }

    bool sA = false;  // sA: busy
    float specialDamage = 0;

protected:
    void Sound() override;
};

/// Six hits on "Fire5"; placed switched off until an `Upgrade` zone unlocks it.
class SpecialAttack2 final : public FireStateAttack {
public:
    SpecialAttack2();
    void expose(engine::Fields& fields) override;

    bool& busy() override { return sA2; }
    float damage() const override { return specialDamage2; }

    bool sA2 = false;  // sA2: busy
    float specialDamage2 = 0;

protected:
    void Sound() override;
};

}  // namespace game
