/*
 * Registers the pause and rewarded-video components by name, and defines the class-wide pause flag
 * and the fields the video button exposes.
 */
#include "engine/registry.h"
#include "game/flow_menus/adverts.h"
#include "game/flow_menus/pause.h"
#include "game/flow_menus/registration.h"

namespace game {

engine::ClassWide<bool> Pause::isPaused;

void RewardedAdsButton::expose(engine::Fields& f) { f("reviveVideo", reviveVideo); }

void registerFlowMenus(engine::Registry& registry) {
    registry.add<Pause>("Pause");
    registry.add<RewardedAdsButton>("RewardedAdsButton");
}

}  // namespace game
