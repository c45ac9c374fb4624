#pragma once

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The boss-fight dialogues, as far as the fights read them: whether the closing dialogue has ended,
// which lets a boss die. Their typing, pages and once-only state are completed with the dialogues.

/// The closing dialogue of a one-boss fight.
class VampireDialogue2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool dialogueEnded = false;
};

/// The knights' closing dialogues, any of which lets a knight die.
class VampireDialogue3 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool dialogueEnded = false;
};

class VampireDialogue4 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool dialogueEnded = false;
};

class VampireDialogue5 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    bool dialogueEnded = false;
};

}  // namespace game
