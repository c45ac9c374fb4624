#include "game/story/prologue.h"

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "game/core/audio/music_fades.h"
#include "game/shared/names.h"

namespace game {

namespace {
constexpr std::string_view firstLevel = "Level 1-0";  // where the first prologue leads
constexpr std::string_view loading = "Loading";       // the overlay's trigger
constexpr double musicFade = 12;                      // seconds into a prologue

/// The timed banner counts its 180 s of play from each prologue.
void restartBannerTimer(engine::Component& prologue) { prologue.prefs().setFloat(prefs::Banner, 0); }
}  // namespace

void PrologueScene::expose(engine::Fields& f) {
    f.required("fPrologue", fPrologue);
    f.required("sF", sF);
    f.method("Scene0", &PrologueScene::Scene0);
    f.method("Scene1", &PrologueScene::Scene1);
}

void PrologueScene::started() { anim = object().get<engine::SpriteAnimation>(); }

// The card and the overlay are asked for again on every frame, so from their times on they are
// asked for on every frame: the overlay's animation enters its loading state once and stays.
void PrologueScene::frame() {
    if (!startLatch) {
        startLatch = true;
        std::ignore = music();
        std::ignore = load();
    }
    invoke(&PrologueScene::Scene0, 15);
    invoke(&PrologueScene::Scene1, 23);
}

engine::Sequence PrologueScene::music() {
    co_await engine::seconds(musicFade);
    if (fPrologue) fPrologue->Fadeout();
}

engine::Sequence PrologueScene::load() {
    co_await engine::seconds(24);
    restartBannerTimer(*this);
    scenes().loadInBackground(firstLevel);
}

void PrologueScene::Scene0() {
    if (sF) sF->setActive(true);
}

void PrologueScene::Scene1() {
    if (anim) anim->setTrigger(loading);
}

void PrologueScene2::expose(engine::Fields& f) {
    f.required("fPrologue", fPrologue);
    f("sceneName", sceneName, engine::Names::scene);
}

void PrologueScene2::frame() {
    if (startLatch) return;
    startLatch = true;
    std::ignore = music();
    std::ignore = load();
}

engine::Sequence PrologueScene2::music() {
    co_await engine::seconds(musicFade);
    if (fPrologue) fPrologue->Fadeout();
}

engine::Sequence PrologueScene2::load() {
    restartBannerTimer(*this);
    co_await engine::seconds(14.5);
    scenes().loadInBackground(sceneName);
}

void FunScene::expose(engine::Fields& f) {
    f.required("fPrologue", fPrologue);
    f.method("Scene0", &FunScene::Scene0);
    f.method("Scene1", &FunScene::Scene1);
}

void FunScene::started() { anim = object().get<engine::SpriteAnimation>(); }

void FunScene::frame() {
    invoke(&FunScene::Scene0, 20);
    invoke(&FunScene::Scene1, 20);
}

// The fade runs on the fader, as its own would: each starts from the volume at its own start.
void FunScene::Scene0() {
    if (fPrologue) std::ignore = FadePrologue::FadeAudioSource::StartFade(*fPrologue, fPrologue->audioS, 2, 0);
}

void FunScene::Scene1() {
    if (anim) anim->setTrigger(loading);
}

}  // namespace game
