#pragma once

namespace engine {
class Registry;
}

namespace game {

/// The hero, combat, camera and audio, family by family.
void registerCore(engine::Registry& registry);

void registerPlayer(engine::Registry& registry);
void registerCombat(engine::Registry& registry);
void registerAudio(engine::Registry& registry);
void registerCamera(engine::Registry& registry);

}  // namespace game
