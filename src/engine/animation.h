#pragma once

namespace engine {

class Engine;

/// Runs every sprite animation once a frame.
class Animations {
public:
    explicit Animations(Engine& engine);
    void advance(float seconds);

private:
    Engine& engine_;
};

}  // namespace engine
