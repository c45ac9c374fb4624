/*
 * Carries the reached checkpoints from one scene load to the next. One `GameMaster` survives the
 * loads and holds the positions; checkpoints write to it on contact, and the hero and the blocks
 * place themselves from it when they start. A class-wide flag, apart from it, switches the
 * `StateReset` objects off.
 */
#include "game/core/player/checkpoints.h"

#include "engine/bodies.h"
#include "engine/engine.h"
#include "game/core/camera/camera_rig.h"
#include "game/shared/names.h"

namespace game {

engine::ClassWide<engine::Ref<GameMaster>> GameMaster::instance;
engine::ClassWide<bool> NoFirstCheck::noCheck;

void GameMaster::expose(engine::Fields& f) {
    f("lastCheckPointPos", lastCheckPointPos);
    f("lastBlockCheckPointkPos", lastBlockCheckPointkPos[0]);
    f("lastBlockCheckPointkPos1", lastBlockCheckPointkPos[1]);
    f("lastBlockCheckPointkPos2", lastBlockCheckPointkPos[2]);
    f("lastBlockCheckPointkPos3", lastBlockCheckPointkPos[3]);
    f("lastBlockCheckPointkPos4", lastBlockCheckPointkPos[4]);
}

// The first instance wins: the copy that a reloaded scene brings removes itself, so the saved
// positions last. A kept one whose object was removed no longer counts and is replaced.
void GameMaster::created() {
    const engine::Ref<GameMaster>& kept = instance;
    if (!kept || kept->object().removed()) {
        instance = engine::Ref<GameMaster>(this);
    } else {
        remove(object());
    }
}

// Placed inside a level's kit, it leaves the kit, so that only its own object outlives the scene. That
// waits for the start step: the load is still walking the kit's children during the creation steps.
void GameMaster::started() {
    // A duplicate that still reaches its start step must not be kept across loads.
    if (instance.get() != this) return;
    if (object().parent()) object().setParent(nullptr);
    engine().keepAcrossLoads(object());
}

// Gives null if no object has the tag or the tagged one lacks the component. The callers here use
// the result unchecked, so their scenes need a tagged `GameMaster`.
GameMaster* findGameMaster(const engine::Component& asking) {
    engine::Object* o = asking.findWithTag(tags::GM);
    return o ? o->get<GameMaster>() : nullptr;
}

void CheckPoints::expose(engine::Fields& f) {
    f("gm", gm);
    f.required("cC2", cC2);
    f("coolDown", coolDown);
}

void CheckPoints::started() {
    gm = findGameMaster(*this);
    coolDown = 1;
}

void CheckPoints::frame() {
    // `started` sets `coolDown` to 1, so the camera follows at 50 for the first second and at 2
    // from then on.
    cC2->FollowSpeed = coolDown > 0 ? 50.0f : 2.0f;
    coolDown -= frameTime();
}

void CheckPoints::triggerEntered(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) gm->lastCheckPointPos = object().position();
}

void PlayerPos::expose(engine::Fields& f) { f("gm", gm); }

void PlayerPos::started() {
    gm = findGameMaster(*this);
    object().setPosition(gm->lastCheckPointPos);
}

template <int k>
void BlockCheckPointSlot<k>::started() {
    gm = findGameMaster(*this);
}

// Stores the checkpoint's own position, not the block's, in slot `k`; the `BlockPosSlot` with the
// same `k` reads it.
template <int k>
void BlockCheckPointSlot<k>::triggerEntered(engine::Collider& other) {
    if (other.object().tag() == tags::Block) gm->lastBlockCheckPointkPos[k] = this->object().position();
}

template <int k>
void BlockPosSlot<k>::started() {
    gm = findGameMaster(*this);
    this->object().setPosition(gm->lastBlockCheckPointkPos[k]);
}

// The member templates are defined in this source file, so each slot used elsewhere must be
// instantiated here. Slots 0 to 4 match the positions that `GameMaster` exposes.
template class BlockCheckPointSlot<0>;
template class BlockCheckPointSlot<1>;
template class BlockCheckPointSlot<2>;
template class BlockCheckPointSlot<3>;
template class BlockCheckPointSlot<4>;
template class BlockPosSlot<0>;
template class BlockPosSlot<1>;
template class BlockPosSlot<2>;
template class BlockPosSlot<3>;
template class BlockPosSlot<4>;

void StateReset::expose(engine::Fields& f) { f("firstCheck", firstCheck); }

void StateReset::frame() {
    if (NoFirstCheck::noCheck) object().setActive(false);
}

void StateReset::triggerStaying(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag()) || other.object().tag() == tags::BlackFire) firstCheck = true;
}

// Clears the flag even if another such body is still inside; that body's next staying call raises
// it again.
void StateReset::triggerLeft(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag()) || other.object().tag() == tags::BlackFire) firstCheck = false;
}

// The flag belongs to the class and not to an instance, so it has to be lowered at each start.
void NoFirstCheck::started() { noCheck = false; }

void NoFirstCheck::triggerEntered(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) noCheck = true;
}

}  // namespace game
