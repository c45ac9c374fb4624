#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Settings;

/// One layer of named buttons and axes ("Horizontal", "Jump", "Fire1", "Mouse ScrollWheel"). What a
/// frame reads is sampled once at its start, so every component sees the same presses in that frame.
/// A name never pressed reads as released, with an axis of 0.
class InputLayer {
public:
    /// Held in this frame.
    bool held(std::string_view name) const;
    /// Pressed in this frame: it was not held in the last one, or was let go and pressed again between.
    bool wentDown(std::string_view name) const;
    /// Let go in this frame.
    bool wentUp(std::string_view name) const;
    /// The sum of what holds it in this frame.
    float axis(std::string_view name) const;

    /// A value that holds until changed, as the sim's inputs file writes it; a button is held while it is not 0.
    void set(std::string_view name, float value);
    /// A source (a key, a finger on an on-screen control) adds `value` to `name` until it lets go;
    /// holding it again changes the value without a new press.
    void hold(std::string_view source, std::string_view name, float value);
    /// The source lets go of every name it holds.
    void letGo(std::string_view source);
    /// Adds to an axis for the next frame only: the wheel's turn.
    void nudge(std::string_view name, float amount);
    /// Lets go of everything, set values included.
    void clear();

    /// Takes in what happened since the last frame. A press and release both between two frames
    /// still shows: down in the next frame, up in the one after.
    void sample();

private:
    struct Control {
        std::string name;
        float set = 0;        // written by `set`
        float live = 0;       // `set` plus every source, now
        float lastValue = 0;  // the last value other than 0, for a press that was over before the frame
        float nudged = 0;     // added to the next frame's axis only
        int sources = 0;      // sources holding it now
        bool liveHeld = false;
        int presses = 0;    // since the last frame
        bool held = false;  // in this frame
        bool down = false;
        bool up = false;
        float axis = 0;
    };
    struct Source {
        std::string source;
        std::string name;
        float value;
    };

    Control& control(std::string_view name);
    const Control* find(std::string_view name) const;
    void refresh(Control& control);

    std::vector<Control> controls_;
    std::vector<Source> sources_;
};

/// A finger on the screen, as one frame sees it. The mouse is a finger while its button is held.
struct Pointer {
    int id = 0;
    Vec2 position;          // screen pixels, from the top left corner, y downward
    Vec2 moved;             // since the last frame; 0 in the frame it went down
    bool pressed = false;   // went down in this frame
    bool held = false;      // on the screen in this frame
    bool released = false;  // went up in this frame
    bool taken = false;     // it went down on an interface element, which keeps it: the world leaves it alone
};

/// The device layer and the on-screen layer, with the same names on both, and the fingers.
/// The platform reports keys, pad buttons and pad axes by source name ("key:space", "pad:a",
/// "pad-axis:leftx"); the input map turns them into named buttons and axes of the device layer, and a
/// few keys also press buttons of the on-screen layer. The on-screen controls drive the on-screen layer.
class Input {
public:
    explicit Input(const Settings& settings);

    InputLayer& device() { return device_; }
    const InputLayer& device() const { return device_; }
    InputLayer& screen() { return screen_; }
    const InputLayer& screen() const { return screen_; }

    // What the platform reports, at any time between frames.
    void keyDown(std::string_view source);
    void keyUp(std::string_view source);
    /// A pad axis between -1 and 1; 0 lets go of what it holds.
    void padAxis(std::string_view source, float value);
    /// The wheel turned; adds to the device axis "Mouse ScrollWheel" for one frame.
    void scroll(float amount);
    void pointerDown(int id, Vec2 position);
    void pointerMoved(int id, Vec2 position);
    void pointerUp(int id, Vec2 position);
    void setScreenSize(Vec2 pixels);
    /// The window lost focus: nothing stays held, on either layer or on the screen.
    void loseFocus();

    /// Whether a key or pad button went down in this frame, by source name: keys that click buttons.
    bool keyWentDown(std::string_view source) const;

    /// This frame's fingers, in the order they went down; one that went up in this frame is still listed.
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* pointer(int id) const;
    /// The oldest finger on the screen that the interface has not taken, or none.
    const Pointer* primary() const;
    Vec2 screenSize() const { return screenSize_; }

    /// Marks a finger of this frame as taken by the interface, until it goes up.
    void take(int id);

    /// Samples a frame: fingers first, then `routeFingers`, then both layers.
    void beginFrame();

    /// Set by the interface: gives each new finger to the element under it and lets the on-screen
    /// controls drive the on-screen layer, between the sampling of the fingers and that of the layers.
    std::function<void()> routeFingers;

private:
    struct Key {
        std::string source;
        bool live = false;
        int presses = 0;
        bool down = false;  // in this frame
    };
    struct Finger {
        int id;
        Vec2 position;
        Vec2 sampledAt;
        bool live = false;
        int presses = 0;
        bool held = false;  // in this frame
        bool taken = false;
        bool gone = false;  // neither on the screen nor reported as going up
    };

    Key& key(std::string_view source);
    void samplePointers();

    const Settings* settings_;
    InputLayer device_;
    InputLayer screen_;
    std::vector<Key> keys_;
    std::vector<Finger> fingers_;
    std::vector<Pointer> pointers_;
    Vec2 screenSize_{1280, 720};
};

}  // namespace engine
