#pragma once

#include <SDL.h>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class Engine;
}

namespace platform {

class HouseAdvertising;

/// Turns what the window hears into the engine's input and notices: keys, game pads (also those
/// plugged in later), the mouse as a finger, several fingers at once, the wheel, focus and pause.
class InputFeed {
public:
    InputFeed(engine::Engine& engine, HouseAdvertising* adverts = nullptr);
    ~InputFeed();
    InputFeed(const InputFeed&) = delete;
    InputFeed& operator=(const InputFeed&) = delete;

    /// The drawing's size in pixels, and how many of them to a window unit (above 1 on dense screens).
    void setScreen(engine::Vec2 pixels, float pixelsPerWindowUnit = 1);
    /// Takes one event; false for one it has no use for.
    bool handle(const SDL_Event& event);

    /// The key or pad source name of an SDL key, pad button and pad axis: "key:space", "pad:a", "pad-axis:leftx".
    static std::string keySource(SDL_Keycode key);
    static std::string padSource(SDL_GameControllerButton button);
    static std::string padAxisSource(SDL_GameControllerAxis axis);

    /// The mouse's finger id; fingers on the screen count up from 1.
    static constexpr int mouseFinger = 0;

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
    };
    void pointerDown(int id, engine::Vec2 at);
    void pointerUp(int id, engine::Vec2 at);
    void letGoOfPads();
    void focusLost();
    int fingerId(SDL_TouchID touch, SDL_FingerID finger, bool make);

    engine::Engine& engine_;
    HouseAdvertising* adverts_;
    engine::Vec2 screen_{1280, 720};
    float density_ = 1;
    bool mouseHeld_ = false;
    std::vector<Pad> pads_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    std::vector<int> capturedFingers_;  // fingers that went down on an advert, kept from the game
    int nextFinger_ = 1;
};

}  // namespace platform
