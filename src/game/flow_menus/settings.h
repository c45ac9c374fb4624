#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/interface.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/shared/setting_toggle.h"

namespace game {

// The settings menu keeps its choices in the preferences store, 0 or 1 each ("FPSSTATE", "RATIOSTATE",
// "PADSTATE"), and the volumes as floats under keys that the scenes name; the scenes that read them
// apply them when they start.

/// How the frame-rate counter's label is laid out: made once, from the default label style.
struct LabelStyle {
    engine::Color textColor;
    bool centred = false;
};

/// The on-screen frame-rate counter, in a small window that a finger can drag. Shown when "FPSSTATE"
/// is 1 at start, hidden when it is 0. Frames in which time stands still are left out of the rate,
/// and a refresh with no frames to count keeps the last text.
class FPS final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Rect startRect{10, 10, 75, 50};  // the window's top left corner and size, screen pixels
    bool updateColor = true;                 // colour the text by the rate
    bool allowDrag = true;
    float frequency = 0.5f;  // seconds between refreshes
    int nbDecimal = 1;       // decimals shown
    engine::Color color;     // of the text
    std::string sFPS;        // the rate as text
    float accum = 0;         // the sum of the counted frames' rates since the last refresh
    int frames = 0;          // frames counted since the last refresh
    LabelStyle style;
    int fPSState = 0;  // "FPSSTATE" as read at start

protected:
    void started() override;
    void frame() override;
    void afterAnimation() override;

private:
    engine::Sequence measure();
    void refresh();
    /// Shows the window with the label, as the interface is drawn.
    void draw();

    bool styleMade_ = false;
    bool drawn_ = false;
    engine::Rect drawnAt_;  // where the window was last put, to tell a drag from it
};

/// Shows the frame-rate counter ("FPSSTATE").
class FPSButton final : public SettingToggle {
public:
    FPSButton();
    void expose(engine::Fields& fields) override;
};

/// Keeps the screen-ratio object on ("RATIOSTATE").
class RatioButton final : public SettingToggle {
public:
    RatioButton();
    void expose(engine::Fields& fields) override;
};

/// An object kept on or switched off by "RATIOSTATE" when it is first on.
class Ratio final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    int ratioState = 0;

protected:
    void created() override;
};

/// A volume slider: puts the stored volume on its mixer and its slider at start, and stores and
/// applies each new value. The mixer's "Volume" is in decibels.
class Volume final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void SetVolume(float v);

    std::string audioM;  // the mixer
    engine::Ref<engine::Slider> volumeSlider;
    std::string VolumeSlider;  // the preference key
    float volume2 = 0;         // the current value

protected:
    void started() override;
};

/// Puts the two stored volumes on their mixers at start, in scenes without sliders.
class Volume0 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    std::string audioM1, audioM2;              // the mixers
    std::string VolumeSlider1, VolumeSlider2;  // their preference keys
    float volume1 = 0, volume2 = 0;

protected:
    void started() override;
};

/// Shows the instructions for the control set in use: `instPad` when the on-screen controls are
/// hidden ("PADSTATE" 1), `inst` when they are shown (0).
class InstManager final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::Object>> inst, instPad;
    int padState = 0;

protected:
    void started() override;
};

/// Keeps its object across scene loads. Each load of a scene holding one keeps one more.
class DontDestroy final : public engine::Component {
protected:
    void frame() override;
};

/// A link button: opens `uRL`.
class LinkButton : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void URL();

    std::string uRL;
};

class URLScript final : public LinkButton {};

class IARManager final : public LinkButton {};

// Marks of the menu scenes, without behaviour.
class ScEnDeactiv final : public engine::Component {};

class PlumbrookGames final : public engine::Component {};

}  // namespace game
