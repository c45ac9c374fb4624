/*
 * Runs the knights' swings and teleports from one shared body each, while small overrides per
 * knight say which sibling script is its special, teleport and dash. A teleport moves the knight
 * and raises a flag for a moment; the swing reads that flag in its release and drops its waits,
 * and the controller reads it to turn. A delayed call then lowers the flag.
 */
#include "game/bosses/knights/knight_attacks.h"

#include "engine/animation.h"
#include "engine/object.h"
#include "game/bosses/knights/knight_skills.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/combat/guards.h"

namespace game {

using engine::Fields;

namespace {
// The teleport's flag falls with the first frame after it.
constexpr double teleportFlagLength = 0.001;
}  // namespace

// The special is left out here, so a cast or heal that begins mid-swing does not call a pending
// blow off.
bool KnightMelee::cancelled() const { return eh->dead || dashing(); }
bool KnightMelee::gated() const { return eh->dead || specialBusy(); }

void KnightMelee::releaseLock() {
    if (teleported()) {
        freeze = 0;
        cooldDown = 0;
        // The controllers hold the walk and turn while `aa` is set, so clearing it drops that hold
        // right after the landing.
        aa = false;
    } else {
        MeleeScript::releaseLock();
    }
}

Knight1FOVMelee::Knight1FOVMelee() : KnightMelee({.sounds = {{0.2, SoundManager3::PlaySound, "Slash2"}}}) {}

void Knight1FOVMelee::expose(Fields& f) {
    KnightMelee::expose(f);
    f.required("k1s", k1s);
    f.required("k1c", k1c);
    f.required("k1D", k1D);
}

bool Knight1FOVMelee::teleported() const { return k1s->Teleport; }
bool Knight1FOVMelee::specialBusy() const { return k1c->Casting; }
bool Knight1FOVMelee::dashing() const { return k1D->evade; }

Knight2FOVMelee::Knight2FOVMelee() : KnightMelee({.sounds = {{0.2, SoundManager3::PlaySound, "Spear1"}}}) {}

void Knight2FOVMelee::expose(Fields& f) {
    KnightMelee::expose(f);
    f.required("k2s", k2s);
    f.required("k2h", k2h);
    f.required("k2D", k2D);
}

bool Knight2FOVMelee::teleported() const { return k2s->Teleport; }
bool Knight2FOVMelee::specialBusy() const { return k2h->healing; }
bool Knight2FOVMelee::dashing() const { return k2D->evade; }

void KnightTeleport::expose(Fields& f) {
    f.required("teleportFOV", teleportFOV);
    f("teleportRangeX", teleportRangeX);
    f("teleportRangeY", teleportRangeY);
    f("whatIsEnemy", whatIsEnemy);
    f.required("teleportPos", teleportPos);
    f("cooldDown", cooldDown);
    f("insertCoolDown", insertCoolDown);
    f("Teleport", Teleport);
    exposeSpecial(f);
    f.required("eh", eh);
    f.method("CancelTeleportation", &KnightTeleport::CancelTeleportation);
}

void KnightTeleport::started() {
    anim = object().get<engine::SpriteAnimation>();
    // A positive `insertCoolDown` makes the first teleport wait too, even with the hero already in
    // the box.
    cooldDown = insertCoolDown;
    Teleport = false;
}

void KnightTeleport::physicsStep() {
    cooldDown -= frameTime();
    const engine::Overlaps found =
        physics().overlapBox(teleportFOV->position().xy(), {teleportRangeX, teleportRangeY}, 0, whatIsEnemy);
    // The countdown above has already run, so the wait passes during a cast or heal and a jump can
    // follow on the first step after it.
    if (specialBusy() || eh->dead) return;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // With two colliders found, the first jump refills the cooldown, and if `insertCoolDown`
        // is above 0 the second is skipped.
        if (cooldDown > 0) continue;
        cooldDown = insertCoolDown;
        Teleport = true;
        object().setPosition(teleportPos->position());
        if (anim) anim->setTrigger("Walking");
    }
    // Issued on every step of the cooldown; the first one due after a teleport lowers the flag.
    if (cooldDown > 0) invoke(&KnightTeleport::CancelTeleportation, teleportFlagLength);
}

void KnightTeleport::CancelTeleportation() { Teleport = false; }

void Knight1FOVSpecial::exposeSpecial(Fields& f) { f.required("k1c", k1c); }
bool Knight1FOVSpecial::specialBusy() const { return k1c->Casting; }

void Knight2FOVSpecial::exposeSpecial(Fields& f) { f.required("k2h", k2h); }
bool Knight2FOVSpecial::specialBusy() const { return k2h->healing; }

}  // namespace game
