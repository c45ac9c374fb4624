#pragma once

namespace engine {
class Registry;
}

namespace game {
/// The dialogues, the cut-scenes, the prologues and the epilogue.
void registerStory(engine::Registry& registry);
}  // namespace game
