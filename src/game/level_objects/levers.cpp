/*
 * Turns the hero's press at a lever into a stored number, and that number into the flag of a door,
 * platform, trap or gear. Lever holds the shared logic; a subclass supplies a Row of settings and
 * a drive() that passes the flag on. Since the state lives in the key, levers that share a key
 * switch together.
 */
#include "game/level_objects/levers.h"

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "game/core/player/checkpoints.h"
#include "game/level_objects/doors.h"
#include "game/level_objects/moving_platforms.h"
#include "game/level_objects/state_keys.h"
#include "game/level_objects/traps.h"
#include "game/shared/names.h"

namespace game {

void Lever::expose(engine::Fields& f) {
    f.required("sR", sR);
    // The member is the same for all levers, but the row gives it the field name that the lever's
    // scenes use.
    f(row.stateField, state);
}

void Lever::started() {
    anim = object().get<engine::SpriteAnimation>();
    // Asks key() and not `row.key`, which gear levers leave empty because their scene names the
    // key.
    state = object_state::read(prefs(), key());
}

void Lever::frame() {
    // A lever that reads first still shows the old state for the frame in which the level start
    // restores its key.
    if (row.writesFirst && sR->firstCheck) object_state::write(prefs(), key(), row.initial);
    state = object_state::read(prefs(), key());
    // Take a key of 1 and an initial value of 2 in the zone: this order drives the target on for
    // one more frame, while a lever that writes first reads 2 and switches it off at once.
    if (!row.writesFirst && sR->firstCheck) object_state::write(prefs(), key(), row.initial);

    if (state == object_state::first || state == object_state::second) {
        const bool on = state == object_state::first;
        if (anim) anim->setBool("Activated", on);
        // Repeated every frame, so a change by another writer of the same flag lasts no longer
        // than this lever's next frame.
        drive(on);
    }

    // The press writes the key only; what the lever drives follows when the key is read next frame.
    if (nearButton && pressed() && state != object_state::unset) {
        object_state::write(prefs(), key(), object_state::toggled(state));
        if (row.logs) log().write("Button Pressed");
    }
}

bool Lever::pressed() const {
    return input().device().wentDown("Fire7") || (!row.deviceOnly && input().screen().wentDown("Fire7"));
}

void Lever::triggerStaying(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) nearButton = true;
}

void Lever::triggerLeft(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) nearButton = false;
}

void DoorLever::expose(engine::Fields& f) {
    // The base call fills `sR`, which frame() follows without a null check; an override that left
    // it out would leave that reference unset.
    Lever::expose(f);
    f.required("dA", dA);
}

void DoorLever::drive(bool on) { dA->trigger = on; }

void PlatMoveX::expose(engine::Fields& f) {
    Lever::expose(f);
    f.required("mpX", mpX);
}

void PlatMoveX::drive(bool on) { mpX->platTrigger = on; }

void PlatMoveY::expose(engine::Fields& f) {
    Lever::expose(f);
    f.required("mpY", mpY);
}

void PlatMoveY::drive(bool on) { mpY->platTrigger = on; }

void Trap12Trigger::expose(engine::Fields& f) {
    Lever::expose(f);
    f.required("trapElctro", trapElctro);
}

void Trap12Trigger::drive(bool on) { trapElctro->trapTrigger = on; }

void GearLever::expose(engine::Fields& f) {
    Lever::expose(f);
    f("stategear", stategear);
}

void Trap9Trigger::expose(engine::Fields& f) {
    GearLever::expose(f);
    static constexpr std::string_view names[] = {"trapGearY1", "trapGearY2", "trapGearY3", "trapGearY4"};
    // Names and gears pair up by index. All four are required, since drive() follows each of them
    // unchecked.
    for (std::size_t i = 0; i < trapGearY.size(); ++i) f.required(names[i], trapGearY[i]);
}

void Trap9Trigger::drive(bool on) {
    for (engine::Ref<TrapGearY>& gear : trapGearY) gear->trapTrigger = on;
}

void Trap9TriggerX::expose(engine::Fields& f) {
    GearLever::expose(f);
    f.required("trapGearX1", trapGearX1);
}

void Trap9TriggerX::drive(bool on) { trapGearX1->trapTrigger = on; }

}  // namespace game
