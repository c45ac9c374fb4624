/*
 * Loads a toggle from its preference at start, then stores the toggle's position every frame.
 */
#include "game/shared/setting_toggle.h"

#include "engine/preferences.h"

namespace game {

void SettingToggle::exposeToggle(engine::Fields& f, std::string_view toggleName, std::string_view stateName) {
    f.required(toggleName, toggle_);
    f(stateName, state_);
}

void SettingToggle::started() {
    state_ = prefs().getInt(key_);
    // A stored value other than 0 or 1 leaves the toggle as placed.
    if (state_ == 1) toggle_->setOn(true);
    if (state_ == 0) toggle_->setOn(false);
}

void SettingToggle::frame() {
    state_ = prefs().getInt(key_);
    prefs().setInt(key_, toggle_->isOn ? 1 : 0);
}

}  // namespace game
