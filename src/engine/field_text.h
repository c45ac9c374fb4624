#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Object;

/// The names of the fields a component exposes, in the order its class exposes them.
std::vector<std::string> fieldNames(Component& component);

/// A field's value as text, the same on every machine: numbers in their shortest form (1.5), vectors as
/// [x, y], references as the path of their object. None if the component exposes no such field.
std::optional<std::string> fieldText(Component& component, std::string_view name);

/// An object's path from the scene's roots: "/Root/Child".
std::string pathOf(const Object& object);

}  // namespace engine
