#pragma once

namespace engine {

class Engine;

/// The on-screen interface: clicks, drags and the on-screen controls.
class Interface {
public:
    explicit Interface(Engine& engine);
    void deliverInput();

private:
    Engine& engine_;
};

}  // namespace engine
