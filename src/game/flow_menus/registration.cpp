/*
 * Binds this family's component types to the names they are registered under, in one function that
 * needs nothing but the registry. The shared bases `PanelSwitch`, `LevelLocks` and `ChapterSum`
 * are left out, since only their final classes are components to place.
 */
#include "game/flow_menus/registration.h"

#include "engine/registry.h"
#include "game/flow_menus/adverts.h"
#include "game/flow_menus/analytics.h"
#include "game/flow_menus/level_exits.h"
#include "game/flow_menus/level_select.h"
#include "game/flow_menus/loading_overlays.h"
#include "game/flow_menus/locks.h"
#include "game/flow_menus/main_menus.h"
#include "game/flow_menus/pause_quit.h"
#include "game/flow_menus/scores.h"
#include "game/flow_menus/settings.h"

namespace game {

// Each string repeats its class name exactly, odd spelling and capitals included. The string is
// separate from the type, so renaming a class in C++ does not change its registered name, and a
// new component of this family needs its own line here.
void registerFlowMenus(engine::Registry& registry) {
    registry.add<Pause>("Pause");
    // Three names close to each other leave in different ways: `Quit` waits behind the overlay
    // before it loads its scene, `Quit3` loads at once, and `QUIT2` closes the application.
    registry.add<Quit>("Quit");
    registry.add<Quit3>("Quit3");
    registry.add<QUIT2>("QUIT2");
    registry.add<NextScene>("NextScene");
    registry.add<NextSceneBoss>("NextSceneBoss");
    registry.add<NextSceneEpilogue>("NextSceneEpilogue");
    registry.add<NextSceneLast>("NextSceneLast");
    registry.add<NextSceneLast2>("NextSceneLast2");
    registry.add<EndLevel>("EndLevel");
    registry.add<EndLevelBoss>("EndLevelBoss");
    registry.add<EndLevelBoss2>("EndLevelBoss2");
    registry.add<EndLevelEpilogue1>("EndLevelEpilogue1");
    registry.add<EndLevelEpilogue2>("EndLevelEpilogue2");
    registry.add<EndLevelLast>("EndLevelLast");
    registry.add<EndLevelLast2>("EndLevelLast2");
    registry.add<BeginLevel>("BeginLevel");
    registry.add<MenusManager>("MenusManager");
    // `MainMenu` and `MainMenu3` add nothing to `PanelSwitch` and behave alike; they are separate
    // types so that each has its own name. `MainMenu2` also switches the camera.
    registry.add<MainMenu>("MainMenu");
    registry.add<MainMenu2>("MainMenu2");
    registry.add<MainMenu3>("MainMenu3");
    registry.add<MenuCamera>("MenuCamera");
    registry.add<SceneSelect>("SceneSelect");
    registry.add<SceneSelect2>("SceneSelect2");
    registry.add<SceneSelect3>("SceneSelect3");
    registry.add<SceneSelect4>("SceneSelect4");
    registry.add<SceneSelectAll>("SceneSelectAll");
    registry.add<RewardedAdsButton>("RewardedAdsButton");
    registry.add<BannerAdScript>("BannerAdScript");
    registry.add<BannerAdd>("BannerAdd");
    registry.add<Score>("Score");
    registry.add<ScoreBoss>("ScoreBoss");
    registry.add<LevelScore>("LevelScore");
    // Both are instances of one template: `ChapterScore` sums five levels, `ChapterScore2` four.
    registry.add<ChapterScore>("ChapterScore");
    registry.add<ChapterScore2>("ChapterScore2");
    registry.add<ChapterScoreAll>("ChapterScoreAll");
    registry.add<DeathAandTime>("DeathAandTime");
    registry.add<DeathAandTimeR>("DeathAandTimeR");
    // `LevelUnlock2` and `SaveReset` write best scores, not to be confused with `LevelUnlcok` and
    // `SaveReset2` below, which are declared with the locks.
    registry.add<LevelUnlock2>("LevelUnlock2");
    registry.add<SaveReset>("SaveReset");
    registry.add<LevelLockManager>("LevelLockManager");
    registry.add<LevelLockManager2>("LevelLockManager2");
    registry.add<ChapterLockerManager>("ChapterLockerManager");
    registry.add<LevelUnlcok>("LevelUnlcok");
    registry.add<SaveReset2>("SaveReset2");
    registry.add<PlayerAnalytics>("PlayerAnalytics");
    registry.add<RoutesTakenFinal>("RoutesTakenFinal");
    registry.add<EventTest1>("EventTest1");
    registry.add<FPS>("FPS");
    registry.add<FPSButton>("FPSButton");
    registry.add<Ratio>("Ratio");
    registry.add<RatioButton>("RatioButton");
    registry.add<Volume0>("Volume0");
    registry.add<Volume>("Volume");
    registry.add<InstManager>("InstManager");
    registry.add<DontDestroy>("DontDestroy");
    registry.add<URLScript>("URLScript");
    registry.add<IARManager>("IARManager");
    registry.add<ScEnDeactiv>("ScEnDeactiv");
    registry.add<PlumbrookGames>("PlumbrookGames");
}

}  // namespace game
