/*
 * Turns the platform's events, which may come at any moment between frames, into a state sampled
 * once a frame. Events change live values and count presses; `beginFrame` then samples them into
 * what the game reads, so a tap that starts and ends between two frames still shows as down for
 * one frame and up in the next. Keys and pad axes feed named controls through the bindings in the
 * settings, and fingers keep a list of their own.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/settings.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// A layer

const InputLayer::Control* InputLayer::find(std::string_view name) const {
    for (const Control& c : controls_)
        if (c.name == name) return &c;
    return nullptr;
}

InputLayer::Control& InputLayer::control(std::string_view name) {
    for (Control& c : controls_)
        if (c.name == name) return c;
    controls_.push_back({.name = std::string(name)});
    return controls_.back();
}

bool InputLayer::held(std::string_view name) const {
    const Control* c = find(name);
    return c && c->held;
}

bool InputLayer::wentDown(std::string_view name) const {
    const Control* c = find(name);
    return c && c->down;
}

bool InputLayer::wentUp(std::string_view name) const {
    const Control* c = find(name);
    return c && c->up;
}

float InputLayer::axis(std::string_view name) const {
    const Control* c = find(name);
    return c ? c->axis : 0;
}

// Held depends on having a source, not on the sum: -1 and +1 together give axis 0 on a control
// still held. A press counts when the control goes from free to held, so a second key on it adds
// none.
void InputLayer::refresh(Control& c) {
    float sum = c.set;
    int holding = 0;
    for (const Source& s : sources_)
        if (s.name == c.name) {
            sum += s.value;
            ++holding;
        }
    const bool nowHeld = c.set != 0 || holding > 0;
    if (nowHeld && !c.liveHeld) ++c.presses;
    c.liveHeld = nowHeld;
    c.sources = holding;
    c.live = sum;
    if (sum != 0) c.lastValue = sum;
}

void InputLayer::set(std::string_view name, float value) {
    Control& c = control(name);
    c.set = value;
    refresh(c);
}

// One entry per source and control: a stick going from 0.3 to 0.6 replaces its value rather than
// adding up to 0.9, and counts no new press.
void InputLayer::hold(std::string_view source, std::string_view name, float value) {
    auto it = std::find_if(sources_.begin(), sources_.end(),
                           [&](const Source& s) { return s.source == source && s.name == name; });
    if (it != sources_.end())
        it->value = value;
    else
        sources_.push_back({std::string(source), std::string(name), value});
    refresh(control(name));
}

void InputLayer::letGo(std::string_view source) {
    // Names first: refreshing reads the remaining sources.
    std::vector<std::string> names;
    for (const Source& s : sources_)
        if (s.source == source) names.push_back(s.name);
    if (names.empty()) return;
    std::erase_if(sources_, [&](const Source& s) { return s.source == source; });
    for (const std::string& n : names) refresh(control(n));
}

void InputLayer::nudge(std::string_view name, float amount) { control(name).nudged += amount; }

// `held` is left alone, so a control that was down reports `up` at the next sample.
void InputLayer::clear() {
    sources_.clear();
    for (Control& c : controls_) {
        c.set = 0;
        c.nudged = 0;
        c.presses = 0;
        refresh(c);
    }
}

void InputLayer::sample() {
    for (Control& c : controls_) {
        const bool was = c.held;
        c.held = c.liveHeld || c.presses > 0;
        // A control let go and pressed again between two samples goes down anew, although it was
        // held in both.
        c.down = c.held && (!was || c.presses > 0);
        c.up = was && !c.held;
        // A tap of value 1 that ended before the sample gives 1 here, from `lastValue`, then 0 in
        // the next frame. A nudge is added even to a control that isn't held.
        c.axis = (c.liveHeld ? c.live : c.held ? c.lastValue : 0) + c.nudged;
        c.nudged = 0;
        c.presses = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Input

Input::Input(const Settings& settings) : settings_(&settings) {}

Input::Key& Input::key(std::string_view source) {
    for (Key& k : keys_)
        if (k.source == source) return k;
    keys_.push_back({.source = std::string(source)});
    return keys_.back();
}

void Input::keyDown(std::string_view source) {
    Key& k = key(source);
    if (k.live) return;  // the platform's key repeat
    k.live = true;
    ++k.presses;
    for (const InputBinding& b : settings_->inputs)
        if (b.source == source) device_.hold(source, b.name, b.value);
    for (const InputBinding& b : settings_->screenKeys)
        if (b.source == source) screen_.hold(source, b.name, b.value);
}

// The press count stays, so a key that is already up again still shows as pressed at the next
// `beginFrame`.
void Input::keyUp(std::string_view source) {
    key(source).live = false;
    device_.letGo(source);
    screen_.letGo(source);
}

void Input::padAxis(std::string_view source, float value) {
    // Zero must let go: a source held at 0 would still count as holding the control.
    if (value == 0) {
        device_.letGo(source);
        return;
    }
    for (const InputBinding& b : settings_->inputs)
        if (b.source == source) device_.hold(source, b.name, value * b.value);
}

void Input::scroll(float amount) { device_.nudge("Mouse ScrollWheel", amount); }

void Input::pointerDown(int id, Vec2 position) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
    // A finger that went up in the last frame and comes down again is a new touch: it goes last.
    if (it != fingers_.end() && !it->live && !it->held) {
        fingers_.erase(it);
        it = fingers_.end();
    }
    if (it == fingers_.end()) {
        fingers_.push_back({.id = id, .position = position, .sampledAt = position});
        it = fingers_.end() - 1;
    }
    it->position = position;
    if (it->live) return;
    it->live = true;
    ++it->presses;
}

void Input::pointerMoved(int id, Vec2 position) {
    for (Finger& f : fingers_)
        if (f.id == id) f.position = position;
}

void Input::pointerUp(int id, Vec2 position) {
    for (Finger& f : fingers_)
        if (f.id == id) {
            f.position = position;
            f.live = false;
        }
}

void Input::setScreenSize(Vec2 pixels) { screenSize_ = pixels; }

// Presses not yet sampled are dropped, while `held` stays, so fingers that were down are reported
// as released in the next frame.
void Input::loseFocus() {
    device_.clear();
    screen_.clear();
    for (Key& k : keys_) {
        k.live = false;
        k.presses = 0;
    }
    for (Finger& f : fingers_) {
        f.live = false;
        f.presses = 0;
    }
}

bool Input::keyWentDown(std::string_view source) const {
    for (const Key& k : keys_)
        if (k.source == source) return k.down;
    return false;
}

// The result points into the frame's list, which the next `beginFrame` rebuilds, so it mustn't be
// kept longer.
const Pointer* Input::pointer(int id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

const Pointer* Input::primary() const {
    for (const Pointer& p : pointers_)
        if (!p.taken) return &p;
    return nullptr;
}

// Marked in both places: the pointer for the rest of this frame, the finger so that later frames
// copy the mark until a new press.
void Input::take(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) f.taken = true;
    for (Pointer& p : pointers_)
        if (p.id == id) p.taken = true;
}

void Input::samplePointers() {
    pointers_.clear();
    for (Finger& f : fingers_) {
        const bool was = f.held;
        f.held = f.live || f.presses > 0;
        Pointer p;
        p.id = f.id;
        p.position = f.position;
        p.held = f.held;
        p.pressed = f.held && (!was || f.presses > 0);
        p.released = was && !f.held;
        if (p.pressed) f.taken = false;  // a new touch goes to whatever is under it now
        // No movement in the frame of a press, so the jump from an earlier touch isn't taken for a
        // drag.
        p.moved = p.pressed ? Vec2{} : f.position - f.sampledAt;
        p.taken = f.taken;
        f.sampledAt = f.position;
        f.presses = 0;
        // On release `released` is true and the finger stays; one frame later neither flag is set
        // and it goes.
        f.gone = !p.held && !p.released;
        if (!f.gone) pointers_.push_back(p);
    }
    std::erase_if(fingers_, [](const Finger& f) { return f.gone; });
}

// Order matters: `routeFingers` sees this frame's pointers, and what it feeds into the layers is
// sampled in the same frame.
void Input::beginFrame() {
    samplePointers();
    for (Key& k : keys_) {
        k.down = k.presses > 0;
        k.presses = 0;
    }
    if (routeFingers) routeFingers();
    device_.sample();
    screen_.sample();
}

}  // namespace engine
