/*
 * Drives a boss's timed volley. Each frame drops an expired lock, runs both timers down, looks for
 * the hero in the detection box and, when health and timer allow, hands over to `volley()`, which
 * schedules one `Shot` per clone and reloads the timers. A shot reads its template and its point's
 * position only when its delay is over, so a clone appears where the point is by then.
 */
#include "game/bosses/volleys.h"

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "game/core/combat/enemy_health.h"

namespace game {

namespace {
// The delayed call of each clone, by its place in the volley.
constexpr void (BossVolley::*shotCalls[])() = {&BossVolley::Shot<0>, &BossVolley::Shot<1>, &BossVolley::Shot<2>,
                                               &BossVolley::Shot<3>, &BossVolley::Shot<4>, &BossVolley::Shot<5>};
}  // namespace

void BossVolley::expose(engine::Fields& f) {
    f("timeBtwShots", timeBtwShots);
    f(shape_.reload, insertTimeBtwShots);
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f.required("attackPos", attackPos);
    f("attackRangeX", attackRangeX);
    f("attackRangeY", attackRangeY);
    f("whatIsEnemy", whatIsEnemy);
    f.required("eh", eh);
    f("player", player);
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void BossVolley::started() {
    anim = object().get<engine::SpriteAnimation>();
    aa = false;
    stopChasing = false;
}

void BossVolley::frame() {
    // The lock falls before the timers run down, the volley comes after them.
    if (freeze <= 0) aa = false;
    timeBtwShots -= frameTime();
    stopChasing = false;
    freeze -= frameTime();

    const engine::Overlaps found =
        physics().overlapBox(attackPos->position().xy(), {attackRangeX, attackRangeY}, 0, whatIsEnemy);
    // The timers have already run and `stopChasing` is down, so a boss whose timer ran out while
    // held can fire once the hold ends.
    if (held()) return;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!anyHolds(shape_.windows, eh->currentHealth)) continue;
        stopChasing = true;
        // The reload set by `volley()` keeps a second overlap in the same frame from firing again,
        // provided it is above 0.
        if (timeBtwShots > 0) continue;
        volley();
    }
}

void BossVolley::volley() {
    aa = true;
    if (anim) anim->setTrigger("Attack1");
    invoke(&BossVolley::Sound, shape_.soundDelay);
    // `shotCalls` has six entries, so a member may list at most six clones.
    for (std::size_t i = 0; i < clones_.size(); ++i) invoke(shotCalls[i], *clones_[i].delay);
    volleyStarted();
    timeBtwShots = insertTimeBtwShots;
    freeze = insertFreeze;
}

}  // namespace game
