/*
 * Holds the rules for Zazezader's shields, followers and tornadoes. The two shields tell
 * `BossSkill` through `followersFallen()` whether the followers they are bound to are down. The
 * death watcher and the tornado each work alone in their own `frame()`.
 */
#include "game/bosses/zazezader/electro_shields.h"

#include "engine/object.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

void Skill03::expose(Fields& f) {
    exposeTimes(f);
    f("rp", rp);
    f.required("eh", eh);
    f("val", val);
    f("shieldEnd", shieldEnd);
}

bool Skill03::followersFallen() const { return eh->currentHealth <= 0; }

void Skill03Bonus::expose(Fields& f) {
    exposeTimes(f);
    f("rp", rp);
    f.required("eh1", eh1);
    f.required("eh2", eh2);
    f.required("val", val);
    // The scene's field is `shieldEnd2`, but its value lands in the inherited `shieldEnd`.
    f("shieldEnd2", shieldEnd);
}

bool Skill03Bonus::followersFallen() const { return eh1->currentHealth <= 0 && eh2->currentHealth <= 0; }

// The last stage's shield can outlast her; its timeout then leaves her tagged as a plain boss.
void Skill03Bonus::goingByTime() { val->setTag(tags::Boss); }

void ZazezaderFollowers::expose(Fields& f) {
    f.required("eh", eh);
    constexpr const char* names[] = {"oneEyed1", "oneEyed2", "oneEyed3", "oneEyed4", "oneEyed5", "oneEyed6"};
    for (std::size_t i = 0; i < followers.size(); ++i) f.required(names[i], followers[i]);
    f.required("shield", shield);
}

void ZazezaderFollowers::frame() {
    // Nothing latches here, so both calls repeat in every frame that runs after her death.
    if (!eh->dead) return;
    fellFollowers(followers);
    shield->setActive(false);
}

void TornadoSpin::expose(Fields& f) {
    f("x1", x1);
    f("x2", x2);
    f("moveSpeed", moveSpeed);
    f("moveRight", moveRight);
    f("x", x);
    f("y", y);
}

void TornadoSpin::frame() {
    const engine::Vec3 at = object().position();
    if (at.x > x2) {
        moveRight = false;
        object().setLocalScale({x, y, 0});
    } else if (at.x < x1) {
        moveRight = true;
        object().setLocalScale({-x, y, 0});
    }
    // The turn is checked before the step, so the tornado can pass a turning point by up to one
    // step: with `x2` 10 and a step of 0.1, it goes from 9.95 to 10.05 and turns in the next
    // frame.
    const float step = moveSpeed * frameTime();
    object().setPosition({moveRight ? at.x + step : at.x - step, at.y, 0});
}

}  // namespace game
