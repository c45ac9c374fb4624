/*
 * Runs the hero's attacks as one shared cycle: `frame` counts the timers down, tests whether the
 * hero is free and reads the button, then raises the busy flag, starts the animation and launches
 * the timed hits. Each hit looks for enemies at its own moment and passes the damage to the
 * `EnemyHealth` entry named in the attack's `Shape`. The subclasses supply that `Shape` and the
 * hooks called at the press and after a hit. Pop-ups come either from `EnemyHealth`, which calls
 * back into the fire-state attacks, or from the heavy attack itself.
 */
#include "game/core/combat/attacks.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

// The busy window is only the starting value of `insertfreeze`, which is an exposed field as well.
PlayerAttack::PlayerAttack(Shape shape, float busyWindow) : insertfreeze(busyWindow), shape_(std::move(shape)) {}

void PlayerAttack::exposeShared(Fields& f) {
    f("insertCoolDown", insertCoolDown);
    f("insertfreeze", insertfreeze);
    f("coolDown", coolDown);
    f("freeze", freeze);
    f("attackPos", attackPos);
    f("attackRange", attackRange);
    f("whatIsEnemy", whatIsEnemy);
    // Required because `frame` and `FireStateAttack::landed` use `rp` without testing it.
    f.required("rp", rp);
    f("damagePOPUPBlue", damagePOPUPBlue);
    f("damagePOPUPRed", damagePOPUPRed);
    f("damagePOPUPPurple", damagePOPUPPurple);
    f("damageSpawnPoint", damageSpawnPoint);
}

void PlayerAttack::started() {
    // The busy flag is an exposed field, so whatever value it arrived with is cleared before it
    // can hold back the other attacks.
    busy() = false;
    anim = object().get<engine::SpriteAnimation>();
}

bool PlayerAttack::otherBusy() {
    // An unset reference counts as not busy. The cast brings the four attack types to their common
    // base so that each can be compared with `this`, which keeps an attack from blocking itself.
    auto up = [this](auto& ref) { return ref && static_cast<PlayerAttack*>(ref.get()) != this && ref->busy(); };
    return up(light) || up(heavy) || up(special) || up(special2);
}

void PlayerAttack::frame() {
    // Read before the early returns below, so the pop-up colour stays current during the cooldown,
    // when the delayed hits land.
    readFireState();
    // Tested before `freeze` is counted down, so the flag falls on the frame after the window has
    // run out.
    if (freeze <= 0) busy() = false;
    // The busy timer runs only while the cooldown does: with a cooldown shorter than the busy window
    // the flag stays up until the attack is pressed again.
    if (coolDown > 0) {
        coolDown -= frameTime();
        if (shape_.coolDownFloor) coolDown = std::max(coolDown, 0.0f);
        freeze -= frameTime();
        // The frame on which the cooldown runs out still ends here; a press counts from the next
        // frame on.
        return;
    }
    // A press made while one of these holds is not stored, so it starts nothing later. When two
    // attack buttons go down on the same frame, the attack whose `frame` runs first raises its
    // flag and the other one stops here.
    if (MorvelController::dead || rp->evade || !rp->grounded || rp->dialogue || otherBusy()) return;
    const bool down =
        input().screen().wentDown(shape_.button) || (shape_.deviceToo && input().device().wentDown(shape_.button));
    if (!down) return;

    pressed();
    // A delay of -1 passes neither this test nor the one below, which leaves the attack silent.
    if (shape_.soundDelay == 0) Sound();
    busy() = true;
    if (anim) anim->setTrigger(shape_.trigger);
    // Both timers start together: with a cooldown of 1 s and a window of 0.25 s the other attacks
    // are free again after about 0.25 s, this one after about 1 s.
    coolDown = insertCoolDown;
    freeze = insertfreeze;
    std::ignore = strikes();
    if (shape_.soundDelay > 0) invoke(&PlayerAttack::Sound, shape_.soundDelay);
}

engine::Sequence PlayerAttack::strikes() {
    double at = 0;
    for (std::size_t i = 0; i < shape_.hits.size(); ++i) {
        // The hit times count from the press, so each wait is the gap to the previous hit: {0.45,
        // 0.6} waits 0.45 s and then 0.15 s.
        co_await engine::seconds(shape_.hits[i] - at);
        at = shape_.hits[i];
        strike();
    }
}

