/*
 * Gets a PNG out of a renderer, either by drawing one frame of the engine with a software renderer
 * into a surface in memory or by reading back what an existing renderer holds. Both ways end in
 * writePng, and each frees its own surface after it. A failure comes back as false with a text in
 * `problem`.
 */
#include "platform/screenshot.h"

#include <SDL_image.h>
#include <cstdio>

#include "engine/engine.h"
#include "engine/input.h"
#include "platform/painter.h"

namespace platform {

namespace {

bool writePng(SDL_Surface* picture, const std::string& file, std::string& problem) {
    // Written beside and renamed, so that a reader never sees half a picture.
    const std::string partial = file + ".part";
    if (IMG_SavePNG(picture, partial.c_str()) != 0) {
        problem = file + ": can't be written: " + IMG_GetError();
        std::remove(partial.c_str());
        return false;
    }
    // Only a finished PNG gets this far, so a failed save leaves an earlier picture under `file`
    // as it was.
    if (std::rename(partial.c_str(), file.c_str()) != 0) {
        problem = file + ": can't be written";
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool writeScreenshot(engine::Engine& engine, engine::Vec2 size, const std::string& assets, const std::string& file,
                     std::string& problem) {
    // Fractions are cut off before the check, so a width of 0.9 becomes 0 and is refused.
    const int width = int(size.x), height = int(size.y);
    if (width < 1 || height < 1) {
        problem = "A picture needs a size";
        return false;
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) {
        problem = std::string("No picture of that size: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
    if (!renderer) {
        problem = std::string("No software renderer: ") + SDL_GetError();
        SDL_FreeSurface(picture);
        return false;
    }
    bool written = false;
    {
        // The inner block ends the painter before its renderer is destroyed, since the textures it
        // holds belong to that renderer.
        Painter painter(renderer, findGameFont());
        // Load problems are joined one to a line, and a single one stops the drawing. `problem`
        // has to come in empty, as text already in it counts the same.
        for (const std::string& p : painter.artwork().load(assets)) problem += (problem.empty() ? "" : "\n") + p;
        if (problem.empty()) {
            engine.input().setScreenSize(size);
            painter.draw(engine, size);
            // SDL may queue drawing commands; presenting carries them out on the surface before it
            // is saved.
            SDL_RenderPresent(renderer);
            written = writePng(picture, file, problem);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(picture);
    return written;
}

bool saveRendered(SDL_Renderer* renderer, const std::string& file, std::string& problem) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        problem = SDL_GetError();
        return false;
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) {
        problem = SDL_GetError();
        return false;
    }
    bool written = false;
    // Call this before the frame is presented, because SDL doesn't keep the drawn pixels defined
    // afterwards.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) == 0)
        written = writePng(picture, file, problem);
    else
        problem = std::string("The picture can't be read back: ") + SDL_GetError();
    SDL_FreeSurface(picture);
    return written;
}

}  // namespace platform
