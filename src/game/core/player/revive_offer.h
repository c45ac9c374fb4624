#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

class MorvelController;

/// The revive offer: when the player's health reaches 0 it may stop time and offer a rewarded video.
/// Declared here with what the player reads; completed with the menus.
class MorvelHP final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rC;  // rC: the player
    int revive2 = 2;                   // 2: not armed, or declined; 0 or 1: armed
};

}  // namespace game
