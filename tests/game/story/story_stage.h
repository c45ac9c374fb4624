#pragma once

#include <string>
#include <vector>

#include "engine/bodies.h"
#include "engine/interface.h"
#include "game/core/player/hero_stage.h"
#include "game/story/typed_dialogue.h"

namespace test {

/// The hero on its floor, with dialogue boxes placed around it: each box gets a trigger zone where the
/// hero stands, a panel that is off and a text on it.
class StoryStage : public HeroStage {
public:
    static constexpr float typing = 0.1f;  // seconds per character: six frames

    /// A box of class T in a zone around the hero (or, with `zoned` false, far from it).
    template <class T>
    T& box(std::vector<std::string> sentences, bool zoned = true, std::string name = "Box") {
        auto& o = place(name, zoned ? engine::Vec3{0, 0.5f} : engine::Vec3{50, 0.5f});
        auto& zone = add<engine::BoxCollider>(o);
        zone.size = {3, 3};
        zone.trigger = true;
        T& b = add<T>(o);
        auto& panel = place(name + " Panel");
        panel.setActive(false);
        b.UI = &panel;
        b.textDisplay = &add<engine::ScreenText>(place(name + " Text"));
        b.sentences = std::move(sentences);
        b.typingSpeed = typing;
        return b;
    }

    static std::string& text(game::TypedDialogue& b) { return b.textDisplay->text; }
    static bool open(game::TypedDialogue& b) { return b.UI->activeSelf(); }

    /// Presses the interact button for one frame.
    void interact(Layer layer = Layer::device) { tap("Fire7", layer); }
    /// Runs frames until the box's sentence shows whole, at most 10 s.
    void typed(game::TypedDialogue& b, const std::string& sentence) {
        for (int i = 0; i < 600 && text(b) != sentence; ++i) frames(1);
    }
};

}  // namespace test
