/*
 * Drains the cooldown images of the hero's dash and attacks, unlocks the second special attack and
 * holds a shield bar's scale. `CooldownIndicator` does the draining, and its subclasses only
 * supply the length, read afresh from the hero or the attack each frame, so a changed cooldown
 * alters the pace at once.
 */
#include "game/core/combat/indicators.h"

#include "engine/bodies.h"
#include "engine/interface.h"
#include "engine/object.h"
#include "game/core/combat/attacks.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

void CooldownIndicator::frame() {
    if (!cDImage) return;
    // For a cooldown of 2 s, a frame of 0.02 s takes 0.01 off, so a full image empties in about
    // 100 frames.
    cDImage->fillAmount -= frameTime() / shownCoolDown();
    if (cDImage->fillAmount <= 0) {
        object().setActive(false);
        cDImage->fillAmount = 1;
    }
}

void DashCD::expose(Fields& f) {
    f.required("cDImage", cDImage);
    f.required("rC", rC);
}
float DashCD::shownCoolDown() const { return rC->insertDashCoolDown; }

void LightAttackCD::expose(Fields& f) {
    f.required("cDImage", cDImage);
    f.required("lA", lA);
}
float LightAttackCD::shownCoolDown() const { return lA->insertCoolDown; }

void SpecialAttack1CD::expose(Fields& f) {
    f.required("cDImage", cDImage);
    f.required("sA", sA);
}
float SpecialAttack1CD::shownCoolDown() const { return sA->insertCoolDown; }

void SpecialAttack2CD::expose(Fields& f) {
    f.required("cDImage", cDImage);
    f.required("sA2", sA2);
}
float SpecialAttack2CD::shownCoolDown() const { return sA2->insertCoolDown; }

void Upgrade::expose(Fields& f) {
    f("button", button);
    f.required("special2", special2);
}

// Whatever enters unlocks the attack; only the hero's body shows its button.
void Upgrade::triggerEntered(engine::Collider& other) {
    if (button && tags::isPlayer(other.object().tag())) button->setActive(true);
    special2->setEnabled(true);
}

void ShieldBar::expose(Fields& f) { f("localscale", localscale); }
void ShieldBar::started() { localscale = object().localScale(); }
// Written every frame, so any other change to this local scale is undone.
void ShieldBar::frame() { object().setLocalScale(localscale); }

}  // namespace game
