/*
 * Starts the loading animation on the overlay's own object when a load or a quit begins. On each
 * frame an overlay polls the `nextLevel`, `gameQuit` or `finalChapter` flags of the components it
 * refers to and leaves it to `fire` to set the trigger. A reference that is unset counts as not
 * loading.
 */
#include "game/flow_menus/loading_overlays.h"

#include "engine/animation.h"
#include "engine/object.h"
#include "game/flow_menus/level_exits.h"
#include "game/flow_menus/level_select.h"
#include "game/flow_menus/pause_quit.h"

namespace game {

void LoadingOverlay::started() { anim = object().get<engine::SpriteAnimation>(); }

void LoadingOverlay::fire(bool again) {
    if (fired && !again) return;
    fired = true;
    if (anim) anim->setTrigger("Loading");
}

template <class Exit>
void ExitOverlay<Exit>::expose(engine::Fields& f) {
    f(exitField_, exit);
    f("qt", qt);
}

// A quit fires it once; and since firing on every frame still marks it fired, a quit after an exit's
// load does not fire it again.
template <class Exit>
void ExitOverlay<Exit>::frame() {
    for (const engine::Ref<Quit>& quit : qt)
        if (quit && quit->gameQuit) fire(false);
    if (loading()) fire(fires_ == Fires::everyFrame);
}

template <class Exit>
bool ExitOverlay<Exit>::loading() const {
    return exit && exit->nextLevel;
}

// The template's members are defined in this source alone, so an exit type used by the header's
// overlays needs its line here or the program fails to link.
template class ExitOverlay<NextScene>;
template class ExitOverlay<NextSceneBoss>;
template class ExitOverlay<NextSceneEpilogue>;
template class ExitOverlay<NextSceneLast>;
template class ExitOverlay<NextSceneLast2>;

void EndLevelBoss2::expose(engine::Fields& f) {
    ExitOverlay::expose(f);
    f("nSB2", nSB2);
    f.method("Deactiv", &EndLevelBoss2::Deactiv);
}

void EndLevelBoss2::Deactiv() { object().setActive(false); }

bool EndLevelBoss2::loading() const { return ExitOverlay::loading() || (nSB2 && nSB2->nextLevel); }

void EndLevelEpilogue2::expose(engine::Fields& f) {
    f("nSE", nSE);
    f("qt", qt);
}

void EndLevelEpilogue2::frame() {
    // Unlike in `ExitOverlay::frame`, a quit also fires on every frame here.
    if ((nSE && nSE->nextLevel) || (qt && qt->gameQuit)) fire(true);
}

void BeginLevel::expose(engine::Fields& f) { f("sSAll", sSAll); }

void BeginLevel::frame() {
    if (sSAll && sSAll->finalChapter) fire(true);
}

}  // namespace game
