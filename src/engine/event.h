#pragma once

#include <string>
#include <vector>

#include "engine/ref.h"

namespace engine {

class Object;

/// A list of methods that a scene wires to a button, a slider or a zone: each names an object, a
/// component class on it and one of the methods that class binds, with an optional fixed argument.
class Event {
public:
    struct Binding {
        Ref<Object> target;
        std::string component;
        std::string method;
        std::string argument;  // a fixed argument; empty to pass the event's own value
        bool hasArgument = false;
    };

    std::vector<Binding> bindings;

    /// Calls every binding in order. A value (a slider's, a toggle's) goes to bindings without a fixed argument.
    void fire() const;
    void fire(float value) const;
    void fire(bool value) const;
    bool empty() const { return bindings.empty(); }
};

}  // namespace engine
