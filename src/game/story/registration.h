#pragma once

namespace engine {
class Registry;
}

namespace game {
/// Dialogues and cut-scenes.
void registerStory(engine::Registry& registry);
}  // namespace game
