/*
 * Makes a boss's pre-fight dialogue a one-time event by driving one integer preference from flags
 * raised in the scene. The base guard reads the key, lets the flags overwrite it, then hands the
 * value it read to pending() or seen(), where the derived guards switch scene objects. Both hooks
 * run again on each frame the value holds, so what they do has to bear repetition; work meant for
 * the first frame of the swap sits behind a latch. DialogueNotRepeat3 adds its music timing
 * through swapped().
 */
#include "game/story/once_only.h"

#include "engine/bodies.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/core/audio/music_fades.h"
#include "game/core/player/checkpoints.h"
#include "game/shared/names.h"
#include "game/story/boss_dialogues.h"

namespace game {

namespace {
void setActive(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}
void setBoxCollider(engine::Object* o, bool on) {
    if (!o) return;
    if (auto* box = o->get<engine::BoxCollider>()) box->setEnabled(on);
}
}  // namespace

void DisableDialogue::expose(engine::Fields& f) { f("secondCheck", secondCheck); }

void DisableDialogue::triggerEntered(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) secondCheck = true;
}

void OnceOnlyGuard::exposeGuard(engine::Fields& f) {
    f.required("vD", vD);
    f.required("sR", sR);
    f.required("dD", dD);
    f("dialogueState", dialogueState);
}

void OnceOnlyGuard::started() {
    // A key never written reads as 0, for which neither hook runs, so the scene's objects stay as
    // they were set up.
    dialogueState = prefs().getInt(prefs::dialogueState, 0);
    setBoxCollider(&object(), false);
}

void OnceOnlyGuard::frame() {
    dialogueState = prefs().getInt(prefs::dialogueState, 0);
    if (vD && vD->firstDialogueEnded) setBoxCollider(&object(), true);
    if (sR && sR->firstCheck) prefs().setInt(prefs::dialogueState, 1);
    // When both flags are up, the later write wins and the key ends the frame at 2; in the other
    // order it would drop back to 1.
    if (dD && dD->secondCheck) prefs().setInt(prefs::dialogueState, 2);
    if (dialogueState == 1) pending();
    if (dialogueState == 2) seen();
}

void DialogueNotRepeat::expose(engine::Fields& f) {
    exposeGuard(f);
    f("dialogueTrigger", dialogueTrigger);
}

void DialogueNotRepeat::pending() {
    if (vD) vD->setEnabled(true);
    setActive(dialogueTrigger, true);
}

void DialogueNotRepeat::seen() {
    if (vD) vD->setEnabled(false);
    setActive(dialogueTrigger, false);
}

void HumanFormGuard::exposeHumanForm(engine::Fields& f) {
    exposeGuard(f);
    f("humainForm", humainForm);
    f("blackAnger", blackAnger);
    f("boss5", boss5);
    f("humanDisapear", humanDisapear);
    f("bossApear", bossApear);
    f.method("Apear", &HumanFormGuard::Apear);
    f.method("Apear2", &HumanFormGuard::Apear2);
    f.method("Disapear", &HumanFormGuard::Disapear);
}

void HumanFormGuard::Apear() { setActive(blackAnger, true); }
void HumanFormGuard::Apear2() { setActive(boss5, true); }
void HumanFormGuard::Disapear() { setActive(humainForm, false); }

void HumanFormGuard::pending() {
    if (vD) vD->setEnabled(true);
    setActive(humainForm, true);
    setActive(blackAnger, false);
    setActive(boss5, false);
    // Re-arms the swap, so that swapped() runs again the next time 2 is read.
    swapLatch = false;
}

// Issued on every frame with 2; the repeats switch objects to the state they already have, so the
// first frame's timing is what shows.
void HumanFormGuard::seen() {
    if (vD) vD->setEnabled(false);
    invoke(&HumanFormGuard::Disapear, humanDisapear);
    if (!swapLatch) {
        swapLatch = true;
        invoke(&HumanFormGuard::Apear, 0);
        swapped();
    }
    invoke(&HumanFormGuard::Apear2, bossApear);
}

void DialogueNotRepeat2::expose(engine::Fields& f) { exposeHumanForm(f); }

void DialogueNotRepeat3::expose(engine::Fields& f) {
    exposeHumanForm(f);
    f("fDT3", fDT3);
    f("stopBM1", stopBM1);
}

void DialogueNotRepeat3::pending() {
    // The base call restores the human form and re-arms the latch; without it swapped() would not
    // run a second time.
    HumanFormGuard::pending();
    // The flags belong to the classes, not to one box, so a value left by an earlier fight would
    // stand if it weren't cleared.
    VampireDialogue2::dialogueEnded2 = false;
    VampireDialogue4::dialogueEnded2 = false;
    if (fDT3) fDT3->timeSecondPart = 66;  // the boss music comes long after the player enters its trigger
    musicStop(false);
}

void DialogueNotRepeat3::swapped() {
    VampireDialogue2::dialogueEnded2 = false;
    VampireDialogue4::dialogueEnded2 = false;
    if (fDT3) fDT3->timeSecondPart = 0;  // on a retry the boss music starts at once
    musicStop(true);
}

void DialogueNotRepeat3::musicStop(bool on) { setBoxCollider(stopBM1.get(), on); }

}  // namespace game
