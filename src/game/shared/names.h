#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/math.h"
#include "engine/preferences.h"

// Names that several subsystems share: tags, preference keys, scene names and fixed places.
// Class-wide flags stay with the classes that declare them.

namespace game::tags {

inline constexpr std::string_view Untagged = "Untagged";

// The player's body, by fire state.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view RedFire = "Red Fire";
inline constexpr std::string_view PurpleFire = "Purple Fire";
inline constexpr std::string_view YellowFire = "Yellow Fire";
inline constexpr std::string_view BlackFire = "Black Fire";

// Found by tag at start.
inline constexpr std::string_view GM = "GM";
inline constexpr std::string_view PlayerPos = "PlayerPos";
inline constexpr std::string_view MainCamera = "MainCamera";
// Marker points placed in a scene for others to face.
inline constexpr std::string_view BossPos = "BossPos";
inline constexpr std::string_view BloodPos = "BloodPos";

// What the player meets.
inline constexpr std::string_view Platform = "Platform";
inline constexpr std::string_view PlatformMove = "PlatformMove";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Door = "Door";
inline constexpr std::string_view Block = "Block";
inline constexpr std::string_view Boss = "Boss";
inline constexpr std::string_view Vampire = "Vampire";
inline constexpr std::string_view Knight = "Knight";
inline constexpr std::string_view Zazezader = "Zazezader";  // also: Zazezader's shield is up
inline constexpr std::string_view Lieu1 = "Lieu1";          // the first lieutenant
inline constexpr std::string_view Enemy2 = "Enemy2";        // damaging contact auras
inline constexpr std::string_view Boss2 = "Boss2";
inline constexpr std::string_view Knight2 = "Knight2";
inline constexpr std::string_view Trap = "Trap";  // killing traps
inline constexpr std::string_view Trap2 = "Trap2";
inline constexpr std::string_view BlackTrap = "BlackTrap";
inline constexpr std::string_view IceCrystal = "Ice Crystal";
inline constexpr std::string_view Gaz = "Gaz";
inline constexpr std::string_view Obstacle = "Obstacle";          // a surface that stops projectiles
inline constexpr std::string_view Trigger = "Trigger";            // a push block's goal
inline constexpr std::string_view BlockChanger = "BlockChanger";  // where a push block sets fast

// Fire-state pedestals.
inline constexpr std::string_view ChangerBlue = "ChangerBlue";
inline constexpr std::string_view ChangerRed = "ChangerRed";
inline constexpr std::string_view ChangerPurple = "ChangerPurple";
inline constexpr std::string_view ChangerTest = "ChangerTest";
inline constexpr std::string_view ChangerBlack = "ChangerBlack";  // no pedestal: the first ending's final spot

// The second ending's final spot.
inline constexpr std::string_view EndArea = "EndArea";

// Zones where the interact button shows.
inline constexpr std::string_view DialogueTrigger = "DialogueTrigger";
inline constexpr std::string_view PlatformButton = "PlatformButton";
inline constexpr std::string_view BossDialogueTrigger = "BossDialogueTrigger";
// The three-dimensional volume that the dialogue markers answer to.
inline constexpr std::string_view PlayerDialogueTrigger = "PlayerDialogueTrigger";

/// Whether `tag` is one of `tags`.
inline bool oneOf(std::string_view tag, std::initializer_list<std::string_view> tags) {
    for (std::string_view t : tags)
        if (t == tag) return true;
    return false;
}

/// The player's body in the states that checkpoints, zones and pickups answer to.
inline bool isPlayer(std::string_view tag) { return oneOf(tag, {Player, RedFire, PurpleFire}); }

}  // namespace game::tags

namespace game::prefs {

inline constexpr std::string_view FireState = "FireState";
inline constexpr std::string_view Time = "Time";
inline constexpr std::string_view Deaths = "Deaths";
inline constexpr std::string_view VideoReward = "VideoReward";
inline constexpr std::string_view PADSTATE = "PADSTATE";  // 1: the on-screen controls are hidden
inline constexpr std::string_view Menustate = "Menustate";
inline constexpr std::string_view FPSSTATE = "FPSSTATE";        // 1: the frame-rate counter shows
inline constexpr std::string_view RATIOSTATE = "RATIOSTATE";    // 1: the screen-ratio object stays on
inline constexpr std::string_view Score = "Score";              // the running score of the level being played
inline constexpr std::string_view TimeTotal = "TimeTotal";      // float seconds of all completed levels
inline constexpr std::string_view DeathsTotal = "DeathsTotal";  // deaths of all completed levels
inline constexpr std::string_view Banner = "Banner";            // float seconds of play since the banner showed

/// A level begins with no play time, deaths or revive videos counted.
inline void resetLevelStats(engine::Preferences& prefs) {
    prefs.setFloat(Time, 0);
    prefs.setInt(Deaths, 0);
    prefs.setInt(VideoReward, 0);
}

// Progress: 0 locked, 2 open. Each level-select entry has its lock, and chapters 2 to 5 theirs.
inline constexpr std::string_view levelLocks[] = {"lock1-1", "lock1-2", "lock1-3", "lock1-4", "lock1-5", "lock2-2",
                                                  "lock2-3", "lock2-4", "lock2-5", "lock3-2", "lock3-3", "lock3-4",
                                                  "lock3-5", "lock4-2", "lock4-3", "lock4-4", "lock4-5"};
inline constexpr std::string_view chapterLocks[] = {"Chapter2lock", "Chapter3lock", "Chapter4lock", "Chapter5lock"};
/// The best score of each scored level, under the level's number.
inline constexpr std::string_view bestScores[] = {"1-0", "1-1", "1-2", "1-3", "1-4", "2-1", "2-2", "2-3", "2-4",
                                                  "3-1", "3-2", "3-3", "3-4", "4-1", "4-2", "4-3", "4-4"};
// The values of a lock key.
inline constexpr int locked = 0;
inline constexpr int unlocked = 2;
// 0 never written, 1 a boss's pre-fight dialogue is pending, 2 it has been seen.
inline constexpr std::string_view dialogueState = "dialogueState";

// Object state keys with fixed names: 0 never written, 1 the object's first state, 2 its second.
// The others (gears, chests, coins, push blocks) are named by their scenes.
inline constexpr std::string_view doorState1 = "doorState1";  // the three door levers' doors: 1 open, 2 shut
inline constexpr std::string_view doorState2 = "doorState2";
inline constexpr std::string_view doorState3 = "doorState3";
inline constexpr std::string_view platStateX1 = "platStateX1";  // the platform levers: 1 moving, 2 stopped
inline constexpr std::string_view platStateY1 = "platStateY1";
inline constexpr std::string_view electroTrapState1 = "electroTrapState1";  // 1 working, 2 off

}  // namespace game::prefs

namespace game::places {

/// Where every level starts: the level exits, quit and the level restart put the player back here.
inline constexpr engine::Vec3 levelStart{-27.44f, -1.13f, -1};

}  // namespace game::places
