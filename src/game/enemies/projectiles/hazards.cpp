/*
 * Holds the hazards that hurt the hero and two timed effects that clear themselves away. The
 * projectile and the poison cloud share one path: find colliders in a circle, keep those whose
 * object carries the hero's controller, deal damage and call showDamage(). The timed components
 * issue their ending through invoke() from a repeated step, so the earliest call decides when it
 * happens.
 */
#include "game/enemies/projectiles/hazards.h"

#include <tuple>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/interface.h"
#include "engine/log.h"
#include "engine/object.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/enemies/projectiles/projectiles.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

void showDamage(engine::Component& self, const engine::Ref<engine::Object>& popUp,
                const engine::Ref<engine::Object>& at, float damage) {
    // The pop-up is optional, but the spawn point is read untested, so callers register it as
    // required.
    if (!popUp) return;
    engine::Object& shown = self.clone(*popUp, at->position());
    // A pop-up without a text child is still shown, just without the number.
    if (auto* words = shown.getInChildren<engine::WorldText>()) words->text = engine::formatNumber(damage);
}

void ProjectileDamage::expose(Fields& f) {
    f.required("attackPos", attackPos);
    f("attackRange", attackRange);
    f("whatIsEnemy", whatIsEnemy);
    f("ProjectileDMG", ProjectileDMG);
    f("damagePOPUP", damagePOPUP);
    f.required("damageSpawnPoint", damageSpawnPoint);
}

void ProjectileDamage::triggerEntered(engine::Collider& other) {
    // The touch only sets off the hit; who is hurt comes from the circle, which may reach
    // colliders other than the one that entered.
    if (!tags::isPlayer(other.object().tag())) return;
    for (engine::Collider& found : physics().overlapCircle(attackPos->position().xy(), attackRange, whatIsEnemy)) {
        // Something on the hero's layer that is not the hero takes nothing.
        MorvelController* hero = found.object().get<MorvelController>();
        if (!hero) continue;
        // Runs once per hero collider found: two colliders and a damage of 3 make two calls of 3
        // and two numbers.
        hero->TakeProjectileDamage(ProjectileDMG);
        showDamage(*this, damagePOPUP, damageSpawnPoint, ProjectileDMG);
    }
}

void Gaz01::expose(Fields& f) {
    f.required("gazPos", gazPos);
    f("gazRange", gazRange);
    f("whatIsEnemy", whatIsEnemy);
    f("meleeDMG", meleeDMG);
    f("cooldDown", cooldDown);
    f("insertCoolDown", insertCoolDown);
    f("hitDelay", hitDelay);
    f("timeToDestroy", timeToDestroy);
    f("x", x);
    f("y", y);
    f("damagePOPUP", damagePOPUP);
    f.required("damageSpawnPoint", damageSpawnPoint);
}

void Gaz01::started() {
    // A scene without a hero has nobody to poison.
    player = aimPoint(*this);
    // Turned once, at the start; the cloud does not follow the hero's side afterwards.
    if (player) mirrorToward(object(), *player, x, y);
}

// The call issued in its first frame is the one that counts.
void Gaz01::frame() {
    if (!player) return;
    invoke(&Gaz01::Destroyeffect, timeToDestroy);
    if (cooldDown <= 0) {
        // Set rather than added to, so the overshoot is dropped: with a cooldown of 1 s and frames
        // of 0.4 s it runs 0.6, 0.2, -0.2, and the next pulse comes after 1.2 s.
        cooldDown = insertCoolDown;
        std::ignore = pulse();  // a pulse is never called off
    }
    cooldDown -= frameTime();
}

engine::Sequence Gaz01::pulse() {
    co_await engine::seconds(hitDelay);
    // The circle is measured after the wait, so a hero who leaves it during hitDelay is not hit.
    for (engine::Collider& found : physics().overlapCircle(gazPos->position().xy(), gazRange, whatIsEnemy)) {
        MorvelController* hero = found.object().get<MorvelController>();
        if (!hero) continue;
        hero->TakeMeleeDamage(meleeDMG);
        showDamage(*this, damagePOPUP, damageSpawnPoint, meleeDMG);
    }
}

void Gaz01::Destroyeffect() { remove(object()); }

void SelfDestroy2::expose(Fields& f) {
    f("timeToDestroy", timeToDestroy);
    f("SoundEffect", SoundEffect);  // a clip of the boss bank, by its name there
}

void SelfDestroy2::started() { SoundManagerBoss::PlaySound(SoundEffect); }

// Issued on every frame it is on; the first one switches it off.
void SelfDestroy2::frame() { invoke(&SelfDestroy2::Destroy, timeToDestroy); }

// The object is switched off, not removed, so it stays in the scene.
void SelfDestroy2::Destroy() { object().setActive(false); }

void DeathTest::expose(Fields& f) { f.required("eh", eh); }

void DeathTest::started() { anim = object().get<engine::SpriteAnimation>(); }

void DeathTest::physicsStep() {
    if (!eh->dead) return;
    // The animation may be absent; the object is removed all the same.
    if (anim) anim->setTrigger("SDeath");
    invoke(&DeathTest::Disapear, 1);
}

void DeathTest::Disapear() { remove(object()); }

}  // namespace game
