#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/math.h"

namespace engine {

class Engine;
class Object;
class Registry;
class Interface;

/// The interface is laid out in reference pixels for a screen this high, and scaled to the real one.
constexpr float referenceHeight = 720;

/// Where an interface element stands: anchored to a point of the screen, so that it keeps to its
/// edge or corner whatever the screen's shape. Screen points run from the top left corner, y downward.
class ScreenRect final : public Component {
public:
    Vec2 anchor{0.5f, 0.5f};  // the point of the screen it keeps to: (0, 0) top left, (1, 1) bottom right
    Vec2 pivot{0.5f, 0.5f};   // the point of the element that sits there: (0, 0) its top left corner
    Vec2 offset;              // from the anchor to the pivot, in reference pixels
    Vec2 size{100, 100};      // in reference pixels

    void expose(Fields& f) override;

    /// Where it stands on the screen now, in screen pixels: x and y are its top left corner.
    Rect area() const;
    bool contains(Vec2 point) const;
};

/// An element that a finger can press. The topmost one under a finger takes it, so the finger
/// reaches neither the elements below nor the world.
class ScreenElement : public Component {
public:
    /// Whether a point of the screen is on it; by default, inside the screen rectangle on its object.
    virtual bool contains(Vec2 point) const;

protected:
    void switchedOn() override;
    void switchedOff() override;

    // The finger it took, in the frame it went down, in each later frame it stays, and when it goes up.
    virtual void pointerPressed(const Pointer& pointer) { (void)pointer; }
    virtual void pointerHeld(const Pointer& pointer) { (void)pointer; }
    virtual void pointerReleased(const Pointer& pointer, bool over) { (void)pointer, (void)over; }

private:
    friend class Interface;
    std::string source_;  // the name under which it holds buttons of the on-screen layer
};

/// Clicked by a finger that goes down and up on it, by its key, or by `Interface::click`.
class Button final : public ScreenElement {
public:
    bool interactable = true;
    std::string key;  // the click key that clicks it ("pause", "resume", "next"); none if empty
    Event onClick;

    void expose(Fields& f) override;
    /// Clicks it as a player would: nothing happens while it is off or not interactable.
    void click();

protected:
    void pointerReleased(const Pointer& pointer, bool over) override;
};

/// On or off; a click flips it.
class Toggle final : public ScreenElement {
public:
    bool interactable = true;
    bool isOn = false;
    Ref<Object> mark;  // shown while it is on
    Event onValueChanged;

    void expose(Fields& f) override;
    /// Sets it, and tells the event when that changes it.
    void setOn(bool on);
    /// Flips it as a player would.
    void click();

protected:
    void frame() override;
    void pointerReleased(const Pointer& pointer, bool over) override;
};

/// A value between two bounds, set by dragging along it from left to right.
class Slider final : public ScreenElement {
public:
    bool interactable = true;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    Event onValueChanged;

    void expose(Fields& f) override;
    /// Sets the value, kept between the bounds, and tells the event when that changes it.
    void setValue(float v);

protected:
    void pointerPressed(const Pointer& pointer) override;
    void pointerHeld(const Pointer& pointer) override;

private:
    void follow(const Pointer& pointer);
};

/// A picture on the screen, drawn in its screen rectangle; `fillAmount` shows a part of it.
class Image final : public Component {
public:
    std::string sprite;
    Color color;
    float fillAmount = 1;  // 0 to 1

    void expose(Fields& f) override;
};

/// What screen and world text share, so that a component can write either kind.
class TextElement : public Component {
public:
    std::string text;
    Color color;
    /// The whole text that `text` is being typed toward, or empty. Lines break where they would for
    /// it, so a word never jumps to the next line while it is typed and a line never shifts as it grows.
    std::string wholeText;

protected:
    void exposeText(Fields& f);
};

/// Text on the screen, in its screen rectangle; long lines wrap at its width.
class ScreenText final : public TextElement {
public:
    float fontSize = 32;  // reference pixels

    void expose(Fields& f) override;
};

/// Text in the world at its object's position; it follows the object's size but is never mirrored.
class WorldText final : public TextElement {
public:
    float fontSize = 1;  // world units
    float width = 0;     // world units: lines wrap at it when it is above 0

    void expose(Fields& f) override;
    /// The scale to draw it at: the object's, with a mirrored axis turned back.
    Vec2 drawScale() const;
};

/// A small window with a label, placed in screen pixels and drawn over every other element; a
/// finger anywhere inside it drags it when `draggable` is set. The frame-rate counter shows itself in one.
class DragWindow final : public ScreenElement {
public:
    Vec2 position{10, 10};  // its top left corner, screen pixels
    Vec2 size{75, 50};
    std::string label;
    Color labelColor;
    bool draggable = true;

    void expose(Fields& f) override;
    bool contains(Vec2 point) const override;

protected:
    void pointerHeld(const Pointer& pointer) override;
};

/// An on-screen control: while a finger is on it, it holds `button` of the on-screen layer, adding
/// `value` to that name's axis. A finger that went down on one touch button may slide onto another,
/// so two of them with -1 and 1 on "Horizontal" make a pair of arrows.
class TouchButton final : public ScreenElement {
public:
    std::string button = "Jump";
    float value = 1;

    void expose(Fields& f) override;
};

/// An on-screen stick: the finger that went down on it sets `axis` of the on-screen layer from -1 at
/// its left edge to 1 at its right edge, and 0 again when it goes up.
class TouchStick final : public ScreenElement {
public:
    std::string axis = "Horizontal";

    void expose(Fields& f) override;
    /// The axis value for a finger at `point`.
    float valueAt(Vec2 point) const;
};

/// The on-screen interface: gives each finger to the element under it, drives the on-screen layer
/// from the touch controls, and delivers clicks by finger, by key and by request, also while time is stopped.
class Interface {
public:
    explicit Interface(Engine& engine);
    ~Interface();
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;

    /// Pointer presses, drags and clicks of this frame, then click keys, then requested clicks.
    void deliverInput();

    /// Clicks the button or toggle on `object` as a player would, at step 1 of the next frame.
    void click(Object& object);

    /// The element that a finger going down at `point` would reach, or none: windows first, then
    /// the element drawn last.
    ScreenElement* elementAt(Vec2 point) const;
    /// The screen rectangles that are on, in draw order: a parent before its children, earlier
    /// siblings before later ones, so that later ones draw over earlier ones.
    std::vector<ScreenRect*> inDrawOrder() const;

    // For the elements themselves.
    void joined(ScreenElement& element);
    void left(ScreenElement& element);

private:
    struct Owner {
        int finger;
        Ref<ScreenElement> element;
    };

    void routeFingers();
    void driveControls();
    void clickByKey(std::string_view key);

    Engine& engine_;
    std::vector<ScreenElement*> elements_;  // those that are on, in the order they came on
    std::vector<Owner> owners_;
    std::vector<Owner> delivering_;  // the copy that input is delivered from, reused every frame
    std::vector<Ref<Object>> clicks_;
    std::uint64_t nextSource_ = 1;
};

/// Registers the interface's components.
void registerInterfaceComponents(Registry& registry);

}  // namespace engine
