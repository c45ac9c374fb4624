/*
 * Small scene components that switch sprites, objects, animations or events in answer to zones,
 * enemy health or the hero's position. Zone handlers that care about the hero filter colliders
 * through isHero(), and some just set a flag that frame() then passes on. References exposed as
 * required are used without a null test, while a sprite or animation looked up on the component's
 * own object is tested first.
 */
#include "game/level_objects/small_triggers.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/object.h"
#include "game/core/combat/enemy_health.h"
#include "game/shared/names.h"
#include "game/story/boss_dialogues.h"

namespace game {

namespace {
bool isHero(const engine::Collider& other) { return tags::isPlayer(other.object().tag()); }

void raise(const engine::Event& event) {
    if (!event.empty()) event.fire();
}
}  // namespace

void ZoneSprite::triggerStaying(engine::Collider& other) {
    if (auto* sprite = object().get<engine::Sprite>(); sprite && isHero(other)) sprite->setEnabled(shownInside);
}

// Nothing sets the sprite at the start, so until the hero's first visit it keeps the state the
// scene gave it.
void ZoneSprite::triggerLeft(engine::Collider& other) {
    if (auto* sprite = object().get<engine::Sprite>(); sprite && isHero(other)) sprite->setEnabled(!shownInside);
}

void OccupiedZone::expose(engine::Fields& f) {
    f("ZoneIsOccupied", ZoneIsOccupied);
    f("ZoneContinuesToBeOccupied", ZoneContinuesToBeOccupied);
    f("LastOccupantLeft", LastOccupantLeft);
}

void OccupiedZone::created() { occupants.clear(); }

// Counts colliders, not objects: a body with two colliders raises `ZoneIsOccupied` on the first,
// nothing on the second, and `LastOccupantLeft` once both have gone.
void OccupiedZone::triggerEntered(engine::Collider& other) {
    occupants.push_back(&other);
    if (occupants.size() == 1) raise(ZoneIsOccupied);
}

void OccupiedZone::triggerStaying(engine::Collider&) { raise(ZoneContinuesToBeOccupied); }

void OccupiedZone::triggerLeft(engine::Collider& other) {
    // The stored pointers are compared and not followed. The end() test matters because erasing
    // end() is undefined behaviour.
    if (auto at = std::find(occupants.begin(), occupants.end(), &other); at != occupants.end()) occupants.erase(at);
    if (occupants.empty()) raise(LastOccupantLeft);
}

void StatueDisappear::expose(engine::Fields& f) {
    f.required("statue", statue);
    f.required("eH", eH);
}

void StatueDisappear::frame() {
    // Repeated in every frame after the death, so a statue switched on again elsewhere goes off at
    // the next check.
    if (eH->dead) statue->setActive(false);
}

void Activate::expose(engine::Fields& f) { f.required("bGs", bGs); }

void Activate::started() { bGs->setActive(true); }

void Deactiv::expose(engine::Fields& f) {
    f.required("coin", coin);
    f.required("enemies", enemies);
    f.required("traps", traps);
}

// There is no handler for leaving, so walking out again does not bring the three back.
void Deactiv::triggerEntered(engine::Collider& other) {
    if (!isHero(other)) return;
    coin->setActive(false);
    enemies->setActive(false);
    traps->setActive(false);
}

void InteractDeactiv::started() { object().setActive(false); }

void AnimTrigger::expose(engine::Fields& f) { f("nearButton", nearButton); }

void AnimTrigger::started() { anim = object().get<engine::SpriteAnimation>(); }

void AnimTrigger::frame() {
    if (anim) anim->setTrigger(nearButton ? "CheckOn" : "CheckOff");
}

void AnimTrigger::triggerEntered(engine::Collider& other) {
    // Nothing in this class clears the flag. It is exposed, so a scene can also start the marker
    // lit.
    if (isHero(other)) nearButton = true;
}

void AnimTrigger3::expose(engine::Fields& f) { f.required("dia", dia); }

// Written in every frame from the flag, so `dia` is hidden from the first frame until the hero
// arrives, and switching it from elsewhere lasts until the next frame here.
void AnimTrigger3::frame() { dia->setActive(nearButton); }

void AnimTrigger3::triggerStaying(engine::Collider& other) {
    if (isHero(other)) nearButton = true;
}

void AnimTrigger3::triggerLeft(engine::Collider& other) {
    if (isHero(other)) nearButton = false;
}

void AnimatorSetBool::expose(engine::Fields& f) {
    f("boolName", boolName);
    f.method("SetAnimBool", &AnimatorSetBool::SetAnimBool);
    f.method("SetBoolActive", &AnimatorSetBool::SetBoolActive);
    f.method("SetBoolInactive", &AnimatorSetBool::SetBoolInactive);
}

void AnimatorSetBool::started() { anim = object().get<engine::SpriteAnimation>(); }

// `anim` is fetched in started(), so a call that comes earlier does nothing and is not replayed
// later.
void AnimatorSetBool::SetAnimBool(bool active) {
    if (anim) anim->setBool(boolName, active);
}

void AnimatorSetBool::SetBoolActive() { SetAnimBool(true); }
void AnimatorSetBool::SetBoolInactive() { SetAnimBool(false); }

void ChangeDirection::expose(engine::Fields& f) {
    f.required("player", player);
    f("x", x);
    f("y", y);
}

// Sets the whole scale instead of flipping the present one, so repeated frames don't toggle it.
// With `x` 1.5 and `y` 2, a hero at 4 and the object at 6 give (-1.5, 2, 0).
void ChangeDirection::frame() {
    const float heroX = player->position().x;
    const float ownX = object().position().x;
    if (heroX > ownX)
        object().setLocalScale({x, y, 0});
    else if (heroX < ownX)
        object().setLocalScale({-x, y, 0});
}

void FireWallBlack::expose(engine::Fields& f) {
    f.required("eh", eh);
    f.required("vD2", vD2);
    f("timeToDestroy", timeToDestroy);
}

// Issued again in every frame in which both hold; the first issue's timing is what shows.
void FireWallBlack::frame() {
    // The health test takes in values below 0, so a last blow that overshoots counts too.
    if (eh->currentHealth <= 0 && vD2->dialogueEnded) invoke(&FireWallBlack::DestroyWall, timeToDestroy);
}

void FireWallBlack::DestroyWall() { remove(object()); }

void NextsceneDisa::expose(engine::Fields& f) { f.required("enemies", enemies); }

void NextsceneDisa::triggerEntered(engine::Collider& other) {
    if (isHero(other)) enemies->setActive(false);
}

}  // namespace game
