#pragma once

namespace engine {

/// The sound sources and mixers, as the platform plays them.
class Audio {
public:
    Audio();
};

}  // namespace engine
