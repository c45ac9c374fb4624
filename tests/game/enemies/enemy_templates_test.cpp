// Each close-fighting enemy, placed by its one-line template, against the real hero of the level kit.
#include <gtest/gtest.h>

#include "arena.h"
#include "engine/bodies.h"
#include "engine/physics.h"

namespace {

using engine::BodyType;
using test::Arena;

struct Foe {
    const char* use;     // the template
    const char* script;  // its close attack
    const char* trigger;
    bool flinches;               // "Hurt" and a recoil when hit
    bool keepsTrigger;           // dead, its capsule stays on as a kinematic trigger; else it goes off
    bool bodyTurns = true;       // false: only its capsule turns trigger for a dash, and its body stays as it is
    const char* shot = nullptr;  // the trigger of its attack from afar: it stands off, and the hero walks up
};

const Foe foes[] = {
    {"sword-skeleton", "SkeletonSwordFOV", "Attack", true, false},
    {"ice-skeleton", "SkeletonIceFOV", "Attack", true, false},
    {"berserker", "BerserkerFOV", "Attack", true, false},
    {"big-zombie", "ZombieBigFOVMelee", "Attack", true, false},
    {"big-zombie-2", "ZombieBig2FOVMelee", "Attack", true, false},
    {"poison-zombie", "ZombiePoisonFOV", "Attack", true, true},
    {"brute", "PlayerDetecter", "Attack", true, false},
    {"cyclops", "CyclopsFOVClose", "CloseAttack", true, false, true, "RangedAttack"},
    {"goblin-mage", "GoblinMageFOVMelee", "Attack2", true, false, true, "Attack"},
    {"axe-skeleton", "SkeletonAxeFOVMelee", "Attack", false, true},
    {"assassin", "AssassinFOV", "Attack", true, false},
    {"assassin-2", "Assassin2FOV2", "Attack2", true, false},
    {"darkness", "DarknessFOVMelee", "Attack", true, false},
    {"minotaur", "MinotaurFOVMelee", "Attack", true, false},
    {"shadow-demon", "ShadowDemonFOV", "Attack", true, false, false},
    {"skeleton-2", "Skeleton2FOVMelee", "Attack", true, false},
    {"skeleton-3", "Skeleton3FOVMelee", "Attack", true, false},
    {"skeleton-4", "Skeleton4FOVMelee", "Attack", true, false},
};

std::string placed(const Foe& foe, float x, float damage = 1) {
    return "  - {use: " + std::string(foe.use) + ", name: Foe, position: [" + std::to_string(x) +
           ", -1.6], components: {" + foe.script + ": {meleeDMG: " + std::to_string(damage) + "}}}\n";
}

/// Walks the hero up to the foe and strikes until it falls, for at most `seconds`.
void fight(Arena& a, game::EnemyHealth& eh, double seconds) {
    for (int i = 0; i < seconds * 60 && !eh.dead; ++i) {
        const float dx = eh.object().position().x - a.heroObject().position().x;
        if (std::abs(dx) > 0.8f) {
            a.hold(dx > 0 ? 1.0f : -1.0f);
            a.frames(1);
        } else {
            a.hold(0);
            a.tap("Fire1");
            a.frames(1);
        }
    }
    a.hold(0);
}

TEST(EnemyTemplates, EachClosesInStrikesTheHeroLetsADashThroughAndFallsToItsBlows) {
    for (const Foe& foe : foes) {
        SCOPED_TRACE(foe.use);
        Arena a(placed(foe, Arena::heroX + 4));
        ASSERT_TRUE(a.started);
        engine::Object& it = a.object("/Foe");
        auto& eh = *it.get<game::EnemyHealth>();
        auto& body = *it.get<engine::Body>();
        auto& capsule = *it.get<engine::CapsuleCollider>();

        // It walks toward the hero on its left and turns to face it.
        const float start = it.position().x;
        a.run(1);
        EXPECT_LT(it.position().x, start - 0.5f);
        EXPECT_LT(it.localScale().x, 0);

        // One that attacks from afar stands off and shoots; then the hero walks up to it.
        if (foe.shot) {
            const float full = a.hero().currentHealth;
            for (int i = 0; i < 4 * 60 && a.hero().currentHealth == full; ++i) a.frames(1);
            EXPECT_LT(a.hero().currentHealth, full);
            EXPECT_GE(a.count("trigger", foe.shot), 1);
            a.hold(1);
            for (int i = 0; i < 3 * 60 && it.position().x - a.heroObject().position().x > 0.8f; ++i) a.frames(1);
            a.hold(0);
        }

        // It reaches the hero and strikes: the hero loses health.
        const float full = a.hero().currentHealth;
        for (int i = 0; i < 6 * 60 && a.hero().currentHealth == full; ++i) a.frames(1);
        EXPECT_LT(a.hero().currentHealth, full);
        EXPECT_GE(a.count("trigger", foe.trigger), 1);

        // A dash passes through it: a kinematic trigger while the hero dashes, solid again after.
        a.run(0.7);  // past the hero's start-up freeze, and the foe's swing done
        EXPECT_EQ(body.type, BodyType::dynamic);
        EXPECT_FALSE(capsule.trigger);
        a.tap("Fire8");
        a.frames(2);
        EXPECT_TRUE(a.hero().evade);
        EXPECT_EQ(body.type, foe.bodyTurns ? BodyType::kinematic : BodyType::dynamic);
        EXPECT_TRUE(capsule.trigger);
        a.run(0.5);
        EXPECT_GT(a.heroObject().position().x, it.position().x);
        EXPECT_EQ(body.type, BodyType::dynamic);
        EXPECT_FALSE(capsule.trigger);

        // Struck until it falls; then it is switched off.
        fight(a, eh, 20);
        ASSERT_TRUE(eh.dead);
        EXPECT_EQ(a.count("trigger", "Hurt") > 0, foe.flinches);
        a.frames(2);
        EXPECT_EQ(body.type, foe.bodyTurns ? BodyType::kinematic : BodyType::dynamic);
        EXPECT_EQ(capsule.enabled(), foe.keepsTrigger);
        EXPECT_TRUE(capsule.trigger || !foe.keepsTrigger);
        a.run(1.1);
        EXPECT_FALSE(it.activeSelf());
        EXPECT_FALSE(game::MorvelController::dead);
    }
}

struct Swing {
    const char* use;
    const char* script;
    const char* trigger;
    std::vector<std::pair<const char*, int>> sounds;  // each clip and its frame after the swing
    int blows;
};

// Sounds at 60 frames a second: a wait of 0.2 s is 12 frames, one of 0 s the next frame.
const Swing swings[] = {
    {"sword-skeleton", "SkeletonSwordFOV", "Attack", {{"Slash2", 12}}, 1},
    {"ice-skeleton", "SkeletonIceFOV", "Attack", {{"Slash1", 9}}, 1},
    {"berserker", "BerserkerFOV", "Attack", {{"Axe1", 27}}, 1},
    {"big-zombie", "ZombieBigFOVMelee", "Attack", {{"Punch1", 48}, {"Punch1", 60}}, 2},
    {"big-zombie-2", "ZombieBig2FOVMelee", "Attack", {{"Punch2", 21}}, 1},
    {"poison-zombie", "ZombiePoisonFOV", "Attack", {{"Breath1", 21}}, 1},
    {"brute", "PlayerDetecter", "Attack", {{"Bite", 1}}, 1},  // the clip the template names
    {"cyclops", "CyclopsFOVClose", "CloseAttack", {{"Impact1", 21}}, 1},
    {"goblin-mage", "GoblinMageFOVMelee", "Attack2", {{"Spell2", 0}, {"Impact1", 45}}, 1},
    {"axe-skeleton", "SkeletonAxeFOVMelee", "Attack", {}, 1},
};

TEST(EnemyTemplates, EachSwingSoundsAtItsTimesAndStrikesItsBlows) {
    for (const Swing& swing : swings) {
        SCOPED_TRACE(swing.use);
        Arena a(placed({swing.use, swing.script, swing.trigger, true, false}, Arena::heroX + 0.9f, 1.25f));
        ASSERT_TRUE(a.started);
        const float full = a.hero().currentHealth;
        a.run(1.15);  // the first swing comes at once; the quickest next one after 1.2 s
        const auto swung = a.framesOf("trigger", swing.trigger);
        ASSERT_FALSE(swung.empty());
        std::vector<std::pair<std::string, int>> heard, expected;
        for (const auto& [clip, frame] : swing.sounds) {
            expected.emplace_back(clip, frame);
            for (std::uint64_t at : a.framesOf("sound", clip))
                if (at >= swung[0] && at <= swung[0] + 70) heard.emplace_back(clip, int(at - swung[0]));
        }
        std::sort(heard.begin(), heard.end());
        heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(heard, expected);
        // Each blow of the first swing takes 1.25.
        EXPECT_NEAR(full - a.hero().currentHealth, swing.blows * 1.25f, 0.01f);
    }
}

struct Cancel {
    const char* use;
    const char* script;
    bool calledOff;  // a hit on the enemy while its blow is pending stops it
};

TEST(EnemyTemplates, AHitOnTheEnemyCallsItsPendingBlowOffExceptTheAxeSkeletons) {
    for (const Cancel& c : {Cancel{"berserker", "BerserkerFOV", true}, Cancel{"big-zombie", "ZombieBigFOVMelee", true},
                            Cancel{"axe-skeleton", "SkeletonAxeFOVMelee", false}}) {
        SCOPED_TRACE(c.use);
        Arena a(placed({c.use, c.script, "Attack", true, false}, Arena::heroX + 0.9f));
        ASSERT_TRUE(a.started);
        const float full = a.hero().currentHealth;
        // The foe swings at once; the hero's light attack hits it 0.2 s later, before the blow.
        a.frames(1);
        ASSERT_EQ(a.count("trigger", "Attack"), 1);
        a.tap("Fire1");
        a.run(1.3);
        EXPECT_GE(a.count("sound", "EnemyHit"), 1);
        EXPECT_EQ(a.hero().currentHealth < full, !c.calledOff);
    }
}

TEST(EnemyTemplates, TheAxeSkeletonsBlowLandsEvenWhenTheHeroKilledItMeanwhile) {
    Arena a(
        "  - {use: axe-skeleton, name: Foe, position: [-26.54, -1.6], components: {EnemyHealth: {currentHealth: "
        "1}}}\n");
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    a.frames(1);
    ASSERT_EQ(a.count("trigger", "Attack"), 1);
    a.tap("Fire1");
    a.run(1);
    EXPECT_TRUE(a.object("/Foe").get<game::EnemyHealth>()->dead);
    EXPECT_LT(a.hero().currentHealth, full);
}

}  // namespace
