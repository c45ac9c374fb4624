#pragma once

namespace engine {

/// Ints and floats by key, kept in memory and in one readable file.
class Preferences {
public:
    Preferences();
};

}  // namespace engine
