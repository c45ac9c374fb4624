#pragma once

#include <string>
#include <string_view>

#include "engine/class_wide.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class Body;
class SpriteAnimation;
}  // namespace engine

namespace game {

class CameraController2;
class GameMaster;
class HeavyAttack;
class LightAttack;
class MorvelHP;
class RewardedAdsButton;
class SpecialAttack;
class SpecialAttack2;

/// The hero: turns input into running, jumping, one air jump, facing and a dash that evades attacks;
/// keeps the flags the rest of the game polls; owns health, damage, death and restarts.
/// Movement lives in movement.cpp, health in health.cpp.
class MorvelController final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    void Jump();
    void Flip();

    // Damage and heal entries; each takes its amount.
    void TakeMeleeDamage(float meleeDMG);
    void TakeProjectileDamage(float ProjectileDMG);
    void TakeSkill01Damage(float skill01DMG);
    void TakeFireTrapDamage(float fireTrapDMG);
    void TakeTrapDamage(float trapDMG);
    void TakeElectroDamage(float electroDMG);
    void TakeCrystaLIceDamage(float crystalIceDMG);
    void Takegaz01Damage(float gaz01DMG);
    void TakeHealAMNT(float healAMNT);

    void Spawn();         // the hit effect
    void Restart0();      // the reload after a death
    void Restart();       // pause menu: again from the last checkpoint
    void RestartLevel();  // pause menu: again from the level start

    // Class-wide: outlive a load; the start step clears both.
    static engine::ClassWide<bool> dead;
    static engine::ClassWide<bool> evadeP;  // `evade`, for those that hold no reference to the player

    // Settings from the scene.
    float insertMaxSpeed = 0;
    engine::Ref<engine::Object> groundCheck;
    float groundRadiusX = 0, groundRadiusY = 0;
    engine::LayerMask whatIsGround;
    float insertDashSpeed = 0, insertDashTime = 0, insertDashCoolDown = 0;
    engine::Ref<engine::Object> dashAir;
    engine::Ref<engine::Object> cDButton;  // the dash cooldown indicator
    float insertSlow = 0;
    engine::Ref<engine::Object> morvel;  // the body object: its tag, its sprite
    engine::Ref<HeavyAttack> heavy;
    engine::Ref<LightAttack> light;
    engine::Ref<SpecialAttack> special;
    engine::Ref<SpecialAttack2> special2;
    engine::Ref<CameraController2> cC2;  // cC2: the camera rig
    engine::Ref<MorvelHP> rHP;           // rHP: the revive offer
    engine::Ref<RewardedAdsButton> RewardV;
    std::string gameId;
    bool testMode = false;

    // Health.
    float currentHealth = 0, maxHealth = 0, minHealth = 0;
    float inCombat = 0, insertInCombat = 0;
    bool stopRegen = false;
    engine::Ref<engine::Object> effect;      // hit effect template
    engine::Ref<engine::Object> spawnPoint;  // where it appears
    engine::Ref<engine::Object> morvelFire, deathAir, poisonSkull;
    bool Poisoned = false;
    float Poison = 0;
    float insertPoison = 0, poisonDamage = 0;

    // Working state that others read or write.
    float maxSpeed = 0;
    bool facingRight = true;
    bool grounded = false;
    float jumpForce = 0;
    bool doubleJumpAllowed = false;
    float dashSpeed = 0, dashTime = 0, dashCoolDown = 0;
    int direction = 0;  // dash: 0 none, 1 right, 2 left
    bool evade = false;
    bool freez = true;  // start-up freeze: no dash until 2 s after the first physics step
    float move2 = 0;
    bool wallStick = false;
    bool walking = false;
    bool slowed = false;
    float slow = 0;
    bool onEnemy = false;
    int state = 0;  // "FireState"
    float camCoolDown = 0;
    bool dialogue = false;
    bool isEpilogue = false, isEpilogue2 = false;
    engine::Ref<GameMaster> gm;

protected:
    void started() override;
    void frame() override;
    void physicsStep() override;
    void triggerEntered(engine::Collider& other) override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;
    void touchStarted(engine::Collider& other) override;
    void touching(engine::Collider& other) override;
    void touchEnded(engine::Collider& other) override;

private:
    // Frame steps (movement.cpp, except where health.cpp is named). Those that can end the frame
    // step return false when they do.
    bool dash();                  // 1
    void followCamera();          // 3
    void inCombatTimer();         // 5, health.cpp
    void deathPresentation();     // 6, health.cpp
    void hitThrottleCountdown();  // 7, health.cpp
    void slowCountdown();         // 7
    void poison();                // 9, health.cpp
    bool contactAura();           // 10, health.cpp
    bool heldStill() const;       // 12
    void jumpStep();              // 13
    void wallStickRelease();      // 14

    // Physics steps.
    void startFreezeTimer();  // 2
    engine::Sequence endFreeze();
    void reviveOrDie();  // 3, health.cpp
    void clampHealth();  // 5, health.cpp
    void groundBox();    // 6
    void run();          // 8 to 13

    // Health side, health.cpp.
    /// How a damage entry shows itself.
    enum class Feedback { soundAndEffect, throttled, effectOnly };
    void hurt(float amount, Feedback feedback);
    void trapKill();
    void poisonStart();
    engine::Sequence HoldRestart();
    engine::Sequence HoldRestartLevel();

    bool attackLock() const;
    bool wentDown(std::string_view button) const;  // on the on-screen layer or the device
    int fireState() const;
    void hideSprite(engine::Ref<engine::Object>& on);

    engine::SpriteAnimation* anim = nullptr;
    engine::Body* rb = nullptr;
    /// Where the hero stands in the scene when it rides nothing (the level kit), so that it goes back
    /// there off a platform and paths such as "/Kit/Player" keep finding it.
    engine::Object* home = nullptr;
    void stepOffPlatform();

    engine::Sequence freezeTimer;
    bool deathLatch = false;
    int reviveToken = 1;  // 1: a revive is still available in this load; 2: used
    bool hitThrottled = false;
    float hitThrottleTime = 0;
    float hitThrottlePeriod = 0.5f;
};

}  // namespace game
