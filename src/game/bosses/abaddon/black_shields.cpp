/*
 * Supplies the areas that hurt the hero and the walls that shut Abaddon's arena. Each skill gives
 * its base class a shape to search around `skillPos`, and the shields also say when their demons
 * have fallen. `AbaddonFollowers` watches the arena, the boss's health and the closing dialogue
 * every frame and switches walls, shield and demons to match.
 */
#include "game/bosses/abaddon/black_shields.h"

#include "engine/object.h"
#include "engine/physics.h"
#include "game/bosses/boss_arenas.h"
#include "game/core/combat/enemy_health.h"
#include "game/story/boss_dialogues.h"

namespace game {

using engine::Fields;

void Skill01::expose(Fields& f) {
    exposeTimes(f);
    exposePulses(f);
    f("skillRangeX", skillRangeX);
    f("skillRangeY", skillRangeY);
}

engine::Overlaps Skill01::area() {
    return physics().overlapBox(skillPos->position().xy(), {skillRangeX, skillRangeY}, 0, whatIsEnemy);
}

void Skill02::expose(Fields& f) {
    exposeTimes(f);
    exposePulses(f);
    f("skillRange", skillRange);
    f.required("eh", eh);
    f("shieldEnd", shieldEnd);
}

bool Skill02::followersFallen() const { return eh->currentHealth <= 0; }

engine::Overlaps Skill02::area() { return physics().overlapCircle(skillPos->position().xy(), skillRange, whatIsEnemy); }

void Skill02plus::expose(Fields& f) {
    exposeTimes(f);
    exposePulses(f);
    f("skillRange", skillRange);
    f.required("eh1", eh1);
    f.required("eh2", eh2);
    // The scene calls this field `shieldEnd2`, yet it fills the same member that `Skill02` fills
    // from `shieldEnd`.
    f("shieldEnd2", shieldEnd);
}

bool Skill02plus::followersFallen() const { return eh1->currentHealth <= 0 && eh2->currentHealth <= 0; }

engine::Overlaps Skill02plus::area() {
    return physics().overlapCircle(skillPos->position().xy(), skillRange, whatIsEnemy);
}

void AbaddonFollowers::expose(Fields& f) {
    f.required("eh", eh);
    constexpr const char* names[] = {"demon1", "demon2", "demon3", "demon4", "demon5", "demon6"};
    // The names pair with the demons by index, so a larger `demons` array needs as many more names
    // here.
    for (std::size_t i = 0; i < demons.size(); ++i) f.required(names[i], demons[i]);
    f.required("shield", shield);
    f.required("blackWall1", blackWall1);
    f.required("blackWall2", blackWall2);
    f.required("hPUI", hPUI);
    f.required("vD2", vD2);
    f.method("Activate", &AbaddonFollowers::Activate);
    f.method("Deactivate", &AbaddonFollowers::Deactivate);
}

void AbaddonFollowers::frame() {
    // `spawned` stays up after the entry, so the latch is what keeps the walls from being called
    // up again on later frames.
    if (hPUI->spawned && !wallLatch) {
        wallLatch = true;
        invoke(&AbaddonFollowers::Activate, 0.5);
    }
    if (!eh->dead) return;
    // Every frame while he lies dead, so that no demon outlives him.
    fellFollowers(demons);
    shield->setActive(false);
    // The condition holds on later frames too, so the call is made repeatedly; `Deactivate` only
    // sets a fixed state, and repeating it changes nothing more.
    if (vD2->dialogueEnded) invoke(&AbaddonFollowers::Deactivate, 2.5);
}

void AbaddonFollowers::Activate() {
    blackWall1->setActive(true);
    blackWall2->setActive(true);
}

void AbaddonFollowers::Deactivate() {
    blackWall1->setActive(false);
    blackWall2->setActive(false);
}

}  // namespace game
