// Each close-fighting enemy, placed by its one-line template, against the real hero of the level kit.
#include <gtest/gtest.h>

#include "arena.h"
#include "engine/bodies.h"
#include "engine/physics.h"
#include "game/core/camera/camera_rig.h"

namespace {

using engine::BodyType;
using test::Arena;

/// How a controller sets its body, by the variants of its family: what the body is while the hero
/// dashes and once the enemy is dead, where "rest" is the type the template gave it.
enum class Variant { A, B, C, D, E, F, G };

struct BodyRule {
    bool kinematicInDash;   // false: the type stays as it rests
    bool kinematicDead;     // false: the type stays as it rests
    bool capsuleStaysDead;  // on, as a trigger; else switched off
};

// The variants' rules, A to G.
constexpr BodyRule rules[] = {
    {true, true, false},    // A
    {true, true, true},     // B: dead, its capsule stays on as a trigger
    {false, false, false},  // C: the body type is never changed
    {false, false, true},   // D: never changed, and dead its capsule stays on as a trigger
    {false, true, false},   // E: never changed while it lives; dead, kinematic
    {true, true, false},    // F: also while its own dash lasts
    {false, false, false},  // G: never changed
};

BodyRule rule(Variant v) { return rules[int(v)]; }

struct Foe {
    const char* use;    // the template
    const char* close;  // the trigger of its close attack, if it has one
    const char* shot;   // the trigger of its attack from afar, if it has one
    Variant body;
    bool flinches = true;          // "Hurt" when hit
    float at = 4;                  // how far to the hero's right it is placed
    bool hovers = false;           // its body rests kinematic
    const char* script = nullptr;  // its close attack, whose blow is softened to 1 for the test
};

// The 23 regular enemies.
const Foe foes[] = {
    {"brute", "Attack", nullptr, Variant::A, true, 4, false, "PlayerDetecter"},
    {"archer", nullptr, "Attack", Variant::A, true, 4.4f},
    {"skeleton-2", "Attack", nullptr, Variant::A, true, 4, false, "Skeleton2FOVMelee"},
    {"skeleton-3", "Attack", nullptr, Variant::A, true, 4, false, "Skeleton3FOVMelee"},
    {"skeleton-4", "Attack", nullptr, Variant::A, true, 4, false, "Skeleton4FOVMelee"},
    {"axe-skeleton", "Attack", "Attack2", Variant::B, false, 4.4f, false, "SkeletonAxeFOVMelee"},
    {"ice-skeleton", "Attack", nullptr, Variant::A, true, 4, false, "SkeletonIceFOV"},
    {"sword-skeleton", "Attack", nullptr, Variant::A, true, 4, false, "SkeletonSwordFOV"},
    {"big-zombie", "Attack", nullptr, Variant::A, true, 4, false, "ZombieBigFOVMelee"},
    {"big-zombie-2", "Attack", nullptr, Variant::A, true, 4, false, "ZombieBig2FOVMelee"},
    {"poison-zombie", "Attack", nullptr, Variant::B, true, 4, false, "ZombiePoisonFOV"},
    {"minotaur", "Attack", nullptr, Variant::A, true, 4, false, "MinotaurFOVMelee"},
    {"ghost", nullptr, "Attack", Variant::C, true, 4, true},
    {"skull", nullptr, "Attack", Variant::D, true, 4, true},
    {"imp", nullptr, "Attacking", Variant::A},
    {"one-eyed", nullptr, "Attacking", Variant::E},
    {"cyclops", "CloseAttack", "RangedAttack", Variant::A, true, 4, false, "CyclopsFOVClose"},
    {"darkness", "Attack", nullptr, Variant::A, true, 4, false, "DarknessFOVMelee"},
    {"berserker", "Attack", nullptr, Variant::A, true, 4, false, "BerserkerFOV"},
    {"assassin", "Attack", nullptr, Variant::F, true, 4, false, "AssassinFOV"},
    {"assassin-2", "Attack2", nullptr, Variant::A, true, 4, false, "Assassin2FOV2"},
    {"goblin-mage", "Attack2", "Attack", Variant::A, true, 4, false, "GoblinMageFOVMelee"},
    {"shadow-demon", "Attack", nullptr, Variant::G, true, 4, false, "ShadowDemonFOV"},
};

std::string placed(const char* use, const char* script, float x, float damage = 1) {
    std::string line = "  - {use: " + std::string(use) + ", name: Foe, position: [" + std::to_string(x) + ", -1.6]";
    if (script) line += ", components: {" + std::string(script) + ": {meleeDMG: " + std::to_string(damage) + "}}";
    return line + "}\n";
}

/// Walks the hero up to the foe, for at most `seconds`.
void walkUp(Arena& a, engine::Object& foe, double seconds) {
    a.hold(1);
    for (int i = 0; i < seconds * 60 && foe.position().x - a.heroObject().position().x > 0.8f; ++i) a.frames(1);
    a.hold(0);
}

/// Waits, for at most `seconds`, until the hero has lost health.
bool hurt(Arena& a, double seconds) {
    const float full = a.hero().currentHealth;
    for (int i = 0; i < seconds * 60 && a.hero().currentHealth == full; ++i) a.frames(1);
    return a.hero().currentHealth < full;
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

TEST(EnemyTemplates, EachClosesInAttacksHurtsLetsADashThroughFallsToTheHerosBlowsAndGoes) {
    for (const Foe& foe : foes) {
        SCOPED_TRACE(foe.use);
        Arena a(placed(foe.use, foe.script, Arena::heroX + foe.at));
        ASSERT_TRUE(a.started);
        engine::Object& it = a.object("/Foe");
        auto& eh = *it.get<game::EnemyHealth>();
        auto& body = *it.get<engine::Body>();
        auto& capsule = *it.get<engine::CapsuleCollider>();
        const BodyType rest = body.type;
        EXPECT_EQ(rest, foe.hovers ? BodyType::kinematic : BodyType::dynamic);
        const BodyRule expected = rule(foe.body);

        // It makes for the hero on its left and turns to face it.
        const float start = it.position().x;
        a.run(1);
        EXPECT_LT(it.position().x, start - 0.5f);
        EXPECT_LT(it.localScale().x, 0);

        // One that attacks from afar stands off and hurts the hero from there; then the hero walks up.
        if (foe.shot) {
            EXPECT_TRUE(hurt(a, 4));
            EXPECT_GE(a.count("trigger", foe.shot), 1);
            walkUp(a, it, 3);
        }
        // One that fights close reaches the hero and strikes it.
        if (foe.close) {
            EXPECT_TRUE(hurt(a, 6));
            EXPECT_GE(a.count("trigger", foe.close), 1);
        }

        // A dash passes through it, and it is solid again after.
        a.run(0.7);  // past the hero's start-up freeze, and the foe's swing done
        EXPECT_EQ(body.type, rest);
        EXPECT_FALSE(capsule.trigger);
        a.tap("Fire8");
        a.frames(2);
        EXPECT_TRUE(a.hero().evade);
        EXPECT_EQ(body.type, expected.kinematicInDash ? BodyType::kinematic : rest);
        EXPECT_TRUE(capsule.trigger);
        a.run(0.5);
        EXPECT_GT(a.heroObject().position().x, it.position().x);
        EXPECT_EQ(body.type, rest);
        EXPECT_FALSE(capsule.trigger);

        // Struck until it falls; then it is switched off.
        fight(a, eh, 25);
        ASSERT_TRUE(eh.dead);
        EXPECT_EQ(a.count("trigger", "Hurt") > 0, foe.flinches);
        a.frames(2);
        EXPECT_EQ(body.type, expected.kinematicDead ? BodyType::kinematic : rest);
        EXPECT_EQ(capsule.enabled(), expected.capsuleStaysDead);
        EXPECT_TRUE(capsule.trigger || !expected.capsuleStaysDead);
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
        Arena a(placed(swing.use, swing.script, Arena::heroX + 0.9f, 1.25f));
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
    const char* trigger;
    bool calledOff;          // a hit on the enemy while its blow is pending stops it
    const char* quiet = "";  // its attack from afar, left out so that only the close blow can hurt
    bool blocks = false;     // it may raise its guard against the hero's strike, which stops the blow too
};

TEST(EnemyTemplates, AHitOnTheEnemyCallsItsPendingBlowOffExceptTheAxeSkeletons) {
    const Cancel cases[] = {
        {"sword-skeleton", "SkeletonSwordFOV", "Attack", true, "", true},
        {"ice-skeleton", "SkeletonIceFOV", "Attack", true, "", true},
        {"berserker", "BerserkerFOV", "Attack", true},
        {"big-zombie", "ZombieBigFOVMelee", "Attack", true},
        {"big-zombie-2", "ZombieBig2FOVMelee", "Attack", true},
        {"poison-zombie", "ZombiePoisonFOV", "Attack", true},
        {"brute", "PlayerDetecter", "Attack", true},
        {"cyclops", "CyclopsFOVClose", "CloseAttack", true, "CyclopsFOVRanged"},
        {"goblin-mage", "GoblinMageFOVMelee", "Attack2", true, "GoblinMageFOVRanged"},
        {"axe-skeleton", "SkeletonAxeFOVMelee", "Attack", false, "SkeletonAxeFOVRanged"},
    };
    for (const Cancel& c : cases) {
        SCOPED_TRACE(c.use);
        std::string line = placed(c.use, c.script, Arena::heroX + 0.9f);
        if (*c.quiet) line.replace(line.rfind("}}}"), 3, "}, " + std::string(c.quiet) + ": {enabled: false}}}");
        Arena a(line);
        ASSERT_TRUE(a.started);
        const float full = a.hero().currentHealth;
        // The foe swings at once; the hero's light attack reaches it 0.2 s later, before the blow.
        a.frames(1);
        ASSERT_EQ(a.count("trigger", c.trigger), 1);
        a.tap("Fire1");
        a.run(1.3);
        EXPECT_TRUE(c.blocks || a.count("sound", "EnemyHit") >= 1);
        EXPECT_EQ(a.hero().currentHealth < full, !c.calledOff);
    }
}

TEST(EnemyTemplates, TheAxeSkeletonsBlowLandsEvenWhenTheHeroKilledItMeanwhile) {
    // Its fireballs and fire walls are left out, so that only the chop can hurt the hero.
    Arena a(
        "  - {use: axe-skeleton, name: Foe, position: [-26.54, -1.6], components: {EnemyHealth: {currentHealth: 1},\n"
        "     SkeletonAxeFOVRanged: {enabled: false}, SkeletonAxeSpell: {enabled: false}}}\n");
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

namespace {

// The two that need no controller: the turret stands and shoots, the chaser flies at the hero and drains
// it by touch. Both fall to the hero's blows and go.
TEST(EnemyTemplates, TheTurretAndTheChaserHurtTheHeroFallToItsBlowsAndGo) {
    for (const char* use : {"turret", "chaser"}) {
        SCOPED_TRACE(use);
        Arena a("  - {use: " + std::string(use) + ", name: Foe, position: [" + std::to_string(Arena::heroX + 3) +
                ", -1.6]}\n");
        ASSERT_TRUE(a.started);
        engine::Object& it = a.object("/Foe");
        auto& eh = *it.get<game::EnemyHealth>();
        EXPECT_TRUE(hurt(a, 3));
        fight(a, eh, 10);
        ASSERT_TRUE(eh.dead);
        a.run(1.1);
        EXPECT_FALSE(it.activeSelf());
        EXPECT_FALSE(game::MorvelController::dead);
    }
}

}  // namespace

namespace {

// The cyclops's stamp asks the camera for a 0.15 s shake at its swing and starts it at the blow's time,
// 0.4 s later; a hit on the cyclops meanwhile calls the shake off with the blow.
TEST(EnemyTemplates, TheCyclopsStampShakesTheCameraAtItsBlowUnlessItIsHitMeanwhile) {
    for (const bool struck : {false, true}) {
        SCOPED_TRACE(struck ? "struck before the blow" : "left alone");
        std::string line = placed("cyclops", "CyclopsFOVClose", Arena::heroX + 0.9f);
        line.replace(line.rfind("}}}"), 3, "}, CyclopsFOVRanged: {enabled: false}}}");
        Arena a(line);
        ASSERT_TRUE(a.started);
        auto& rig = *a.object("/Kit/Camera").get<game::CameraController2>();
        const float full = a.hero().currentHealth;
        a.frames(1);
        ASSERT_EQ(a.framesOf("trigger", "CloseAttack"), std::vector<std::uint64_t>{1});
        EXPECT_FLOAT_EQ(rig.insertShakeDuration, 0.15f);
        if (struck) a.tap("Fire1");
        // The frames in which a shake started: the time left of it rose.
        std::vector<std::uint64_t> rose;
        for (float before = rig.shakeDuration; a.engine->clock().frameCount() < 40; before = rig.shakeDuration) {
            a.frames(1);
            if (rig.shakeDuration > std::max(before, 0.0f)) rose.push_back(a.engine->clock().frameCount());
        }
        if (struck) {
            // Only the shake of the hero's accepted hit.
            EXPECT_EQ(rose.size(), 1u);
            EXPECT_LT(rose.front(), 25u);
        } else {
            EXPECT_EQ(rose, std::vector<std::uint64_t>{25});
        }
        EXPECT_EQ(a.hero().currentHealth < full, !struck);
    }
}

}  // namespace
