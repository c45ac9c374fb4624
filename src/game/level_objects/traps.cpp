/*
 * Runs hazards on the engine's per-frame and trigger hooks: timed box searches that hurt the hero,
 * gears that roll between two ends, and helpers that arm traps or stagger their animations. The
 * area traps share one countdown and one delayed search, and the row given to the base constructor
 * picks the field names and the hero's damage method. Traps with a trigger flag compare it with a
 * latch, so animations and colliders are switched only when the state changes. The start hook has
 * to come before the first frame, because it fetches the animation pointer that those switches
 * skip when null.
 */
#include "game/level_objects/traps.h"

#include <tuple>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "game/core/player/morvel_controller.h"
#include "game/level_objects/to_and_fro.h"
#include "game/shared/names.h"

namespace game {

engine::Sequence switchOnAfter(engine::Component& owner, engine::SpriteAnimation* anim, double delay) {
    (void)owner;  // the sequence is the owner's: it ends with the owner's object
    co_await engine::seconds(delay);
    if (anim) anim->setBool("On", true);
}

void AreaTrap::expose(engine::Fields& f) {
    f(row.damageField, damage);
    f.required("attackPos", attackPos);
    f("attackRangeX", attackRangeX);
    f("attackRangeY", attackRangeY);
    f("whatIsEnemy", whatIsEnemy);
    f("insertCoolDown", insertCoolDown);
    f("hitDelay", hitDelay);
    if (!row.delayField.empty()) f(row.delayField, startDelay);
}

void AreaTrap::started() {
    anim = object().get<engine::SpriteAnimation>();
    if (!row.delayField.empty()) std::ignore = switchOnAfter(*this, anim, startDelay);
}

void AreaTrap::frame() {
    countDown();
    cycleWhenDue();
}

// The countdown is set to the full period, not added to, so the time past zero is dropped and a
// cycle lasts a whole number of frames. With a period of 1 and frames of 0.3 s it runs 0.7, 0.4,
// 0.1, -0.2, and the next cycle starts after 1.2 s.
void AreaTrap::cycleWhenDue() {
    if (cooldDown > 0) return;
    cooldDown = insertCoolDown;
    std::ignore = hitAfterDelay();
}

engine::Sequence AreaTrap::hitAfterDelay() {
    co_await engine::seconds(hitDelay);
    hit();
}

// Once per collider found: a hero with two colliders in the box is hit twice.
void AreaTrap::hit() {
    // Read after the wait, so a moving attackPos is searched where it stands at the hit, not where
    // the cycle began.
    const engine::Vec3 at = attackPos->position();
    for (engine::Collider& c : physics().overlapBox({at.x, at.y}, {attackRangeX, attackRangeY}, 0, whatIsEnemy))
        if (MorvelController* hero = c.object().get<MorvelController>()) (hero->*row.hurt)(damage);
}

Traps::Traps()
    : AreaTrap({.damageField = "trapDMG", .delayField = "Delay", .hurt = &MorvelController::TakeTrapDamage}) {}

FireTraps::FireTraps()
    : AreaTrap({.damageField = "fireTrapDMG", .delayField = "delay", .hurt = &MorvelController::TakeFireTrapDamage}) {}

TrapElctro::TrapElctro()
    : AreaTrap({.damageField = "electroDMG", .delayField = {}, .hurt = &MorvelController::TakeElectroDamage}) {}

void TrapElctro::expose(engine::Fields& f) {
    AreaTrap::expose(f);
    f("trapTrigger", trapTrigger);
    f("trapElectro", trapElectro);
}

void TrapElctro::frame() {
    // The latch starts false, so a trap that begins with its trigger off still passes through here
    // once, in its first frame.
    if (!trapTrigger && !off) {
        off = true;
        if (anim) anim->setBool("Working", false);
        if (trapElectro) trapElectro->setEnabled(false);
    }
    countDown();
    if (!trapTrigger) return;
    if (off) {
        off = false;
        if (anim) anim->setBool("Working", true);
        if (trapElectro) trapElectro->setEnabled(true);
    }
    cycleWhenDue();
}

void MovingGear::expose(engine::Fields& f) {
    f(row.low, lowEnd);
    f(row.high, highEnd);
    f("insertMoveSpeed", insertMoveSpeed);
    f("trapTrigger", trapTrigger);
}

void MovingGear::started() {
    anim = object().get<engine::SpriteAnimation>();
    moveSpeed = insertMoveSpeed;
    // Overrides the value the scene set: the gear rolls until something clears the flag
    // afterwards.
    trapTrigger = true;
}

void MovingGear::frame() {
    engine::CircleCollider* collider = object().get<engine::CircleCollider>();
    if (!trapTrigger) {
        if (shown != Shown::stopped) {
            shown = Shown::stopped;
            if (anim) anim->setBool("Working", false);
            if (collider) collider->setEnabled(false);
        }
        return;
    }
    if (shown != Shown::working) {
        shown = Shown::working;
        if (anim) anim->setBool("Working", true);
        if (collider) collider->setEnabled(true);
    }
    const engine::Vec3 at = object().position();
    // The direction is settled before the step. At 10.1 with highEnd 10 and a step of 0.3, moveUP
    // turns false first and the same frame brings the gear back to 9.8.
    turnAtEnds(row.axis == 0 ? at.x : at.y, lowEnd, highEnd, moveUP);
    slideAlong(object(), row.axis, (moveUP ? moveSpeed : -moveSpeed) * frameTime());
}

void TrapSpawn::expose(engine::Fields& f) { f.required("trap", trap); }

void TrapSpawn::triggerEntered(engine::Collider& other) {
    // Only the three tags of isPlayer arm the trap; a body tagged "Yellow Fire" or "Black Fire"
    // leaves the zone waiting.
    if (!tags::isPlayer(other.object().tag())) return;
    trap->setActive(true);
    if (auto* zone = object().get<engine::BoxCollider>()) zone->setEnabled(false);
}

void Delay::expose(engine::Fields& f) {
    f("delay", delay);
    f("tagNumber", tagNumber);
}

void Delay::started() { std::ignore = switchOnAfter(*this, object().get<engine::SpriteAnimation>(), delay); }

void Delay::frame() {
    auto* box = object().get<engine::BoxCollider>();
    // Polled every frame because the number may change while the clip plays. Any value but 1 and
    // 2, such as the initial 0, leaves tag and box as they last were.
    if (tagNumber == 1) {
        object().setTag(tags::Trap);
        if (box) box->trigger = true;
    } else if (tagNumber == 2) {
        object().setTag(tags::Untagged);
        if (box) box->trigger = false;
    }
}

void Delay2::expose(engine::Fields& f) { f("delay", delay); }

void Delay2::started() { std::ignore = switchOnAfter(*this, object().get<engine::SpriteAnimation>(), delay); }

}  // namespace game
