/*
 * Turns fingers, click keys and requested clicks into actions on screen elements, in two passes
 * that share `owners_`, the record of which finger belongs to which element. The first pass runs
 * inside `Input::beginFrame`: it gives each new finger to the topmost element under it and holds
 * or lets go of names on the on-screen layer before that layer is sampled. The second,
 * `deliverInput`, passes presses, drags and releases to the owning elements, then handles click
 * keys and requested clicks. Elements take part only between `switchedOn` and `switchedOff`, and
 * their geometry comes from the screen size at the moment of asking.
 */
#include "engine/interface.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/settings.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Elements

void ScreenRect::expose(Fields& f) {
    f("anchor", anchor);
    f("pivot", pivot);
    f("offset", offset);
    f("size", size);
}

// The object's scale stretches the element about its pivot, so that a bar can be sized by scaling it.
Rect ScreenRect::area() const {
    // Only the screen's height sets the scale, so a wider screen moves the anchors apart without
    // enlarging anything. On 1920 by 1080 the scale is 1.5: a 100 by 100 element with anchor and
    // pivot (1, 1) and offset (-20, -20) has its pivot at (1890, 1050) and its top left corner at
    // (1740, 900).
    const Vec2 screen = input().screenSize();
    const float scale = screen.y / referenceHeight;
    const Vec2 stretch = object().worldScale();
    // The absolute value keeps width and height from going negative on a mirrored object, which
    // `inside` could never match.
    const Vec2 pixels{size.x * scale * std::abs(stretch.x), size.y * scale * std::abs(stretch.y)};
    const Vec2 at{anchor.x * screen.x + offset.x * scale, anchor.y * screen.y + offset.y * scale};
    return {at.x - pivot.x * pixels.x, at.y - pivot.y * pixels.y, pixels.x, pixels.y};
}

namespace {
// The right and bottom edges are excluded, so two rectangles that share an edge never both contain
// a point on it, and an empty one contains nothing.
bool inside(const Rect& r, Vec2 p) { return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height; }
}  // namespace

bool ScreenRect::contains(Vec2 point) const { return inside(area(), point); }

bool ScreenElement::contains(Vec2 point) const {
    const ScreenRect* rect = object().get<ScreenRect>();
    // Without a ScreenRect on its object, an element that keeps this default can't be reached by a
    // finger.
    return rect && rect->contains(point);
}

// `elements_` keeps plain pointers, so an element has to leave before it is destroyed.
void ScreenElement::switchedOn() { engine().interface().joined(*this); }
void ScreenElement::switchedOff() { engine().interface().left(*this); }

void Button::expose(Fields& f) {
    f("interactable", interactable);
    f("key", key);
    f("onClick", onClick);
}

void Button::click() {
    if (!activeAndEnabled() || !interactable) return;
    onClick.fire();
}

// Only the release clicks, and only over the button: sliding off before letting go cancels the
// click.
void Button::pointerReleased(const Pointer&, bool over) {
    if (over) click();
}

void Toggle::expose(Fields& f) {
    f("interactable", interactable);
    f("isOn", isOn);
    f("mark", mark);
    f("onValueChanged", onValueChanged);
}

void Toggle::setOn(bool on) {
    // Setting the same state again fires nothing, so a listener may set the toggle to its current
    // state without starting a loop. The new state and the mark are in place before listeners run.
    if (on == isOn) return;
    isOn = on;
    if (mark) mark->setActive(isOn);
    onValueChanged.fire(isOn);
}

void Toggle::click() {
    if (!activeAndEnabled() || !interactable) return;
    setOn(!isOn);
}

void Toggle::frame() {
    // Others write `isOn` directly: the settings toggles set it from the preferences.
    if (mark) mark->setActive(isOn);
}

void Toggle::pointerReleased(const Pointer&, bool over) {
    if (over) click();
}

void Slider::expose(Fields& f) {
    f("interactable", interactable);
    f("minValue", minValue);
    f("maxValue", maxValue);
    f("value", value);
    f("onValueChanged", onValueChanged);
}