void PlayerAttack::strike() {
    // The centre is read at each hit, so the later hits of a series follow the hero's movement.
    const engine::Vec2 centre = attackPos ? attackPos->position().xy() : object().position().xy();
    for (engine::Collider& collider : physics().overlapCircle(centre, attackRange, whatIsEnemy)) {
        // A collider on the enemy layers without a health of its own (a sensor, a shield) is passed over.
        EnemyHealth* eh = collider.object().get<EnemyHealth>();
        if (!eh) continue;
        (eh->*shape_.entry)(damage());  // the damage as it stands when the hit lands
        // The entry returns nothing, so this runs for a guarded or dead enemy too.
        landed();
    }
}

// `original` must be set, as it is dereferenced at once; `popUpByState` and `HeavyAttack::landed`
// test it before they call.
void PlayerAttack::popUp(const engine::Ref<engine::Object>& original, std::string_view text) {
    const engine::Vec3 at = damageSpawnPoint ? damageSpawnPoint->position() : object().position();
    engine::Object& shown = clone(*original, at);
    if (auto* words = shown.getInChildren<engine::WorldText>()) words->text = std::string(text);
}

// The fire-state attacks.

void FireStateAttack::exposeShared(Fields& f) {
    // This method hides the base one of the same name without overriding it, so the base fields
    // have to be added by this explicit call.
    PlayerAttack::exposeShared(f);
    f("cDButton", cDButton);
    f("rState", rState);
}

void FireStateAttack::started() {
    PlayerAttack::started();
    readFireState();
}

void FireStateAttack::readFireState() { rState = prefs().getInt(prefs::FireState); }

void FireStateAttack::pressed() {
    if (cDButton) cDButton->setActive(true);
}

// Each hit sets the combat timer back to its full value, so a series of hits prolongs the combat
// state rather than adding to it.
void FireStateAttack::landed() {
    rp->inCombat = rp->insertInCombat;
    rp->stopRegen = true;
}

void FireStateAttack::popUpByState(std::string_view text) {
    const engine::Ref<engine::Object>* original = rState == 3   ? &damagePOPUPPurple
                                                  : rState == 2 ? &damagePOPUPRed
                                                  : rState == 1 ? &damagePOPUPBlue
                                                                : nullptr;
    // The later fire states show no pop-ups; neither does a state whose template the scene left out.
    if (original && *original) popUp(*original, text);
}

// Shows the attack's damage as it stands at the call, not an amount passed in by the enemy.
void FireStateAttack::ShowDamagePOPUP() { popUpByState(engine::formatNumber(damage())); }
void FireStateAttack::ShowBlockPOPUP() { popUpByState("Blocked!"); }
void FireStateAttack::ShowMissPOPUP() { popUpByState("Missed!"); }

// The four attacks.

LightAttack::LightAttack()
    : FireStateAttack({.button = "Fire1",
                       .deviceToo = true,
                       .trigger = "LightAttack",
                       .hits = {0.2},
                       .entry = &EnemyHealth::TakeLightDamage,
                       .soundDelay = 0,
                       .coolDownFloor = true},
                      0.25f) {}

void LightAttack::expose(Fields& f) {
    exposeShared(f);
    f("lA", lA);
    f("lightDamage", lightDamage);
    f("heavy", heavy);
    f("special", special);
    f("special2", special2);
    f.method("Hit", &LightAttack::Hit);
    f.method("ShowDamagePOPUP", &LightAttack::ShowDamagePOPUP);
    f.method("ShowBlockPOPUP", &LightAttack::ShowBlockPOPUP);
    f.method("ShowMissPOPUP", &LightAttack::ShowMissPOPUP);
}

void LightAttack::Hit() {}

void LightAttack::Sound() { SoundManager::PlaySound("Attack1"); }

// The blow lands 0.8 s after the press, at the end of the 0.8 s busy window. Without the cooldown
// floor `coolDown` may end a little below 0, which the test in `frame` treats like 0.
HeavyAttack::HeavyAttack()
    : PlayerAttack({.button = "Fire6",
                    .deviceToo = false,
                    .trigger = "HeavyAttack",
                    .hits = {0.8},
                    .entry = &EnemyHealth::TakeHeavyDamage,
                    .soundDelay = -1,
                    .coolDownFloor = false},
                   0.8f) {}

