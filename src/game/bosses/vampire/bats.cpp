/*
 * Flies a bat at the hero and, on contact, turns the hero's loss into the vampire's gain. The
 * flight turns toward the aim point whenever there is one, but steps and sets its own end only
 * while its sight circle finds a collider. Contact is split between two components: one ends the
 * bat, the other deals the bite, and neither calls the other. The bite reaches the vampire by its
 * tag and writes its health directly.
 */
#include "game/bosses/vampire/bats.h"

#include "engine/bodies.h"
#include "engine/object.h"
#include "game/bosses/boss_steps.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/enemies/projectiles/hazards.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

void ProjectileBat::expose(Fields& f) {
    f("player", player);
    f("speed", speed);
    f("x", x);
    f("y", y);
    f.required("deathanimation", deathanimation);
    f.required("spawnPoint", spawnPoint);
    f("timeToDestroy", timeToDestroy);
    f.required("attackPos", attackPos);
    f("attackRange", attackRange);
    f("whatIsEnemy", whatIsEnemy);
    f.method("Destroyeffect", &ProjectileBat::Destroyeffect);
}

void ProjectileBat::started() { player = findWithTag(tags::PlayerPos); }

void ProjectileBat::frame() {
    // With nothing to aim at, a bat neither turns nor flies.
    if (player) {
        const engine::Vec3 aim = player->position();
        faceToward(object(), aim.x, x, y);
        const std::size_t seen = physics().overlapCircle(attackPos->position().xy(), attackRange, whatIsEnemy).size();
        // One step per collider found, each from where the last one ended: at speed 3 and a 0.02 s
        // frame, two colliders bring the bat 0.12 units nearer.
        for (std::size_t i = 0; i < seen; ++i) {
            object().setPosition({engine::moveTowards(object().position().xy(), aim.xy(), speed * frameTime()), 0});
            // The first of these calls is the one that ends the bat.
            invoke(&ProjectileBat::Destroyeffect, timeToDestroy);
        }
    }
    // The dash flag is static, so one dash opens every bat; writing it in each frame, even without
    // an aim point, brings the collider back afterwards.
    if (auto* body = object().get<engine::CircleCollider>()) body->setEnabled(!MorvelController::evadeP);
}

void ProjectileBat::Destroyeffect() {
    clone(*deathanimation, spawnPoint->position());
    remove(object());
}

void ProjectileBat::triggerEntered(engine::Collider& other) {
    if (!tags::oneOf(other.object().tag(),
                     {tags::Player, tags::RedFire, tags::PurpleFire, tags::Obstacle, tags::Platform}))
        return;
    burst();
}

void ProjectileBat::burst() {
    clone(*deathanimation, spawnPoint->position());
    remove(object());
    if (auto* body = object().get<engine::CircleCollider>()) body->setEnabled(false);
}

void ProjectileBatDamage::expose(Fields& f) {
    f.required("attackPos", attackPos);
    f("hurtRange", hurtRange);
    f("whatIsEnemy", whatIsEnemy);
    f("ProjectileDMG", ProjectileDMG);
    f("healAmount", healAmount);
    f("damagePOPUP", damagePOPUP);
    f.required("damageSpawnPoint", damageSpawnPoint);
    f("healPOPUP", healPOPUP);
    f.required("healSpawnPoint", healSpawnPoint);
    f("eh", eh);
}

void ProjectileBatDamage::triggerEntered(engine::Collider& other) {
    engine::Object* vampire = findWithTag(tags::Vampire);
    // Without a tagged vampire the bite does nothing, so the hero is not hurt either.
    if (!vampire) return;
    eh = vampire->get<EnemyHealth>();
    if (!eh || !tags::isPlayer(other.object().tag())) return;
    for (engine::Collider& collider : physics().overlapCircle(attackPos->position().xy(), hurtRange, whatIsEnemy)) {
        auto* hero = collider.object().get<MorvelController>();
        if (!hero) continue;
        hero->TakeProjectileDamage(ProjectileDMG);
        if (eh->currentHealth < eh->maxHealth) eh->currentHealth += healAmount;
        showDamage(*this, damagePOPUP, damageSpawnPoint, ProjectileDMG);
        // At exactly full health the method ends with no heal pop-up. From 95 of 100, a heal of 10
        // gives 105, which gets past this test and is shown.
        if (eh->currentHealth == eh->maxHealth) return;
        showDamage(*this, healPOPUP, healSpawnPoint, healAmount);
    }
}

}  // namespace game
