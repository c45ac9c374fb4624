/*
 * Lets an enemy answer the hero's attack with a timed block or an evade dash. A ray that meets the
 * hero mid-attack only sets `direction`; the next physics step's countdown then raises `block` or
 * `evade`, runs the time down and starts the cool-down. The `insert` fields hold the full lengths
 * and their plain counterparts the time left, reloaded at each end. `Guard` does the sensing,
 * `BlockGuard` and `DashGuard` the timing, and the final classes choose the order of the checks
 * and fill in the hooks.
 */
#include "game/core/combat/guards.h"

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "game/bosses/knights/knight_skills.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/attacks.h"
#include "game/core/combat/enemy_health.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

// Every guard.

void Guard::exposeShared(Fields& f) {
    f("light", light);
    f("heavy", heavy);
    f("special", special);
    f("special2", special2);
    f("rayPos", rayPos);
    f("rayPos2", rayPos2);
    f("distance", distance);
    f("distance2", distance2);
    f("whatIsEnemy", whatIsEnemy);
    f("direction", direction);
}

void Guard::started() { anim = object().get<engine::SpriteAnimation>(); }

// An unset attack counts as not busy, so a guard with none of the four set never reacts.
bool Guard::attackBusy() const {
    return (light && light->lA) || (heavy && heavy->hA) || (special && special->sA) || (special2 && special2->sA2);
}

// With no origin there is no ray, so a guard can work with one side only.
const engine::Object* Guard::attackerOn(const engine::Ref<engine::Object>& origin, float length) {
    if (!origin) return nullptr;
    const engine::RayHit hit = physics().rayCast(origin->position().xy(), origin->right(), length, whatIsEnemy);
    if (!hit || !tags::isPlayer(hit.collider->object().tag()) || !attackBusy()) return nullptr;
    return &hit.collider->object();
}

// At equal x, or with `of` unset, both flags keep their former values, so the last known side
// stays in force. With the enemy at x 5, a hero at 3 sets left and one at 7 sets right.
void Guard::sides(const engine::Ref<engine::Object>& of, bool& left, bool& right) const {
    if (!of) return;
    const float theirX = of->position().x, ownX = object().position().x;
    if (theirX > ownX) {
        left = false;
        right = true;
    } else if (theirX < ownX) {
        left = true;
        right = false;
    }
}

// Block stances.

void BlockGuard::exposeShared(Fields& f) {
    Guard::exposeShared(f);
    f("block", block);
    f("blockTime", blockTime);
    f("insertBlockTime", insertBlockTime);
    f("blockCoolDown", blockCoolDown);
    f("insertBlockCoolDown", insertBlockCoolDown);
    f("playerPos", playerPos);
    f("spawnn1", spawnn1);
    f("spawnn2", spawnn2);
    f("effect", effect);
    f("effect2", effect2);
    f("spawnPoint", spawnPoint);
    f("spawnDelay", spawnDelay);
    f.method("Spawn1", &BlockGuard::Spawn1);
    f.method("Spawn2", &BlockGuard::Spawn2);
}

// The time must be loaded here: `countDown` takes a `blockTime` of 0 as a finished block and would
// end the first one without raising `block`.
void BlockGuard::started() {
    Guard::started();
    blockCoolDown = 0;
    block = false;
    blockTime = insertBlockTime;
}

// With 0.05 s to block and steps of 0.02 s, three steps leave 0.03, 0.01 and -0.01 with `block`
// up, and the fourth lowers it and loads the cool-down. That closing step returns true as well, so
// the caller starts no new block in it.
bool BlockGuard::countDown() {
    if (blockCoolDown > 0) {
        blockCoolDown -= frameTime();
        return true;
    }
    if (direction != 1) return false;
    if (blockTime <= 0) {
        block = false;
        direction = 0;
        blockTime = insertBlockTime;
        blockCoolDown = insertBlockCoolDown;
    } else {
        blockTime -= frameTime();
        block = true;
    }
    return true;
}

// Sets `direction` but leaves `block` down until `countDown` runs again. For the blue body in
// front, a `blockTime` of 2.5 counts seconds 0, 1 and 2 and gives three sparks, and a time of 0
// gives none; any other case gives one.
void BlockGuard::startBlock(const engine::Object& attacker, bool front, bool logs) {
    direction = 1;
    if (anim) anim->setTrigger("Block");
    braced();
    // Seen in front on the blue body, the block sparks once for every second it has begun to last.
    int sparks = 1;
    if (front && attacker.tag() == tags::Player) {
        sparks = 0;
        for (float second = 0; second < blockTime; ++second) ++sparks;
    }
    const bool eachLogged = logs && sparks > 0 && front && attacker.tag() == tags::Player;
    // Every spark gets the same delay, so they appear together, and with neither side flag set
    // there are none.
    for (int i = 0; i < sparks; ++i) {
        if (spawnn1) {
            invoke(&BlockGuard::Spawn1, spawnDelay);
            if (eachLogged) log().write("Attack Blocked 1");
        } else if (spawnn2) {
            invoke(&BlockGuard::Spawn2, spawnDelay);
            if (eachLogged) log().write("Attack Blocked 2");
        }
    }
}

