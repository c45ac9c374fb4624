#pragma once

#include <SDL.h>
#include <string>

#include "engine/math.h"

namespace engine {
class Engine;
}

namespace platform {

/// Draws one frame of the engine, as the window would show it on a screen of `size` pixels, into a
/// picture in memory and writes it to `file` as PNG. It needs no display. The sprite sheets come from
/// the assets folder; what it lacks is drawn as placeholders. False, with the reason in `problem`,
/// if the picture can't be made or written.
bool writeScreenshot(engine::Engine& engine, engine::Vec2 size, const std::string& assets, const std::string& file,
                     std::string& problem);

/// Writes what a renderer has drawn so far to `file` as PNG, replacing it whole; false if it can't.
bool saveRendered(SDL_Renderer* renderer, const std::string& file, std::string& problem);

}  // namespace platform
