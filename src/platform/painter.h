#pragma once

#include <SDL.h>
#include <string>
#include <vector>

#include "engine/math.h"
#include "platform/artwork.h"
#include "platform/lettering.h"

namespace engine {
class Engine;
class Camera;
class Object;
}  // namespace engine

namespace platform {

class HouseAdvertising;

/// Draws the engine's state onto a renderer, a frame at a time: each camera's view of the world
/// (terrain, sprites, lights, world text), through a small image first for a camera with a pixel size,
/// then the interface at the screen's full resolution, then what the platform lays over it all.
class Painter {
public:
    Painter(SDL_Renderer* renderer, std::string fontFile);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    Artwork& artwork() { return artwork_; }
    Lettering& lettering() { return lettering_; }

    /// The world as each camera sees it, then the interface, onto an output of `screen` pixels.
    void draw(engine::Engine& engine, engine::Vec2 screen);
    /// The banner and the rewarded video of the house adverts.
    void drawAdverts(const HouseAdvertising& adverts, engine::Vec2 screen);
    /// Messages for the player across the top of the screen.
    void drawMessages(const std::vector<std::string>& messages, engine::Vec2 screen);
    /// Ends the frame's drawing: text that was not drawn for a while is let go.
    void endFrame() { lettering_.endFrame(); }

    /// How many sprites, tiles and lights the last frame drew and left out as out of view.
    struct Counts {
        int drawn = 0;
        int outOfView = 0;
    };
    Counts counts() const { return counts_; }

private:
    struct View;
    void drawCamera(engine::Engine& engine, const engine::Camera& camera, engine::Vec2 screen);
    void drawWorld(engine::Engine& engine, const View& view);
    void drawInterface(engine::Engine& engine, engine::Vec2 screen);
    SDL_Texture* pixelImage(int width, int height);

    void fill(engine::Rect area, engine::Color color);
    void outline(engine::Rect area, engine::Color color, float thickness);
    /// Text centred in an area (wrapped at its width), or centred on a point when the area is empty.
    void write(const std::string& text, engine::Rect area, int pixelHeight, engine::Color color);
    /// Draws `shown` in lines centred on `centre`, broken where they break for `whole` (of which `shown`
    /// is the start) at `wrapWidth` pixels, so that text being typed never moves or jumps a line.
    void writeTyped(std::string_view shown, std::string_view whole, SDL_FPoint centre, int pixelHeight, int wrapWidth,
                    engine::Color color);

    SDL_Renderer* renderer_;
    Artwork artwork_;
    Lettering lettering_;
    SDL_Texture* pixelImage_ = nullptr;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    Counts counts_;
    struct Label {
        std::string text;
        engine::Vec2 at;  // in the camera's own pixels
    };
    std::vector<Label> labels_;  // names of placeholders, written over the view
};

}  // namespace platform
