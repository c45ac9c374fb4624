#pragma once

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class NextScene;
class NextSceneBoss;
class NextSceneEpilogue;
class NextSceneLast;
class NextSceneLast2;
class Quit;
class SceneSelectAll;

// A loading overlay covers the wait before a scene loads: its animation plays "Loading" once an exit's
// load, a quit or the final chapter has begun. Most overlays set the trigger on every frame while that
// holds, so the animation enters its loading state from its idle state and stays there.

/// What every overlay does: fires "Loading" on its own animation and remembers that it has.
class LoadingOverlay : public engine::Component {
protected:
    void started() override;
    /// Fires, unless it already has and `again` is false.
    void fire(bool again);

private:
    engine::SpriteAnimation* anim = nullptr;
    bool fired = false;
};

/// An overlay that watches one exit and the scene's quit buttons. A quit fires it once; the exit fires
/// it once, or on every frame of its load.
template <class Exit>
class ExitOverlay : public LoadingOverlay {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Exit> exit;
    std::vector<engine::Ref<Quit>> qt;  // qt: the scene's quit buttons

protected:
    enum class Fires { once, everyFrame };
    ExitOverlay(std::string_view exitField, Fires fires) : exitField_(exitField), fires_(fires) {}

    void frame() override;
    /// Whether a watched exit's load has begun.
    virtual bool loading() const;

private:
    std::string_view exitField_;
    Fires fires_;
};

/// The overlay of a regular level.
class EndLevel final : public ExitOverlay<NextScene> {
public:
    EndLevel() : ExitOverlay("nS", Fires::once) {}
};

/// The overlay of a boss level.
class EndLevelBoss final : public ExitOverlay<NextSceneBoss> {
public:
    EndLevelBoss() : ExitOverlay("nSB", Fires::everyFrame) {}
};

/// The overlay of a level with two boss exits; either one's load fires it.
class EndLevelBoss2 final : public ExitOverlay<NextSceneBoss> {
public:
    EndLevelBoss2() : ExitOverlay("nSB1", Fires::everyFrame) {}
    void expose(engine::Fields& fields) override;
    /// Switches the overlay's own object off; for the animation or a scene binding.
    void Deactiv();

    engine::Ref<NextSceneBoss> nSB2;

private:
    bool loading() const override;
};

/// The overlay of the level that leads into the epilogue.
class EndLevelEpilogue1 final : public ExitOverlay<NextSceneEpilogue> {
public:
    EndLevelEpilogue1() : ExitOverlay("nSE", Fires::everyFrame) {}
};

/// The overlays of the two endings.
class EndLevelLast final : public ExitOverlay<NextSceneLast> {
public:
    EndLevelLast() : ExitOverlay("nSL", Fires::everyFrame) {}
};

class EndLevelLast2 final : public ExitOverlay<NextSceneLast2> {
public:
    EndLevelLast2() : ExitOverlay("nSL2", Fires::everyFrame) {}
};

/// An epilogue overlay with one quit button: fires on every frame while either has begun.
class EndLevelEpilogue2 final : public LoadingOverlay {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<NextSceneEpilogue> nSE;
    engine::Ref<Quit> qt;

protected:
    void frame() override;
};

/// The chapter select's overlay: fires on every frame while the final chapter loads.
class BeginLevel final : public LoadingOverlay {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<SceneSelectAll> sSAll;  // sSAll: the chapter select

protected:
    void frame() override;
};

}  // namespace game
