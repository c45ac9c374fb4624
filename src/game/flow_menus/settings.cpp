/*
 * Applies the stored settings when their components start and stores the changes made in the menu.
 * The frame-rate display works in three steps: each frame adds to a running sum, a repeating
 * sequence turns the sum into text and colour, and the drawing copies these into a draggable
 * window. The volume components pass stored values to the mixers, and the others switch objects by
 * a stored 0 or 1.
 */
#include "game/flow_menus/settings.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "game/shared/names.h"

namespace game {

namespace {
constexpr engine::Color white{1, 1, 1, 1};
constexpr engine::Color green{0, 1, 0, 1};
constexpr engine::Color red{1, 0, 0, 1};
constexpr engine::Color yellow{1, 0.92f, 0.016f, 1};
constexpr std::string_view mixerVolume = "Volume";

/// A stored 1 switches the object on, a 0 off; any other value leaves it.
void switchByState(engine::Object& object, int state) {
    if (state == 1) object.setActive(true);
    if (state == 0) object.setActive(false);
}

void setActive(const std::vector<engine::Ref<engine::Object>>& objects, bool on) {
    for (const engine::Ref<engine::Object>& object : objects)
        if (object) object->setActive(on);
}
}  // namespace

void FPS::expose(engine::Fields& f) {
    f("startRect", startRect);
    f("updateColor", updateColor);
    f("allowDrag", allowDrag);
    f("frequency", frequency);
    f("nbDecimal", nbDecimal);
    f("color", color);
    f("sFPS", sFPS);
    f("accum", accum);
    f("frames", frames);
    f("fPSState", fPSState);
}

void FPS::started() {
    std::ignore = measure();
    fPSState = prefs().getInt(prefs::FPSSTATE);
    switchByState(object(), fPSState);  // switching off also ends the measuring
}

void FPS::frame() {
    // Time that stands still has no frame rate: such frames are not counted.
    const double time = clock().realFrameTime() * clock().timeScale();
    // This also keeps the division below from dividing by zero.
    if (time <= 0) return;
    ++frames;
    // The time scale cancels out, which leaves the real rate: at scale 0.5 and 0.02 real seconds,
    // `time` is 0.01 and 0.5 / 0.01 adds 50.
    accum += float(clock().timeScale() / time);
}

engine::Sequence FPS::measure() {
    for (;;) {
        refresh();
        // `frequency` is read anew for each wait, so a change counts from the next round.
        co_await engine::seconds(frequency);
    }
}

void FPS::refresh() {
    if (frames == 0) return;  // nothing counted: the last text stands
    // The mean of the single frames' rates, not frames over elapsed time: frames of 0.01 s and
    // 0.03 s give about 67, not 50.
    const float rate = accum / float(frames);
    char text[64];
    // A negative precision would make printf fall back to six decimals. With at most 10, even the
    // largest float takes 50 characters and fits.
    std::snprintf(text, sizeof text, "%.*f", std::clamp(nbDecimal, 0, 10), double(rate));
    sFPS = text;
    // Exactly 30 is green, above 10 and below 30 is red, and 10 or less is yellow.
    color = rate >= 30 ? green : rate > 10 ? red : yellow;
    accum = 0;
    frames = 0;
}

void FPS::afterAnimation() { draw(); }

void FPS::draw() {
    if (!styleMade_) {
        style = LabelStyle{.textColor = white, .centred = true};
        styleMade_ = true;
    }
    auto* window = object().get<engine::DragWindow>();
    if (!window) window = &object().add<engine::DragWindow>();
    // A drag since the last drawing moved the window: its rectangle is the one kept.
    const engine::Rect now{window->position.x, window->position.y, window->size.x, window->size.y};
    // This must come before the window is written, or a drag would be undone. Drawn at x 10 and
    // dragged to 60, the window differs from `drawnAt_`, so `startRect` takes over 60. Before the
    // first drawing there is nothing to compare with.
    if (drawn_ && now != drawnAt_) startRect = now;
    window->position = {startRect.x, startRect.y};
    window->size = {startRect.width, startRect.height};
    window->label = sFPS + " FPS";
    window->labelColor = updateColor ? color : style.textColor;
    window->draggable = allowDrag;
    drawnAt_ = startRect;
    drawn_ = true;
}

FPSButton::FPSButton() : SettingToggle(prefs::FPSSTATE) {}

void FPSButton::expose(engine::Fields& f) { exposeToggle(f, "fPSToggle", "fPSState"); }

RatioButton::RatioButton() : SettingToggle(prefs::RATIOSTATE) {}

void RatioButton::expose(engine::Fields& f) { exposeToggle(f, "ratioToggle", "ratioState"); }

void Ratio::expose(engine::Fields& f) { f("ratioState", ratioState); }

void Ratio::created() {
    ratioState = prefs().getInt(prefs::RATIOSTATE);
    switchByState(object(), ratioState);
}

void Volume::expose(engine::Fields& f) {
    f("audioM", audioM);
    f("volumeSlider", volumeSlider);
    f("VolumeSlider", VolumeSlider);
    f("volume2", volume2);
    f.method("SetVolume", &Volume::SetVolume);
}

void Volume::started() {
    // `VolumeSlider` is the preference key and `volumeSlider` the widget; they differ only in the
    // first letter's case.
    volume2 = prefs().getFloat(VolumeSlider);
    audio().setFloat(audioM, mixerVolume, volume2);
    if (volumeSlider) volumeSlider->setValue(volume2);
}

// The value is stored and handed to the mixer unconverted, so the slider's range has to be in the
// mixer parameter's own units.
void Volume::SetVolume(float v) {
    volume2 = v;
    prefs().setFloat(VolumeSlider, v);
    audio().setFloat(audioM, mixerVolume, v);
}

void Volume0::expose(engine::Fields& f) {
    f("audioM1", audioM1);
    f("audioM2", audioM2);
    f("VolumeSlider1", VolumeSlider1);
    f("VolumeSlider2", VolumeSlider2);
    f("volume1", volume1);
    f("volume2", volume2);
}

// Needs no slider: it applies two stored volumes, each key paired with the mixer of the same
// number.
void Volume0::started() {
    volume1 = prefs().getFloat(VolumeSlider1);
    audio().setFloat(audioM1, mixerVolume, volume1);
    volume2 = prefs().getFloat(VolumeSlider2);
    audio().setFloat(audioM2, mixerVolume, volume2);
}

void InstManager::expose(engine::Fields& f) {
    f("inst", inst);
    f("instPad", instPad);
    f("padState", padState);
}

void InstManager::started() {
    padState = prefs().getInt(prefs::PADSTATE);
    // Exactly one of the two groups is shown for 1 or 0; any other value leaves both as placed.
    // The setting is read only here, so a later change has no effect until the next start.
    if (padState == 1) {
        setActive(inst, false);
        setActive(instPad, true);
    } else if (padState == 0) {
        setActive(inst, true);
        setActive(instPad, false);
    }
}

void DontDestroy::frame() { engine().keepAcrossLoads(object()); }

// The field `uRL` holds the link and the method `URL` opens it; the two exposed names differ only
// in case.
void LinkButton::expose(engine::Fields& f) {
    f("uRL", uRL);
    f.method("URL", &LinkButton::URL);
}

void LinkButton::URL() { services().application().openLink(uRL); }

}  // namespace game
