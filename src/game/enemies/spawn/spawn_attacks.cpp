/*
 * Carries out the enemy attacks that place clones at set points after set delays. `SpawnScript`
 * plugs into the cycle of `RangedScript`, which calls `cancel` first and `attack` when a shot is
 * due; the ghost, the one-eyed and the skull add only a table of names, trigger and sound. The axe
 * skeleton's two attacks use fixed arrays and `scheduleSpawns` instead, and keep no handles to
 * stop. They are linked by their locks: the fireballs wait while the fire walls hold `aa`, but the
 * walls wait for nobody.
 */
#include "game/enemies/spawn/spawn_attacks.h"

#include <utility>

#include "engine/animation.h"
#include "engine/object.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/enemies/melee/melee_scripts.h"

namespace game {

using engine::Fields;

namespace {

/// Exposes a numbered run of clones: `stem1` at `spawnPoint1` after `stem1SpawnDelay`, and so on.
template <std::size_t N>
void exposeSpawns(Fields& f, std::array<DelayedSpawn, N>& spawns, std::string_view stem) {
    const auto names = numberedSpawns<N>(stem);
    for (std::size_t i = 0; i < N; ++i) spawns[i].expose(f, names[i]);
}

}  // namespace

// The base reads `shape.trigger` before `shape` is moved from, since bases are initialised before
// members. Both vectors get their size here, before any field is exposed, so one index means the
// same spawn in `shape_.spawns`, `spawns_` and `pending_`.
SpawnScript::SpawnScript(Shape shape) : RangedScript(shape.trigger), shape_(std::move(shape)) {
    spawns_.resize(shape_.spawns.size());
    pending_.resize(shape_.spawns.size());
}

void SpawnScript::expose(Fields& f) {
    RangedScript::expose(f);
    for (std::size_t i = 0; i < spawns_.size(); ++i) spawns_[i].expose(f, shape_.spawns[i]);
}

void SpawnScript::cancel() {
    // `halted` is virtual, so a subclass that redefines it also changes when pending spawns are
    // called off. As long as it is false, they keep running.
    if (!halted()) return;
    for (engine::Sequence& placing : pending_) placing.stop();
    sound_.stop();
}

// What is started first comes first among what falls due in the same frame.
void SpawnScript::attack() {
    if (shape_.sound && !shape_.soundLast) sound_ = soundLater();
    for (std::size_t i = 0; i < spawns_.size(); ++i) pending_[i] = placeLater(i);
    if (shape_.sound && shape_.soundLast) sound_ = soundLater();
}

// The index is taken by value, so it lives in the coroutine and outlasts the loop in `attack` that
// passed it.
engine::Sequence SpawnScript::placeLater(std::size_t index) {
    co_await engine::seconds(spawns_[index].delay);
    spawns_[index].place(*this);
}

// Must only be started when the shape has a sound, which `attack` checks. The sound is copied into
// the coroutine before the wait.
engine::Sequence SpawnScript::soundLater() {
    const SwingSound sound = *shape_.sound;
    co_await engine::seconds(sound.delay);
    sound.play(sound.clip);
}

GhostFOV::GhostFOV()
    : SpawnScript({.trigger = "Attack",
                   .spawns = {{"spear1", "spawnPoint1", "spear1SpawnDelay"},
                              {"spear2", "spawnPoint2", "spear2SpawnDelay"},
                              {"spear3", "spawnPoint3", "spear3SpawnDelay"},
                              {"spear4", "spawnPoint4", "spear4SpawnDelay"}}}) {}

// With `soundLast` set, a projectile whose delay is also 0.1 appears before "Spell1" is played in
// that frame.
OneEyedFOV::OneEyedFOV()
    : SpawnScript({.trigger = "Attacking",
                   .spawns = {{"projectile1", "throwPoint", "projectile1SpawnDelay"},
                              {"projectile2", "throwPoint2", "projectile2SpawnDelay"}},
                   .sound = SwingSound{0.1, SoundManager2::PlaySound, "Spell1"},
                   .soundLast = true}) {}

SkullFOV::SkullFOV()
    : SpawnScript({.trigger = "Attack",
                   .spawns = {{"gaz", "releasePoint", "gazSpawnDelay"}},
                   .sound = SwingSound{0, SoundManager2::PlaySound, "Breath1"}}) {}

void SkeletonAxeFOVRanged::expose(Fields& f) {
    RangedScript::expose(f);
    exposeSpawns(f, fireBalls, "fireBall");
    f.required("sam", sam);
    f.required("sas", sas);
}

// A hit does not halt it: only its death and its partners' locks do.
bool SkeletonAxeFOVRanged::halted() const { return eh->dead || sam->aa || sas->aa; }

// No handle is stored and `cancel` stays the empty base version, which is why scheduled fireballs
// cannot be called off.
void SkeletonAxeFOVRanged::attack() { scheduleSpawns(*this, fireBalls); }

void SkeletonAxeSpell::expose(Fields& f) {
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f.required("eh", eh);
    exposeSpawns(f, fireWalls, "fireWall");
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void SkeletonAxeSpell::started() {
    anim = object().get<engine::SpriteAnimation>();
    aa = false;
    stopChasing = false;
}

// No circle, no look at death or knock-back: the health alone casts it.
void SkeletonAxeSpell::frame() {
    // The lock is tested before this frame's time is taken off. With `insertFreeze` 1 and frames
    // of 0.25, `freeze` ends the casting frame at 0.75 and reaches 0 three frames later; `aa`
    // falls in the frame after that.
    if (freeze <= 0) aa = false;
    stopChasing = false;
    if (eh->currentHealth <= castAtHealth && !cast) {
        // The latch keeps the walls from being cast again in later frames, where the health is
        // usually still at or below the limit.
        cast = true;
        aa = true;
        stopChasing = true;
        if (anim) anim->setTrigger("Attack3");
        scheduleSpawns(*this, fireWalls);
        freeze = insertFreeze;
    }
    freeze -= frameTime();
}

}  // namespace game
