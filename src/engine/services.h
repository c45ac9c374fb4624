#pragma once

namespace engine {

class Engine;

/// The application, advertising and analytics services.
class Services {
public:
    explicit Services(Engine& engine);
    void deliverNotices();

private:
    Engine& engine_;
};

}  // namespace engine
