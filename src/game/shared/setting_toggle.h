#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/interface.h"
#include "engine/ref.h"

namespace game {

/// A settings toggle kept in an int preference: set from it at start; every frame the stored value is
/// read, then the toggle's is written back. The settings menu's toggles and the one that hides the
/// on-screen controls are built on it.
class SettingToggle : public engine::Component {
protected:
    explicit SettingToggle(std::string_view key) : key_(key) {}

    /// The scene's toggle and the last value read, under the class's own field names.
    void exposeToggle(engine::Fields& fields, std::string_view toggleName, std::string_view stateName);
    void started() override;
    void frame() override;

private:
    std::string_view key_;
    engine::Ref<engine::Toggle> toggle_;
    int state_ = 0;
};

}  // namespace game
