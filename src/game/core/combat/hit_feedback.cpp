/*
 * Shows the outcome of hits through small components that each look after themselves. The health
 * bar and the death effect poll `EnemyHealth` every frame instead of being told of a hit, while
 * the pop-up, the blood and the hit effect schedule their own removal when they start.
 */
#include "game/core/combat/hit_feedback.h"

#include "engine/object.h"
#include "engine/random.h"
#include "game/core/combat/enemy_health.h"

namespace game {

using engine::Fields;

void EnemyHealthBar::expose(Fields& f) {
    f.required("eh", eh);
    f("localscale", localscale);
}
void EnemyHealthBar::started() { localscale = object().localScale(); }
void EnemyHealthBar::frame() { object().setLocalScale({eh->currentHealth, localscale.y, localscale.z}); }

void DamagePOPUPScript::expose(Fields& f) {
    f("destroyTime", destroyTime);
    f("RandomSpawn", RandomSpawn);
}

// A `RandomSpawn` of (4, 0, 0) shifts the pop-up by -4 to 4 in local x and leaves y and z alone.
void DamagePOPUPScript::started() {
    remove(object(), destroyTime);
    const engine::Vec3 offset{random().range(-RandomSpawn.x, RandomSpawn.x),
                              random().range(-RandomSpawn.y, RandomSpawn.y),
                              random().range(-RandomSpawn.z, RandomSpawn.z)};
    object().setLocalPosition(object().localPosition() + offset);
}

void DamagePOPUPScript::frame() {
    object().setPosition(object().position() + engine::Vec3(object().up() * (4.5f * frameTime())));
}

void BloodScript::started() { invoke(&BloodScript::DestroyBlood, 2); }
void BloodScript::DestroyBlood() { remove(object()); }

void HitScript::expose(Fields& f) { f("timeToDestroy", timeToDestroy); }
void HitScript::started() { invoke(&HitScript::Destroyeffect, timeToDestroy); }
void HitScript::Destroyeffect() { remove(object()); }

void SkullDeath::expose(Fields& f) {
    f.required("eh", eh);
    f("deathanimation", deathanimation);
    f("spawnPoint", spawnPoint);
}

// It reads the raw health, so it comes before the physics step that raises `dead`.
void SkullDeath::frame() {
    // `spawned` is needed because the health stays at 0 after the death, and each later frame
    // would otherwise clone another effect.
    if (spawned || eh->currentHealth > 0) return;
    spawned = true;
    if (deathanimation) clone(*deathanimation, spawnPoint ? spawnPoint->position() : object().position());
}

}  // namespace game
