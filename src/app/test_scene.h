#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace app {

/// The name of the scene that the program builds itself, to show that the window draws and hears
/// everything: ground, a figure to walk with the keys, a flashing one, a light, text, and the
/// interface's elements.
constexpr std::string_view testSceneName = "Window Test";

/// Builds the test scene in place of the running one.
void buildTestScene(engine::Engine& engine);

}  // namespace app
