#pragma once

#include <functional>

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace engine::detail {

/// Copies every exposed field of `from` into `to`, which is of the same class. References pass
/// through `map`, so that those inside a cloned template lead to the copy.
void copyFields(Component& from, Component& to, const std::function<Object*(Object*)>& map);

/// Empties the exposed references of the object's components that lead to an object `cut` accepts.
void severReferences(Object& object, const std::function<bool(const Object*)>& cut);

}  // namespace engine::detail
