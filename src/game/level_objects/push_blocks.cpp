/*
 * Sets a box's mass and rotation from the stored fire state, and keeps its place across loads in a
 * preferences key. Physics steps handle the body, frames turn the key into a position, and trigger
 * entries just write the key or fix the body. Reaching the goal therefore moves the box through
 * frame(), not from the trigger itself.
 */
#include "game/level_objects/push_blocks.h"

#include "engine/bodies.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/core/player/checkpoints.h"
#include "game/level_objects/state_keys.h"
#include "game/shared/names.h"

namespace game {

void PushBlock::expose(engine::Fields& f) {
    f("insertMass", insertMass);
    f("stateMorvel", stateMorvel);
}

void PushBlock::physicsStep() {
    // Read before the body test, so `stateMorvel` stays current even on an object without a body.
    stateMorvel = prefs().getInt(prefs::FireState);
    engine::Body* rb = object().get<engine::Body>();
    if (!rb) return;
    const bool purple = stateMorvel == 3;
    rb->mass = purple ? 20.0f : float(insertMass);
    rb->freezeRotation = !purple;
}

void BlockState::expose(engine::Fields& f) {
    PushBlock::expose(f);
    f.required("box", box);
    f("state", state);
    f("boxState", boxState);
    f("pos1", pos1);
    f("pos2", pos2);
    f.required("sR", sR);
}

void BlockState::started() {
    stateMorvel = prefs().getInt(prefs::FireState);
    boxState = object_state::read(prefs(), state);
    atFirst = false;
    atSecond = false;
}

// A block is placed at each position at most once a load; between placements physics moves it.
void BlockState::frame() {
    // Read before the zone's write, so a reset is seen one frame late: with the key at 2 and
    // `firstCheck` set in the first frame, the box goes to `pos2` now and to `pos1` in the next
    // frame.
    boxState = object_state::read(prefs(), state);
    if (sR->firstCheck) object_state::write(prefs(), state, object_state::first);
    if (boxState == object_state::second && !atSecond) {
        atSecond = true;
        box->setPosition(pos2);
    } else if (boxState == object_state::first && !atFirst) {
        atFirst = true;
        box->setPosition(pos1);
    }
}

void BlockState::triggerEntered(engine::Collider& other) {
    if (other.object().tag() == tags::Trigger) object_state::write(prefs(), state, object_state::second);
}

void BlockState2::triggerEntered(engine::Collider& other) {
    if (other.object().tag() != tags::BlockChanger) return;
    if (engine::Body* rb = object().get<engine::Body>()) rb->type = engine::BodyType::fixed;
}

}  // namespace game
