/*
 * Configures the enemies that carry two close attacks. In seven pairs the first phase has a
 * handover health and returns the other script from partner(), and the second phase starts with a
 * cooldown; the darkness pair has neither. Classes built on NamedSecond keep their attack lock in
 * aa2 and the others in aa, so code shared by both kinds must go through lock(). Skeletons 3 and 4
 * also read each other's lock in gated(), which keeps one script from starting a swing during the
 * other's.
 */
#include "game/enemies/melee/paired_melee_scripts.h"

#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/combat/guards.h"

namespace game {

using engine::Fields;

namespace {
// The second phase waits this long after the handover before it may swing.
constexpr float secondPhaseWait = 0.5f;
}  // namespace

void DodgingMeleeScript::expose(Fields& f) {
    MeleeScript::expose(f);
    // Both guards and releaseLock() read ed without a null test, so the scene has to supply it.
    f.required("ed", ed);
}

bool DodgingMeleeScript::cancelled() const { return MeleeScript::cancelled() || ed->evade; }
bool DodgingMeleeScript::gated() const { return MeleeScript::gated() || ed->evade; }

// While the dash lasts the lock stays down and the next swing is held 0.1 s past its end.
void DodgingMeleeScript::releaseLock() {
    // The dash branch takes the place of the base release. It runs again for as long as evade is
    // set, so the cooldown is put back to 0.1 s each time and can only run out once the dash has
    // ended.
    if (ed->evade) {
        freeze = 0;
        cooldDown = 0.1f;
        // Going through lock() clears aa2 in the NamedSecond classes and aa in the others; writing
        // aa directly would leave a second script locked.
        lock() = false;
    } else {
        MeleeScript::releaseLock();
    }
}

AssassinFOV::AssassinFOV()
    : DodgingMeleeScript({.sounds = {{0.28, SoundManager2::PlaySound, "Slash1"}}, .handover = 4}) {}

void AssassinFOV::expose(Fields& f) {
    DodgingMeleeScript::expose(f);
    f.required("aM2", aM2);
}

// Defined here because turning the reference into a Component pointer needs the partner's full
// type, which is only forward declared where the header declares this class.
engine::Component* AssassinFOV::partner() const { return aM2.get(); }

AssassinFOV2::AssassinFOV2()
    : NamedSecond({.trigger = "Attack2",
                   .sounds = {{0.28, SoundManager2::PlaySound, "Slash1"}},
                   .startCooldown = secondPhaseWait}) {}

void AssassinFOV2::expose(Fields& f) {
    NamedSecond::expose(f);
    f("aM", aM);
}

// The names run against the phases in this pair: the class ending in 2 fights first, with Attack2
// and the aa2 lock, and hands over at 4 to Assassin2FOV, which uses the plain lock and carries the
// start cooldown.
Assassin2FOV2::Assassin2FOV2()
    : NamedSecond({.trigger = "Attack2",
                   .sounds = {{0.18, SoundManager2::PlaySound, "Slash1"}, {0.48, SoundManager2::PlaySound, "Slash1"}},
                   .blows = {PopUp::ifSet, PopUp::ifSet},
                   .handover = 4}) {}

void Assassin2FOV2::expose(Fields& f) {
    NamedSecond::expose(f);
    f.required("a2M", a2M);
}

engine::Component* Assassin2FOV2::partner() const { return a2M.get(); }

Assassin2FOV::Assassin2FOV()
    : BlockingMeleeScript({.sounds = {{0.18, SoundManager2::PlaySound, "Slash1"}}, .startCooldown = secondPhaseWait}) {}

void Assassin2FOV::expose(Fields& f) {
    BlockingMeleeScript::expose(f);
    f("a2M2", a2M2);
}

// With no handover, partner or start cooldown, this strike and its pair both run from the start,
// and neither reads the other's lock.
DarknessFOVMelee::DarknessFOVMelee() : MeleeScript({.sounds = {{0.35, SoundManager3::PlaySound, "Slash2"}}}) {}

void DarknessFOVMelee::expose(Fields& f) {
    MeleeScript::expose(f);
    f("dM2", dM2);
}

DarknessFOVMelee2::DarknessFOVMelee2()
    : NamedSecond({.trigger = "Attack2", .sounds = {{0.15, SoundManager3::PlaySound, "Slash2"}}}) {}

void DarknessFOVMelee2::expose(Fields& f) {
    NamedSecond::expose(f);
    f("dM", dM);
}

MinotaurFOVMelee::MinotaurFOVMelee()
    : MeleeScript({.sounds = {{0.15, SoundManager3::PlaySound, "Axe2"}}, .handover = 5}) {}

void MinotaurFOVMelee::expose(Fields& f) {
    MeleeScript::expose(f);
    f.required("mM2", mM2);
}

engine::Component* MinotaurFOVMelee::partner() const { return mM2.get(); }

// The hit area is a box here, unlike the first phase, which leaves hitBox at its default.
MinotaurFOVMelee2::MinotaurFOVMelee2()
    : NamedSecond({.trigger = "Attack2",
                   .sounds = {{0.25, SoundManager3::PlaySound, "Axe3"}},
                   .hitBox = true,
                   .startCooldown = secondPhaseWait}) {}

void MinotaurFOVMelee2::expose(Fields& f) {
    NamedSecond::expose(f);
    f("mM", mM);
}

ShadowDemonFOV::ShadowDemonFOV()
    : DodgingMeleeScript({.sounds = {{0.4, SoundManager3::PlaySound, "Slash2"}}, .handover = 4}) {}

void ShadowDemonFOV::expose(Fields& f) {
    DodgingMeleeScript::expose(f);
    f.required("sDM2", sDM2);
}

engine::Component* ShadowDemonFOV::partner() const { return sDM2.get(); }

ShadowDemonFOV2::ShadowDemonFOV2()
    : NamedSecond({.trigger = "Attack2",
                   .sounds = {{0.25, SoundManager3::PlaySound, "Axe3"}},
                   .hitBox = true,
                   .startCooldown = secondPhaseWait}) {}

void ShadowDemonFOV2::expose(Fields& f) {
    NamedSecond::expose(f);
    f("sDM", sDM);
}

// Handover is inclusive: at health 5 this script still swings, at 4 it switches its partner on.
Skeleton2FOVMelee::Skeleton2FOVMelee()
    : MeleeScript({.sounds = {{0.15, SoundManager2::PlaySound, "Slash1"}}, .handover = 4}) {}

void Skeleton2FOVMelee::expose(Fields& f) {
    MeleeScript::expose(f);
    f.required("s2M2", s2M2);
}

engine::Component* Skeleton2FOVMelee::partner() const { return s2M2.get(); }

// Counted from the handover, the first slash sounds after 0.5 + 0.1 = 0.6 s at the earliest and
// the second after 0.5 + 0.5 = 1 s.
Skeleton2FOVMelee2::Skeleton2FOVMelee2()
    : NamedSecond({.trigger = "Attack2",
                   .sounds = {{0.1, SoundManager2::PlaySound, "Slash1"}, {0.5, SoundManager2::PlaySound, "Slash1"}},
                   .blows = {PopUp::ifSet, PopUp::ifSet},
                   .startCooldown = secondPhaseWait}) {}

void Skeleton2FOVMelee2::expose(Fields& f) {
    NamedSecond::expose(f);
    f("s2M", s2M);
}

Skeleton3FOVMelee::Skeleton3FOVMelee()
    : BlockingMeleeScript(
          {.sounds = {{0.15, SoundManager3::PlaySound, "Axe2"}, {0.65, SoundManager3::PlaySound, "Axe2"}},
           .blows = {PopUp::none, PopUp::none},
           .handover = 4}) {}

void Skeleton3FOVMelee::expose(Fields& f) {
    BlockingMeleeScript::expose(f);
    f.required("s3M2", s3M2);
}

// Read also before the handover, while the partner has never run and its lock is down.
bool Skeleton3FOVMelee::gated() const { return BlockingMeleeScript::gated() || s3M2->aa2; }
engine::Component* Skeleton3FOVMelee::partner() const { return s3M2.get(); }

Skeleton3FOVMelee2::Skeleton3FOVMelee2()
    : NamedSecond({.trigger = "Attack2",
                   .sounds = {{0.25, SoundManager3::PlaySound, "Axe4"}},
                   .blows = {PopUp::none},
                   .startCooldown = secondPhaseWait}) {}

void Skeleton3FOVMelee2::expose(Fields& f) {
    NamedSecond::expose(f);
    // Required, unlike the back references that are not read, because gated() follows it on the
    // way to the first phase's lock.
    f.required("s3M", s3M);
}

// The base part still covers the raised guard. The added test matters just after the handover,
// when the first phase may still hold its lock from a last swing.
bool Skeleton3FOVMelee2::gated() const { return NamedSecond::gated() || s3M->aa; }

Skeleton4FOVMelee::Skeleton4FOVMelee()
    : MeleeScript({.sounds = {{0.15, SoundManager3::PlaySound, "Spear1"}}, .blows = {PopUp::always}, .handover = 5}) {}

void Skeleton4FOVMelee::expose(Fields& f) {
    exposeAttack(f);
    // Required in both phases of this enemy, since each has a blow that always shows its damage.
    exposePopUp(f, engine::Need::required);
    f.required("s4M2", s4M2);
}

// The partner's lock is aa2 because it is a NamedSecond; its inherited aa is private there and
// would not compile.
bool Skeleton4FOVMelee::gated() const { return MeleeScript::gated() || s4M2->aa2; }
engine::Component* Skeleton4FOVMelee::partner() const { return s4M2.get(); }

// Sounds and blows are listed in step, three of each; a thrust added to one list needs its entry
// in the other. Only the third blow raises a number.
Skeleton4FOVMelee2::Skeleton4FOVMelee2()
    : NamedSecond({.trigger = "Attack2",
                   .sounds = {{0.1, SoundManager3::PlaySound, "Spear1"},
                              {0.35, SoundManager3::PlaySound, "Spear1"},
                              {0.55, SoundManager3::PlaySound, "Spear1"}},
                   .blows = {PopUp::none, PopUp::none, PopUp::always},
                   .startCooldown = secondPhaseWait}) {}

void Skeleton4FOVMelee2::expose(Fields& f) {
    exposeAttack(f);
    exposePopUp(f, engine::Need::required);
    f.required("s4M", s4M);
}

bool Skeleton4FOVMelee2::gated() const { return NamedSecond::gated() || s4M->aa; }

}  // namespace game
