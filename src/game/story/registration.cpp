#include "game/story/registration.h"

#include "engine/registry.h"
#include "game/story/boss_dialogues.h"
#include "game/story/epilogue.h"

namespace game {
void registerStory(engine::Registry& registry) {
    registry.add<EpilogueCam>("EpilogueCam");
    registry.add<EpilogueCam2>("EpilogueCam2");
    registry.add<Epilogue1>("Epilogue1");
    registry.add<Epilogue2>("Epilogue2");
    registry.add<VampireDialogue2>("VampireDialogue2");
    registry.add<VampireDialogue3>("VampireDialogue3");
    registry.add<VampireDialogue4>("VampireDialogue4");
    registry.add<VampireDialogue5>("VampireDialogue5");
}
}  // namespace game
