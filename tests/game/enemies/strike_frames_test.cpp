// The picture matches the blow: whenever a blow lands, the one who struck shows a strike frame, for the
// hero's four attacks and for every close attack of the enemies and bosses, in both phases of those that
// have two, and of the blasts the bosses let loose at a band of health.
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "arena.h"
#include "engine/drawing.h"
#include "game/bosses/abaddon_and_zazezader.h"
#include "game/core/combat/attacks.h"
#include "game/enemies/melee/melee_script.h"

namespace {

using test::Arena;

struct Striker {
    const char* use;        // the template
    const char* overrides;  // its components' fields: a light blow, and a low health for a second phase
    std::set<std::string> strikes;
    int blows = 2;  // at least, in five seconds; a blast comes once in its band of health
    const char* name = "Foe";
    std::string more;        // what else it needs in the arena: the points, partners and words a boss names
    bool placedOff = false;  // placed switched off, for a spawner to wake: here it is switched on at once
};

// The closing words that the big minotaur's fall waits for.
const char* const minotaursWords =
    "  - {use: dialogue-panel, name: Boss Panel}\n"
    "  - {use: post-fight-dialogue, name: Closing, components: {VampireDialogue2: {eh: /Foe}}}\n";

// The points the vampire's fire walls and the knights' teleports and crystals use, and the closing words a
// boss's fall opens.
const char* const vampireArena =
    "  - {use: dialogue-panel, name: Boss Panel}\n"
    "  - {use: post-fight-dialogue, name: Closing}\n"
    "  - {name: Arena, children: [{name: Walls, children: [{name: Left, position: [-36, 0]}, "
    "{name: Right, position: [-18, 0]}]}]}\n";
const char* const knightsArena =
    "  - name: Arena\n"
    "    children:\n"
    "      - {name: Centre, position: [-20, 0]}\n"
    "      - {name: Posts, children: [{name: Knight1, position: [-20, -1.6]}, {name: Knight2, position: [-5, -1.6]}]}\n"
    "      - {name: Crystals, children: [{name: \"1\"}, {name: \"2\"}, {name: \"3\"}, {name: \"4\"}, {name: \"5\"}, "
    "{name: \"6\"}, {name: \"7\"}, {name: \"8\"}, {name: \"9\"}, {name: \"10\"}, {name: \"11\"}, {name: \"12\"}]}\n";
// The second knight heals the first, so it needs one; this one stays off and whole.
const std::string knightsArenaWithFirst =
    std::string(knightsArena) + "  - {use: knight-1, name: Knight 1, position: [-5, -1.6]}\n";

const Striker strikers[] = {
    {"sword-skeleton", "SkeletonSwordFOV: {meleeDMG: 0.1}", {"Enemies/SwordSkeleton:Attack2"}},
    {"ice-skeleton", "SkeletonIceFOV: {meleeDMG: 0.1}", {"Enemies/IceSkeleton:Attack2"}},
    {"skeleton-2", "Skeleton2FOVMelee: {meleeDMG: 0.1}", {"Enemies/Skeleton2:Attack2"}},
    {"skeleton-2",
     "EnemyHealth: {currentHealth: 4}, Skeleton2FOVMelee2: {meleeDMG: 0.1}",
     {"Enemies/Skeleton2:Heavy2", "Enemies/Skeleton2:Attack2"}},
    {"skeleton-3", "Skeleton3FOVMelee: {meleeDMG: 0.1}", {"Enemies/Skeleton3:Attack2"}},
    {"skeleton-3",
     "EnemyHealth: {currentHealth: 4}, Skeleton3FOVMelee2: {meleeDMG: 0.1}",
     {"Enemies/Skeleton3:Heavy2"}},
    {"skeleton-4", "Skeleton4FOVMelee: {meleeDMG: 0.1}", {"Enemies/Skeleton4:Attack2"}},
    {"skeleton-4",
     "EnemyHealth: {currentHealth: 4}, Skeleton4FOVMelee2: {meleeDMG: 0.1}",
     {"Enemies/Skeleton4:Heavy2"}},
    // Those that also shoot keep their shots for this, so that every hurt is a blow.
    {"axe-skeleton",
     "SkeletonAxeFOVMelee: {meleeDMG: 0.1}, SkeletonAxeFOVRanged: {enabled: false}, SkeletonAxeSpell: {enabled: false}",
     {"Enemies/AxeSkeleton:Attack2"}},
    {"big-zombie", "ZombieBigFOVMelee: {meleeDMG: 0.1}", {"Enemies/BigZombie:Attack2"}},
    {"big-zombie-2", "ZombieBig2FOVMelee: {meleeDMG: 0.1}", {"Enemies/BigZombie2:Attack2"}},
    {"poison-zombie", "ZombiePoisonFOV: {meleeDMG: 0.1}", {"Enemies/PoisonZombie:Attack2"}},
    {"brute", "PlayerDetecter: {meleeDMG: 0.1}", {"Enemies/Brute:Attack2"}},
    {"berserker", "BerserkerFOV: {meleeDMG: 0.1}", {"Enemies/Berserker:Attack2"}},
    {"cyclops", "CyclopsFOVClose: {meleeDMG: 0.1}, CyclopsFOVRanged: {enabled: false}", {"Enemies/Cyclops:Attack2"}},
    {"minotaur", "MinotaurFOVMelee: {meleeDMG: 0.1}", {"Enemies/Minotaur:Attack2"}},
    {"minotaur", "EnemyHealth: {currentHealth: 5}, MinotaurFOVMelee2: {meleeDMG: 0.1}", {"Enemies/Minotaur:Gore2"}},
    {"goblin-mage",
     "GoblinMageFOVMelee: {meleeDMG: 0.1}, GoblinMageFOVRanged: {enabled: false}",
     {"Enemies/GoblinMage:Swing2"}},
    {"assassin", "AssassinFOV: {meleeDMG: 0.1}", {"Enemies/Assassin:Attack2"}},
    {"assassin", "EnemyHealth: {currentHealth: 4}, AssassinFOV2: {meleeDMG: 0.1}", {"Enemies/Assassin:Spin2"}},
    {"assassin-2", "Assassin2FOV2: {meleeDMG: 0.1}", {"Enemies/Assassin2:Rise2", "Enemies/Assassin2:Attack2"}},
    {"assassin-2", "EnemyHealth: {currentHealth: 4}, Assassin2FOV: {meleeDMG: 0.1}", {"Enemies/Assassin2:Attack2"}},
    // The darkness's two attacks, one at a time: each swing starts its picture over.
    {"darkness",
     "DarknessFOVMelee: {meleeDMG: 0.1}, DarknessFOVMelee2: {enabled: false}",
     {"Enemies/Darkness:Attack2"}},
    {"darkness",
     "DarknessFOVMelee: {enabled: false}, DarknessFOVMelee2: {meleeDMG: 0.1}",
     {"Enemies/Darkness:Thrust2"}},
    {"shadow-demon", "ShadowDemonFOV: {meleeDMG: 0.1}", {"Enemies/ShadowDemon:Attack2"}},
    {"shadow-demon",
     "EnemyHealth: {currentHealth: 4}, ShadowDemonFOV2: {meleeDMG: 0.1}",
     {"Enemies/ShadowDemon:Smash2"}},
    // The bosses are let out of their arenas' holds, and each of their blows is tried alone.
    {"lieutenant-1",
     "EnemyLieutenant1: {chaseRangeX: 40}, Lieutenant1FOV: {meleeDMG: 0.1}, Lieutenant1FOV2: {enabled: false}, "
     "Lieutenant1FOV3: {enabled: false}",
     {"Bosses/Lieutenant1:Punch2"}},
    {"lieutenant-1",
     "EnemyLieutenant1: {chaseRangeX: 40}, Lieutenant1FOV: {enabled: false}, Lieutenant1FOV2: {enabled: false}, "
     "Lieutenant1FOV3: {meleeDMG: 0.1}",
     {"Bosses/Lieutenant1:Slam2"},
     1},
    {"lieutenant-1",
     "EnemyHealth: {currentHealth: 60}, EnemyLieutenant1: {chaseRangeX: 40}, Lieutenant1FOV: {enabled: false}, "
     "Lieutenant1FOV2: {enabled: false}, Lieutenant1FOV3: {enabled: false}, Lieutenant1FOV4: {meleeDMG: 0.1}",
     {"Bosses/Lieutenant1:Blast"},
     1},
    {"lieutenant-3",
     "EnemyLieutenant3: {chaseRangeX: 40}, Lieutenant3FOV: {enabled: false}, Lieutenant3FOV2: {meleeDMG: 0.1, "
     "insertCoolDown: 2}",
     {"Bosses/Lieutenant3:Raise2"}},
    {"lieutenant-3",
     "EnemyHealth: {currentHealth: 60}, EnemyLieutenant3: {chaseRangeX: 40}, Lieutenant3FOV: {enabled: false}, "
     "Lieutenant3FOV2: {attackRange: 0}, Lieutenant3FOV3: {meleeDMG: 0.1}",
     {"Bosses/Lieutenant3:Blast"},
     1},
    {"minotaur-big",
     "EnemyMinotaurBig: {chaseRangeX: 40}, MinotaurBigFOVMelee: {meleeDMG: 0.1}, "
     "MinotaurBigFOVMelee2: {enabled: false}",
     {"Bosses/BigMinotaur:Chop2"},
     2,
     "Foe",
     minotaursWords},
    {"minotaur-big",
     "EnemyMinotaurBig: {chaseRangeX: 40}, MinotaurBigFOVMelee: {enabled: false}, "
     "MinotaurBigFOVMelee2: {meleeDMG: 0.1, cooldDown: 0}",
     {"Bosses/BigMinotaur:Sweep2"},
     2,
     "Foe",
     minotaursWords},
    // The bosses, released from their fight gates, each close attack alone.
    {"vampire",
     "EnemyVampire: {chaseRangeX: 40}, VampireFOVMelee: {meleeDMG: 0.1}, VampireFOVMelee3: {enabled: false}, "
     "VampireFOVRanged: {enabled: false}, VampireSpell: {enabled: false}",
     {"Bosses/Vampire:Attack2"},
     2,
     "Boss",
     vampireArena},
    {"vampire",
     "EnemyHealth: {currentHealth: 30}, EnemyVampire: {chaseRangeX: 40}, VampireFOVMelee2: {meleeDMG: 0.1}, "
     "VampireFOVMelee3: {enabled: false}, VampireFOVRanged: {enabled: false}, VampireSpell: {enabled: false}",
     {"Bosses/Vampire:Steal2"},
     2,
     "Boss",
     vampireArena},
    {"vampire",
     "EnemyVampire: {chaseRangeX: 40}, VampireFOVMelee: {enabled: false}, VampireFOVRanged: {enabled: false}, "
     "VampireSpell: {enabled: false}",
     {"Bosses/Vampire:Lunge2", "Bosses/Vampire:Lunge3"},
     2,
     "Boss",
     vampireArena},
    {"knight-1",
     "Knight1FOVMelee: {meleeDMG: 0.1}, Knight1FOVSpecial: {teleportRangeX: 0}, Knight1Skill: {skillRangeX: 0}",
     {"Bosses/Knights:Knight1Attack2"},
     2,
     "Knight 1",
     knightsArena,
     true},
    {"knight-2",
     "Knight2FOVMelee: {meleeDMG: 0.1}, Knight2FOVSpecial: {teleportRangeX: 0}",
     {"Bosses/Knights:Knight2Attack2"},
     2,
     "Knight 2",
     knightsArenaWithFirst,
     true},
};

const std::string& spriteOf(engine::Object& object) { return object.get<engine::Sprite>()->sprite(); }

/// Plays five seconds a frame at a time and, in each frame in which the hero loses health, expects the
/// striker to show one of its strikes. Gives the number of blows.
int blowsOnStrikeFrames(const std::function<void()>& frame, game::MorvelController& hero, engine::Object& striker,
                        const std::set<std::string>& strikes) {
    int blows = 0;
    for (int i = 0; i < 5 * 60; ++i) {
        const float before = hero.currentHealth;
        frame();
        if (hero.currentHealth >= before) continue;
        ++blows;
        EXPECT_TRUE(strikes.contains(spriteOf(striker))) << "at frame " << i << ": " << spriteOf(striker);
    }
    return blows;
}

TEST(StrikeFrames, EachEnemyShowsItsStrikeWhenItsBlowLands) {
    for (const Striker& s : strikers) {
        SCOPED_TRACE(std::string(s.use) + " with " + s.overrides);
        // It walks up from out of reach, so that it swings while its animation already runs.
        Arena a(std::string(s.more) + "  - {use: " + s.use + ", name: " + s.name +
                (s.placedOff ? ", active: true" : "") + ", position: [" + std::to_string(Arena::heroX + 1.6f) +
                ", -1.6], components: {" + s.overrides + "}}\n");
        ASSERT_TRUE(a.started);
        engine::Object& foe = a.object(std::string("/") + s.name);
        EXPECT_GE(blowsOnStrikeFrames([&] { a.frames(1); }, a.hero(), foe, s.strikes), s.blows);
    }
}

// Abaddon and Zazezader stand in their own arenas and swing at a hero in their reach, which holds their
// volleys.
TEST(StrikeFrames, EachLateBossShowsItsSwingWhenItsBlowLands) {
    for (const test::Boss* b : {&test::abaddon, &test::zazezader}) {
        SCOPED_TRACE(b->name);
        test::Fight f(*b);
        auto& swing = *f.bossObject().get<game::MeleeScript>();
        swing.meleeDMG = 0.1f;
        f.at("/Kit/Player").setPosition(swing.attackPos->position());
        const std::set<std::string> strike = {std::string("Bosses/") + b->name + ":Attack2b"};
        EXPECT_GE(blowsOnStrikeFrames([&] { f.frames(1); }, f.hero(), f.bossObject(), strike), 2);
    }
}

struct HeroAttack {
    const char* button;
    int blows;  // within one press
    const char* strike;
    std::set<std::string> strikes;
};

TEST(StrikeFrames, TheHeroShowsEachAttacksStrikeWhenItsHitsLand) {
    const HeroAttack attacks[] = {
        {"Fire1", 1, "light", {"Player/Morvel:Attack2"}},
        {"Fire6", 1, "heavy", {"Player/Morvel:Heavy3"}},
        {"Fire22", 2, "special", {"Player/Morvel:Special2", "Player/Morvel:Special3"}},
        {"Fire5", 6, "second special", {"Player/Morvel:Whirl1", "Player/Morvel:Whirl2"}},
    };
    for (const HeroAttack& attack : attacks) {
        SCOPED_TRACE(attack.strike);
        Arena a("  - {use: enemy-body, name: Target, position: [" + std::to_string(Arena::heroX + 0.8f) +
                ", -1.6], components: {EnemyHealth: {currentHealth: 1000, insertKnockBackCD: 0}}}\n");
        ASSERT_TRUE(a.started);
        a.heroObject().get<game::SpecialAttack2>()->setEnabled(true);
        auto& target = *a.object("/Target").get<game::EnemyHealth>();
        a.run(0.5);
        a.tap(attack.button);
        int blows = 0;
        for (int i = 0; i < 2 * 60; ++i) {
            const float before = target.currentHealth;
            a.frames(1);
            if (target.currentHealth >= before) continue;
            ++blows;
            EXPECT_TRUE(attack.strikes.contains(spriteOf(a.heroObject())))
                << "at frame " << i << ": " << spriteOf(a.heroObject());
        }
        EXPECT_EQ(blows, attack.blows);
    }
}

}  // namespace
