#include "game/flow_menus/registration.h"

#include "engine/registry.h"
#include "game/flow_menus/adverts.h"
#include "game/flow_menus/level_exits.h"
#include "game/flow_menus/pause_quit.h"

namespace game {

engine::ClassWide<bool> Pause::isPaused;
engine::ClassWide<bool> NextScene::nextLevel3;
engine::ClassWide<bool> NextSceneBoss::nextLevel2;
engine::ClassWide<bool> NextSceneEpilogue::nextLevel2;
engine::ClassWide<bool> NextSceneLast::nextLevel2;
engine::ClassWide<bool> NextSceneLast2::nextLevel2;

void RewardedAdsButton::expose(engine::Fields& f) { f("reviveVideo", reviveVideo); }

void registerFlowMenus(engine::Registry& registry) {
    registry.add<Pause>("Pause");
    registry.add<Quit>("Quit");
    registry.add<RewardedAdsButton>("RewardedAdsButton");
    registry.add<NextScene>("NextScene");
    registry.add<NextSceneBoss>("NextSceneBoss");
    registry.add<NextSceneEpilogue>("NextSceneEpilogue");
    registry.add<NextSceneLast>("NextSceneLast");
    registry.add<NextSceneLast2>("NextSceneLast2");
}

}  // namespace game
