/*
 * Paints a frame through an SDL renderer: the world as each camera sees it, then the interface,
 * and in separate calls adverts and messages. draw clears the screen, so drawAdverts and
 * drawMessages have to come after it to stay visible. drawCamera picks a target and a View, and
 * drawWorld turns world points into that target's pixels and skips what lies outside. Names of
 * missing sprites gather in labels_ during drawWorld and are written by drawCamera once the world
 * is on the screen. Shapes end in fill and outline, text in write or writeTyped.
 */
#include "platform/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "platform/house_services.h"

namespace platform {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

// Adding 0.5 before the cut to a whole number rounds to the nearest step: 0.5 gives 127.5 + 0.5 =
// 128. The clamp comes first because colour sums and intensities may pass 1, which a Uint8 could
// not hold.
Uint8 channel(float value) { return Uint8(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }
SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
// Tints one colour by another, part by part; white with alpha 1 leaves the other as it is.
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The palette of the interface and the placeholders.
constexpr Color panel{0.12f, 0.10f, 0.18f, 0.92f};
constexpr Color panelEdge{0.62f, 0.55f, 0.78f, 1};
constexpr Color placeholder{0.95f, 0.15f, 0.75f, 0.85f};
constexpr Color placeholderEdge{1, 1, 0.3f, 1};
constexpr Color terrainFace{0.24f, 0.22f, 0.30f, 1};
constexpr Color terrainEdge{0.42f, 0.40f, 0.50f, 1};
constexpr Color flame{1, 0.55f, 0.15f, 1};

void setDrawColor(SDL_Renderer* renderer, Color c) {
    const SDL_Color s = sdlColor(c);
    SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
}

}  // namespace

/// Where a camera draws and what it sees: a target area in the renderer's pixels, the world point
/// at its centre, pixels to a world unit, and the world rectangle in view.
struct Painter::View {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 centre;
    float pixelsPerUnit = 1;
    float left = 0, right = 0, bottom = 0, top = 0;

