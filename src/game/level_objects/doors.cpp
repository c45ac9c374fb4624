/*
 * Carries a door's state from whatever presses a zone or plate, or from a guard's death, to the
 * door's animation. Zones and plates write a DoorAnim's `trigger` from outside, and both the door
 * and its icons read that flag every frame. Door3 has a `trigger` of its own and answers it after
 * a delay.
 */
#include "game/level_objects/doors.h"

#include <tuple>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/log.h"
#include "engine/object.h"
#include "game/core/combat/enemy_health.h"
#include "game/shared/names.h"

namespace game {

namespace {
// What weighs a pressure zone or plate down: the hero's body in its states, or a push block.
bool presses(const engine::Collider& other) {
    const std::string& tag = other.object().tag();
    return tags::isPlayer(tag) || tag == tags::Block;
}
}  // namespace

void DoorAnim::expose(engine::Fields& f) { f("trigger", trigger); }

void DoorAnim::started() { anim = object().get<engine::SpriteAnimation>(); }

void DoorAnim::frame() {
    // Copied every frame, so writers just set the flag and need not call the door.
    if (anim) anim->setBool("HasOccupant", trigger);
}

void Door3::expose(engine::Fields& f) {
    f.required("eh", eh);
    f("trigger", trigger);
}

void Door3::started() { anim = object().get<engine::SpriteAnimation>(); }

void Door3::frame() {
    // The flag is also a scene field, so a door set to true there opens after the same delay with
    // its guard alive.
    if (eh->dead) trigger = true;
    if (!trigger) {
        if (anim) anim->setBool("HasOccupant", false);
    } else if (!opening) {
        // `trigger` stays up from here on; without this latch each later frame would start another
        // opening.
        opening = true;
        std::ignore = openLater();
    }
}

engine::Sequence Door3::openLater() {
    co_await engine::seconds(1.5);
    if (anim) anim->setBool("HasOccupant", true);
}

void DoorBoxTrigger::expose(engine::Fields& f) { f.required("dA", dA); }

void DoorBoxTrigger::triggerStaying(engine::Collider& other) {
    if (presses(other)) dA->trigger = true;
}

void DoorBoxTrigger::triggerLeft(engine::Collider& other) {
    if (presses(other)) dA->trigger = false;
}

void ButtonAnim::expose(engine::Fields& f) { f.required("dA", dA); }

void ButtonAnim::started() { anim = object().get<engine::SpriteAnimation>(); }

void ButtonAnim::frame() {
    if (anim) anim->setBool("Trigger", nearButton);
    // Written in both states, so a free plate also lowers a flag that a lever has raised.
    dA->trigger = nearButton;
    log().write("Button Pressed");
}

void ButtonAnim::triggerStaying(engine::Collider& other) {
    if (presses(other)) nearButton = true;
}

void ButtonAnim::triggerLeft(engine::Collider& other) {
    if (presses(other)) nearButton = false;
}

void DoorsUI::expose(engine::Fields& f) {
    f.required("dA", dA);
    f.required("doorClosed", doorClosed);
    f.required("doorOpen", doorOpen);
}

void DoorsUI::frame() {
    doorClosed->setActive(!dA->trigger);
    doorOpen->setActive(dA->trigger);
}

}  // namespace game
