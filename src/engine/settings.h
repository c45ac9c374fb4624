#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

/// One binding of the device layer: a key, pad button or pad axis that drives a named button or axis.
struct InputBinding {
    std::string name;    // "Jump", "Horizontal"
    std::string source;  // "key:space", "pad:a", "pad-axis:leftx"
    float value = 1;     // what the source adds to an axis; ignored for buttons
};

/// The game's settings file: layers and what they meet, tags, the input map, the physics step.
struct Settings {
    double physicsStep = 1.0 / 60.0;
    /// A frame longer than this (a hitch) counts as this long.
    double longestFrame = 1.0 / 3.0;
    Vec2 gravity{0, -9.81f};

    std::vector<std::string> layers{"Default"};
    /// For each layer, the layers it meets, as bits.
    std::vector<std::uint32_t> meets{~0u};
    std::vector<std::string> tags{"Untagged"};
    std::vector<InputBinding> inputs;
    /// Keys that click a button on screen: the name the button answers to (its `key`, or else its
    /// object's name) and the key.
    std::vector<InputBinding> clickKeys;
    /// Keys that press a button of the on-screen layer.
    std::vector<InputBinding> screenKeys;

    std::string advertisingGameId;
    bool advertisingTestMode = true;

    /// The index of a layer by name, or -1.
    int layer(std::string_view name) const;
    bool layersMeet(int a, int b) const;
    bool knowsTag(std::string_view tag) const;
};

}  // namespace engine
