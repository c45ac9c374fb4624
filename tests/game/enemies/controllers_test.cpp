// What holds each controller's walk and turn, placed by its template with its attack scripts, guard and
// health switched off, so that a flag written by the test stays as it was written.
#include <cmath>
#include <gtest/gtest.h>

#include "arena.h"
#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/field_text.h"
#include "support/quiet_fields.h"

namespace {

using test::Arena;

/// Finds a flag among what a component exposes.
class FindFlag final : public test::QuietFields {
public:
    explicit FindFlag(std::string_view name) : name_(name) {}
    bool* found = nullptr;

    using QuietFields::field;
    void field(std::string_view name, bool& v) override {
        if (name == name_) found = &v;
    }

private:
    std::string_view name_;
};

engine::Component& component(engine::Object& o, std::string_view className) {
    for (const auto& c : o.components())
        if (c->className() == className) return *c;
    throw std::runtime_error("no " + std::string(className));
}

/// "Class.field" on the object: the flag written.
bool& flag(engine::Object& o, std::string_view which) {
    const auto dot = which.find('.');
    FindFlag find(which.substr(dot + 1));
    component(o, which.substr(0, dot)).expose(find);
    if (!find.found) throw std::runtime_error("no flag " + std::string(which));
    return *find.found;
}

/// Where a member turns in its physics step, by its variant.
enum class PhysicsTurn {
    none,
    always,         // every step of a living enemy (A, turn; E)
    unlessOwnLock,  // unless its own lock, or dead (C, D)
    whileBlocking,  // while its block guard is up (A, turn on block)
    whileDodging,   // while its evade dash lasts, dead or alive (F, G)
};

struct Member {
    const char* use;
    const char* controller;
    std::vector<const char*> chaseHold;   // in the order the member tests them
    std::vector<const char*> facingHold;  // empty with `frameTurn` false: it turns in its physics step only
    bool frameTurn;
    PhysicsTurn physicsTurn;
    const char* ownLock = nullptr;  // the lock that holds the physics turn of C and D
    std::vector<const char*> off;   // what the placement switches off
};

const char* const dead = "EnemyHealth.dead";
const char* const knockBack = "EnemyHealth.knockBack";

// The member table: each controller's attack scripts and guard, and its two hold lists.
const Member members[] = {
    {"brute",
     "EnemyMelee",
     {"PlayerDetecter.aa", "PlayerDetecter.stopChasing", dead, knockBack},
     {"PlayerDetecter.aa", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"PlayerDetecter"}},
    {"archer",
     "EnemyRanged",
     {"EnemyArcherFOV.aa", "EnemyArcherFOV.stopChasing", dead, knockBack},
     {},
     false,
     PhysicsTurn::always,
     nullptr,
     {"EnemyArcherFOV"}},
    {"skeleton-2",
     "EnemySkeleton2",
     {"Skeleton2FOVMelee.aa", "Skeleton2FOVMelee2.aa2", "Skeleton2FOVMelee.stopChasing",
      "Skeleton2FOVMelee2.stopChasing2", dead, knockBack},
     {"Skeleton2FOVMelee.aa", "Skeleton2FOVMelee2.aa2", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"Skeleton2FOVMelee"}},
    {"skeleton-3",
     "EnemySkeleton3",
     {"Skeleton3FOVMelee.aa", "Skeleton3FOVMelee2.aa2", "Skeleton3FOVMelee.stopChasing",
      "Skeleton3FOVMelee2.stopChasing2", "EnemyBlock.block", dead, knockBack},
     {"Skeleton3FOVMelee.aa", "Skeleton3FOVMelee2.aa2", dead},
     true,
     PhysicsTurn::whileBlocking,
     nullptr,
     {"Skeleton3FOVMelee", "EnemyBlock"}},
    {"skeleton-4",
     "EnemySkeleton4",
     {"Skeleton4FOVMelee.aa", "Skeleton4FOVMelee2.aa2", "Skeleton4FOVMelee.stopChasing",
      "Skeleton4FOVMelee2.stopChasing2", dead, knockBack},
     {"Skeleton4FOVMelee.aa", "Skeleton4FOVMelee2.aa2", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"Skeleton4FOVMelee"}},
    {"axe-skeleton",
     "EnemySkeletonAxe",
     {"SkeletonAxeFOVMelee.aa", "SkeletonAxeFOVMelee.stopChasing", "SkeletonAxeFOVRanged.aa",
      "SkeletonAxeFOVRanged.stopChasing", "SkeletonAxeSpell.aa", "SkeletonAxeSpell.stopChasing", dead},
     {"SkeletonAxeFOVMelee.aa", "SkeletonAxeFOVRanged.aa", "SkeletonAxeSpell.aa", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"SkeletonAxeFOVMelee", "SkeletonAxeFOVRanged", "SkeletonAxeSpell"}},
    {"ice-skeleton",
     "EnemySkeletonIce",
     {"SkeletonIceFOV.aa", dead, "EnemyBlock.block", "SkeletonIceFOV.stopChasing", knockBack},
     {"SkeletonIceFOV.aa", dead},
     true,
     PhysicsTurn::whileBlocking,
     nullptr,
     {"SkeletonIceFOV", "EnemyBlock"}},
    {"sword-skeleton",
     "EnemySkeletonSword",
     {"SkeletonSwordFOV.aa", dead, "EnemyBlock.block", "SkeletonSwordFOV.stopChasing", knockBack},
     {"SkeletonSwordFOV.aa", dead},
     true,
     PhysicsTurn::whileBlocking,
     nullptr,
     {"SkeletonSwordFOV", "EnemyBlock"}},
    {"big-zombie",
     "EnemeyZombieBig",
     {"ZombieBigFOVMelee.aa", "ZombieBigFOVMelee.stopChasing", dead, knockBack},
     {"ZombieBigFOVMelee.aa", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"ZombieBigFOVMelee"}},
    {"big-zombie-2",
     "EnemyZombieBig2",
     {"ZombieBig2FOVMelee.aa", "ZombieBig2FOVMelee.stopChasing", dead, knockBack},
     {"ZombieBig2FOVMelee.aa", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"ZombieBig2FOVMelee"}},
    {"poison-zombie",
     "EnemyZombiePoison",
     {"ZombiePoisonFOV.aa", "ZombiePoisonFOV.stopChasing", dead, knockBack},
     {"ZombiePoisonFOV.aa", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"ZombiePoisonFOV"}},
    {"minotaur",
     "EnemyMinotaur",
     {"MinotaurFOVMelee.aa", "MinotaurFOVMelee2.aa2", "MinotaurFOVMelee.stopChasing", "MinotaurFOVMelee2.stopChasing2",
      dead, knockBack},
     {"MinotaurFOVMelee.aa", "MinotaurFOVMelee2.aa2", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"MinotaurFOVMelee"}},
    {"ghost",
     "EnemyGhost",
     {"GhostFOV.aa", "GhostFOV.stopChasing", dead, knockBack},
     {},
     false,
     PhysicsTurn::unlessOwnLock,
     "GhostFOV.aa",
     {"GhostFOV"}},
    {"skull",
     "EnemySkull",
     {"SkullFOV.aa", "SkullFOV.stopChasing", dead, knockBack},
     {},
     false,
     PhysicsTurn::unlessOwnLock,
     "SkullFOV.aa",
     {"SkullFOV"}},
    {"imp",
     "EnemyImp",
     {"ImpFOV.aa", "ImpFOV.stopChasing", dead, knockBack},
     {"ImpFOV.aa", dead},
     true,
     PhysicsTurn::always,
     nullptr,
     {"ImpFOV"}},
    {"one-eyed",
     "EnemyOneEyed",
     {"OneEyedFOV.aa", "OneEyedFOV.stopChasing", dead, knockBack},
     {},
     false,
     PhysicsTurn::always,
     nullptr,
     {"OneEyedFOV"}},
    {"cyclops",
     "EnemyCyclops",
     {"CyclopsFOVRanged.aa", "CyclopsFOVRanged.stopChasing", "CyclopsFOVClose.aa", "CyclopsFOVClose.stopChasing", dead,
      knockBack},
     {"CyclopsFOVRanged.aa", "CyclopsFOVClose.aa", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"CyclopsFOVRanged", "CyclopsFOVClose"}},
    {"darkness",
     "EnemyDarkness",
     {"DarknessFOVMelee.aa", "DarknessFOVMelee2.aa2", "DarknessFOVMelee.stopChasing", "DarknessFOVMelee2.stopChasing2",
      dead, knockBack},
     {"DarknessFOVMelee.aa", "DarknessFOVMelee2.aa2", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"DarknessFOVMelee", "DarknessFOVMelee2"}},
    {"berserker",
     "EnemyBerserker",
     {"BerserkerFOV.aa", "BerserkerFOV.stopChasing", dead, knockBack},
     {"BerserkerFOV.aa", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"BerserkerFOV"}},
    {"assassin",
     "EnemyAssassin",
     {"AssassinFOV.aa", "AssassinFOV2.aa2", "AssassinFOV.stopChasing", "AssassinFOV2.stopChasing2", dead, knockBack,
      "EnemyDash.evade"},
     {"AssassinFOV.aa", "AssassinFOV2.aa2", dead},
     true,
     PhysicsTurn::whileDodging,
     nullptr,
     {"AssassinFOV", "EnemyDash"}},
    {"assassin-2",
     "EnemyAssassin2",
     {"Assassin2FOV.aa", "Assassin2FOV2.aa2", "Assassin2FOV.stopChasing", "Assassin2FOV2.stopChasing2",
      "EnemyBlock.block", dead, knockBack},
     {"Assassin2FOV.aa", "Assassin2FOV2.aa2", dead},
     true,
     PhysicsTurn::whileBlocking,
     nullptr,
     {"Assassin2FOV2", "EnemyBlock"}},
    {"goblin-mage",
     "EnemeyGoblinMage",
     {"GoblinMageFOVRanged.aa", "GoblinMageFOVRanged.stopChasing", "GoblinMageFOVMelee.aa",
      "GoblinMageFOVMelee.stopChasing", dead},
     {"GoblinMageFOVRanged.aa", "GoblinMageFOVMelee.aa", dead},
     true,
     PhysicsTurn::none,
     nullptr,
     {"GoblinMageFOVRanged", "GoblinMageFOVMelee"}},
    {"shadow-demon",
     "EnemyShadowDemon",
     {"ShadowDemonFOV.aa", "ShadowDemonFOV2.aa2", "ShadowDemonFOV.stopChasing", "ShadowDemonFOV2.stopChasing2", dead,
      knockBack, "EnemyDash.evade"},
     {"ShadowDemonFOV.aa", "ShadowDemonFOV2.aa2", dead},
     true,
     PhysicsTurn::whileDodging,
     nullptr,
     {"ShadowDemonFOV", "EnemyDash"}},
};

bool listed(const std::vector<const char*>& list, std::string_view flag) {
    for (const char* f : list)
        if (flag == f) return true;
    return false;
}

/// Whether the member's physics step turns it with this one flag up.
bool turnsInPhysics(const Member& m, std::string_view flag) {
    switch (m.physicsTurn) {
        case PhysicsTurn::none:
            return false;
        case PhysicsTurn::always:
            return flag != dead;
        case PhysicsTurn::unlessOwnLock:
            return flag != dead && flag != m.ownLock;
        case PhysicsTurn::whileBlocking:
            return flag == std::string_view("EnemyBlock.block");
        case PhysicsTurn::whileDodging:
            return flag == std::string_view("EnemyDash.evade");
    }
    return false;
}

std::string placed(const Member& m, float x) {
    std::string components;
    for (const char* c : m.off) components += std::string(c) + ": {enabled: false}, ";
    return "  - {use: " + std::string(m.use) + ", name: Foe, position: [" + std::to_string(x) +
           ", -1.6], components: {" + components + "EnemyHealth: {enabled: false}}}\n";
}

constexpr int steps = 6;
constexpr float recoilSpeed = 6;  // units per second, away from the hero

// The hero stands in the chase box: each flag of the chase-hold list alone stops the walk and the frame
// step's turn; a knock-back recoils besides. What the physics step turns is the variant's.
TEST(EnemyControllers, EachFlagOfTheChaseHoldListAloneHoldsTheWalkAndTheTurn) {
    for (const Member& m : members) {
        for (const char* which : m.chaseHold) {
            SCOPED_TRACE(std::string(m.use) + " with " + which);
            Arena a(placed(m, Arena::heroX + 3));
            ASSERT_TRUE(a.started);
            engine::Object& foe = a.object("/Foe");
            flag(foe, which) = true;
            const float start = foe.position().x;
            a.frames(steps);
            const float moved = foe.position().x - start;
            const bool recoils = std::string_view(which) == knockBack;
            EXPECT_NEAR(moved, recoils ? recoilSpeed * steps / 60 : 0, 1e-3f);
            EXPECT_EQ(foe.localScale().x < 0, turnsInPhysics(m, which));
        }
    }
}

// The hero stands beyond the chase box: only the facing-hold list holds the frame step's turn.
TEST(EnemyControllers, OutsideTheChaseBoxOnlyTheFacingHoldListHoldsTheTurn) {
    for (const Member& m : members) {
        for (const char* which : m.chaseHold) {
            SCOPED_TRACE(std::string(m.use) + " with " + which);
            Arena a(placed(m, Arena::heroX + 6));
            ASSERT_TRUE(a.started);
            engine::Object& foe = a.object("/Foe");
            flag(foe, which) = true;
            a.frames(steps);
            const bool frameTurn = m.frameTurn && !listed(m.facingHold, which);
            EXPECT_EQ(foe.localScale().x < 0, frameTurn || turnsInPhysics(m, which));
        }
    }
}

float speedOf(engine::Object& foe, const char* controller) {
    return std::stof(*engine::fieldText(component(foe, controller), "speed"));
}

// Two members leave knock-back out of their chase-hold list: the axe skeleton has no knock-back step
// at all and walks on, and the goblin mage recoils and walks in the same frame.
TEST(EnemyControllers, TheAxeSkeletonWalksOnThroughAKnockBackAndTheGoblinMageRecoilsWhileItWalks) {
    struct Case {
        const Member& m;
        float recoil;
        bool flinches;
    };
    for (const Case& c : {Case{members[5], 0, false}, Case{members[21], recoilSpeed, true}}) {
        SCOPED_TRACE(c.m.use);
        Arena a(placed(c.m, Arena::heroX + 3));
        ASSERT_TRUE(a.started);
        engine::Object& foe = a.object("/Foe");
        flag(foe, knockBack) = true;
        const float start = foe.position().x;
        a.frames(steps);
        const float expected = (c.recoil - speedOf(foe, c.m.controller)) * steps / 60;
        EXPECT_NEAR(foe.position().x - start, expected, 1e-3f);
        EXPECT_LT(foe.localScale().x, 0);
        EXPECT_EQ(a.count("trigger", "Hurt") > 0, c.flinches);
    }
}

// With nothing up, every member walks toward the hero and faces it.
TEST(EnemyControllers, WithNoFlagUpEachWalksTowardTheHeroAndFacesIt) {
    for (const Member& m : members) {
        SCOPED_TRACE(m.use);
        Arena a(placed(m, Arena::heroX + 3));
        ASSERT_TRUE(a.started);
        engine::Object& foe = a.object("/Foe");
        const float start = foe.position().x;
        a.frames(steps);
        EXPECT_NEAR(foe.position().x - start, -speedOf(foe, m.controller) * steps / 60, 1e-3f);
        EXPECT_LT(foe.localScale().x, 0);
    }
}

// Each collider of the hero's layer in the chase box takes a walking step of its own: a second one
// there doubles the walk of that frame, still toward the hero.
TEST(EnemyControllers, TwoCollidersOfTheHerosLayerInTheChaseBoxGiveTwoStepsAFrame) {
    const Member& brute = members[0];
    Arena a(placed(brute, Arena::heroX + 3) + "  - {name: Decoy, layer: Player, position: [" +
            std::to_string(Arena::heroX + 1.5f) +
            ", -1.2], components: {BoxCollider: {size: [0.3, 0.3], trigger: true}}}\n");
    ASSERT_TRUE(a.started);
    engine::Object& foe = a.object("/Foe");
    const float start = foe.position().x;
    a.frames(steps);
    EXPECT_NEAR(foe.position().x - start, -2 * speedOf(foe, brute.controller) * steps / 60, 1e-3f);
}

// Level with the hero in x, a walking step goes nowhere but still shows the walk, a knock-back moves it
// nowhere, and nothing turns it. Right after a killing blow, while its knock-back lasts, the frame step
// ends before the walk is touched, so the walk shows what it showed; after it, the walk is off.
TEST(EnemyControllers, LevelWithTheHeroItNeitherRecoilsNorTurnsAndAKillingBlowLeavesTheWalkAsItWas) {
    // A hovering ghost, just above the hero's head, with its chase box reaching down to the hero.
    Arena a(
        "  - {use: ghost, name: Foe, position: [-20, -0.3], components: {GhostFOV: {enabled: false}, EnemyHealth: "
        "{enabled: false}}}\n");
    ASSERT_TRUE(a.started);
    engine::Object& foe = a.object("/Foe");
    auto& anim = *foe.get<engine::SpriteAnimation>();
    a.frames(2);
    const float heroX = a.heroObject().position().x;
    foe.setPosition({heroX, -0.3f, 0});
    foe.setLocalScale({-1, 1, 0});

    a.frames(3);
    EXPECT_EQ(foe.position().x, heroX);
    EXPECT_EQ(foe.localScale().x, -1);
    EXPECT_TRUE(anim.getBool("Walking"));

    flag(foe, knockBack) = true;
    a.frames(3);
    EXPECT_EQ(foe.position().x, heroX);
    EXPECT_EQ(foe.localScale().x, -1);
    EXPECT_EQ(a.count("trigger", "Hurt"), 3);
    EXPECT_FALSE(anim.getBool("Walking"));  // held by the knock-back

    flag(foe, knockBack) = false;
    a.frames(1);
    ASSERT_TRUE(anim.getBool("Walking"));
    flag(foe, knockBack) = true;
    flag(foe, dead) = true;
    a.frames(3);
    EXPECT_TRUE(anim.getBool("Walking"));
    EXPECT_EQ(a.count("trigger", "Hurt"), 3);
    flag(foe, knockBack) = false;
    a.frames(1);
    EXPECT_FALSE(anim.getBool("Walking"));
}

// A dead enemy's body, by its variant: A, B and F go kinematic, C, D and G keep their type, E goes
// kinematic though it never changes its type while it lives; B and D keep a trigger capsule on.
TEST(EnemyControllers, DeadEachVariantSetsItsBodyAndCapsuleItsOwnWay) {
    struct Case {
        const char* use;
        const char* variant;
        bool kinematic, capsuleOn;
    };
    for (const Case& c :
         {Case{"brute", "A", true, false}, Case{"poison-zombie", "B", true, true}, Case{"ghost", "C", true, false},
          Case{"skull", "D", true, true}, Case{"one-eyed", "E", true, false}, Case{"assassin", "F", true, false},
          Case{"shadow-demon", "G", false, false}}) {
        SCOPED_TRACE(std::string(c.use) + ", variant " + c.variant);
        Arena a("  - {use: " + std::string(c.use) +
                ", name: Foe, position: [-20, -1.6], components: {EnemyHealth: {enabled: false}}}\n");
        ASSERT_TRUE(a.started);
        engine::Object& foe = a.object("/Foe");
        flag(foe, dead) = true;
        a.frames(2);
        EXPECT_EQ(foe.get<engine::Body>()->type == engine::BodyType::kinematic, c.kinematic);
        auto& capsule = *foe.get<engine::CapsuleCollider>();
        EXPECT_EQ(capsule.enabled(), c.capsuleOn);
        EXPECT_TRUE(capsule.trigger || !c.capsuleOn);
    }
}

// While its own dash lasts, an assassin (F) is a kinematic trigger and a shadow demon (G) only a
// trigger; both turn toward the hero even while dead.
TEST(EnemyControllers, WhileItDodgesItLetsTheHeroThroughAndTurnsEvenWhenDead) {
    struct Case {
        const char* use;
        bool kinematic;
    };
    for (const Case& c : {Case{"assassin", true}, Case{"shadow-demon", false}}) {
        SCOPED_TRACE(c.use);
        Arena a("  - {use: " + std::string(c.use) +
                ", name: Foe, position: [-20, -1.6], components: {EnemyHealth: {enabled: false}, EnemyDash: {enabled: "
                "false}}}\n");
        ASSERT_TRUE(a.started);
        engine::Object& foe = a.object("/Foe");
        flag(foe, "EnemyDash.evade") = true;
        a.frames(2);
        EXPECT_EQ(foe.get<engine::Body>()->type == engine::BodyType::kinematic, c.kinematic);
        EXPECT_TRUE(foe.get<engine::CapsuleCollider>()->trigger);
        foe.setLocalScale({1, 1, 0});
        flag(foe, dead) = true;
        a.frames(1);
        EXPECT_LT(foe.localScale().x, 0);
    }
}

}  // namespace

