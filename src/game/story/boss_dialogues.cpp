#include "game/story/boss_dialogues.h"

namespace game {

void VampireDialogue2::expose(engine::Fields& f) { f("dialogueEnded", dialogueEnded); }
void VampireDialogue3::expose(engine::Fields& f) { f("dialogueEnded", dialogueEnded); }
void VampireDialogue4::expose(engine::Fields& f) { f("dialogueEnded", dialogueEnded); }
void VampireDialogue5::expose(engine::Fields& f) { f("dialogueEnded", dialogueEnded); }

}  // namespace game
