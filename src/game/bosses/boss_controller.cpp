/*
 * Gives a boss's sprite its own shader at the start and, while the knockback flag is up, answers
 * with a flash instead of a recoil, so that the walk goes on unless the boss is dead.
 */
#include "game/bosses/boss_controller.h"

#include <tuple>

#include "engine/drawing.h"
#include "engine/object.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"

namespace game {

namespace {
constexpr const char* flashFloat = "_Threshold";
constexpr float flashOn = 1.1f, flashOff = 0;
constexpr double flashHalfPeriod = 0.1;
}  // namespace

void BossController::expose(engine::Fields& f) {
    EnemyController::expose(f);
    f("hit", hit);
}

void BossController::started() {
    EnemyController::started();
    sprite = object().get<engine::Sprite>();
    if (sprite) sprite->material.shader = hit;
}

bool BossController::knockedBack() {
    if (!eh->knockBack) return false;
    if (eh->dead) return true;
    std::ignore = HurtFlash();
    return false;
}

engine::Sequence BossController::HurtFlash() {
    // The flag is tested once per round of 0.2 s, so a window that closes after the on write still
    // gets its off write.
    while (eh->knockBack) {
        if (sprite) sprite->material.setFloat(flashFloat, flashOn);
        co_await engine::seconds(flashHalfPeriod);
        if (sprite) sprite->material.setFloat(flashFloat, flashOff);
        co_await engine::seconds(flashHalfPeriod);
    }
    co_await engine::nextFrame();
}

void BossController::capsuleOnlyBody() {
    if (eh->dead) return withoutCapsule();
    capsuleThrough(rc->evade);
}

}  // namespace game
