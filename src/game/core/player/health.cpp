// The hero's health: damage and heal entries, the in-combat timer, poison, auras and killing traps,
// the revive decision, death, the reload one second later and the two restart buttons.
#include <tuple>

#include "engine/animation.h"
#include "engine/drawing.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/player/checkpoints.h"
#include "game/core/player/morvel_controller.h"
#include "game/core/player/revive_offer.h"
#include "game/flow_menus/adverts.h"
#include "game/flow_menus/pause_quit.h"
#include "game/shared/names.h"

namespace game {

namespace {
constexpr float auraDrain = 4;  // health per second inside a damaging contact aura
}

// Every accepted hit holds regeneration off, lowers health and logs the new value.
void MorvelController::hurt(float amount, Feedback feedback) {
    stopRegen = true;
    inCombat = insertInCombat;
    currentHealth -= amount;
    log().write(currentHealth);
    switch (feedback) {
        case Feedback::soundAndEffect:
            SoundManager::PlaySound("MorvelHit");
            invoke(&MorvelController::Spawn, 0);
            break;
        case Feedback::throttled:
            // Traps touch on many steps in a row: their sound and effect come at most once a period.
            if (hitThrottled) break;
            SoundManager::PlaySound("MorvelHit");
            invoke(&MorvelController::Spawn, 0);
            hitThrottled = true;
            hitThrottleTime = hitThrottlePeriod;
            break;
        case Feedback::effectOnly:
            invoke(&MorvelController::Spawn, 0);
            break;
    }
}

void MorvelController::TakeMeleeDamage(float meleeDMG) { hurt(meleeDMG, Feedback::soundAndEffect); }

void MorvelController::TakeProjectileDamage(float ProjectileDMG) {
    if (!evade) hurt(ProjectileDMG, Feedback::soundAndEffect);
}

void MorvelController::TakeSkill01Damage(float skill01DMG) {
    if (!evade) hurt(skill01DMG, Feedback::soundAndEffect);
}

// Red fire shrugs off fire traps.
void MorvelController::TakeFireTrapDamage(float fireTrapDMG) {
    if (!evade) hurt(state == 2 ? fireTrapDMG * 0.1f : fireTrapDMG, Feedback::throttled);
}

// Purple fire shrugs off blade traps.
void MorvelController::TakeTrapDamage(float trapDMG) {
    if (!evade) hurt(state == 3 ? trapDMG * 0.1f : trapDMG, Feedback::throttled);
}

void MorvelController::TakeElectroDamage(float electroDMG) { hurt(electroDMG, Feedback::throttled); }

void MorvelController::TakeCrystaLIceDamage(float crystalIceDMG) {
    if (!evade) hurt(crystalIceDMG, Feedback::effectOnly);
}

void MorvelController::Takegaz01Damage(float gaz01DMG) {
    if (!evade) hurt(gaz01DMG, Feedback::effectOnly);
}

// Not clamped here: the next physics step cuts health to the maximum.
void MorvelController::TakeHealAMNT(float healAMNT) {
    currentHealth += healAMNT;
    log().write(currentHealth);
}

void MorvelController::Spawn() { clone(*effect, spawnPoint->position()); }

void MorvelController::Restart0() {
    clock().setTimeScale(1);
    scenes().load(scenes().currentIndex());
    Pause::isPaused = false;
}

void MorvelController::Restart() {
    SoundManagerMenu::PlaySound("Click1");
    clock().setTimeScale(1);
    std::ignore = HoldRestart();
}

void MorvelController::RestartLevel() {
    SoundManagerMenu::PlaySound("Click1");
    clock().setTimeScale(1);
    std::ignore = HoldRestartLevel();
}

engine::Sequence MorvelController::HoldRestart() {
    co_await engine::seconds(0.4);
    scenes().reload();
    Pause::isPaused = false;
}

engine::Sequence MorvelController::HoldRestartLevel() {
    co_await engine::seconds(0.4);
    scenes().reload();
    gm->lastCheckPointPos = places::levelStart;
    Pause::isPaused = false;
}

void MorvelController::trapKill() {
    currentHealth = 0;
    invoke(&MorvelController::Spawn, 0);
    log().write("Trapped");
}

// A new cloud restarts the time; it does not add up.
void MorvelController::poisonStart() {
    Poisoned = true;
    Poison = insertPoison;
    log().write("Poisoned");
}

void MorvelController::inCombatTimer() {
    if (inCombat <= 0) {
        stopRegen = false;
        inCombat = 0;
    }
    inCombat -= frameTime();
}

// The first of these calls reloads the scene a second after the death; the later ones go with it.
void MorvelController::deathPresentation() {
    if (!dead) return;
    hideSprite(morvelFire);
    if (!grounded) {
        hideSprite(morvel);
        deathAir->setActive(true);
    }
    invoke(&MorvelController::Restart0, 1);
}

void MorvelController::hitThrottleCountdown() {
    hitThrottleTime -= frameTime();
    if (hitThrottleTime <= 0) hitThrottled = false;
}

void MorvelController::poison() {
    Poison -= frameTime();
    if (Poison <= 0) {
        Poisoned = false;
        poisonSkull->setActive(false);
    }
    if (!Poisoned) return;
    poisonSkull->setActive(true);
    stopRegen = true;
    inCombat = insertInCombat;
    currentHealth -= poisonDamage * frameTime();
}

// A dash passes through auras unharmed, and ends the frame step there.
bool MorvelController::contactAura() {
    if (!onEnemy) return true;
    if (evade) return false;
    currentHealth -= auraDrain * frameTime();
    return true;
}

// At health 0 or below: a finished video revives once per load; a closed or unarmed offer, or a
// spent revive, kills; otherwise the offer is about to open, or open, and the player waits.
void MorvelController::reviveOrDie() {
    if (RewardV->reviveVideo == 1 && reviveToken == 1) {
        reviveToken = 2;
        RewardV->reviveVideo = 0;
        currentHealth = maxHealth / 3;
        return;
    }
    if (rHP->revive2 != 2 && reviveToken != 2) return;
    log().write("DEAD");
    if (!deathLatch) {
        SoundManager::PlaySound("MorvelHit");
        deathLatch = true;
        anim->setTrigger("Death");
    }
    hideSprite(morvelFire);
    dead = true;
}

void MorvelController::clampHealth() {
    if (currentHealth > maxHealth)
        currentHealth = maxHealth;
    else if (currentHealth < minHealth)
        currentHealth = minHealth;
}

void MorvelController::hideSprite(engine::Ref<engine::Object>& on) {
    if (auto* sprite = on->get<engine::Sprite>()) sprite->setEnabled(false);
}

}  // namespace game
