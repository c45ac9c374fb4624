/*
 * Adds the level object components to the engine's registry, pairing each class with a text name.
 * A single call does it all, in groups by kind of object. Shared bases such as PushBlock,
 * ZoneSprite and SwitchedPlatform get no entry of their own; the concrete classes derived from
 * them do.
 */
#include "game/level_objects/registration.h"

#include "engine/registry.h"
#include "game/level_objects/chests.h"
#include "game/level_objects/doors.h"
#include "game/level_objects/levers.h"
#include "game/level_objects/moving_platforms.h"
#include "game/level_objects/push_blocks.h"
#include "game/level_objects/small_triggers.h"
#include "game/level_objects/teleporters.h"
#include "game/level_objects/traps.h"

namespace game {
// The text name is a literal, separate from the C++ identifier: renaming a class leaves its
// registered name as it was unless the string is changed too. A new component needs its header
// included above as well as a line here.
void registerLevelObjects(engine::Registry& registry) {
    // Doors and push blocks.
    registry.add<DoorAnim>("DoorAnim");
    registry.add<Door3>("Door3");
    registry.add<DoorBoxTrigger>("DoorBoxTrigger");
    registry.add<ButtonAnim>("ButtonAnim");
    registry.add<DoorsUI>("DoorsUI");
    registry.add<BlockState>("BlockState");
    registry.add<BlockState2>("BlockState2");
    // The entry gives a pure marker its name in the registry. The lower-case first letter belongs
    // to that name, as it does in "coinEnemy".
    registry.add<boxMaster>("boxMaster");
    // Levers.
    registry.add<DoorTrigger>("DoorTrigger");
    registry.add<DoorTrigger2>("DoorTrigger2");
    registry.add<DoorTrigger3>("DoorTrigger3");
    registry.add<PlatMoveX>("PlatMoveX");
    registry.add<PlatMoveY>("PlatMoveY");
    registry.add<Trap12Trigger>("Trap12Trigger");
    registry.add<Trap9Trigger>("Trap9Trigger");
    registry.add<Trap9TriggerX>("Trap9TriggerX");
    // Traps.
    registry.add<Traps>("Traps");
    registry.add<FireTraps>("FireTraps");
    registry.add<TrapElctro>("TrapElctro");
    registry.add<TrapGearX>("TrapGearX");
    registry.add<TrapGearY>("TrapGearY");
    registry.add<TrapSpawn>("TrapSpawn");
    registry.add<Delay>("Delay");
    registry.add<Delay2>("Delay2");
    // Chests and coins.
    registry.add<Chest>("Chest");
    registry.add<ChestsManager>("ChestsManager");
    registry.add<ChestComplet>("ChestComplet");
    registry.add<ChestManager>("ChestManager");
    registry.add<Coin>("Coin");
    registry.add<Coin2>("Coin2");
    registry.add<CoinSpawner>("CoinSpawner");
    registry.add<coinEnemy>("coinEnemy");
    registry.add<SelfDestroy>("SelfDestroy");
    // Moving platforms.
    registry.add<MovingPlatformX>("MovingPlatformX");
    registry.add<MovingPlatformY>("MovingPlatformY");
    registry.add<AutoMovingPlatformX>("AutoMovingPlatformX");
    // The suffix 2 means opposite things on the two axes: AutoMovingPlatformX2 pauses at its ends
    // and AutoMovingPlatformX turns at once, while AutoMovingPlatformY pauses and
    // AutoMovingPlatformY2 turns at once.
    registry.add<AutoMovingPlatformX2>("AutoMovingPlatformX2");
    registry.add<AutoMovingPlatformY>("AutoMovingPlatformY");
    registry.add<AutoMovingPlatformY2>("AutoMovingPlatformY2");
    // Not related by inheritance to AnimTrigger and AnimTrigger3 below: this one switches a pair
    // of platforms, so it stands in their group.
    registry.add<AnimTrigger2>("AnimTrigger2");
    registry.add<Platform>("Platform");
    // Teleporters and small triggers.
    registry.add<Teleportation>("Teleportation");
    registry.add<TeleportationAuto>("TeleportationAuto");
    registry.add<TeleportationDisactivate>("TeleportationDisactivate");
    registry.add<HiddenWall>("HiddenWall");
    registry.add<OccupiedZone>("OccupiedZone");
    registry.add<StatueDisappear>("StatueDisappear");
    registry.add<Activate>("Activate");
    registry.add<Deactiv>("Deactiv");
    registry.add<InteractDeactiv>("InteractDeactiv");
    registry.add<AnimTrigger>("AnimTrigger");
    registry.add<AnimTrigger3>("AnimTrigger3");
    registry.add<AnimatorSetBool>("AnimatorSetBool");
    registry.add<ChangeDirection>("ChangeDirection");
    registry.add<FireWallBlack>("FireWallBlack");
    registry.add<TutorialDisplay>("TutorialDisplay");
    registry.add<NextsceneDisa>("NextsceneDisa");
}
}  // namespace game