namespace {

// Out of its circle it stays where it is but faces the hero; in it, it flies straight at the hero.
TEST(EnemyControllers, TheChaserFacesTheHeroAlwaysAndFliesAtItOnlyInItsCircle) {
    Arena a("  - {use: chaser, name: Chaser, position: [-20, 0]}\n");
    ASSERT_TRUE(a.started);
    engine::Object& chaser = a.object("/Chaser");
    a.frames(30);
    EXPECT_EQ(chaser.position(), (engine::Vec3{-20, 0, 0}));
    EXPECT_EQ(chaser.localScale(), (engine::Vec3{-2, 2, 0}));
    a.hold(1);
    for (int i = 0; i < 3 * 60 && chaser.position().x == -20; ++i) a.frames(1);
    a.hold(0);
    const engine::Vec2 before = chaser.position().xy();
    a.frames(6);
    const engine::Vec2 hero = a.heroObject().position().xy();
    const engine::Vec2 step = chaser.position().xy() - before;
    EXPECT_NEAR(step.length(), 2.0f * 6 / 60, 0.01f);  // its speed, straight at the hero
    EXPECT_LT(step.x, 0);
    EXPECT_LT(step.y, 0);
    EXPECT_LT((hero - chaser.position().xy()).length(), (hero - before).length());
}

// Kept as it was: it looks for the hero when touched and deals nothing.
TEST(EnemyControllers, ASuicideDamageTouchedByTheHeroDealsNothing) {
    Arena a(
        "  - {name: Mine, position: [-25.5, -1.2], components: {BoxCollider: {size: [0.5, 1], trigger: true},\n"
        "     SuicideDamage: {SuicideDMG: 5, attackPos: ., attackRange: 2, whatIsEnemy: [Player]}}}\n");
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    a.hold(1);
    a.run(1.5);
    a.hold(0);
    EXPECT_GT(a.heroObject().position().x, -25.5f);
    EXPECT_EQ(a.hero().currentHealth, full);
}

}  // namespace
