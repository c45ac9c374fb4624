/*
 * Holds the game's sound banks. A bank keeps its clips in class-wide `Clip` members and lists them
 * in the table that `clips()` returns, where each row ties a sound's name to a resource path and
 * to the member that holds the clip. A caller has to choose the right bank as well as the name,
 * since each table lists only its own sounds: Zazezader's swing asks `SoundManagerBoss2` for
 * "Spell14". `SoundManager` also plays the hero's footsteps on a repeating timer.
 */
#include "game/core/audio/sound_banks.h"

#include <array>

#include "game/core/player/morvel_controller.h"

namespace game {

// ---------------------------------------------------------------------------------------------
// SoundManager: the player and pickups.

Clip SoundManager::morvelWalk, SoundManager::morvelJump, SoundManager::morvelDash, SoundManager::morvelAttack1,
    SoundManager::morvelHit, SoundManager::morvelAttack2, SoundManager::morvelAttack3, SoundManager::coinPick,
    SoundManager::healthPick, SoundManager::winSound;

// Rows are tied to members by pointer, so their order need not follow the declarations:
// `morvelAttack3` is declared before `coinPick` yet listed last.
std::span<const BankClip> SoundManager::clips() {
    // The table must be static, because the returned span only points into it and would dangle if
    // the array ended with the call. It is built once, at the first call.
    static const std::array<BankClip, 10> list{{
        {"Footstep", "", &morvelWalk},  // from "MP3/PlayerSE/" and the scene's `footStep`
        {"Jump", "MP3/PlayerSE/Jump", &morvelJump},
        {"Dash", "MP3/PlayerSE/Dash", &morvelDash},
        {"Attack1", "MP3/PlayerSE/Attack1", &morvelAttack1},
        {"MorvelHit", "MP3/PlayerSE/MorvelHit", &morvelHit},
        {"Attack2", "MP3/PlayerSE/Attack2", &morvelAttack2},
        {"Coin", "MP3/Game/Coin", &coinPick},
        {"HP", "MP3/Game/HP", &healthPick},
        {"Win", "MP3/Game/Win", &winSound},
        {"Attack3", "MP3/PlayerSE/Attack3", &morvelAttack3},
    }};
    return list;
}

void SoundManager::expose(engine::Fields& f) {
    f.required("rp", rp);
    f("footStep", footStep);
    // The cast picks the `PlaySound` that takes no arguments, the footstep tick below, as the
    // method to expose.
    f.method("PlaySound", static_cast<void (SoundManager::*)()>(&SoundManager::PlaySound));
}

void SoundManager::started() {
    audioS = engine::Ref<engine::SoundSource>(object().get<engine::SoundSource>());
    // The tick runs every 0.35 s from the start, whether or not the hero is walking; `PlaySound()`
    // decides each time if a step is heard.
    repeat(static_cast<void (SoundManager::*)()>(&SoundManager::PlaySound), 0, 0.35);
    // The scene chooses the step sound, so its path is put together here and not in the table: a
    // `footStep` of "Grass" would load "MP3/PlayerSE/Grass".
    morvelWalk = audio().clip("MP3/PlayerSE/" + footStep);
    loadClips();
}

// The steps keep a fixed cadence, whatever the running speed.
void SoundManager::PlaySound() {
    // A step needs a hero who is walking on the ground and not in a dialogue. As the timer does
    // not restart with the walk, the first step can lag by up to one interval: setting off 0.1 s
    // after a tick, he is first heard 0.25 s later.
    if (rp && !rp->dialogue && rp->walking && rp->grounded) play(morvelWalk);
}

// ---------------------------------------------------------------------------------------------
// SoundManager2: enemy hits and small enemy sounds.

Clip SoundManager2::enemyHit, SoundManager2::enemyBite, SoundManager2::enemySlashSword, SoundManager2::enemyBlock,
    SoundManager2::enemyBow, SoundManager2::ChestHit, SoundManager2::enemySpell, SoundManager2::enemySpell2,
    SoundManager2::enemyImpact, SoundManager2::enemyBreath;

std::span<const BankClip> SoundManager2::clips() {
    // The declared size has to match the rows. One row too many does not compile, but one too few
    // does, and leaves an entry at the end with no member to point to.
    static const std::array<BankClip, 10> list{{
        {"EnemyHit", "MP3/EnemySE/EnemyHit", &enemyHit},
        {"Bite", "MP3/EnemySE/Bite", &enemyBite},
        {"Slash1", "MP3/EnemySE/Slash1", &enemySlashSword},
        {"Block1", "MP3/EnemySE/Block1", &enemyBlock},
        {"Bow", "MP3/EnemySE/Bow", &enemyBow},
        {"Chest", "MP3/Game/Chest", &ChestHit},
        {"Spell1", "MP3/EnemySE/Spell1", &enemySpell},
        {"Spell2", "MP3/EnemySE/Spell2", &enemySpell2},
        {"Impact1", "MP3/EnemySE/Impact1", &enemyImpact},
        {"Breath1", "MP3/EnemySE/Breath1", &enemyBreath},
    }};
    return list;
}

// ---------------------------------------------------------------------------------------------
// SoundManager3: enemy weapons.

Clip SoundManager3::enemySlash2, SoundManager3::enemyAxe, SoundManager3::enemyAxe2, SoundManager3::enemyAxe3,
    SoundManager3::enemyAxe4, SoundManager3::enemyPunch1, SoundManager3::enemyPunch2, SoundManager3::enemySpear1;

// "Slash2" is found here but "Slash1" in `SoundManager2`, so a caller that changes from one to the
// other must change the bank too.
std::span<const BankClip> SoundManager3::clips() {
    static const std::array<BankClip, 8> list{{
        {"Slash2", "MP3/EnemySE/Slash2", &enemySlash2},
        {"Axe1", "MP3/EnemySE/Axe1", &enemyAxe},
        {"Axe2", "MP3/EnemySE/Axe2", &enemyAxe2},
        {"Axe3", "MP3/EnemySE/Axe3", &enemyAxe3},
        {"Axe4", "MP3/EnemySE/Axe4", &enemyAxe4},
        {"Punch1", "MP3/EnemySE/Punch1", &enemyPunch1},
        {"Punch2", "MP3/EnemySE/Punch2", &enemyPunch2},
        {"Spear1", "MP3/EnemySE/Spear1", &enemySpear1},
    }};
    return list;
}

// ---------------------------------------------------------------------------------------------
// SoundManagerBoss: spells and explosions.

Clip SoundManagerBoss::enemySpell3, SoundManagerBoss::enemySpell4, SoundManagerBoss::enemySpell5,
    SoundManagerBoss::enemySpell6, SoundManagerBoss::enemySpell7, SoundManagerBoss::enemySpell8,
    SoundManagerBoss::enemySpell9, SoundManagerBoss::enemySpell10, SoundManagerBoss::enemySpell11,
    SoundManagerBoss::enemySpell12, SoundManagerBoss::Explode, SoundManagerBoss::Explode2;

// The numbered spells are spread over three banks: 1 and 2 are in `SoundManager2`, 3 to 12 here,
// 13 and 14 in `SoundManagerBoss2`.
std::span<const BankClip> SoundManagerBoss::clips() {
    // Rows and members do not always share a name: "Explosion1" fills `Explode` and "Explosion2"
    // fills `Explode2`.
    static const std::array<BankClip, 12> list{{
        {"Spell4", "MP3/EnemySE/Spell4", &enemySpell4},
        {"Spell3", "MP3/EnemySE/Spell3", &enemySpell3},
        {"Explosion1", "MP3/EnemySE/Explosion1", &Explode},
        {"Explosion2", "MP3/EnemySE/Explosion2", &Explode2},
        {"Spell5", "MP3/EnemySE/Spell5", &enemySpell5},
        {"Spell6", "MP3/EnemySE/Spell6", &enemySpell6},
        {"Spell7", "MP3/EnemySE/Spell7", &enemySpell7},
        {"Spell8", "MP3/EnemySE/Spell8", &enemySpell8},
        {"Spell9", "MP3/EnemySE/Spell9", &enemySpell9},
        {"Spell10", "MP3/EnemySE/Spell10", &enemySpell10},
        {"Spell11", "MP3/EnemySE/Spell11", &enemySpell11},
        {"Spell12", "MP3/EnemySE/Spell12", &enemySpell12},
    }};
    return list;
}

// ---------------------------------------------------------------------------------------------
// SoundManagerBoss2: two late boss spells.

Clip SoundManagerBoss2::enemySpell13, SoundManagerBoss2::enemySpell14;

// A further clip needs a member with its definition above, a row here and a larger array size.
std::span<const BankClip> SoundManagerBoss2::clips() {
    static const std::array<BankClip, 2> list{{
        {"Spell13", "MP3/EnemySE/Spell13", &enemySpell13},
        {"Spell14", "MP3/EnemySE/Spell14", &enemySpell14},
    }};
    return list;
}

// ---------------------------------------------------------------------------------------------
// SoundManagerMenu: interface clicks.

Clip SoundManagerMenu::MenuClick0, SoundManagerMenu::MenuClick1, SoundManagerMenu::MenuClick2;

// These clips lie in "MP3/Game/", the folder that also holds the pickup, win and chest sounds of
// the other banks. Both the names and the members count from 0.
std::span<const BankClip> SoundManagerMenu::clips() {
    static const std::array<BankClip, 3> list{{
        {"Click0", "MP3/Game/Click0", &MenuClick0},
        {"Click1", "MP3/Game/Click1", &MenuClick1},
        {"Click2", "MP3/Game/Click2", &MenuClick2},
    }};
    return list;
}

}  // namespace game
