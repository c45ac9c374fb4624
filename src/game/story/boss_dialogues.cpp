/*
 * Decides when each boss-fight talk may start and turn its pages, and raises the flags that mark
 * its end. The end flags drop in `starting` and rise in `closing`, where other talks can poll
 * them. With two knights, the first to fall starts its `VampireDialogue3`, `VampireDialogue1`
 * answers, and `VampireDialogue4` closes the chain once both are dead. `VampireDialogue5` speaks
 * instead when neither chain has begun. Whichever route starts first disables the talks of the
 * others, so the references must point across the chains.
 */
#include "game/story/boss_dialogues.h"

#include "engine/bodies.h"
#include "engine/object.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"

namespace game {

engine::ClassWide<bool> VampireDialogue2::dialogueEnded2;
engine::ClassWide<bool> VampireDialogue4::dialogueEnded2;

namespace {
bool dead(const engine::Ref<EnemyHealth>& eh) { return eh && eh->dead; }
// A fallen knight never stands again, not even for the moment a heal that was on its way lifts its health.
bool standing(const engine::Ref<EnemyHealth>& eh) { return eh && !eh->dead && eh->currentHealth > 0; }
// Accepts boxes of different dialogue types in one call and passes over null references.
template <class... Box>
void switchOff(const engine::Ref<Box>&... boxes) {
    ((boxes ? boxes->setEnabled(false) : void()), ...);
}
}  // namespace

void PreFightDialogue::expose(engine::Fields& f) {
    exposeBox(f);
    f.required("rc", rc);
    f("dialogueTrigger", dialogueTrigger);
    f("nearBoss", nearBoss);
    f("firstDialogueEnded", firstDialogueEnded);
}

void PreFightDialogue::closing() {
    firstDialogueEnded = true;
    if (dialogueTrigger)
        if (auto* box = dialogueTrigger->get<engine::BoxCollider>()) box->setEnabled(false);
}

void ClosingDialogue::exposeClosing(engine::Fields& f) {
    exposeBox(f);
    f.required("eh", eh);
    f.required("rc", rc);
    f("interact", interact);
    f("dialogueEnded", dialogueEnded);
}

bool ClosingDialogue::bossDead() const { return dead(eh); }
bool ClosingDialogue::advancesNow() { return bossDead(); }

void ClosingDialogue::closing() {
    if (interact) interact->setActive(false);
    dialogueEnded = true;
}

void VampireDialogue2::expose(engine::Fields& f) {
    exposeClosing(f);
    f.method("Button", &VampireDialogue2::Button);
}

void VampireDialogue2::Button() {
    if (interact) interact->setActive(true);
}

// The class-wide flag is lowered too, since it outlives the scene and could still be up from an
// earlier fight.
void VampireDialogue2::starting() {
    invoke(&VampireDialogue2::Button, 0.1);
    dialogueEnded = false;
    dialogueEnded2 = false;
}

void VampireDialogue2::closing() {
    ClosingDialogue::closing();
    dialogueEnded2 = true;
}

void VampireDialogue3::expose(engine::Fields& f) {
    exposeBox(f);
    f.required("eh", eh);
    f.required("eh2", eh2);
    f("vD4", vD4);
    f("vD5", vD5);
    f("dialogueEnded", dialogueEnded);
}

// With `eh` dead and `eh2` at 0 health but not yet flagged dead, `eh2` counts as neither standing
// nor dead, so neither this line nor `VampireDialogue5` can start until the flag settles it.
bool VampireDialogue3::startsNow() { return dead(eh) && standing(eh2); }
// After the start `eh2` no longer matters; if it did, its fall would stop the pages and leave
// `VampireDialogue1` waiting for `dialogueEnded`.
bool VampireDialogue3::advancesNow() { return latched() ? dead(eh) : startsNow(); }

void VampireDialogue3::starting() {
    switchOff(vD4, vD5);
    dialogueEnded = false;
}

void VampireDialogue1::expose(engine::Fields& f) {
    exposeBox(f);
    f.required("vD3", vD3);
    f("dialogueEnded", dialogueEnded);
}

void VampireDialogue4::expose(engine::Fields& f) {
    exposeClosing(f);
    f.required("eh2", eh2);
    f.required("vD1", vD1);
}

bool VampireDialogue4::startsNow() { return bossDead() && dead(eh2) && vD1 && vD1->dialogueEnded; }

void VampireDialogue4::starting() {
    if (interact) interact->setActive(true);
    dialogueEnded = false;
    dialogueEnded2 = false;
}

void VampireDialogue4::closing() {
    ClosingDialogue::closing();
    dialogueEnded2 = true;
}

void VampireDialogue5::expose(engine::Fields& f) {
    exposeClosing(f);
    f.required("eh2", eh2);
    f("v1D1", v1D1);
    f("v2D1", v2D1);
    f("v1D3", v1D3);
    f("v2D3", v2D3);
    f("v1D4", v1D4);
    f("v2D4", v2D4);
}

// Both deaths alone would also fit a chain already under way; what keeps this line out then is
// that `VampireDialogue3::starting` has disabled it.
bool VampireDialogue5::startsNow() { return bossDead() && dead(eh2); }

void VampireDialogue5::starting() {
    if (interact) interact->setActive(true);
    dialogueEnded = false;
}

void VampireDialogue5::opened() { switchOff(v1D1, v2D1, v1D3, v2D3, v1D4, v2D4); }

}  // namespace game
