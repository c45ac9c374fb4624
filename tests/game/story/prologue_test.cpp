// A cut-scene that loads nothing: from 20 s on it fades its music once more and plays its overlay
// again on every frame.
#include "game/story/prologue.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/scenes.h"
#include "game/core/audio/music_fades.h"
#include "support/stage.h"

namespace {

TEST(FunScene, From20sOnItFadesTheMusicOutAndPlaysItsOverlayAndLoadsNothing) {
    test::Stage s;
    s.engine().animations().define("overlay", R"(
parameters: {Loading: trigger}
states:
  Idle: {loop: true, frames: [Idle1]}
  Loading: {loop: true, frames: [Loading1]}
transitions:
  - {from: Idle, to: Loading, when: [Loading]}
)");
    auto& music = s.place("Music");
    auto& source = s.add<engine::SoundSource>(music);
    auto& fader = s.add<game::FadePrologue>(music);
    auto& scene = s.place("FunScene");
    auto& overlay = s.add<engine::SpriteAnimation>(scene);
    overlay.controller = "overlay";
    s.add<game::FunScene>(scene).fPrologue = &fader;

    s.run(19.95);
    EXPECT_EQ(source.volume, 1);
    EXPECT_TRUE(overlay.inState("Idle"));
    s.run(1);
    EXPECT_LT(source.volume, 1) << "fading since 20 s";
    EXPECT_GT(source.volume, 0);
    EXPECT_TRUE(overlay.inState("Loading"));
    // Each frame's fade starts from where the music is, so it keeps falling toward silence.
    const float at21 = source.volume;
    s.run(2);
    EXPECT_LT(source.volume, at21);
    s.run(8);
    EXPECT_LT(source.volume, 0.05f);
    EXPECT_TRUE(overlay.inState("Loading"));
    EXPECT_FALSE(s.engine().scenes().loading());
}

}  // namespace