void HeavyAttack::expose(Fields& f) {
    exposeShared(f);
    f("hA", hA);
    f("heavyDamage", heavyDamage);
    f("light", light);
    f("special", special);
    f("special2", special2);
    f("morvel", morvel);
    f.method("ShowDamagePOPUPBlue", &HeavyAttack::ShowDamagePOPUPBlue);
    f.method("ShowDamagePOPUPRed", &HeavyAttack::ShowDamagePOPUPRed);
    f.method("ShowDamagePOPUPPurple", &HeavyAttack::ShowDamagePOPUPPurple);
}

// Whether or not the enemy took the blow, the heavy attack shows its damage in the body's colour.
void HeavyAttack::landed() {
    // The tag is read when the blow lands, so a change of body during the 0.8 s wind-up decides
    // the colour. A tag other than these three shows nothing.
    if (!morvel) return;
    const std::string& tag = morvel->tag();
    if (tag == tags::Player && damagePOPUPBlue)
        ShowDamagePOPUPBlue();
    else if (tag == tags::RedFire && damagePOPUPRed)
        ShowDamagePOPUPRed();
    else if (tag == tags::PurpleFire && damagePOPUPPurple)
        ShowDamagePOPUPPurple();
}

void HeavyAttack::ShowDamagePOPUPBlue() { popUp(damagePOPUPBlue, engine::formatNumber(heavyDamage)); }
void HeavyAttack::ShowDamagePOPUPRed() { popUp(damagePOPUPRed, engine::formatNumber(heavyDamage)); }
void HeavyAttack::ShowDamagePOPUPPurple() { popUp(damagePOPUPPurple, engine::formatNumber(heavyDamage)); }

// The sound comes 0.1 s before the first hit, and the busy window ends 0.1 s after the second. An
// enemy in the circle both times takes `specialDamage` twice.
SpecialAttack::SpecialAttack()
    : FireStateAttack({.button = "Fire22",
                       .deviceToo = true,
                       .trigger = "SpecialAttack",
                       .hits = {0.45, 0.6},
                       .entry = &EnemyHealth::TakeSpecialDamage,
                       .soundDelay = 0.35,
                       .coolDownFloor = true},
                      0.7f) {}

void SpecialAttack::expose(Fields& f) {
    exposeShared(f);
    f("sA", sA);
    f("specialDamage", specialDamage);
    f("light", light);
    f("heavy", heavy);
    f("special2", special2);
    f.method("ShowDamagePOPUP", &SpecialAttack::ShowDamagePOPUP);
    f.method("ShowBlockPOPUP", &SpecialAttack::ShowBlockPOPUP);
    f.method("ShowMissPOPUP", &SpecialAttack::ShowMissPOPUP);
}

void SpecialAttack::Sound() { SoundManager::PlaySound("Attack2"); }

// The hits come every 0.2 s from 0.5 s to 1.5 s, and the window of 1.85 s keeps the other attacks
// locked for 0.35 s after the last. With `specialDamage2` at 10, an enemy that stays in the circle
// unguarded loses 60.
SpecialAttack2::SpecialAttack2()
    : FireStateAttack({.button = "Fire5",
                       .deviceToo = true,
                       .trigger = "SpecialAttack2",
                       .hits = {0.5, 0.7, 0.9, 1.1, 1.3, 1.5},
                       .entry = &EnemyHealth::TakeSpecial2Damage,
                       .soundDelay = 0.4,
                       .coolDownFloor = true},
                      1.85f) {}

void SpecialAttack2::expose(Fields& f) {
    exposeShared(f);
    f("sA2", sA2);
    f("specialDamage2", specialDamage2);
    f("light", light);
    f("heavy", heavy);
    f("special", special);
    f.method("ShowDamagePOPUP", &SpecialAttack2::ShowDamagePOPUP);
    f.method("ShowBlockPOPUP", &SpecialAttack2::ShowBlockPOPUP);
    f.method("ShowMissPOPUP", &SpecialAttack2::ShowMissPOPUP);
}

// This sound comes from the boss sound bank, not from the one the light and special attacks use.
void SpecialAttack2::Sound() { SoundManagerBoss::PlaySound("Spell10"); }

}  // namespace game
