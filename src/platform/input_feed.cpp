/*
 * Translates SDL events into calls on the engine's input, services and preferences. handle() sorts
 * the events; keys and pad controls become source names, while the mouse and touches become
 * numbered pointers in drawing pixels. Presses pass through pointerDown(), which gives them to a
 * playing video instead of the game and remembers the finger so that its release is withheld too.
 * setScreen() has to follow the drawing's size, because pointer positions are scaled by what it
 * stored.
 */
#include "platform/input_feed.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "platform/house_services.h"

namespace platform {

using engine::Vec2;

namespace {

// Makes the tail of a source name: "Left Shift" becomes "left-shift", and a null name becomes an
// empty string. The cast to unsigned char is needed because tolower is undefined for negative
// values, which plain char can hold.
std::string lowerWords(const char* name) {
    std::string out;
    for (const char* c = name; c && *c; ++c)
        out += *c == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(*c)));
    return out;
}

// Pads rest a little off centre; below this, an axis reads 0.
constexpr float deadZone = 0.2f;

}  // namespace

InputFeed::InputFeed(engine::Engine& engine, HouseAdvertising* adverts) : engine_(engine), adverts_(adverts) {}

InputFeed::~InputFeed() {
    for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

void InputFeed::setScreen(Vec2 pixels, float pixelsPerWindowUnit) {
    screen_ = pixels;
    // Mouse events come in window units and are multiplied by this: at density 2 a click at (100,
    // 50) lands on pixel (200, 100). A zero or negative density counts as 1.
    density_ = pixelsPerWindowUnit > 0 ? pixelsPerWindowUnit : 1;
    engine_.input().setScreenSize(pixels);
}

std::string InputFeed::keySource(SDL_Keycode key) { return "key:" + lowerWords(SDL_GetKeyName(key)); }
std::string InputFeed::padSource(SDL_GameControllerButton button) {
    return std::string("pad:") + lowerWords(SDL_GameControllerGetStringForButton(button));
}
std::string InputFeed::padAxisSource(SDL_GameControllerAxis axis) {
    return std::string("pad-axis:") + lowerWords(SDL_GameControllerGetStringForAxis(axis));
}

// Gives an SDL finger the small id the engine knows it by. Only a finger going down passes `make`;
// moves and releases just look up, and get -1 for a finger that isn't known. Ids aren't reused: a
// finger that lifts and touches again gets the next number.
int InputFeed::fingerId(SDL_TouchID touch, SDL_FingerID finger, bool make) {
    const auto key = std::make_pair(touch, finger);
    if (auto at = fingers_.find(key); at != fingers_.end()) return at->second;
    if (!make) return -1;
    return fingers_[key] = nextFinger_++;
}

void InputFeed::pointerDown(int id, Vec2 at) {
    // A press on a playing advert belongs to it; the game never hears that finger.
    if (adverts_ && adverts_->videoPlaying()) {
        // This press may hit the skip button and end the video at once. The finger is captured all
        // the same, so its release doesn't reach the game as an up without a down.
        adverts_->pressed(at, screen_);
        capturedFingers_.push_back(id);
        return;
    }
    engine_.input().pointerDown(id, at);
}

void InputFeed::pointerUp(int id, Vec2 at) {
    if (auto it = std::find(capturedFingers_.begin(), capturedFingers_.end(), id); it != capturedFingers_.end()) {
        capturedFingers_.erase(it);
        return;
    }
    engine_.input().pointerUp(id, at);
}

// Source names don't say which pad they come from, so when one pad goes, every button and axis is
// released, including those held on another pad. Without this, a control held while unplugging
// would stay down, as no release event follows.
void InputFeed::letGoOfPads() {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) engine_.input().keyUp(padSource(SDL_GameControllerButton(b)));
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        engine_.input().padAxis(padAxisSource(SDL_GameControllerAxis(a)), 0);
}

void InputFeed::focusLost() {
    engine_.input().loseFocus();
    // Releases may happen outside the window and never arrive. With this state forgotten, a late
    // mouse or finger release finds nothing to end and is ignored.
    mouseHeld_ = false;
    fingers_.clear();
    capturedFingers_.clear();
    engine_.services().notifyFocus(false);
    engine_.prefs().saveNow();
}

