#include "game/core/player/revive_offer.h"

#include <tuple>

#include "engine/bodies.h"
#include "engine/engine.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"

namespace game {

engine::ClassWide<bool> MorvelHP::isPaused;

void MorvelHP::expose(engine::Fields& f) {
    f.required("rC", rC);
    f("panel", panel);
    f("pauseMenu", pauseMenu);
    f("unPause", unPause);
    f("insert_revive2", insert_revive2);
    f("revive2", revive2);
    f.method("DPause", &MorvelHP::DPause);
}

void MorvelHP::started() { revive2 = insert_revive2; }

// Once the offer has been opened, the zone does not arm it again: armed after its close, it would
// hold the player at health 0 with no offer left to answer. The zone still goes a second later.
void MorvelHP::triggerEntered(engine::Collider& other) {
    if (!tags::isPlayer(other.object().tag())) return;
    if (!offered) revive2 = 1;
    std::ignore = switchZoneOff();
}

engine::Sequence MorvelHP::switchZoneOff() {
    co_await engine::seconds(1);
    if (auto* zone = object().get<engine::BoxCollider>()) zone->setEnabled(false);
}

void MorvelHP::frame() {
    // Time restored by another control, such as the pause menu's resume, closes the offer as its
    // decline does, so that the player's next step decides.
    if (open && clock().timeScale() > 0) close();
    if (revive2 == 2 || !rC || rC->currentHealth > 0 || offered) return;
    offered = true;
    std::ignore = openOffer();
}

engine::Sequence MorvelHP::openOffer() {
    co_await engine::seconds(0.2);
    clock().setTimeScale(0);
    for (engine::Ref<engine::Object>* part : {&panel, &pauseMenu, &unPause})
        if (*part) (*part)->setActive(true);
    isPaused = true;
    open = true;
}

void MorvelHP::DPause() {
    SoundManagerMenu::PlaySound("Click2");
    clock().setTimeScale(1);
    close();
}

void MorvelHP::close() {
    open = false;
    revive2 = 2;
    std::ignore = closePanels();
}

engine::Sequence MorvelHP::closePanels() {
    co_await engine::seconds(0.4);
    for (engine::Ref<engine::Object>* part : {&panel, &pauseMenu, &unPause})
        if (*part) (*part)->setActive(false);
    isPaused = false;
}

void MorvelHPDisapear::expose(engine::Fields& f) { f.required("eH", eH); }

void MorvelHPDisapear::frame() {
    if (!eH->dead) return;
    if (auto* box = object().get<engine::BoxCollider>()) box->setEnabled(false);
}

}  // namespace game
