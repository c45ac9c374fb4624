#pragma once

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The level and chapter select, as far as the loading overlays read it; completed with the main menus.

/// The chapter select, whose final chapter loads behind an overlay.
class SceneSelectAll final : public engine::Component {
public:
    void expose(engine::Fields& f) override { f("finalChapter", finalChapter); }

    bool finalChapter = false;  // the final chapter's load has begun
};

}  // namespace game
