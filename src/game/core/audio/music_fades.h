#pragma once

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

// The menu music's fader, as far as the level and chapter select call it; completed with the music fades.

/// In the menus: fades the music on its own object out as a level or chapter is chosen.
class FadeMenu final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    /// Fades the music to silence over 1 s.
    void Fadeout();

    engine::Ref<engine::SoundSource> audioS;  // the music's source, on its own object

protected:
    void started() override;
};

}  // namespace game
