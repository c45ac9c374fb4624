/*
 * Reads the saved dialogue state afresh each frame and turns it into the hold or release that the
 * derived gate defines.
 */
#include "game/bosses/fight_gates.h"

#include "engine/preferences.h"
#include "game/bosses/boss_arenas.h"
#include "game/shared/names.h"
#include "game/story/boss_dialogues.h"

namespace game {

void FightGate::expose(engine::Fields& f) {
    f.required("vD", vD);
    f.required("hpUI", hpUI);
    f("dialogueState", dialogueState);
}

void FightGate::started() { dialogueState = prefs().getInt(prefs::dialogueState, 0); }

void FightGate::frame() {
    dialogueState = prefs().getInt(prefs::dialogueState, 0);
    if (dialogueState == 1) hold();
    // At state 0 no hold comes first, yet a closed dialogue still releases.
    if ((dialogueState == 2 && hpUI->spawned) || vD->firstDialogueEnded) release();
}

}  // namespace game
