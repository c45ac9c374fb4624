#pragma once

namespace engine {

class Engine;
class Object;
struct Settings;

/// Solid bodies on Box2D; trigger contacts, overlap queries and rays in the engine.
class Physics {
public:
    Physics(Engine& engine, const Settings& settings);
    ~Physics();

    /// One physics step: the solver, then contacts.
    void step(double seconds);
    /// An object was moved by code: its bodies, and those parented to it, follow at once.
    void moved(Object& object);

private:
    Engine& engine_;
};

}  // namespace engine
