#pragma once

namespace engine {

struct Settings;

/// The device layer and the on-screen layer.
class Input {
public:
    explicit Input(const Settings& settings);
    void beginFrame();
};

}  // namespace engine
