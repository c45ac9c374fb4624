/*
 * Ties the story components to the names under which the engine's registry knows them, in one call
 * that covers boxes, guards, bubbles, prologues and endings. The template argument picks the class
 * and the string is its key. The two are spelled alike in every entry, but nothing links them, so
 * renaming a class leaves its key as it was. Shared bases such as OnceOnlyGuard, HumanFormGuard
 * and SpeechBubble have no entry; the classes built on them do.
 */
#include "game/story/registration.h"

#include "engine/registry.h"
#include "game/story/boss_dialogues.h"
#include "game/story/dialogue_boxes.h"
#include "game/story/epilogue.h"
#include "game/story/once_only.h"
#include "game/story/prologue.h"
#include "game/story/speech_bubbles.h"

namespace game {
void registerStory(engine::Registry& registry) {
    // Typed dialogue boxes.
    registry.add<DialogueTest>("DialogueTest");
    registry.add<DialogueTest2>("DialogueTest2");
    registry.add<DialogueTest3>("DialogueTest3");
    registry.add<DialogueTest4>("DialogueTest4");
    registry.add<DialogueTest5>("DialogueTest5");
    registry.add<BossDialogue>("BossDialogue");
    registry.add<FunDialogue>("FunDialogue");
    registry.add<FunDialogue2>("FunDialogue2");
    registry.add<FunDialogueControll>("FunDialogueControll");
    // Boss-fight dialogues.
    registry.add<VampireDialogue>("VampireDialogue");
    registry.add<VampireDialogue0>("VampireDialogue0");
    registry.add<VampireDialogue1>("VampireDialogue1");
    registry.add<VampireDialogue2>("VampireDialogue2");
    registry.add<VampireDialogue3>("VampireDialogue3");
    registry.add<VampireDialogue4>("VampireDialogue4");
    registry.add<VampireDialogue5>("VampireDialogue5");
    // The once-only dialogue state.
    registry.add<DisableDialogue>("DisableDialogue");
    // The three guards work on one preference key, so a value written through one is read by the
    // others.
    registry.add<DialogueNotRepeat>("DialogueNotRepeat");
    registry.add<DialogueNotRepeat2>("DialogueNotRepeat2");
    registry.add<DialogueNotRepeat3>("DialogueNotRepeat3");
    // Speech bubbles and markers.
    registry.add<EnemyDialogue1>("EnemyDialogue1");
    registry.add<EnemyDialogue2>("EnemyDialogue2");
    // The class body is empty, so it adds nothing to the base component but its type and this
    // name.
    registry.add<EnemyDialogue3>("EnemyDialogue3");
    registry.add<DialogueMarker>("DialogueMarker");
    registry.add<StartDialogueAppear>("StartDialogueAppear");
    // The prologues.
    registry.add<PrologueScene>("PrologueScene");
    registry.add<PrologueScene2>("PrologueScene2");
    registry.add<FunScene>("FunScene");
    // Another empty class: it can be found by type or name but has no behaviour of its own.
    registry.add<PrologueCenimatic>("PrologueCenimatic");
    // The endings.
    registry.add<Epilogue1>("Epilogue1");
    registry.add<Epilogue2>("Epilogue2");
    registry.add<EpilogueCam>("EpilogueCam");
    registry.add<EpilogueCam2>("EpilogueCam2");
    registry.add<EpilogueFOV>("EpilogueFOV");
    registry.add<EpilogueEnemy>("EpilogueEnemy");
}
}  // namespace game
