/*
 * Exposes each spell's busy flag to the scene by name.
 */
#include "game/bosses/knight_skills.h"

namespace game {

void Knight1Skill::expose(engine::Fields& f) { f("Casting", Casting); }
void Knight2Heal::expose(engine::Fields& f) { f("healing", healing); }

}  // namespace game