void Slider::setValue(float v) {
    // `std::clamp` needs its lower bound first, so the bounds are sorted here; this lets a slider
    // run backward, with `minValue` above `maxValue`.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (v == value) return;
    value = v;
    onValueChanged.fire(value);
}

void Slider::follow(const Pointer& pointer) {
    if (!interactable) return;
    const ScreenRect* rect = object().get<ScreenRect>();
    if (!rect) return;
    const Rect r = rect->area();
    // With the rectangle at x 100 and 200 wide, a finger at 150 is 0.25 along, which gives 2.5
    // between bounds 0 and 10. A finger dragged past an end stays at that end's bound, and a
    // rectangle without width gives `minValue`.
    const float along = r.width > 0 ? std::clamp((pointer.position.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
    setValue(minValue + along * (maxValue - minValue));
}

void Slider::pointerPressed(const Pointer& pointer) { follow(pointer); }
void Slider::pointerHeld(const Pointer& pointer) { follow(pointer); }

void Image::expose(Fields& f) {
    f("sprite", sprite, Names::sprite);
    f("color", color);
    f("fillAmount", fillAmount);
}

void TextElement::exposeText(Fields& f) {
    f("text", text);
    f("color", color);
}

void ScreenText::expose(Fields& f) {
    exposeText(f);
    f("fontSize", fontSize);
}

void WorldText::expose(Fields& f) {
    exposeText(f);
    f("fontSize", fontSize);
    f("width", width);
}

Vec2 WorldText::drawScale() const {
    const Vec2 s = object().worldScale();
    return {std::abs(s.x), std::abs(s.y)};
}

void DragWindow::expose(Fields& f) {
    f("position", position);
    f("size", size);
    f("label", label);
    f("labelColor", labelColor);
    f("draggable", draggable);
}

// The window's own position and size replace the screen rectangle here, so neither the reference
// scale nor the object's scale applies.
bool DragWindow::contains(Vec2 point) const { return inside({position.x, position.y, size.x, size.y}, point); }

void DragWindow::pointerHeld(const Pointer& pointer) {
    if (draggable) position += pointer.moved;
}

void TouchButton::expose(Fields& f) {
    f("button", button);
    f("value", value);
}

void TouchStick::expose(Fields& f) { f("axis", axis); }

float TouchStick::valueAt(Vec2 point) const {
    const ScreenRect* rect = object().get<ScreenRect>();
    if (!rect) return 0;
    const Rect r = rect->area();
    if (r.width <= 0) return 0;
    const float half = r.width / 2;
    // Measured from the centre in half widths: with the rectangle at x 100 and 200 wide, a finger
    // at 250 gives 0.5. The clamp matters because the finger keeps the stick after sliding outside
    // it.
    return std::clamp((point.x - (r.x + half)) / half, -1.0f, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// The interface

Interface::Interface(Engine& engine) : engine_(engine) {
    engine_.input().routeFingers = [this] { routeFingers(); };
}

// The callback captures `this`, so it must be removed here, while the engine's input still exists.
Interface::~Interface() { engine_.input().routeFingers = nullptr; }

void Interface::joined(ScreenElement& element) {
    // Joining twice would list the element twice. One that comes back on goes to the end of the
    // list but keeps its source name.
    if (std::find(elements_.begin(), elements_.end(), &element) != elements_.end()) return;
    // Short enough to be held without allocating: an element may first come on in the middle of play.
    if (element.source_.empty()) element.source_ = "screen:" + std::to_string(nextSource_++);
    elements_.push_back(&element);
}

// `owners_` is left alone: the finger still belongs to the element and stays taken, and
// `deliverInput` skips the element while it is off.
void Interface::left(ScreenElement& element) {
    std::erase(elements_, &element);
    // A control switched off under a finger lets go of what it held.
    engine_.input().screen().letGo(element.source_);
}

void Interface::click(Object& object) { clicks_.emplace_back(&object); }

namespace {

/// Where an object stands in the hierarchy: its root's place among the roots, then each child's
/// place under its parent. Comparing two of these gives the draw order.
std::vector<std::size_t> placeOf(const Object& object, const std::vector<Object*>& roots) {
    // Gathered from the object up, then reversed: the fourth child of the first child of the third
    // root gives {2, 0, 3}. A parent's {2, 0} is a prefix of that and so compares as earlier,
    // drawn beneath it.
    std::vector<std::size_t> place;
    const Object* at = &object;
    for (; at->parent(); at = at->parent()) {
        const auto& siblings = at->parent()->children();
        place.push_back(std::size_t(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
    }
    place.push_back(std::size_t(std::find(roots.begin(), roots.end(), at) - roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

void collectRects(const Object& object, std::vector<ScreenRect*>& out) {
    // An inactive object hides its whole subtree, whereas a disabled rectangle is left out alone
    // and its children are still visited.
    if (!object.active()) return;
    for (const auto& c : object.components())
        if (auto* rect = dynamic_cast<ScreenRect*>(c.get()); rect && rect->enabled()) out.push_back(rect);
    for (const Object* child : object.children()) collectRects(*child, out);
}

}  // namespace

std::vector<ScreenRect*> Interface::inDrawOrder() const {
    std::vector<ScreenRect*> out;
    for (const Object* root : engine_.roots()) collectRects(*root, out);
    return out;
}

ScreenElement* Interface::elementAt(Vec2 point) const {
    std::vector<ScreenElement*> under;
    for (ScreenElement* e : elements_)
        if (e->activeAndEnabled() && !e->object().removed() && e->contains(point)) under.push_back(e);
    if (under.empty()) return nullptr;
    const std::vector<Object*> roots = engine_.roots();
    ScreenElement* top = nullptr;
    std::vector<std::size_t> topPlace;
    bool topIsWindow = false;
    for (ScreenElement* e : under) {
        const bool window = dynamic_cast<DragWindow*>(e) != nullptr;
        // A window at {0} beats a button at {5}, and once a window is on top only another window
        // can replace it.
        std::vector<std::size_t> place = placeOf(e->object(), roots);
        // Windows over everything; among equals, the one drawn later (on the same object, the later component).
        if (!top || (window && !topIsWindow) || (window == topIsWindow && !(place < topPlace))) {
            top = e;
            topPlace = std::move(place);
            topIsWindow = window;
        }
    }
    return top;
}

void Interface::routeFingers() {
    Input& input = engine_.input();
    // Fingers that are gone, and elements that are gone, part.
    std::erase_if(owners_, [&](const Owner& o) {
        const Pointer* p = input.pointer(o.finger);
        return !p || !o.element || o.element->object().removed();
    });
    for (const Pointer& p : input.pointers()) {
        // Ownership is decided only in the frame a finger goes down. One that lands on no element
        // is left to the world, even if it later slides over a button.
        if (!p.pressed) continue;
        // A reused finger id must not keep its earlier element, or one finger would drive two.
        std::erase_if(owners_, [&](const Owner& o) { return o.finger == p.id; });
        if (ScreenElement* e = elementAt(p.position)) {
            input.take(p.id);
            owners_.push_back({p.id, Ref<ScreenElement>(e)});
        }
    }
    // Runs every frame, not just for new fingers, because held fingers move between buttons and
    // along sticks.
    driveControls();
}

void Interface::driveControls() {
    Input& input = engine_.input();
    InputLayer& screen = input.screen();
    for (ScreenElement* e : elements_) {
        if (auto* button = dynamic_cast<TouchButton*>(e)) {
            // Held while a finger of the touch controls is on it, whichever one it went down on.
            bool fingerOn = false;
            // Two fingers on one button still make a single source, so its value counts once.
            // Separate buttons have separate sources: -1 and 1 held together on one axis add up to
            // 0.
            for (const Owner& o : owners_) {
                const Pointer* p = input.pointer(o.finger);
                if (p && p->held && dynamic_cast<TouchButton*>(o.element.get()) && button->contains(p->position))
                    fingerOn = true;
            }
            // Holding again each frame is harmless: the same source only refreshes its value and
            // makes no new press.
            if (fingerOn && button->activeAndEnabled())
                screen.hold(button->source_, button->button, button->value);
            else
                screen.letGo(button->source_);
        } else if (auto* stick = dynamic_cast<TouchStick*>(e)) {
            const Pointer* finger = nullptr;
            for (const Owner& o : owners_)
                if (o.element.get() == stick) {
                    // If several fingers own the stick, the one that was routed last sets it.
                    const Pointer* p = input.pointer(o.finger);
                    if (p && p->held) finger = p;
                }
            if (finger && stick->activeAndEnabled())
                screen.hold(stick->source_, stick->axis, stick->valueAt(finger->position));
            else
                screen.letGo(stick->source_);
        }
    }
}

void Interface::deliverInput() {
    Input& input = engine_.input();
    // What a finger does to its element may switch elements on and off: work on a copy.
    delivering_ = owners_;
    for (const Owner& o : delivering_) {
        const Pointer* p = input.pointer(o.finger);
        // Looked up again for each finger, since what an earlier one did may have removed or
        // switched off this element.
        ScreenElement* e = o.element.get();
        if (!p || !e || !e->activeAndEnabled()) continue;
        if (p->pressed)
            e->pointerPressed(*p);
        else if (p->held)
            e->pointerHeld(*p);
        // Kept apart from the branches above so that a finger reported as both pressed and
        // released in one frame gets both calls, and a quick tap still clicks.
        if (p->released) e->pointerReleased(*p, e->contains(p->position));
    }
    delivering_.clear();
    // Done after delivery, because the release itself still needs its owner.
    std::erase_if(owners_, [&](const Owner& o) {
        const Pointer* p = input.pointer(o.finger);
        return !p || p->released;
    });

    for (const InputBinding& binding : engine_.settings().clickKeys)
        if (input.keyWentDown(binding.source)) clickByKey(binding.name);

    std::vector<Ref<Object>> clicks;
    // Swapped out before the loop, so a click requested by one of these clicks waits for the next
    // call instead of changing the list being walked.
    clicks.swap(clicks_);
    for (const Ref<Object>& object : clicks) {
        if (!object || object->removed()) continue;
        // An object carrying both a button and a toggle has only its button clicked.
        if (auto* button = object->get<Button>())
            button->click();
        else if (auto* toggle = object->get<Toggle>())
            toggle->click();
    }
}

void Interface::clickByKey(std::string_view key) {
    // The topmost button that answers to the key: its own key, or else its object's name.
    const std::vector<Object*> roots = engine_.roots();
    Button* top = nullptr;
    std::vector<std::size_t> topPlace;
    for (ScreenElement* e : elements_) {
        auto* button = dynamic_cast<Button*>(e);
        // Buttons that can't be clicked are passed over here, so that one lying on top doesn't
        // swallow the key for a usable one below.
        if (!button || !button->activeAndEnabled() || !button->interactable) continue;
        // A button with its own key no longer answers to its object's name: with key "pause" on an
        // object named "resume", only "pause" clicks it.
        if (button->key.empty() ? button->object().name() != key : button->key != key) continue;
        std::vector<std::size_t> place = placeOf(button->object(), roots);
        if (!top || !(place < topPlace)) {
            top = button;
            topPlace = std::move(place);
        }
    }
    // Clicked only after the search, since listeners may switch elements on or off and so change
    // `elements_`.
    if (top) top->click();
}

// The shared bases ScreenElement and TextElement are not registered, only the components built on
// them.
void registerInterfaceComponents(Registry& registry) {
    registry.add<ScreenRect>("ScreenRect");
    registry.add<Button>("Button");
    registry.add<Toggle>("Toggle");
    registry.add<Slider>("Slider");
    registry.add<Image>("Image");
    registry.add<ScreenText>("ScreenText");
    registry.add<WorldText>("WorldText");
    registry.add<DragWindow>("DragWindow");
    registry.add<TouchButton>("TouchButton");
    registry.add<TouchStick>("TouchStick");
}

}  // namespace engine
