#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/fields.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace engine::detail {

/// Copies every exposed field of `from` into `to`, which is of the same class. References pass
/// through `map`, so that those inside a cloned template lead to the copy.
void copyFields(Component& from, Component& to, const std::function<Object*(Object*)>& map);

/// The method a component binds under `name`, if it binds one.
std::optional<MethodSlot> findMethod(Component& component, std::string_view name);

/// Empties the exposed references of the object's components that lead to an object `cut` accepts.
void severReferences(Object& object, const std::function<bool(const Object*)>& cut);

}  // namespace engine::detail
