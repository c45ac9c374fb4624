/*
 * Runs the two endings from the hero's arrival to the credits, along with the simple foe of the
 * epilogue. `EndingChoice` holds the hero at the final spot, shows a prompt after a delay and
 * accepts one press, then raises `theEND` and lets the derived class stage the result through
 * timed calls. The `EndingCamera` classes stop the camera when the hero enters their trigger and
 * poll `theEND` in their physics step to bring in the credits. `EpilogueEnemy` is independent of
 * that path: it walks toward the hero until the `EpilogueFOV` sensor tells it to stop.
 */
#include "game/story/epilogue.h"

#include <initializer_list>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/player/morvel_controller.h"
#include "game/enemies/controllers/enemy_controller.h"
#include "game/shared/names.h"

namespace game {

// Two separate flags under one name. The base class reaches the right one through the pointer in
// `Ending`, so one ending's choice never raises the other's flag.
engine::ClassWide<bool> Epilogue1::theEND2;
engine::ClassWide<bool> Epilogue2::theEND2;

namespace {
void show(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}
// Takes pointers to the references, so the list copies none of them; a reference that is unset is
// skipped by the overload above.
void show(std::initializer_list<const engine::Ref<engine::Object>*> objects, bool on) {
    for (const auto* o : objects) show(*o, on);
}
}  // namespace

void EndingChoice::exposeChoice(engine::Fields& f) {
    f.required("rC", rC);
    f("Button1", Button1);
    f("Button2", Button2);
    f("Button3", Button3);
    f("padState", padState);
    f("onArea", onArea);
    f("theEND", theEND);
}

// Read once, so a change of controls during the scene does not alter which prompt appears. Any
// value set on the field by the scene is overwritten here.
void EndingChoice::started() { padState = prefs().getInt(prefs::PADSTATE); }

void EndingChoice::triggerEntered(engine::Collider& other) {
    if (!other.object().hasTag(ending_.arrival)) return;
    arrived(ending_.promptDelay);
    if (rC) rC->dialogue = true;  // nothing lets the hero go again
}

// A press before the prompt is dropped, not remembered: in the first ending, pressing 10 s after
// arrival does nothing, and a new press is needed after 22 s. Both input sources count, whichever
// prompt is showing.
void EndingChoice::frame() {
    constexpr std::string_view lightAttack = "Fire1";
    const bool pressed = input().screen().wentDown(lightAttack) || input().device().wentDown(lightAttack);
    if (!onArea || !pressed || choiceLatch) return;
    // Set before anything else happens, so later presses cannot run `chosen` again and restart its
    // timed calls.
    choiceLatch = true;
    theEND = true;
    *ending_.theEND2 = true;
    chosen();
}

// The choice is armed even when the button reference is null, so a missing prompt object does not
// block the ending.
void EndingChoice::prompt(const engine::Ref<engine::Object>& button) {
    show(button, true);
    onArea = true;
}

void Epilogue1::expose(engine::Fields& f) {
    exposeChoice(f);
    f("blackAnger", blackAnger);
    f("Button4", Button4);
    f.method("Button", &Epilogue1::Button);
    f.method("Button44", &Epilogue1::Button44);
    f.method("ButtonOff", &Epilogue1::ButtonOff);
    f.method("ButtonOff2", &Epilogue1::ButtonOff2);
}

// Exactly one prompt is scheduled for a `padState` of 0 or 1. Any other value schedules none, and
// as `onArea` is raised only by `prompt`, the choice would then stay closed.
void Epilogue1::arrived(double promptDelay) {
    if (padState == 0) invoke(&Epilogue1::Button, promptDelay);
    if (padState == 1) invoke(&Epilogue1::Button44, promptDelay);
    invoke(&Epilogue1::ButtonOff2, 0.5);
}

void Epilogue1::chosen() {
    show(blackAnger, true);
    prefs().setInt(prefs::FireState, 4);  // the black fire
    invoke(&Epilogue1::ButtonOff, 0.5);
}

// Hides both prompts without asking which one was shown, so it need not look at `padState`.
void Epilogue1::ButtonOff() { show({&Button1, &Button4}, false); }
void Epilogue1::ButtonOff2() { show({&Button2, &Button3}, false); }

void Epilogue2::expose(engine::Fields& f) {
    exposeChoice(f);
    f("immortalAnger", immortalAnger);
    f("morvel", morvel);
    f("morvelFire", morvelFire);
    f("statue", statue);
    f("light", light);
    f("Button4", Button4);
    f("Button5", Button5);
    f.method("Button", &Epilogue2::Button);
    f.method("Button55", &Epilogue2::Button55);
    f.method("ButtonOff", &Epilogue2::ButtonOff);
    f.method("ButtonOff2", &Epilogue2::ButtonOff2);
    f.method("Disappear", &Epilogue2::Disappear);
    f.method("Appear", &Epilogue2::Appear);
    f.method("Appear2", &Epilogue2::Appear2);
}

void Epilogue2::arrived(double promptDelay) {
    if (padState == 0) invoke(&Epilogue2::Button, promptDelay);
    if (padState == 1) invoke(&Epilogue2::Button55, promptDelay);
    invoke(&Epilogue2::ButtonOff2, 0.5);
}

// The fire state stays as it is: the flame is given back, not changed.
void Epilogue2::chosen() {
    show(immortalAnger, true);
    invoke(&Epilogue2::Disappear, 1);
    invoke(&Epilogue2::Appear, 1.5);
    invoke(&Epilogue2::Appear2, 3);
    invoke(&Epilogue2::ButtonOff, 0.5);
}

void Epilogue2::ButtonOff() { show({&Button1, &Button5}, false); }
void Epilogue2::ButtonOff2() { show({&Button2, &Button3, &Button4}, false); }

// Only the sprites are disabled, not the objects, so the other components on the hero's body and
// flame are left as they are. A part that is unset or has no sprite is skipped.
void Epilogue2::Disappear() {
    for (const engine::Ref<engine::Object>* part : {&morvel, &morvelFire})
        if (*part)
            if (auto* sprite = (*part)->get<engine::Sprite>()) sprite->setEnabled(false);
}

void Epilogue2::Appear() { show(statue, true); }
void Epilogue2::Appear2() { show(light, true); }

void EndingCamera::exposeCamera(engine::Fields& f) {
    f.required("cC2", cC2);
    f("creditScene", creditScene);
    f("music", music);
    f("newPos", newPos);
    f.method("Credit", &EndingCamera::Credit);
}

// Only the hero's plain body counts; neither trigger ever lets the camera go again.
void EndingCamera::triggerEntered(engine::Collider& other) {
    if (!other.object().hasTag(tags::Player)) return;
    newPos = true;
    if (cC2) cC2->stopFollow = true;
    arrived();
}

void EndingCamera::Credit() { show({&creditScene, &music}, true); }

void EpilogueCam::expose(engine::Fields& f) {
    exposeCamera(f);
    f.required("eP1", eP1);
    // The names must match `allies` in number and order, as the loop below indexes both: index 0
    // binds `ally1` and index 10 binds `ally11`. A longer `allies` needs more names here, or the
    // loop reads past the end.
    static constexpr const char* allyNames[] = {"ally1", "ally2", "ally3", "ally4",  "ally5", "ally6",
                                                "ally7", "ally8", "ally9", "ally10", "ally11"};
    for (std::size_t i = 0; i < allies.size(); ++i) f(allyNames[i], allies[i]);
    f("statue", statue);
    f.method("Apear1", &EpilogueCam::Apear<1>);
    f.method("Apear2", &EpilogueCam::Apear<2>);
    f.method("Apear3", &EpilogueCam::Apear<3>);
    f.method("Apear4", &EpilogueCam::Apear<4>);
    f.method("Apear5", &EpilogueCam::Apear<5>);
    f.method("Apear6", &EpilogueCam::Apear<6>);
    f.method("Statue", &EpilogueCam::Statue);
}

template <int N>
void EpilogueCam::Apear() {
    // The first five come one by one; the sixth call brings the remaining six together.
    const std::size_t last = N < 6 ? std::size_t(N) : allies.size();
    // N counts from 1 and the array from 0: `Apear<3>` shows only index 2, which is `ally3`, while
    // `Apear<6>` runs from index 5 to 10, `ally6` to `ally11`.
    for (std::size_t i = std::size_t(N) - 1; i < last; ++i) show(allies[i], true);
}

// Starts on the hero's entry into the camera trigger and does not wait for the choice, unlike the
// statue and the credits.
void EpilogueCam::arrived() {
    invoke(&EpilogueCam::Apear<1>, 0);
    invoke(&EpilogueCam::Apear<2>, 3);
    invoke(&EpilogueCam::Apear<3>, 5);
    invoke(&EpilogueCam::Apear<4>, 7);
    invoke(&EpilogueCam::Apear<5>, 9);
    invoke(&EpilogueCam::Apear<6>, 12);
}

void EpilogueCam::Statue() { show(statue, true); }

// Asked for again on every step after the choice: each only shows what already shows, so the statue
// comes 4 s and the credits 12 s after the choice.
void EpilogueCam::physicsStep() {
    if (!eP1 || !eP1->theEND) return;
    invoke(&EpilogueCam::Statue, 4);
    invoke(&EpilogueCam::Credit, 12);
}

void EpilogueCam2::expose(engine::Fields& f) {
    exposeCamera(f);
    f.required("eP2", eP2);
}

// Polls like the first ending's camera: the step that first sees the choice sets the earliest
// call, so the credits come about 4 s after it, and the later calls change nothing that shows.
void EpilogueCam2::physicsStep() {
    if (eP2 && eP2->theEND) invoke(&EpilogueCam2::Credit, 4);
}

void EpilogueFOV::expose(engine::Fields& f) {
    f.required("attackPos", attackPos);
    f("attackRange", attackRange);
    f("whatIsEnemy", whatIsEnemy);
    f("stopChasing", stopChasing);
}

// The flag is rebuilt every frame, so it drops as soon as the hero leaves the circle; with
// `attackPos` unset it stays down.
void EpilogueFOV::frame() {
    stopChasing = false;
    if (attackPos && !physics().overlapCircle(attackPos->position().xy(), attackRange, whatIsEnemy).empty())
        stopChasing = true;
}

void EpilogueEnemy::expose(engine::Fields& f) {
    f.required("chasePos", chasePos);
    f("chaseRangeX", chaseRangeX);
    f("chaseRangeY", chaseRangeY);
    f("whatIsEnemy", whatIsEnemy);
    f.required("player", player);
    f("speed", speed);
    f.required("eF", eF);
    f("x", x);
    f("y", y);
}

void EpilogueEnemy::started() { anim = object().get<engine::SpriteAnimation>(); }

void EpilogueEnemy::frame() {
    // Cleared first so that each way out of this method leaves the foe idle, unless a pace below
    // sets it again.
    if (anim) anim->setBool("Walking", false);
    if (!chasePos || !player) return;
    const engine::Overlaps found =
        physics().overlapBox(chasePos->position().xy(), {chaseRangeX, chaseRangeY}, 0, whatIsEnemy);
    // One pace per collider found: two colliders of the hero in the box walk twice as far.
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (eF && eF->stopChasing) return;  // within reach: no pace and no turn this frame
        // The pace is scaled by the frame's length: at speed 3 and a frame of 0.02 s it is 0.06
        // units for each collider found, so 0.12 with two.
        walkToward(object(), player->position().x, speed * frameTime());
        if (anim) anim->setBool("Walking", true);
    }
    // Also reached when the box is empty, so a foe that is not chasing still turns to face the
    // hero.
    faceToward(object(), player->position().x, x, y);
}

}  // namespace game
