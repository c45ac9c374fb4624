/*
 * Gives each kind of talk its own start condition, page-turn condition and side effects, on top of
 * the shared typing and paging of `TypedDialogue`. Most supply only the hooks `startsNow`,
 * `advancesNow`, `starting` and `closing`; `DialogueTest5` and `BossDialogue` also replace `frame`
 * and so call the checks themselves. Talks that follow one another are linked by end flags and by
 * enabling the next component. Delayed changes to the scene go through `invoke`.
 */
#include "game/story/dialogue_boxes.h"

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/log.h"
#include "engine/object.h"
#include "game/core/combat/guards.h"
#include "game/core/player/morvel_controller.h"

namespace game {

void DialogueTest::expose(engine::Fields& f) {
    exposeBox(f);
    f("nearButton", nearButton);
    f.required("rp", rp);
    f.required("rc", rc);
}

// An unset `rp` means no talk. The same test gates both the start and the page turns, so a press
// in the air or during a dash does neither.
bool DialogueTest::mayTalk() const { return nearButton && rp && rp->grounded && !rp->evade; }

void DialogueTest2::expose(engine::Fields& f) {
    exposeBox(f);
    f("nearBoss", nearBoss);
    f.required("rc", rc);
    f("firstDialogueEnded", firstDialogueEnded);
    f("dT", dT);
    f.method("ActivateDialogue", &DialogueTest2::ActivateDialogue);
}

// Its box collider is the zone it speaks in by itself; the capsule is the zone of the talk that follows.
void DialogueTest2::started() {
    if (auto* box = object().get<engine::BoxCollider>()) box->setEnabled(true);
    if (auto* capsule = object().get<engine::CapsuleCollider>()) capsule->setEnabled(false);
}

// The zones swap at once, but `dT` is enabled a second later. If the scene keeps `dT` off until
// then, the press that closes this talk cannot also open the next one.
void DialogueTest2::closing() {
    firstDialogueEnded = true;
    if (auto* box = object().get<engine::BoxCollider>()) box->setEnabled(false);
    if (auto* capsule = object().get<engine::CapsuleCollider>()) capsule->setEnabled(true);
    invoke(&DialogueTest2::ActivateDialogue, 1);
}

void DialogueTest2::ActivateDialogue() {
    if (dT) dT->setEnabled(true);
}

void DialogueTest3::expose(engine::Fields& f) {
    exposeBox(f);
    f("nearButton", nearButton);
    f.required("rc", rc);
    f("plat", plat);
    f("black", black);
    f("aether", aether);
    f("buttonsAndUI", buttonsAndUI);
    f.method("Deactiv", &DialogueTest3::Deactiv);
    f.method("Activ", &DialogueTest3::Activ);
    f.method("Deactiv2", &DialogueTest3::Deactiv2);
}

// Either pointer stays null when its object is unset or has no animation, which is why `closing`
// checks both.
void DialogueTest3::started() {
    Anim = black ? black->get<engine::SpriteAnimation>() : nullptr;
    Anim2 = aether ? aether->get<engine::SpriteAnimation>() : nullptr;
}

bool DialogueTest3::mayTalk() const { return nearButton && rc && rc->grounded && !rc->evade; }

void DialogueTest3::starting() {
    if (plat) plat->sortingOrder = 2;
    invoke(&DialogueTest3::Deactiv, 0);
    if (black) black->setActive(true);
    if (aether) aether->setActive(true);
}

// The fade triggers fire now while the objects stay active for 2 s, so the fade has time to show
// before `Deactiv2` removes them; hiding them here would cut it off.
void DialogueTest3::closing() {
    invoke(&DialogueTest3::Activ, 2);
    invoke(&DialogueTest3::Deactiv2, 2);
    if (Anim) Anim->setTrigger("FadeOut");
    if (Anim2) Anim2->setTrigger("FadeOut");
}

void DialogueTest3::Deactiv() {
    for (auto& o : buttonsAndUI)
        if (o) o->setActive(false);
}

void DialogueTest3::Activ() {
    for (auto& o : buttonsAndUI)
        if (o) o->setActive(true);
}

void DialogueTest3::Deactiv2() {
    if (aether) aether->setActive(false);
    if (black) black->setActive(false);
    // A fixed order, not the one found at the start: the ground goes from 2 back to 12 whatever it
    // was before, so a scene should place it at 12.
    if (plat) plat->sortingOrder = 12;
}

void DialogueTest4::expose(engine::Fields& f) {
    exposeBox(f);
    f.required("rp", rp);
    f.required("eB", eB);
}

bool DialogueTest4::startsNow() { return eB && eB->block; }

void DialogueTest5::expose(engine::Fields& f) {
    exposeBox(f);
    f("nearButton", nearButton);
    f("gO", gO);
}

// One page turn in its life, armed only while the player is near.
void DialogueTest5::frame() {
    startCheck();
    if (!advanceLatch && nearButton && sentenceComplete()) {
        // Raised before the wait begins, because frames keep coming during the two seconds and
        // each would otherwise start another page turn.
        advanceLatch = true;
        std::ignore = advanceOnce();
    }
}

// The zone is not tested again after the wait: a player who walks away after one second still gets
// the page turn and the objects.
engine::Sequence DialogueTest5::advanceOnce() {
    co_await engine::seconds(2);
    NextSentence();
    for (auto& o : gO)
        if (o) o->setActive(true);
}

void BossDialogue::expose(engine::Fields& f) {
    exposeBox(f);
    f("nearBoss", nearBoss);
    f.required("rc", rc);
}

// The log line is written for each on-screen press near the boss, whether it starts the talk,
// turns a page or does neither.
void BossDialogue::frame() {
    startCheck();
    if (nearBoss && interactPressed(true)) log().write("Clicked");
    advanceCheck();
}

void FunDialogue::expose(engine::Fields& f) {
    exposeBox(f);
    f("firstDialogueEnded", firstDialogueEnded);
}

void FunDialogue2::expose(engine::Fields& f) {
    exposeBox(f);
    f("firstDialogueEnded", firstDialogueEnded);
}

void FunDialogueControll::expose(engine::Fields& f) {
    f.required("fD1", fD1);
    f.required("fD2", fD2);
}

// Runs every frame and only ever enables: if the remark's flag drops again, the answer is not
// switched off here.
void FunDialogueControll::frame() {
    if (fD1 && fD1->firstDialogueEnded && fD2) fD2->setEnabled(true);
}

}  // namespace game
