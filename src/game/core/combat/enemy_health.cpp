/*
 * Keeps an enemy's health and carries it from a hit to its death. The four attack entries share
 * `hit`, which drops the blow if a guard is up or the enemy is dead, and otherwise starts the
 * reactions and subtracts the damage. The physics step then brings the health into range and sets
 * `dead`; from there `frame` holds the health down and chooses a death by the tag of `Enemy`.
 * Traps reach the same path without asking the guards, and bosses wait for a dialogue to end
 * before they die.
 */
#include "game/core/combat/enemy_health.h"

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/log.h"
#include "engine/object.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/attacks.h"
#include "game/core/combat/guards.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"
#include "game/story/boss_dialogues.h"

namespace game {

using engine::Fields;

/// How one hit entry differs from the others.
struct EnemyHealth::Entry {
    // A function rather than a pointer to an attack, because each enemy looks up its own
    // references to the hero's attacks at start.
    FireStateAttack* (*popUps)(const EnemyHealth&);  // the attack that shows the pop-ups
    bool heavy;       // a heavy blow: no miss or damage pop-up, no sound, no shield reflection
    const char* log;  // the debug-log line
};

EnemyHealth::EnemyHealth() = default;

void EnemyHealth::expose(Fields& f) {
    f("maxHealth", maxHealth);
    f("minHealth", minHealth);
    f("currentHealth", currentHealth);
    f("vD2", vD2);
    f("vD3", vD3);
    f("vD4", vD4);
    f("vD5", vD5);
    f("k1d", k1d);
    f("k2d", k2d);
    f("ed", ed);
    f("eb", eb);
    f("eb2", eb2);
    f("effect", effect);
    f("effect2", effect2);
    f("spawnPoint", spawnPoint);
    f("spawnPoint2", spawnPoint2);
    f("spawnDelay", spawnDelay);
    f("Enemy", Enemy);
    f("timeToDisapear", timeToDisapear);
    f("timeToDeathAnimation", timeToDeathAnimation);
    f("playerPos", playerPos);
    f("dead", dead);
    f("spawnn1", spawnn1);
    f("spawnn2", spawnn2);
    f("cC2", cC2);
    f("knockBack", knockBack);
    f("knockBackCD", knockBackCD);
    f("insertKnockBackCD", insertKnockBackCD);
    f("playerTags", playerTags);
    f.method("Spawn1", &EnemyHealth::Spawn1);
    f.method("Spawn2", &EnemyHealth::Spawn2);
    f.method("DeathAnimation", &EnemyHealth::DeathAnimation);
    f.method("Disapear", &EnemyHealth::Disapear);
}

void EnemyHealth::started() {
    dead = false;
    anim = object().get<engine::SpriteAnimation>();
    // The health set at the start becomes the maximum, whatever `maxHealth` held: with 300 against
    // a `maxHealth` of 100, the clamp in `physicsStep` would otherwise cut the enemy to 100.
    maxHealth = currentHealth;
    if (playerTags.empty()) return;
    // Only the first tag is searched, and only once. Without a hero the enemy still takes damage,
    // but the references that pop-ups and the shield reflection need are not filled in here.
    if (engine::Object* hero = findWithTag(playerTags.front())) {
        rp = hero->get<MorvelController>();
        lA = hero->get<LightAttack>();
        sA = hero->get<SpecialAttack>();
        sA2 = hero->get<SpecialAttack2>();
    }
}

void EnemyHealth::physicsStep() {
    knockBackCD -= frameTime();
    if (knockBackCD <= 0) knockBack = false;

    if (currentHealth < 0) currentHealth = minHealth;
    if (currentHealth > maxHealth)
        currentHealth = maxHealth;
    else if (currentHealth < minHealth)
        currentHealth = minHealth;
    // Tested after the clamp: with `minHealth` at 0, a blow of 25 on 10 health gives -15, which
    // becomes 0 and sets the flag. Raising the health later does not lower it again.
    if (currentHealth <= 0) dead = true;

    if (playerPos) {
        const float heroX = playerPos->position().x, ownX = object().position().x;
        // Picks the side for the hit effect: a hero at 5 and an enemy at 3 select `Spawn2`. At
        // equal positions the last side stays selected.
        if (heroX > ownX) {
            spawnn1 = false;
            spawnn2 = true;
        } else if (heroX < ownX) {
            spawnn1 = true;
            spawnn2 = false;
        }
    }
}

// Hits.

namespace {
FireStateAttack* lightPopUps(const EnemyHealth& h) { return h.lA.get(); }
// Null when the hero lacks the attack, which is why `hit` tests the result before using it.
FireStateAttack* specialPopUps(const EnemyHealth& h) { return h.sA.get(); }
FireStateAttack* special2PopUps(const EnemyHealth& h) { return h.sA2.get(); }
}  // namespace

void EnemyHealth::TakeLightDamage(float damage) { hit(damage, {lightPopUps, false, "LIGHT DAMAGE TAKEN BY MORVEL"}); }
// The heavy attack is no `FireStateAttack` and has no "Blocked!" pop-up of its own, so the light
// attack shows it in its place.
void EnemyHealth::TakeHeavyDamage(float damage) { hit(damage, {lightPopUps, true, "HEAVY DAMAGE TAKEN BY MORVEL"}); }
void EnemyHealth::TakeSpecialDamage(float damage) {
    hit(damage, {specialPopUps, false, "SPECIAL DAMAGE TAKEN BY MORVEL"});
}
void EnemyHealth::TakeSpecial2Damage(float damage) {
    hit(damage, {special2PopUps, false, "SPECIAL 2 DAMAGE TAKEN BY MORVEL"});
}

// One raised guard is enough, and a guard that is not set counts as lowered.
bool EnemyHealth::guarded() const {
    return (eb && eb->block) || (eb2 && eb2->block) || (ed && ed->evade) || (k1d && k1d->evade) || (k2d && k2d->evade);
}

void EnemyHealth::hit(float damage, const Entry& entry) {
    FireStateAttack* popUps = entry.popUps(*this);
    // The guard's pop-up comes before the test of `dead`: a guarded dead enemy still shows it.
    if (eb && eb->block) {
        if (popUps) popUps->invoke(&FireStateAttack::ShowBlockPOPUP, 0);
    } else if ((ed && ed->evade) || (k1d && k1d->evade) || (k2d && k2d->evade)) {
        if (popUps && !entry.heavy) popUps->invoke(&FireStateAttack::ShowMissPOPUP, 0);
    }
    // A blow stopped here causes no knock-back, camera shake, hit effect or loss of health.
    if (guarded() || dead) return;

    knockBack = true;
    // Each hit restarts the knock-back time instead of adding to it.
    knockBackCD = insertKnockBackCD;
    if (cC2) {
        // The shake's length and strength must be in place before `shakeSoon` triggers it 0.05 s
        // later.
        cC2->insertShakeDuration = 0.1f;
        cC2->shakeMagnitude = 0.1f;
        std::ignore = shakeSoon();
    }
    spawnOnSide();
    if (!entry.heavy) SoundManager2::PlaySound("EnemyHit");
    currentHealth -= damage;  // the next physics step clamps it
    if (!entry.heavy && popUps) popUps->invoke(&FireStateAttack::ShowDamagePOPUP, 0);
    log().write(entry.log);
    // Zazezader's shield sends half of every blow back to the hero.
    if (!entry.heavy && rp && Enemy && Enemy->tag() == tags::Zazezader) rp->currentHealth -= damage / 2;
}

engine::Sequence EnemyHealth::shakeSoon() {
    co_await engine::seconds(0.05);
    // Tested again because the reference may have become empty during the wait.
    if (cC2) cC2->TriggerShake();
}

void EnemyHealth::spawnOnSide() {
    // `spawnn1` wins if both flags are up; with neither up no effect appears.
    if (spawnn1)
        invoke(&EnemyHealth::Spawn1, spawnDelay);
    else if (spawnn2)
        invoke(&EnemyHealth::Spawn2, spawnDelay);
}

void EnemyHealth::Spawn1() {
    if (effect) clone(*effect, spawnPoint ? spawnPoint->position() : object().position());
}

void EnemyHealth::Spawn2() {
    if (effect2) clone(*effect2, spawnPoint2 ? spawnPoint2->position() : object().position());
}

// Unlike `hit`, it tests neither the guards nor `dead` and starts no reaction; the next physics
// step clamps the health and notices a death.
void EnemyHealth::TakeTrapDamage(float damage) {
    currentHealth -= damage;
    log().write("TRAP DAMAGE TAKEN BY TRAP");
}

void EnemyHealth::triggerEntered(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag != tags::Trap && tag != tags::Trap2) return;
    // The sound plays for the first trap only, while the effect and the loss of all health are
    // repeated at each entry.
    if (!trapSoundLatch) {
        trapSoundLatch = true;
        SoundManager2::PlaySound("EnemyHit");
    }
    spawnOnSide();
    // Death is not started here: the next physics step finds the health at 0 and sets `dead`.
    currentHealth = 0;
    log().write("Trapped");
}

