#pragma once

#include <optional>
#include <string>
#include <vector>
#include <yaml-cpp/yaml.h>

#include "engine/math.h"
#include "engine/scene_files.h"

namespace engine::detail {

/// Where a thing was written: a file and a line, counted from 1.
struct Where {
    std::string file;
    int line = 0;
};

Where whereOf(const std::string& file, const YAML::Node& node);

/// A field as a scene or template writes it, kept as parsed so that its class's own type reads it.
struct FieldEntry {
    std::string name;
    YAML::Node value;
    Where where;
};

struct ComponentEntry {
    std::string className;
    Where where;
    bool enabled = true;
    std::vector<FieldEntry> fields;
};

/// An object as written, with the templates it uses merged in: the template first, then each key
/// the scene sets over it, field by field.
struct ObjectEntry {
    Where where;
    std::string name = "Object";
    std::string path;  // in the scene, for messages
    std::optional<std::string> tag;
    std::optional<std::string> layer;
    Where tagWhere, layerWhere;
    bool active = true;
    Vec3 position;
    float angle = 0;
    Vec3 scale{1, 1, 1};
    std::vector<ComponentEntry> components;
    std::vector<ObjectEntry> children;
};

// Scalars as scene files write them, read the same whatever the locale. Each returns false and says
// why in `why` when the text does not fit.
bool readBool(const YAML::Node& node, bool& out, std::string& why);
bool readInt(const YAML::Node& node, int& out, std::string& why);
bool readFloat(const YAML::Node& node, float& out, std::string& why);
bool readDouble(const YAML::Node& node, double& out, std::string& why);
bool readText(const YAML::Node& node, std::string& out, std::string& why);
bool readVec2(const YAML::Node& node, Vec2& out, std::string& why);
/// [x, y] or [x, y, z]; a missing z is `z`.
bool readVec3(const YAML::Node& node, Vec3& out, std::string& why, float z = 0);
/// [r, g, b], [r, g, b, a] or "#rrggbb", "#rrggbbaa".
bool readColor(const YAML::Node& node, Color& out, std::string& why);
bool readRect(const YAML::Node& node, Rect& out, std::string& why);
bool readTexts(const YAML::Node& node, std::vector<std::string>& out, std::string& why);
bool readFloats(const YAML::Node& node, std::vector<float>& out, std::string& why);

}  // namespace engine::detail
