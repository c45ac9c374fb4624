/*
 * Moves its object toward `player` while the circle around `attackPos` overlaps a collider on the
 * `whatIsEnemy` layers, then sets the sign of its horizontal scale so that it faces the player.
 */
#include "game/enemies/controllers/suicider.h"

#include "engine/object.h"
#include "engine/physics.h"

namespace game {

void EnemySuiciderFOV::expose(engine::Fields& f) {
    f.required("attackPos", attackPos);
    f("attackRange", attackRange);
    f("whatIsEnemy", whatIsEnemy);
    f.required("player", player);
    f("speed", speed);
}

void EnemySuiciderFOV::frame() {
    // Only the count is used: at speed 1 and a 0.02 s frame, two colliders give two steps of 0.02
    // units, and none leaves it in place.
    const std::size_t found = physics().overlapCircle(attackPos->position().xy(), attackRange, whatIsEnemy).size();
    // One step per collider found, in the plane.
    for (std::size_t i = 0; i < found; ++i) {
        const engine::Vec2 at =
            engine::moveTowards(object().position().xy(), player->position().xy(), float(speed) * frameTime());
        object().setPosition({at, 0});
    }
    const float heroX = player->position().x, ownX = object().position().x;
    // Equal x matches neither branch, so the last facing stays.
    if (heroX > ownX)
        object().setLocalScale({2, 2, 0});
    else if (heroX < ownX)
        object().setLocalScale({-2, 2, 0});
}

}  // namespace game
