#pragma once

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The knights' spells, as far as their dash guards read them: a knight never dashes while it casts or
// heals. The spells themselves are completed with the bosses.

/// The first knight's ice crystals.
class Knight1Skill final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool Casting = false;
};

/// The second knight's heal.
class Knight2Heal final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool healing = false;
};

}  // namespace game