// Death.

void EnemyHealth::frame() {
    if (!dead) return;
    currentHealth = minHealth;  // every frame, so that a later heal is undone
    // The conditional yields a temporary string, which the const reference keeps alive to the end
    // of the method.
    const std::string& tag = Enemy ? Enemy->tag() : std::string(tags::Untagged);
    if (tag == tags::Boss || tag == tags::Vampire || tag == tags::Zazezader) {
        if (vD2 && vD2->dialogueEnded) bossDeath();
    } else if (tag == tags::Enemy) {
        ordinaryDeath();
    } else if (tag == tags::Knight) {
        // Any one of the three dialogues having ended is enough, and those not set are passed
        // over.
        if ((vD4 && vD4->dialogueEnded) || (vD3 && vD3->dialogueEnded) || (vD5 && vD5->dialogueEnded)) bossDeath();
    } else if (tag == tags::Lieu1) {
        if (vD2 && vD2->dialogueEnded) bossDeath();
    }
    // Any other tag ("Untagged" mid-dash) waits until the tag is one of these again.
}

void EnemyHealth::ordinaryDeath() {
    // `frame` calls this on every frame after death, so without the latch the two calls would be
    // scheduled again each time.
    if (deathLatch) return;
    deathLatch = true;
    invoke(&EnemyHealth::DeathAnimation, timeToDeathAnimation);
    // Both delays count from the same moment: with 0.5 for the animation and 2 here, the body
    // stays for 1.5 s after the animation starts.
    invoke(&EnemyHealth::Disapear, timeToDisapear);
}

void EnemyHealth::bossDeath() {
    if (!deathLatch) {
        deathLatch = true;
        invoke(&EnemyHealth::DeathAnimation, timeToDeathAnimation);
    }
    // Outside the latch, so a collider switched on again is switched off on the next frame.
    // `Disapear` is not scheduled here, so a boss's body stays after its death animation.
    if (auto* body = object().get<engine::CapsuleCollider>()) body->setEnabled(false);
}

void EnemyHealth::DeathAnimation() {
    if (anim) anim->setTrigger("Death");
}

void EnemyHealth::Disapear() { object().setActive(false); }

}  // namespace game
