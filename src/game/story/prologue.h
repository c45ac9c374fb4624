#pragma once

#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class FadePrologue;

// The prologues play by themselves from the first frame of their scene: the music fades out near the
// end and the chapter's first scene loads behind it. The pictures and words are the scene's animation;
// these components only keep the time.

/// The first prologue: the music fades at 12 s, the title card shows at 15 s, the loading overlay (its
/// own object) plays at 23 s, and at 24 s the first level loads.
class PrologueScene final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void Scene0();  // shows the title card
    void Scene1();  // plays the loading overlay

    engine::Ref<FadePrologue> fPrologue;  // the prologue music's fader
    engine::Ref<engine::Object> sF;       // the card shown at 15 s

protected:
    void started() override;
    void frame() override;

private:
    engine::Sequence music();
    engine::Sequence load();

    engine::SpriteAnimation* anim = nullptr;  // the overlay's
    bool startLatch = false;                  // its two sequences have started
};

/// Any later prologue: the music fades at 12 s and the scene named on it loads at 14.5 s.
class PrologueScene2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<FadePrologue> fPrologue;
    std::string sceneName;  // loaded at the end

protected:
    void frame() override;

private:
    engine::Sequence music();
    engine::Sequence load();

    bool startLatch = false;
};

/// A cut-scene that loads nothing: 20 s after each of its frames it fades the music out once more and
/// plays its own overlay again.
class FunScene final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void Scene0();  // starts a 2 s fade of the music to silence
    void Scene1();  // plays the overlay

    engine::Ref<FadePrologue> fPrologue;

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;  // its own
};

/// Marks a state of a cut-scene's animation; it has no steps of its own.
class PrologueCenimatic final : public engine::Component {};

}  // namespace game