void BlockGuard::Spawn1() {
    if (effect) clone(*effect, spawnPoint ? spawnPoint->position() : object().position());
}

void BlockGuard::Spawn2() {
    if (effect2) clone(*effect2, spawnPoint ? spawnPoint->position() : object().position());
}

void EnemyBlock::expose(Fields& f) {
    exposeShared(f);
    f.required("eh", eh);
    f("insertSound", insertSound);
}

// The sides are refreshed first because `startBlock` picks the spark's side from them. `eh` is
// read without a check, which is why it is exposed as required.
void EnemyBlock::physicsStep() {
    sides(playerPos, spawnn1, spawnn2);
    if (eh->dead) return;  // frozen as it stands, a block that is up included
    if (countDown()) return;
    if (const engine::Object* attacker = attackerOn(rayPos, distance)) startBlock(*attacker, true, true);
    if (const engine::Object* attacker = attackerOn(rayPos2, distance2)) startBlock(*attacker, false, true);
}

void EnemyBlock::braced() { SoundManager2::PlaySound(insertSound); }

void EnemyBlock2::expose(Fields& f) { exposeShared(f); }

void EnemyBlock2::physicsStep() {
    sides(playerPos, spawnn1, spawnn2);
    // A blow from behind breaks the block: it ends at the next step.
    if (const engine::Object* attacker = attackerOn(rayPos2, distance2)) {
        block = false;
        blockTime = 0;
        if (attacker->tag() == tags::Player) log().write("Flanked");
    }
    if (countDown()) return;
    if (const engine::Object* attacker = attackerOn(rayPos, distance)) startBlock(*attacker, true, false);
}

// Evade dashes.

void DashGuard::exposeShared(Fields& f) {
    Guard::exposeShared(f);
    f("evade", evade);
    f("dashSpeed", dashSpeed);
    f("dashTime", dashTime);
    f("insertDashTime", insertDashTime);
    f("dashCoolDown", dashCoolDown);
    f("insertDashCoolDown", insertDashCoolDown);
    f("player", player);
    f.required("eh", eh);
}

void DashGuard::started() {
    Guard::started();
    dashCoolDown = 0;
    evade = false;
    dashTime = insertDashTime;
}

bool DashGuard::held() const { return eh->dead; }

// The phases exclude one another in this order: death, cool-down, dash, watching. The rays are
// cast only when none of the first three applies.
void DashGuard::physicsStep() {
    if (eh->dead) {
        // Called again at every step after the death, so an override must bear repetition.
        frozen();
        return;
    }
    if (dashCoolDown > 0) {
        dashCoolDown -= frameTime();
        return;
    }
    if (direction == 1 || direction == 2) {
        if (dashTime <= 0) {
            evade = false;
            direction = 0;
            dashCoolDown = insertDashCoolDown;
            dashTime = insertDashTime;
            dashEnded();
        } else {
            dashTime -= frameTime();
            evade = true;
            // At a speed of 10 and a step of 0.02 s, direction 1 moves the enemy by -0.2 in x and
            // direction 2 by 0.2.
            const float step = dashSpeed * frameTime() * (direction == 1 ? -1.0f : 1.0f);
            object().setPosition(object().position() + engine::Vec3(step, 0, 0));
            dashStep();
        }
        return;
    }
    for (int ray = 0; ray < 2; ++ray) {
        const engine::Object* attacker = ray == 0 ? attackerOn(rayPos, distance) : attackerOn(rayPos2, distance2);
        if (held()) return;
        // Without `player` the side of the dash cannot be told, so none starts.
        if (!attacker || !player) continue;
        const float heroX = player->position().x, ownX = object().position().x;
        if (heroX < ownX)
            direction = 1;
        else if (heroX > ownX)
            direction = 2;
        if (anim) anim->setTrigger("Dash");
    }
}

void EnemyDash::expose(Fields& f) { exposeShared(f); }

// Runs at every step of the dash. From the second step on the tag is already "Untagged", and the
// test keeps that from overwriting the saved one.
void EnemyDash::dashStep() {
    if (object().tag() != tags::Untagged) tagBeforeDash_ = object().tag();
    object().setTag(tags::Untagged);
}

void EnemyDash::dashEnded() {
    object().setTag(tags::Enemy);
    tagBeforeDash_.clear();
}

// An enemy that dies mid-dash takes back its tag, so that its death runs; the dash itself stays frozen.
void EnemyDash::frozen() {
    // The tag is put back only if it is still the dash's own. Clearing the saved copy turns the
    // later calls into no-ops.
    if (!tagBeforeDash_.empty() && object().tag() == tags::Untagged) object().setTag(tagBeforeDash_);
    tagBeforeDash_.clear();
}

void Knight1Dash::expose(Fields& f) {
    exposeShared(f);
    f("k1c", k1c);
}

// It is asked only after a ray, so casting holds back a new dash but does not stop one under way.
// An unset `k1c` counts as not casting.
bool Knight1Dash::held() const { return (k1c && k1c->Casting) || DashGuard::held(); }

void Knight2Dash::expose(Fields& f) {
    exposeShared(f);
    f("k2h", k2h);
}

bool Knight2Dash::held() const { return (k2h && k2h->healing) || DashGuard::held(); }

}  // namespace game
