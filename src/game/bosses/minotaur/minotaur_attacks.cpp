/*
 * Runs the big minotaur's attacks, the rocks it brings down and the effects after its death. A
 * swing checks death, the other swing and the rock spell before it starts; the rock spell checks
 * health alone, so it can fire during a swing. Swings and rocks share the camera rig and each
 * write its shake length. The death effects wait for both the health and the closing dialogue.
 */
#include "game/bosses/minotaur/minotaur_attacks.h"

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "game/bosses/boss_steps.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/enemy_health.h"
#include "game/shared/names.h"
#include "game/story/boss_dialogues.h"

namespace game {

using engine::Fields;

namespace {
// A landed rock lies this long before it goes.
constexpr double rockRestTime = 5;

// The rocks each stage drops, by their numbers from 0: the first and the fourth, and all six in the last.
const std::initializer_list<std::size_t> rocksOfStage[] = {{0, 3}, {0, 3}, {0, 3}, {0, 1, 2, 3, 4, 5}};
}  // namespace

void MinotaurSwing::expose(Fields& f) {
    MeleeScript::expose(f);
    f.required("mbs", mbs);
    f.method("Sound", &MinotaurSwing::Sound);
}

bool MinotaurSwing::gated() const { return eh->dead || siblingSwinging() || mbs->aa3; }

// The base class gets an empty sound list, so the swing's clip comes from this call alone: after
// 0.45 s for the heavy swing, 0.5 s for the quick one.
void MinotaurSwing::swung() { invoke(&MinotaurSwing::Sound, soundDelay_); }

// `clip_` is a view that owns no text. It stays valid because the constructors pass string
// literals; a temporary string would be gone by the time the delayed call runs.
void MinotaurSwing::Sound() { SoundManager3::PlaySound(clip_); }

void MinotaurBigFOVMelee::expose(Fields& f) {
    MinotaurSwing::expose(f);
    f.required("mbm2", mbm2);
    f.required("cC2", cC2);
}

bool MinotaurBigFOVMelee::siblingSwinging() const { return mbm2->aa2; }

// The shake waits for the same delay as the first blow, `hitDelay[0]`. The length is written anew
// at each swing because the rocks set the same field to 0.1 when they start.
void MinotaurBigFOVMelee::swung() {
    MinotaurSwing::swung();
    cC2->insertShakeDuration = 0.2f;
    std::ignore = shakeAfter(*this, cC2, hitDelay[0]);
}

void MinotaurBigFOVMelee2::expose(Fields& f) {
    MinotaurSwing::expose(f);
    f.required("mbm", mbm);
}

bool MinotaurBigFOVMelee2::siblingSwinging() const { return mbm->aa; }

void MinotaurBigSpell::expose(Fields& f) {
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f.required("eh", eh);
    f("aa3", aa3);
    f("stopChasing3", stopChasing3);
    exposeSpawns(f);
}

void MinotaurBigSpell::started() {
    anim = object().get<engine::SpriteAnimation>();
    aa3 = false;
    stopChasing3 = false;
}

void MinotaurBigSpell::frame() {
    // Tested before the stages, so a lock raised further down lasts at least until the next frame,
    // even with an `insertFreeze` of 0.
    if (freeze <= 0) aa3 = false;
    stopChasing3 = false;
    // Health falling from 70 to 60 enters stage 0 and drops rocks 0 and 3; falling on to 10 enters
    // stage 3 and drops all six.
    if (const auto stage = stages.enter(eh->currentHealth)) {
        aa3 = true;
        stopChasing3 = true;
        if (anim) anim->setTrigger("Attack3");
        freeze = insertFreeze;
        for (std::size_t rock : rocksOfStage[*stage]) schedule(rock);
    }
    freeze -= frameTime();
}

void Rock::expose(Fields& f) {
    f("player", player);
    f("x", x);
    f("y", y);
    f.required("cC2", cC2);
    f.method("DestroyProjectile", &Rock::DestroyProjectile);
}

// Without an aim point in the scene the rock keeps the way it was placed.
void Rock::started() {
    player = findWithTag(tags::PlayerPos);
    if (player) faceToward(object(), player->position().x, x, y);
    anim = object().get<engine::SpriteAnimation>();
    cC2->insertShakeDuration = 0.1f;
}

// One contact, one branch: the tags are told apart one after another.
void Rock::triggerEntered(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    auto* capsule = object().get<engine::CapsuleCollider>();
    if (tag == tags::Obstacle || tag == tags::Platform) {
        if (capsule) capsule->trigger = false;
        if (auto* circle = object().get<engine::CircleCollider>()) circle->setEnabled(false);
        cC2->TriggerShake();
        invoke(&Rock::DestroyProjectile, rockRestTime);
        if (anim) anim->setTrigger("Stop");
        SoundManagerBoss::PlaySound("Spell5");
    }
    if (tags::isPlayer(tag)) remove(object());
    // Untagged ground only makes the rock solid: no shake, no sound and no timer to remove it.
    if (tag == tags::Untagged && capsule) capsule->trigger = false;
}

void Rock::DestroyProjectile() { remove(object()); }

void MinotaurBigDeath::expose(Fields& f) {
    f.required("eh", eh);
    f.required("vD2", vD2);
    f.required("deathanimation", deathanimation);
    f.required("spawnPoint", spawnPoint);
    f("spawnDelay", spawnDelay);
    f("cooldDown", cooldDown);
    f("insertCoolDown", insertCoolDown);
    f.method("Spawn", &MinotaurBigDeath::Spawn);
}

// The cooldown also runs down while the minotaur lives. Every effect has the same delay, so the
// spacing is the cooldown: with a delay of 1 and a cooldown of 3, effects come about 1, 4 and 7 s
// after the dialogue ends.
void MinotaurBigDeath::frame() {
    if (eh->dead && vD2->dialogueEnded && cooldDown <= 0) {
        invoke(&MinotaurBigDeath::Spawn, spawnDelay);
        cooldDown = insertCoolDown;
    }
    cooldDown -= frameTime();
}

void MinotaurBigDeath::Spawn() { clone(*deathanimation, spawnPoint->position()); }

}  // namespace game
