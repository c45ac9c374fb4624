#pragma once

namespace engine {

class Engine;

/// Loading scenes by name, by index and in the background.
class Scenes {
public:
    explicit Scenes(Engine& engine);
    void finishFrame();

private:
    Engine& engine_;
};

}  // namespace engine