    View(float x_, float y_, float width_, float height_, Vec2 centre_, float halfHeight)
        : x(x_), y(y_), width(width_), height(height_), centre(centre_) {
        // `halfHeight` is half the world height in view: 180 pixels at 5.625 units give 180 /
        // 11.25 = 16 pixels to a unit. The width in view follows from the target's shape, so 320
        // pixels show 10 units to either side. A size of 0 or less falls back to 1 and avoids the
        // division by zero.
        pixelsPerUnit = halfHeight > 0 ? height / (2 * halfHeight) : 1;
        const float halfWidth = width / 2 / pixelsPerUnit;
        left = centre.x - halfWidth, right = centre.x + halfWidth;
        bottom = centre.y - height / 2 / pixelsPerUnit, top = centre.y + height / 2 / pixelsPerUnit;
    }
    // World y grows upward and pixel y downward, hence the minus in the second part. In a 320 by
    // 180 target at the origin, with 16 pixels to a unit and the centre at (0, 0), the world point
    // (1, 1) lands on (176, 74).
    SDL_FPoint toPixels(Vec2 world) const {
        return {x + width / 2 + (world.x - centre.x) * pixelsPerUnit,
                y + height / 2 - (world.y - centre.y) * pixelsPerUnit};
    }
    /// Whether any of a world box touches the view.
    bool sees(float minX, float minY, float maxX, float maxY) const {
        return maxX >= left && minX <= right && maxY >= bottom && minY <= top;
    }
};

Painter::Painter(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), artwork_(renderer), lettering_(renderer, std::move(fontFile)) {}

Painter::~Painter() {
    if (pixelImage_) SDL_DestroyTexture(pixelImage_);
}

void Painter::draw(engine::Engine& engine, Vec2 screen) {
    // The counts start again with each draw and add up over its cameras, so a sprite that two
    // cameras see counts twice.
    counts_ = {};
    // The fills below use alpha for translucent panels and strips; without blending they would
    // cover what is under them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (engine::Camera* camera : engine.all<engine::Camera>()) drawCamera(engine, *camera, screen);
    drawInterface(engine, screen);
}

// Keeps one image and makes it again only when the size changes, so cameras of different pixel
// sizes replace each other's image. The caller must not hold on to the pointer past the next call.
// Null when SDL can't create it; drawCamera then draws straight to the screen.
SDL_Texture* Painter::pixelImage(int width, int height) {
    if (pixelImage_ && width == pixelWidth_ && height == pixelHeight_) return pixelImage_;
    if (pixelImage_) SDL_DestroyTexture(pixelImage_);
    pixelImage_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    pixelWidth_ = width, pixelHeight_ = height;
    // Nearest sampling keeps pixel edges hard when the image is enlarged.
    if (pixelImage_) SDL_SetTextureScaleMode(pixelImage_, SDL_ScaleModeNearest);
    return pixelImage_;
}

// Viewports are fractions of the screen. An origin of y 0.5 with a height of 0.5 on a screen 1080
// high gives a top of (1 - 0.5 - 0.5) * 1080 = 0, which is the upper half.
void Painter::drawCamera(engine::Engine& engine, const engine::Camera& camera, Vec2 screen) {
    // The viewport's origin is at the lower left of the screen; the renderer's at the upper left.
    const Rect port{camera.viewportOrigin.x * screen.x,
                    (1 - camera.viewportOrigin.y - camera.viewportSize.y) * screen.y, camera.viewportSize.x * screen.x,
                    camera.viewportSize.y * screen.y};
    if (port.width < 1 || port.height < 1) return;
    const Vec2 centre = camera.object().position().xy();
    const SDL_Rect clip{int(std::lround(port.x)), int(std::lround(port.y)), int(std::lround(port.width)),
                        int(std::lround(port.height))};
    // The background covers the whole viewport, so it also shows in the margins that a centred
    // low-resolution image leaves free.
    fill(port, camera.background);

    const int pw = camera.pixelWidth, ph = camera.pixelHeight;
    SDL_Texture* small = pw > 0 && ph > 0 ? pixelImage(pw, ph) : nullptr;
    // Labels are placed in the pixels of the target drawWorld used; origin and scale carry them
    // over to the screen. With an image at (100, 50) enlarged 4 times, a label at (10, 20) goes to
    // (140, 130). The area of no width or height makes `write` centre the text on that point
    // without wrapping.
    const auto writeLabels = [&](Vec2 origin, float scale) {
        const int height = std::max(10, int(port.height / 50));
        for (const Label& label : labels_)
            write(label.text, {origin.x + label.at.x * scale, origin.y + label.at.y * scale, 0, 0}, height,
                  {1, 1, 1, 1});
        labels_.clear();
    };
    labels_.clear();
    if (!small) {
        // Sprites that only partly lie in the view are still drawn whole, so the clip keeps them
        // from running into the rest of the screen.
        SDL_RenderSetClipRect(renderer_, &clip);
        drawWorld(engine, View(port.x, port.y, port.width, port.height, centre, camera.size));
        writeLabels({0, 0}, 1);
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The low-resolution pass: the world into an image of the camera's pixel size, then that image
    // enlarged by a whole number, without smoothing, and centred in the viewport.
    SDL_SetRenderTarget(renderer_, small);
    // The image still holds what was last drawn into it, so it is cleared to the background before
    // the world goes in.
    setDrawColor(renderer_, camera.background);
    SDL_RenderClear(renderer_);
    drawWorld(engine, View(0, 0, float(pw), float(ph), centre, camera.size));
    // The target goes back to the screen before the copy, because a texture can't be the source
    // and the target at once.
    SDL_SetRenderTarget(renderer_, nullptr);
    // A 320 by 180 image in a 1366 by 768 viewport fits about 4.27 times, so it is drawn 4 times
    // as large, 1280 by 720, with margins of 43 and 24 pixels.
    float scale = std::floor(std::min(port.width / float(pw), port.height / float(ph)));
    // A viewport smaller than the image would round down to 0 and show nothing; here it shrinks by
    // the plain fraction instead, 0.5 for a viewport of 160 by 90.
    if (scale < 1) scale = std::min(port.width / float(pw), port.height / float(ph));
    const SDL_FRect to{port.x + std::floor((port.width - float(pw) * scale) / 2),
                       port.y + std::floor((port.height - float(ph) * scale) / 2), float(pw) * scale,
                       float(ph) * scale};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderCopyF(renderer_, small, nullptr, &to);
    writeLabels({to.x, to.y}, scale);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::drawWorld(engine::Engine& engine, const View& view) {
    // Lower sorting orders first; within one, what stands farther from the camera first.
    std::vector<engine::Sprite*> sprites = engine.all<engine::Sprite>();
    // The sort is stable so that sprites with the same order and depth keep the engine's order and
    // don't trade places.
    std::stable_sort(sprites.begin(), sprites.end(), [](const engine::Sprite* a, const engine::Sprite* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->object().position().z > b->object().position().z;
    });

    // Terrain lies over the backgrounds (sprites of negative sorting orders) and under everything else:
    // each solid cell a tile, by the name its legend gives.
    const auto drawTerrain = [&] {
        for (const engine::Terrain* terrain : engine.all<engine::Terrain>()) {
            const engine::Object::Affine transform = terrain->object().worldTransform();
            const float side = terrain->cellSize;
            for (std::size_t r = 0; r < terrain->rows.size(); ++r) {
                const std::string& row = terrain->rows[r];
                for (std::size_t c = 0; c < row.size(); ++c) {
                    if (row[c] == ' ') continue;
                    const std::string* entry = nullptr;
                    // An entry's first character is the one it stands for in the rows. The loop
                    // runs on after a match, so the last entry for a character wins; a character
                    // without an entry draws nothing.
                    for (const std::string& e : terrain->legend)
                        if (!e.empty() && e[0] == row[c]) entry = &e;
                    if (!entry) continue;
                    // Row 0 is the top one and rows go down from the object's origin: with cells
                    // of side 1, row 2 and column 3 span x 3 to 4 and y -2 to -3. The corners run
                    // top left, top right, bottom right, bottom left, and the triangles and
                    // texture coordinates below count on that order.
                    const float x0 = float(c) * side, y0 = -float(r) * side;
                    const Vec2 corners[4] = {transform.apply({x0, y0}), transform.apply({x0 + side, y0}),
                                             transform.apply({x0 + side, y0 - side}), transform.apply({x0, y0 - side})};
                    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
                    // The object's transform may turn or mirror the cell, so the box for the view
                    // test is taken from all four corners.
                    for (const Vec2& p : corners) {
                        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                    }
                    if (!view.sees(minX, minY, maxX, maxY)) {
                        ++counts_.outOfView;
                        continue;
                    }
                    ++counts_.drawn;
                    // The tile's name starts at the first character after the key that is not a
                    // space: "# stone" gives "stone". An entry with nothing after its key has no
                    // art and gets the plain face.
                    const auto space = entry->find_first_not_of(' ', 1);
                    const SpriteArt* art = space == std::string::npos ? nullptr : artwork_.find(entry->substr(space));
                    // A cell's top is open in the first row, under a space, or where the row above
                    // is too short to reach this column. The length check also keeps the index
                    // within that row.
                    const bool open = r == 0 || c >= terrain->rows[r - 1].size() || terrain->rows[r - 1][c] == ' ';
                    SDL_Vertex vertices[4];
                    for (int i = 0; i < 4; ++i)
                        vertices[i] = {view.toPixels(corners[i]), sdlColor(terrainFace), {0, 0}};
                    // Two triangles that share the diagonal from corner 0 to corner 2 make the
                    // quad.
                    const int order[6] = {0, 1, 2, 0, 2, 3};
                    if (art) {
                        int tw = 1, th = 1;
                        SDL_QueryTexture(art->texture, nullptr, nullptr, &tw, &th);
                        // Texture coordinates are fractions of the whole texture: a cell 16 wide
                        // at x 16 of a 64 wide texture runs from 0.25 to 0.5.
                        const float u0 = float(art->cell.x) / float(tw),
                                    u1 = float(art->cell.x + art->cell.w) / float(tw);
                        const float v0 = float(art->cell.y) / float(th),
                                    v1 = float(art->cell.y + art->cell.h) / float(th);
                        vertices[0].tex_coord = {u0, v0}, vertices[1].tex_coord = {u1, v0};
                        vertices[2].tex_coord = {u1, v1}, vertices[3].tex_coord = {u0, v1};
                        // Vertex colours multiply the texture, so white replaces the terrain
                        // colour set above and the tile shows its own colours.
                        for (SDL_Vertex& v : vertices) v.color = {255, 255, 255, 255};
                        SDL_RenderGeometry(renderer_, art->texture, vertices, 4, order, 6);
                        continue;
                    }
                    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, order, 6);
                    // A lighter lip where the cell's top is open, so that ground reads as ground.
                    if (open) {
                        const SDL_FPoint a = vertices[0].position, b = vertices[1].position;
                        // An eighth of the cell, 2 pixels at 16 pixels a cell, but at least 1 so
                        // that it stays visible when the view is small.
                        const float lip = std::max(1.0f, side * view.pixelsPerUnit / 8);
                        fill({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), lip}, terrainEdge);
                    }
                }
            }
        }
    };

    // Since the sprites are sorted by order, the first one at 0 or above marks the place for the
    // terrain; the flag keeps it to one drawing per view.
    bool terrainDrawn = false;
    for (const engine::Sprite* sprite : sprites) {
        if (!terrainDrawn && sprite->sortingOrder >= 0) {
            drawTerrain();
            terrainDrawn = true;
        }
        const engine::Object& object = sprite->object();
        const SpriteArt* art = sprite->sprite().empty() ? nullptr : artwork_.find(sprite->sprite());
        // A sprite without art stands in as a square of one unit, centred on its object.
        float width = 1, height = 1, pivotX = 0.5f, pivotY = 0.5f;
        if (art) {
            // A cell of 32 pixels at 16 pixels to a unit is 2 units wide.
            width = float(art->cell.w) / art->pixelsPerUnit, height = float(art->cell.h) / art->pixelsPerUnit;
            pivotX = art->pivotX, pivotY = art->pivotY;
        }
        const engine::Object::Affine transform = object.worldTransform();
        // The pivot is a fraction from the lower left and marks the point that lies on the object.
        // With a width of 2 and a pivot of 0.5, the sprite reaches from -1 to 1; a vertical pivot
        // of 0 stands it on the object's position.
        const float left = -pivotX * width, bottom = -pivotY * height;
        const Vec2 corners[4] = {transform.apply({left, bottom + height}),
                                 transform.apply({left + width, bottom + height}),
                                 transform.apply({left + width, bottom}), transform.apply({left, bottom})};
        float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
        for (const Vec2& c : corners) {
            minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        }
        if (!view.sees(minX, minY, maxX, maxY)) {
            ++counts_.outOfView;
            continue;
        }
        ++counts_.drawn;
        // The sprite's own colour and its material's colour both apply, so an alpha of 0 in either
        // hides it.
        const Color tint = times(sprite->color, sprite->material.color);
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i)
            vertices[i] = {view.toPixels(corners[i]), sdlColor(art ? tint : placeholder), {0, 0}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        if (!art) {
            SDL_RenderGeometry(renderer_, nullptr, vertices, 4, order, 6);
            // Draws the four edges; the remainder joins the last corner back to the first.
            for (int i = 0; i < 4; ++i) {
                const SDL_FPoint a = vertices[i].position, b = vertices[(i + 1) % 4].position;
                setDrawColor(renderer_, placeholderEdge);
                SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
            }
            // Its name is written once the view stands on the screen, at full resolution, to stay readable.
            const SDL_FPoint middle = view.toPixels(transform.apply({left + width / 2, bottom + height / 2}));
            labels_.push_back({std::string(sprite->spriteName().empty() ? "(no sprite)" : sprite->spriteName()),
                               {middle.x, middle.y}});
            continue;
        }
        int textureWidth = 1, textureHeight = 1;
        SDL_QueryTexture(art->texture, nullptr, nullptr, &textureWidth, &textureHeight);
        float u0 = float(art->cell.x) / float(textureWidth),
              u1 = float(art->cell.x + art->cell.w) / float(textureWidth);
        float v0 = float(art->cell.y) / float(textureHeight),
              v1 = float(art->cell.y + art->cell.h) / float(textureHeight);
        // Flipping swaps the texture coordinates and not the corners, so the sprite mirrors within
        // its own box, and its place and the view test stay as they were.
        if (sprite->flipX) std::swap(u0, u1);
        if (sprite->flipY) std::swap(v0, v1);
        vertices[0].tex_coord = {u0, v0}, vertices[1].tex_coord = {u1, v0};
        vertices[2].tex_coord = {u1, v1}, vertices[3].tex_coord = {u0, v1};
        // A boss's hit flash: its shape in white while the material's threshold is above 1.
        SDL_Texture* texture = sprite->material.getFloat("_Threshold") > 1 ? art->white : art->texture;
        SDL_RenderGeometry(renderer_, texture, vertices, 4, order, 6);
    }

    // With no sprite at order 0 or above, the loop never reached the terrain's turn, so it is
    // drawn here, over the backgrounds.
    if (!terrainDrawn) drawTerrain();

    // Lights come after the sprites and the terrain, so their glow lies over both. Without a glow
    // picture there are none.
    if (SDL_Texture* glow = artwork_.glow())
        for (const engine::Light* light : engine.all<engine::Light>()) {
            const Vec2 at = light->object().position().xy();
            const float r = light->range;
            // The range is a radius around the light. A light without one counts as out of view.
            if (r <= 0 || !view.sees(at.x - r, at.y - r, at.x + r, at.y + r)) {
                ++counts_.outOfView;
                continue;
            }
            ++counts_.drawn;
            const SDL_FPoint centre = view.toPixels(at);
            const float side = 2 * r * view.pixelsPerUnit;
            const SDL_FRect to{centre.x - side / 2, centre.y - side / 2, side, side};
            const SDL_Color c = sdlColor(light->color);
            // The lights share one glow texture, so colour and strength are set anew before each
            // copy.
            SDL_SetTextureColorMod(glow, c.r, c.g, c.b);
            // At intensity 1 and full alpha this gives 0.6 * 255 = 153; from an intensity of about
            // 1.67 the clamp in `channel` holds it at 255.
            SDL_SetTextureAlphaMod(glow, channel(light->intensity * light->color.a * 0.6f));
            SDL_RenderCopyF(renderer_, glow, nullptr, &to);
        }

    for (const engine::WorldText* text : engine.all<engine::WorldText>()) {
        if (text->text.empty()) continue;
        const Vec2 at = text->object().position().xy();
        const Vec2 scale = text->drawScale();
        // The font size is in world units: 0.5 at a vertical scale of 1 and 16 pixels to a unit
        // makes letters 8 pixels high. Under 2 pixels the text is left out.
        const int pixels = int(std::lround(text->fontSize * scale.y * view.pixelsPerUnit));
        if (pixels < 2) continue;
        // Text with a wrap width, or with a whole text it is being typed towards, needs its lines
        // laid out, which writeTyped does. A wrap of 0 there means that only the text's own line
        // breaks count.
        if (text->width > 0 || !text->wholeText.empty()) {
            const int wrap = text->width > 0 ? int(text->width * scale.x * view.pixelsPerUnit) : 0;
            writeTyped(text->text, text->wholeText, view.toPixels(at), pixels, wrap, text->color);
            continue;
        }
        SDL_Texture* texture = lettering_.text(text->text, pixels);
        if (!texture) continue;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // The letters were rendered for the vertical scale, so only the width still needs
        // stretching: at a scale of (2, 1), a picture 40 wide is drawn 80 wide.
        const float width = float(w) * (scale.y > 0 ? scale.x / scale.y : 1);
        const SDL_FPoint centre = view.toPixels(at);
        const SDL_FRect to{centre.x - width / 2, centre.y - float(h) / 2, width, float(h)};
        // The size is known only in pixels, so it goes back to world units for the view test.
        const float halfW = to.w / 2 / view.pixelsPerUnit, halfH = to.h / 2 / view.pixelsPerUnit;
        if (!view.sees(at.x - halfW, at.y - halfH, at.x + halfW, at.y + halfH)) continue;
        const SDL_Color c = sdlColor(text->color);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        // SDL turns clockwise for positive angles, hence the minus. The null centre makes it turn
        // about the middle of the text.
        SDL_RenderCopyExF(renderer_, texture, nullptr, &to, -double(text->object().angle()), nullptr, SDL_FLIP_NONE);
    }
}

// Draws each element from the components on its object, one over another: image, button, toggle,
// slider, touch control, then text. An active image takes the place of the built-in look of
// buttons, toggles and touch controls, while sliders and text are drawn in either case.
void Painter::drawInterface(engine::Engine& engine, Vec2 screen) {
    // Sizes given for the reference height grow with the screen: on a screen twice that height, a
    // font size of 20 becomes 40 pixels.
    const float scale = screen.y / engine::referenceHeight;
    const auto on = [](const engine::Component* c) { return c && c->activeAndEnabled(); };
    for (engine::ScreenRect* rect : engine.interface().inDrawOrder()) {
        const engine::Object& object = rect->object();
        const Rect area = rect->area();
        const auto* image = object.get<engine::Image>();
        const auto* button = object.get<engine::Button>();
        const auto* toggle = object.get<engine::Toggle>();
        const auto* slider = object.get<engine::Slider>();
        const bool pictured = on(image);
        if (on(image)) {
            // The fill amount cuts the image off from the right. Area and source cell shrink
            // alike, so the picture is cropped and not squeezed: 0.25 of a 200 wide area shows 50
            // pixels, taken from the first 16 of a 64 wide cell.
            const float amount = std::clamp(image->fillAmount, 0.0f, 1.0f);
            const Rect shown{area.x, area.y, area.width * amount, area.height};
            const SpriteArt* art = image->sprite.empty() ? nullptr : artwork_.find(image->sprite);
            if (art) {
                const SDL_Rect from{art->cell.x, art->cell.y,
                                    std::max(1, int(std::lround(float(art->cell.w) * amount))), art->cell.h};
                const SDL_FRect to{shown.x, shown.y, shown.width, shown.height};
                const SDL_Color c = sdlColor(image->color);
                SDL_SetTextureColorMod(art->texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(art->texture, c.a);
                // `from` is kept at least one pixel wide, so an amount of 0 has to be left out
                // here.
                if (amount > 0) SDL_RenderCopyF(renderer_, art->texture, &from, &to);
                // Puts the texture back to neutral, so that this image's tint doesn't stay on it
                // for later copies.
                SDL_SetTextureColorMod(art->texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(art->texture, 255);
            } else if (image->sprite.empty()) {
                fill(shown, image->color);
            } else {
                // A sprite that is named but not found shows the placeholder colour and its name;
                // an image that names none is a plain block of its colour.
                fill(shown, times(placeholder, image->color));
                outline(area, placeholderEdge, std::max(1.0f, scale));
                write(image->sprite, area, int(14 * scale), {1, 1, 1, 1});
            }
        }
        if (on(button) && !pictured) {
            fill(area, button->interactable ? panel : Color{0.1f, 0.1f, 0.1f, 0.7f});
            outline(area, button->interactable ? panelEdge : Color{0.35f, 0.35f, 0.35f, 1}, std::max(1.0f, 2 * scale));
        }
        if (on(toggle) && !pictured) {
            // The box is the largest square that fits, at the left and centred in height. Its
            // built-in mark is drawn only when the toggle has no mark of its own.
            const float side = std::min(area.width, area.height);
            const Rect box{area.x, area.y + (area.height - side) / 2, side, side};
            fill(box, panel);
            outline(box, panelEdge, std::max(1.0f, 2 * scale));
            if (toggle->isOn && !toggle->mark)
                fill({box.x + side * 0.25f, box.y + side * 0.25f, side * 0.5f, side * 0.5f}, flame);
        }
        if (on(slider)) {
            const float span = slider->maxValue - slider->minValue;
            // A range of 0 to 10 with the value 2.5 gives 0.25. Equal ends would divide by zero,
            // so the handle then rests at the left.
            const float t = span != 0 ? std::clamp((slider->value - slider->minValue) / span, 0.0f, 1.0f) : 0;
            const Rect track{area.x, area.y + area.height * 0.35f, area.width, area.height * 0.3f};
            fill(track, panel);
            fill({track.x, track.y, track.width * t, track.height}, flame);
            outline(track, panelEdge, std::max(1.0f, scale));
            const float knob = area.height * 0.8f;
            // The handle is centred on the end of the filled part, so at either end of the range
            // half of it reaches past the track.
            const Rect handle{area.x + area.width * t - knob / 2, area.y + area.height * 0.1f, knob, knob};
            fill(handle, {0.9f, 0.86f, 0.95f, 1});
            outline(handle, panelEdge, std::max(1.0f, scale));
        }
        if (!pictured && (on(object.get<engine::TouchButton>()) || on(object.get<engine::TouchStick>()))) {
            fill(area, {1, 1, 1, 0.12f});
            outline(area, {1, 1, 1, 0.45f}, std::max(1.0f, 2 * scale));
        }
        // The text is centred on the middle of its area and wraps at the area's width, but may run
        // past its height.
        if (const auto* text = object.get<engine::ScreenText>(); on(text))
            writeTyped(text->text, text->wholeText, {area.x + area.width / 2, area.y + area.height / 2},
                       int(std::lround(text->fontSize * scale)), int(area.width), text->color);
    }
    // Windows stand over every other element, in screen pixels.
    for (const engine::DragWindow* window : engine.all<engine::DragWindow>()) {
        const Rect area{window->position.x, window->position.y, window->size.x, window->size.y};
        fill(area, panel);
        outline(area, panelEdge, 1);
        // The label takes 30 % of the window's height, up to 18 scaled pixels and at least 10: a
        // window 100 high at scale 1 gets 18.
        const float line = std::max(10.0f, std::min(area.height * 0.3f, 18 * scale));
        write(window->label, {area.x, area.y + 2, area.width, line * 1.2f}, int(line), window->labelColor);
    }
}

// A playing video covers the screen, so the banner is left out during it. Everything is worked out
// from the adverts' state and the screen size, and the same video time gives the same picture.
void Painter::drawAdverts(const HouseAdvertising& adverts, Vec2 screen) {
    if (adverts.bannerShown() && !adverts.videoPlaying()) {
        const Rect area = adverts.bannerArea(screen);
        fill(area, {0.10f, 0.06f, 0.14f, 1});
        outline(area, {0.85f, 0.65f, 0.25f, 1}, std::max(2.0f, area.height * 0.05f));
        // A small flame at the left, then the game's name and a line.
        const float unit = area.height / 8;
        fill({area.x + unit * 2, area.y + unit * 2, unit * 2, unit * 4}, flame);
        fill({area.x + unit * 2.5f, area.y + unit * 3.5f, unit, unit * 2.5f}, {1, 0.9f, 0.4f, 1});
        write("MORVEL  -  the last flame still burns", {area.x + unit * 5, area.y, area.width - unit * 6, area.height},
              int(area.height * 0.34f), {0.95f, 0.9f, 0.8f, 1});
    }
    if (!adverts.videoPlaying()) return;
    const float t = float(adverts.videoTime());
    fill({0, 0, screen.x, screen.y}, {0.04f, 0.03f, 0.08f, 1});
    // A flame that flickers and rises, drawn from stacked blocks, over a glowing floor.
    const float unit = screen.y / 40;
    const float baseX = screen.x / 2, baseY = screen.y * 0.62f;
    for (int i = 0; i < 12; ++i) {
        // Each block climbs from 0 to 1 in two thirds of a second and starts over; the step of
        // 0.37 spreads the twelve over the climb. As it rises it shrinks, sways less and fades: at
        // 0.75 it is 1.75 units wide with an alpha of 0.25.
        const float rise = std::fmod(t * 1.5f + float(i) * 0.37f, 1.0f);
        const float sway = std::sin(t * 5 + float(i)) * unit * (1 - rise) * 1.5f;
        const float size = unit * (4 - 3 * rise);
        const Color c{1, 0.35f + 0.6f * rise, 0.1f + 0.3f * rise, 1 - rise};
        // The remainder puts the blocks in three columns, one unit apart, around the middle.
        fill({baseX + sway - size / 2 + float(i % 3 - 1) * unit, baseY - rise * unit * 12 - size / 2, size, size}, c);
    }
    fill({baseX - unit * 6, baseY + unit * 2, unit * 12, unit}, {0.3f, 0.2f, 0.35f, 1});
    write("A gift of the flame", {0, screen.y * 0.72f, screen.x, screen.y * 0.1f}, int(screen.y * 0.06f),
          {0.95f, 0.9f, 0.8f, 1});
    // The clamp keeps the bar within its frame when the time runs past the video's length.
    const float done = std::clamp(t / float(adverts.videoSeconds), 0.0f, 1.0f);
    const Rect bar{screen.x * 0.2f, screen.y * 0.88f, screen.x * 0.6f, screen.y * 0.025f};
    fill(bar, {0.2f, 0.18f, 0.25f, 1});
    fill({bar.x, bar.y, bar.width * done, bar.height}, flame);
    // The place comes from HouseAdvertising, so the drawn button stays where that class puts it.
    const Rect skip = HouseAdvertising::skipArea(screen);
    fill(skip, panel);
    outline(skip, panelEdge, std::max(2.0f, skip.height * 0.05f));
    write("Skip", skip, int(skip.height * 0.5f), {1, 1, 1, 1});
}

// Stacks the messages from the top in the order given. At a height of 1080 a line is 37.8 pixels,
// a strip 60.48 high and the next one 68.04 below, which leaves a small gap.
void Painter::drawMessages(const std::vector<std::string>& messages, Vec2 screen) {
    const float line = std::max(12.0f, screen.y * 0.035f);
    float y = line * 0.5f;
    for (const std::string& message : messages) {
        const Rect strip{screen.x * 0.1f, y, screen.x * 0.8f, line * 1.6f};
        fill(strip, {0, 0, 0, 0.75f});
        write(message, strip, int(line), {1, 0.85f, 0.4f, 1});
        y += line * 1.8f;
    }
}

void Painter::fill(Rect area, Color color) {
    setDrawColor(renderer_, color);
    const SDL_FRect r{area.x, area.y, area.width, area.height};
    SDL_RenderFillRectF(renderer_, &r);
}

// The bands lie inside the area's edges, so an outline takes no room beyond the element it frames.
void Painter::outline(Rect area, Color color, float thickness) {
    fill({area.x, area.y, area.width, thickness}, color);
    fill({area.x, area.y + area.height - thickness, area.width, thickness}, color);
    fill({area.x, area.y, thickness, area.height}, color);
    fill({area.x + area.width - thickness, area.y, thickness, area.height}, color);
}

// Centres the text in the area and wraps it at the area's width; a width of 0 means no wrapping.
// The area doesn't clip, so taller text runs over evenly above and below.
void Painter::write(const std::string& text, Rect area, int pixelHeight, Color color) {
    if (pixelHeight < 2) return;
    SDL_Texture* texture = lettering_.text(text, pixelHeight, area.width > 0 ? int(area.width) : 0);
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Color c = sdlColor(color);
    // Lettering keeps its white pictures between calls, so the colour is set before each copy and
    // not counted on afterwards.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Whole pixel positions keep the letters sharp: a text 51 wide in an area 200 wide at x 100
    // would start at 174.5 and is moved to 175.
    const SDL_FRect to{std::round(area.x + (area.width - float(w)) / 2),
                       std::round(area.y + (area.height - float(h)) / 2), float(w), float(h)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &to);
}

// Draws the part of a text typed so far, laid out as the whole text will be, so that words don't
// jump to another line while they grow. The lines are centred on `centre`, both ways.
void Painter::writeTyped(std::string_view shown, std::string_view whole, SDL_FPoint centre, int pixelHeight,
                         int wrapWidth, Color color) {
    if (pixelHeight < 2 || shown.empty() || !lettering_.usable()) return;
    // The offsets below hold only if `shown` is the beginning of `whole`. If it isn't, or `whole`
    // is empty, the shown text is laid out by itself.
    if (whole.size() < shown.size() || whole.substr(0, shown.size()) != shown) whole = shown;
    const std::vector<std::string_view> lines =
        lettering_.wrap(whole, pixelHeight, wrapWidth > 0 ? wrapWidth : std::numeric_limits<int>::max());
    const int skip = lettering_.lineSkip(pixelHeight);
    const SDL_Color c = sdlColor(color);
    // Counts the lines of the whole text, so the block doesn't move up as lines appear: 3 lines
    // with a skip of 20 around 100 start at 70.
    float top = std::round(centre.y - float(skip) * float(lines.size()) / 2);
    for (std::string_view line : lines) {
        // Each line is a view into `whole`, so the distance between the pointers is its offset.
        // With "hello world" broken into two lines and "hello wo" shown, the second line starts at
        // 6 and shows min(5, 8 - 6) = 2 characters, "wo".
        const auto offset = std::size_t(line.data() - whole.data());
        // The lines follow the order of the text, so nothing after the first untouched one has
        // been typed either.
        if (offset >= shown.size()) break;
        const std::string_view part = shown.substr(offset, std::min(line.size(), shown.size() - offset));
        SDL_Texture* texture = lettering_.text(part, pixelHeight);
        if (texture) {
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            // Each line stands where the whole line will stand, so typing only adds to its right.
            const float left = std::round(centre.x - float(lettering_.width(line, pixelHeight)) / 2);
            const SDL_FRect to{left, top, float(w), float(h)};
            SDL_RenderCopyF(renderer_, texture, nullptr, &to);
        }
        // Moves down even when a line has no picture, so that an empty line keeps its room.
        top += float(skip);
    }
}

}  // namespace platform