bool InputFeed::handle(const SDL_Event& event) {
    engine::Input& input = engine_.input();
    switch (event.type) {
        case SDL_KEYDOWN:
            // Auto-repeat is swallowed, so holding a key counts as one press.
            if (event.key.repeat) return true;
            // While a video plays, Escape and the back key skip it and the press is kept from the
            // game.
            if (adverts_ && adverts_->videoPlaying() &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                adverts_->skip();
                return true;
            }
            input.keyDown(keySource(event.key.keysym.sym));
            return true;
        case SDL_KEYUP:
            input.keyUp(keySource(event.key.keysym.sym));
            return true;

        case SDL_CONTROLLERDEVICEADDED:
            // When a pad is added, `which` is a device index; when one is removed, it is the
            // instance id. That is why the id is fetched and stored here. Opening a pad that is
            // already open only raises SDL's reference count, so the extra open of a known pad is
            // closed again.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                const bool known = std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; });
                if (known)
                    SDL_GameControllerClose(controller);
                else
                    pads_.push_back({controller, id});
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = pads_.begin(); it != pads_.end(); ++it)
                if (it->id == event.cdevice.which) {
                    SDL_GameControllerClose(it->controller);
                    pads_.erase(it);
                    letGoOfPads();
                    // The erase made the iterator invalid, so the loop must stop here.
                    break;
                }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            input.keyDown(padSource(SDL_GameControllerButton(event.cbutton.button)));
            return true;
        case SDL_CONTROLLERBUTTONUP:
            input.keyUp(padSource(SDL_GameControllerButton(event.cbutton.button)));
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = SDL_GameControllerAxis(event.caxis.axis);
            // The raw range is -32768 to 32767, so full negative comes out just beyond -1 and is
            // clamped. A raw 6000 gives about 0.18 and is cut to 0 by the dead zone, while 8000
            // gives about 0.24 and passes unscaled.
            float value = std::clamp(float(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
            if (std::abs(value) < deadZone) value = 0;
            // A pad's stick reads down as positive; the game's vertical axis is up.
            if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) value = -value;
            input.padAxis(padAxisSource(axis), value);
            return true;
        }

        // The mouse is a finger while its left button is held. SDL also copies touches to the mouse:
        // those copies are left out, the touches themselves come as fingers.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            mouseHeld_ = true;
            pointerDown(mouseFinger, Vec2{float(event.button.x), float(event.button.y)} * density_);
            return true;
        case SDL_MOUSEMOTION:
            // Movement without the button held is dropped, so the game gets no hovering pointer.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return false;
            input.pointerMoved(mouseFinger, Vec2{float(event.motion.x), float(event.motion.y)} * density_);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseHeld_)
                return false;
            mouseHeld_ = false;
            pointerUp(mouseFinger, Vec2{float(event.button.x), float(event.button.y)} * density_);
            return true;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // The precise value keeps the fractions of smooth wheels and touchpads; whole steps
            // are used when it is zero.
            input.scroll(event.wheel.preciseY != 0 ? event.wheel.preciseY : float(event.wheel.y));
            return true;

        case SDL_FINGERDOWN:
            // Touch positions are fractions of the window, so they scale by the drawing's size and
            // not by the density: (0.5, 0.25) on 1280 by 720 is (640, 180).
            pointerDown(fingerId(event.tfinger.touchId, event.tfinger.fingerId, true),
                        {event.tfinger.x * screen_.x, event.tfinger.y * screen_.y});
            return true;
        case SDL_FINGERMOTION:
            if (int id = fingerId(event.tfinger.touchId, event.tfinger.fingerId, false); id >= 0)
                input.pointerMoved(id, {event.tfinger.x * screen_.x, event.tfinger.y * screen_.y});
            return true;
        case SDL_FINGERUP:
            if (int id = fingerId(event.tfinger.touchId, event.tfinger.fingerId, false); id >= 0) {
                // The id was read beforehand, so the entry can go first; the next touch then
                // counts as a new finger.
                fingers_.erase({event.tfinger.touchId, event.tfinger.fingerId});
                pointerUp(id, {event.tfinger.x * screen_.x, event.tfinger.y * screen_.y});
            }
            return true;

        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focusLost();
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine_.services().notifyFocus(true);
                    return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                    engine_.services().notifyPause(true);
                    engine_.prefs().saveNow();
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                    engine_.services().notifyPause(false);
                    return true;
                default:
                    return false;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            engine_.services().notifyPause(true);
            // A phone may end an app in the background without further warning, so preferences are
            // saved on the way there.
            engine_.prefs().saveNow();
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            engine_.services().notifyPause(false);
            return true;
        default:
            return false;
    }
}

}  // namespace platform
