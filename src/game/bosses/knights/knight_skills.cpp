/*
 * Runs the knights' specials as countdowns in `frame()`. Both knight scripts take the frame time
 * off a cooldown and a lock, then start a cast or a heal once its conditions hold. Starting one
 * refills both timers and raises a flag, which a later frame drops when the lock has run out. The
 * effects arrive afterwards, through scheduled crystals or `invoke`, and no longer depend on that
 * flag. The crystal script has no lock: it pulses until it is removed.
 */
#include "game/bosses/knights/knight_skills.h"

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"

namespace game {

using engine::Fields;

namespace {
// From the start of a heal to the first knight's gain and the heal's look.
constexpr double healDelay = 1.5;
}  // namespace

void Knight1Skill::expose(Fields& f) {
    f.required("eh", eh);
    f.required("chasePos", chasePos);
    f("skillRangeX", skillRangeX);
    f("skillRangeY", skillRangeY);
    f("whatIsEnemy", whatIsEnemy);
    f("cooldDown", cooldDown);
    f("insertCoolDown", insertCoolDown);
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f("Casting", Casting);
    exposeSpawns(f);
}

void Knight1Skill::started() {
    anim = object().get<engine::SpriteAnimation>();
    // A full cooldown passes before the first cast, whatever the field held. `Knight2Heal` makes
    // no such reset, so its first heal depends on the value its `cooldDown` was given.
    cooldDown = insertCoolDown;
    Casting = false;
}

// The cast heeds neither the hero's dash nor the knight's own swing.
void Knight1Skill::frame() {
    // The lock is tested before it is reduced. With `insertFreeze` 0.5 and frames of 0.25 s, the
    // three frames after a cast read 0.5, 0.25 and 0, and the third drops `Casting`.
    if (freeze <= 0) Casting = false;
    cooldDown -= frameTime();
    freeze -= frameTime();
    const engine::Overlaps found =
        physics().overlapBox(chasePos->position().xy(), {skillRangeX, skillRangeY}, 0, whatIsEnemy);
    if (eh->dead) return;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // The first collider found casts and refills the cooldown, so the rest are skipped. This
        // needs an `insertCoolDown` above 0.
        if (cooldDown > 0) continue;
        Casting = true;
        if (anim) anim->setTrigger("Cast");
        SoundManagerBoss::PlaySound("Spell7");
        for (std::size_t crystal = 0; crystal < spawns.size(); ++crystal) schedule(crystal);
        cooldDown = insertCoolDown;
        freeze = insertFreeze;
    }
}

void CrystalIceDamage::expose(Fields& f) {
    f.required("crystalPos", crystalPos);
    f("crystalRange", crystalRange);
    f("whatIsEnemy", whatIsEnemy);
    f("crystalIceDMG", crystalIceDMG);
    f("cooldDown", cooldDown);
    f("insertCoolDown", insertCoolDown);
    f("hitDelay", hitDelay);
    f("timeToDestroy", timeToDestroy);
    f.method("Destroyeffect", &CrystalIceDamage::Destroyeffect);
}

void CrystalIceDamage::frame() {
    // Issued every frame: the first issue's call is the one that melts the crystal.
    invoke(&CrystalIceDamage::Destroyeffect, timeToDestroy);
    // Left at 0, the cooldown allows a pulse on the first frame. With `insertCoolDown` 1 and
    // frames of 0.25 s, the next pulse starts four frames later.
    if (cooldDown <= 0) {
        cooldDown = insertCoolDown;
        std::ignore = pulse();
    }
    cooldDown -= frameTime();
}

// The hero's own entry ignores the pulse while the hero dashes.
engine::Sequence CrystalIceDamage::pulse() {
    // The circle is searched after the wait, so whoever stands in it then is hit, not whoever
    // stood there when the pulse began.
    co_await engine::seconds(hitDelay);
    for (engine::Collider& collider : physics().overlapCircle(crystalPos->position().xy(), crystalRange, whatIsEnemy))
        if (auto* hero = collider.object().get<MorvelController>()) hero->TakeCrystaLIceDamage(crystalIceDMG);
}

void CrystalIceDamage::Destroyeffect() { remove(object()); }

void Knight2Heal::expose(Fields& f) {
    f.required("knight1Health", knight1Health);
    f.required("eh", eh);
    f("cooldDown", cooldDown);
    f("insertCoolDown", insertCoolDown);
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f("healthTrigger", healthTrigger);
    f("healAmount", healAmount);
    f("healing", healing);
    f.required("effect", effect);
    f.required("spawnPoint", spawnPoint);
    f.method("Heal", &Knight2Heal::Heal);
    f.method("HealEffect", &Knight2Heal::HealEffect);
}

void Knight2Heal::started() {
    anim = object().get<engine::SpriteAnimation>();
    healing = false;
}

void Knight2Heal::frame() {
    if (freeze <= 0) healing = false;
    cooldDown -= frameTime();
    freeze -= frameTime();
    const EnemyHealth& first = *knight1Health;
    // Strictly between 0 and the trigger: with `healthTrigger` 50, a health of 49 starts a heal,
    // while 50 and 0 do not.
    const bool hurt = !first.dead && first.currentHealth > 0 && first.currentHealth < healthTrigger;
    if (eh->dead || !hurt || cooldDown > 0) return;
    healing = true;
    if (anim) anim->setTrigger("Heal");
    SoundManagerBoss::PlaySound("Spell7");
    invoke(&Knight2Heal::Heal, healDelay);
    invoke(&Knight2Heal::HealEffect, healDelay);
    cooldDown = insertCoolDown;
    // Lock and heal delay run separately: an `insertFreeze` of 1 drops `healing` before the health
    // arrives at 1.5 s.
    freeze = insertFreeze;
}

// Added whatever has happened since the heal began, also to a knight that has fallen meanwhile.
void Knight2Heal::Heal() { knight1Health->currentHealth += healAmount; }

void Knight2Heal::HealEffect() {
    clone(*effect, spawnPoint->position());
    SoundManager::PlaySound("HP");
}

}  // namespace game
