/*
 * Sets up the close attacks of the one-phase enemies: a constructor hands its base a row of
 * settings, and overrides add what a row cannot say. Each expose registers base fields before its
 * own. The guards here only read flags on other components, while swung() and stopPending() tie
 * extra work to a swing's start and its calling off.
 */
#include "game/enemies/melee/melee_scripts.h"

#include "game/core/audio/sound_banks.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/combat/guards.h"
#include "game/enemies/ranged/ranged_attacks.h"
#include "game/enemies/spawn/spawn_attacks.h"

namespace game {

using engine::Fields;

void BlockingMeleeScript::expose(Fields& f) {
    MeleeScript::expose(f);
    // Required, because both guards below read eb without a null test.
    f.required("eb", eb);
}

bool BlockingMeleeScript::cancelled() const { return MeleeScript::cancelled() || eb->block; }
bool BlockingMeleeScript::gated() const { return MeleeScript::gated() || eb->block; }

SkeletonSwordFOV::SkeletonSwordFOV() : BlockingMeleeScript({.sounds = {{0.2, SoundManager3::PlaySound, "Slash2"}}}) {}

SkeletonIceFOV::SkeletonIceFOV() : BlockingMeleeScript({.sounds = {{0.15, SoundManager2::PlaySound, "Slash1"}}}) {}

BerserkerFOV::BerserkerFOV()
    : MeleeScript({.sounds = {{0.45, SoundManager3::PlaySound, "Axe1"}}, .health = "eH", .hero = "rC"}) {}

ZombieBig2FOVMelee::ZombieBig2FOVMelee() : MeleeScript({.sounds = {{0.35, SoundManager3::PlaySound, "Punch2"}}}) {}

ZombiePoisonFOV::ZombiePoisonFOV()
    : MeleeScript({.sounds = {{0.35, SoundManager2::PlaySound, "Breath1"}}, .health = "eH", .hero = "rC"}) {}

// A wait of 0 s: the clip plays in the frame after the swing.
PlayerDetecter::PlayerDetecter()
    : MeleeScript({.sounds = {{0, SoundManager2::PlaySound, {}}}, .health = "eH", .hero = "rC"}) {}

void PlayerDetecter::expose(Fields& f) {
    MeleeScript::expose(f);
    f("insertSound", insertSound);
}

// Uses the bank function of the table entry, but the scene's clip name in place of the entry's
// own.
void PlayerDetecter::playSound(const SwingSound& sound) { sound.play(insertSound); }

ZombieBigFOVMelee::ZombieBigFOVMelee()
    : MeleeScript({.sounds = {{0.8, SoundManager3::PlaySound, "Punch1"}, {1, SoundManager3::PlaySound, "Punch1"}},
                   .blows = {PopUp::ifSet, PopUp::ifSet}}) {}

CyclopsFOVClose::CyclopsFOVClose()
    : MeleeScript({.trigger = "CloseAttack",
                   .sounds = {{0.35, SoundManager2::PlaySound, "Impact1"}},
                   .blows = {PopUp::always}}) {}

void CyclopsFOVClose::expose(Fields& f) {
    exposeAttack(f);
    // The blow always shows its damage, so the pop-up must be present.
    exposePopUp(f, engine::Need::required);
    f.required("cC2", cC2);
}

// The shake comes at the blow's time whether or not the hero was dashing, for whatever length the rig
// holds by then.
void CyclopsFOVClose::swung() {
    cC2->insertShakeDuration = 0.15f;
    shakeHandle = shakeisDelayed();
}

engine::Sequence CyclopsFOVClose::shakeisDelayed() {
    // There is one blow, so index 0 is its delay: 0.4 there shakes the camera 0.4 s after the
    // swing.
    co_await engine::seconds(hitDelay[0]);
    cC2->shakeDuration = cC2->insertShakeDuration;
}

void CyclopsFOVClose::stopPending() {
    MeleeScript::stopPending();
    // The shake runs in its own sequence, so without this stop it would still come after the blow
    // was called off.
    shakeHandle.stop();
}

GoblinMageFOVMelee::GoblinMageFOVMelee()
    : MeleeScript({.trigger = "Attack2", .sounds = {{0.75, SoundManager2::PlaySound, "Impact1"}}}) {}

void GoblinMageFOVMelee::expose(Fields& f) {
    MeleeScript::expose(f);
    f.required("gMR", gMR);
}

// Replaces the base test, so death and knock-back are named again beside the spell shot's lock.
bool GoblinMageFOVMelee::gated() const { return eh->dead || gMR->aa || eh->knockBack; }

// The spell sounds at once and is never called off.
void GoblinMageFOVMelee::swung() { SoundManager2::PlaySound("Spell2"); }

SkeletonAxeFOVMelee::SkeletonAxeFOVMelee() : MeleeScript({.sounds = {}, .blows = {PopUp::none}}) {}

void SkeletonAxeFOVMelee::expose(Fields& f) {
    exposeAttack(f);
    f.required("sar", sar);
    f.required("sas", sas);
}

// Knock-back is not tested, so a hit does not hold the next chop back; calling the base test here
// would change that.
bool SkeletonAxeFOVMelee::gated() const { return eh->dead || sar->aa || sas->aa; }

}  // namespace game
