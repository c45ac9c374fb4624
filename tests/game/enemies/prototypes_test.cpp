// The early enemies that stand apart from the family, each in a small scene of its own.
#include "game/enemies/prototypes/prototypes.h"

#include <gtest/gtest.h>

#include "engine/drawing.h"
#include "engine/object.h"
#include "support/scene_stage.h"

namespace {

using test::SceneStage;

// Adds the tag used by the flip test to a copy of the stage's default settings, which leaves the
// defaults as they were.
engine::Settings withSpotFlip() {
    engine::Settings s = test::Stage::defaultSettings();
    s.tags.push_back("SpotFlip");
    return s;
}

/// A scene of the objects given, under a name of its own.
struct Scene : SceneStage {
    // The text passed in is the list under `objects:`, so each entry has to be indented by two
    // spaces. The scene starts right here. A refused scene does not throw but leaves `started`
    // false, which is why the tests check it before they touch an object.
    explicit Scene(const std::string& objects) : SceneStage(withSpotFlip()) {
        scene("Prototypes", "objects:\n" + objects);
        started = start("Prototypes");
    }
    // The path must exist, since the result of `find` is dereferenced unchecked. Tests that expect
    // an object to be gone ask the engine's `find` themselves and compare with null.
    engine::Object& object(const std::string& path) { return *engine().find(path); }
    template <class T>
    T& at(const std::string& path) {
        // The object must carry a component of this type, for the same reason.
        return *object(path).get<T>();
    }
    bool started = false;
};

TEST(Prototypes, APatrolWithOneSpotWalksToItAndStaysThere) {
    Scene s(
        "  - {name: Spot, position: [2, 1, 4]}\n"
        "  - name: Patrol\n"
        "    components:\n"
        "      EnemyPatrol: {health: 3, moveSpots: [/Spot], patrolWaitTime: 0.5}\n");
    ASSERT_TRUE(s.started);
    s.run(6);  // 2.24 units at 0.5 a second
    // The spot lies at depth 4 but the patrol stays at depth 0, so only x and y are walked. The
    // way is the root of 2² + 1², about 2.24 units, and takes some 4.5 s of the 6. The exact
    // comparison means that it ends on the spot, not just near it.
    EXPECT_EQ(s.object("/Patrol").position(), (engine::Vec3{2, 1, 0}));
    // Two more seconds outlast the wait of 0.5 s, so the patrol has had time to pick its next
    // spot, and the only one there is keeps it in place.
    s.run(2);
    EXPECT_EQ(s.object("/Patrol").position(), (engine::Vec3{2, 1, 0}));
}

// Kept from its first form, in a safe shape: a patrol with nowhere to walk is a scene's mistake.
TEST(Prototypes, APatrolWithoutMoveSpotsIsRefusedWhenTheSceneIsChecked) {
    // An empty list and a list left out altogether must be refused with the same message.
    for (const char* spots : {"moveSpots: []", "health: 3"}) {
        SCOPED_TRACE(spots);
        Scene s(std::string("  - {name: Patrol, components: {EnemyPatrol: {") + spots + "}}}\n");
        EXPECT_FALSE(s.started);
        const auto problems = s.problems("Prototypes");
        // Exactly one problem, so the rest of the scene is known to be in order and the refusal
        // comes from the move spots alone.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("moveSpots must have at least one entry"), std::string::npos);
    }
}

TEST(Prototypes, ADazedPatrolBacksAwayFromItsSpotUntilTheDazeIsOver) {
    Scene s(
        "  - {name: Spot, position: [5, 0]}\n"
        "  - {name: Patrol, components: {EnemyPatrol: {health: 3, insertDazeTime: 0.5, moveSpots: [/Spot]}}}\n");
    ASSERT_TRUE(s.started);
    s.run(1);
    // Kept as the mark to compare with: one second at 0.5 a second has brought the patrol to about
    // 0.5.
    const float x = s.object("/Patrol").position().x;
    EXPECT_NEAR(x, 0.5f, 0.02f);
    s.at<game::EnemyPatrol>("/Patrol").TakeLightDamage(1);
    s.run(0.5);
    EXPECT_LT(s.object("/Patrol").position().x, x);
    // The dazed speed is negative, which turns the walk toward the spot into a slow retreat. Half
    // a second at -0.05 takes it back by about 0.025, from 0.5 to roughly 0.475.
    EXPECT_NEAR(s.at<game::EnemyPatrol>("/Patrol").speed, -0.05f, 1e-6f);
    // Six more frames carry it past the end of the daze of 0.5 s, and the walking speed is back.
    s.run(0.1);
    EXPECT_FLOAT_EQ(s.at<game::EnemyPatrol>("/Patrol").speed, 0.5f);
}

TEST(Prototypes, ASpotFlipTurnsThePatrolsSpriteAndItsWalkUntilTheNextFrame) {
    Scene s(
        "  - {name: Spot, position: [5, 0]}\n"
        "  - {name: Flip, tag: SpotFlip, position: [0.3, 0], components: {BoxCollider: {size: [0.2, 2], trigger: "
        "true}}}\n"
        "  - name: Patrol\n"
        "    components:\n"
        "      Sprite: {}\n"
        "      Body: {type: kinematic}\n"
        "      BoxCollider: {size: [0.2, 0.2]}\n"
        "      EnemyPatrol: {health: 3, moveSpots: [/Spot]}\n");
    ASSERT_TRUE(s.started);
    auto& sprite = s.at<engine::Sprite>("/Patrol");
    // Stepped one frame at a time because the flip lasts only until the next frame, so a longer
    // run could miss it. The patrol's right edge starts at 0.1 and the flip's left edge is at 0.2,
    // which takes about 12 frames at 0.5 a second, well within the 120.
    for (int i = 0; i < 120 && !sprite.flipX; ++i) s.frames(1);
    EXPECT_TRUE(sprite.flipX);
}

TEST(Prototypes, ASecondPatrolWalksBetweenTen_AndThirteen) {
    Scene s(
        "  - name: Patrol\n"
        "    position: [11, 0]\n"
        "    scale: [2, 2]\n"
        "    components:\n"
        "      Body: {type: kinematic}\n"
        "      EnemyPatrol2: {speed: 2}\n");
    ASSERT_TRUE(s.started);
    engine::Object& patrol = s.object("/Patrol");
    float right = 0, left = 100;
    // At 2 units a second the 90 frames cover 3 units: from 11 up to 13 in the first 60, then back
    // to about 12. The next 90 lead down to 10 and up again to about 11.
    for (int i = 0; i < 90; ++i) {
        s.frames(1);
        right = std::max(right, patrol.position().x);
    }
    EXPECT_GT(right, 13);
    // The patrol turns only once it has passed the limit. One frame's step is 2/60, about 0.033,
    // so the overshoot stays below 0.1.
    EXPECT_LT(right, 13.1f);
    EXPECT_LT(patrol.localScale().x, 0);  // facing left, its way back
    for (int i = 0; i < 90; ++i) {
        s.frames(1);
        left = std::min(left, patrol.position().x);
    }
    EXPECT_LT(left, 10);
    EXPECT_GT(left, 9.9f);
    // Facing right again with the scale it was given: a turn changes the sign of the scale but not
    // its size of 2.
    EXPECT_EQ(patrol.localScale().x, 2);
}

// Its timer runs only in frames in which it sees the hero: 0.5 s of seeing in all, then a shot.
TEST(Prototypes, AShooterRayShootsAfterItHasSeenTheHeroForItsWholeTime) {
    Scene s(
        "  - {name: Shot}\n"
        "  - name: Hero\n"
        "    tag: Player\n"
        "    position: [3, 0]\n"
        "    components:\n"
        "      BoxCollider: {size: [0.5, 1]}\n"
        "  - name: Shooter\n"
        "    components:\n"
        "      BoxCollider: {size: [0.5, 0.5]}\n"
        "      EnemyShooterRay: {health: 2, startTimeBtwShots: 0.5, projectile: /Shot, distance: 5}\n");
    ASSERT_TRUE(s.started);
    // Counts the shots fired. The projectile's template is itself a root named Shot, so one is
    // taken off.
    auto shots = [&] {
        int n = 0;
        for (engine::Object* root : s.engine().roots()) n += root->name() == "Shot";
        return n - 1;
    };
    // 20 of the 30 frames of seeing that 0.5 s needs.
    s.frames(20);
    s.object("/Hero").setActive(false);  // out of its sight for a second
    s.run(1);
    EXPECT_EQ(shots(), 0);
    s.object("/Hero").setActive(true);
    // 29 frames of seeing in all, one short. The second out of sight has neither added to the
    // timer nor set it back.
    s.frames(9);
    EXPECT_EQ(shots(), 0);
    // 32 frames in all, so the timer has run out, and exactly one shot has come of it.
    s.frames(3);
    EXPECT_EQ(shots(), 1);
    EXPECT_EQ(s.object("/Shooter").position().x, 0);  // it stands while not dazed
}

// Kept from its first form, in a safe shape: a ray that meets a hero it never found moves nowhere.
TEST(Prototypes, ASuiciderRayFliesAtTheHeroItSeesAndWithoutOneStandsStill) {
    for (const bool heroAtStart : {true, false}) {
        SCOPED_TRACE(heroAtStart ? "the hero was there at the start" : "the hero came later");
        Scene s(std::string("  - name: Hero\n"
                            "    tag: Player\n"
                            "    position: [3, 0]\n"
                            "    active: ") +
                (heroAtStart ? "true" : "false") +
                "\n"
                "    components:\n"
                "      BoxCollider: {size: [0.5, 1]}\n"
                "  - name: Suicider\n"
                "    components:\n"
                "      BoxCollider: {size: [0.3, 0.3]}\n"
                "      EnemySuiciderRay: {speed: 1, distance: 5}\n");
        ASSERT_TRUE(s.started);
        // The suicider gets its first frame while the hero is still inactive in the second case,
        // so the hero that appears afterwards is one it did not find at its start.
        s.frames(1);
        s.object("/Hero").setActive(true);
        s.run(1);
        // One second at speed 1 brings it 1 unit closer. In the second case the hero stands in the
        // same place in front of the ray, yet the suicider stays at 0.
        EXPECT_NEAR(s.object("/Suicider").position().x, heroAtStart ? 1 : 0, 0.02f);
    }
}

TEST(Prototypes, ASuiciderIsGoneWhenTheHeroTouchesIt) {
    Scene s(
        "  - {name: Hero, tag: Player, position: [3, 0], components: {Body: {type: kinematic}, BoxCollider: "
        "{size: [0.5, 1]}}}\n"
        "  - {name: Suicider, components: {BoxCollider: {size: [0.3, 0.3], trigger: true}, EnemySuicider: "
        "{health: 1}}}\n");
    ASSERT_TRUE(s.started);
    s.frames(2);
    // With the hero 3 units away the boxes are well apart, so the suicider has not removed itself
    // for some other reason.
    EXPECT_NE(s.engine().find("/Suicider"), nullptr);
    // At 0.2 the hero's box reaches from -0.05 to 0.45 and overlaps the suicider's, which ends at
    // 0.15.
    s.object("/Hero").setPosition({0.2f, 0, 0});
    s.frames(2);
    EXPECT_EQ(s.engine().find("/Suicider"), nullptr);
}

TEST(Prototypes, FlankedIsUpWhileTheHeroStandsInItsTriggerAndDownWhenItLeaves) {
    Scene s(
        "  - {name: Hero, tag: Player, position: [3, 0], components: {Body: {type: kinematic}, BoxCollider: "
        "{size: [0.5, 1]}}}\n"
        "  - {name: Flank, components: {BoxCollider: {size: [1, 1], trigger: true}, Flanked: {}}}\n");
    ASSERT_TRUE(s.started);
    auto& flank = s.at<game::Flanked>("/Flank");
    s.frames(2);
    EXPECT_FALSE(flank.flankedd);
    // The hero's box now spans -0.05 to 0.45, inside the trigger's -0.5 to 0.5. Back at 3 it
    // begins at 2.75, well outside.
    s.object("/Hero").setPosition({0.2f, 0, 0});
    s.frames(2);
    EXPECT_TRUE(flank.flankedd);
    s.object("/Hero").setPosition({3, 0, 0});
    s.frames(2);
    EXPECT_FALSE(flank.flankedd);
}

// One damage entry of one class, with the line it logs and whether it dazes.
struct Entry {
    const char* className;
    // A plain function pointer, so that methods of unrelated classes fit into one table; `call`
    // below makes the functions.
    void (*take)(engine::Component&, int);
    const char* line;
    bool dazes;
};

// The method is a template argument, so each use becomes an ordinary function of the type that
// `Entry` holds. The cast is not checked at run time: C must be the class, or a base of the class,
// that the row names.
template <class C, void (C::*entry)(int)>
void call(engine::Component& c, int damage) {
    (static_cast<C&>(c).*entry)(damage);
}

// Each entry lowers the health by its whole-number damage and logs its own line.
TEST(Prototypes, EachDamageEntryLowersTheHealthAndLogsItsLine) {
    using namespace game;
    // Several classes log the same words, so a line alone does not tell which class was hit; the
    // trace below therefore names both.
    const Entry entries[] = {
        {"EnemyPatrol", call<DazedPrototype, &DazedPrototype::TakeLightDamage>, "LIGHT DAMAGE TAKEN BY ENEMY", true},
        {"EnemyPatrol", call<DazedPrototype, &DazedPrototype::TakeHeavyDamage>, "HEAVY DAMAGE TAKEN BY ENEMY", true},
        {"EnemyPatrol", call<DazedPrototype, &DazedPrototype::TakeTrapDamage>, "TRAP DAMAGE TAKEN BY ENEMY", false},
        {"EnemyShooterRay", call<DazedPrototype, &DazedPrototype::TakeLightDamage>,
         "LIGHT DAMAGE TAKEN BY ENEMY SHOOTER", true},
        {"EnemyShooterRay", call<DazedPrototype, &DazedPrototype::TakeHeavyDamage>,
         "HEAVY DAMAGE TAKEN BY ENEMY SHOOTER", true},
        {"EnemyShooterRay", call<DazedPrototype, &DazedPrototype::TakeTrapDamage>, "TRAP DAMAGE TAKEN BY ENEMY SHOOTER",
         false},
        {"EnemySuicider", call<DazedPrototype, &DazedPrototype::TakeLightDamage>, "LIGHT DAMAGE TAKEN BY ENEMY SHOOTER",
         true},
        {"EnemySuicider", call<DazedPrototype, &DazedPrototype::TakeHeavyDamage>, "HEAVY DAMAGE TAKEN BY ENEMY SHOOTER",
         true},
        {"EnemySuicider", call<DazedPrototype, &DazedPrototype::TakeTrapDamage>, "TRAP DAMAGE TAKEN BY ENEMY SHOOTER",
         false},
        {"MinotaurBigHealth", call<PrototypeHealth, &PrototypeHealth::TakeLightDamage>,
         "LIGHT DAMAGE TAKEN BY ENEMY SHOOTER", false},
        {"MinotaurBigHealth", call<PrototypeHealth, &PrototypeHealth::TakeHeavyDamage>,
         "HEAVY DAMAGE TAKEN BY ENEMY SHOOTER", false},
        {"MinotaurBigHealth", call<PrototypeHealth, &PrototypeHealth::TakeSpecialDamage>,
         "SPECIAL DAMAGE TAKEN BY ENEMY SHOOTER", false},
        {"MinotaurBigHealth", call<PrototypeHealth, &PrototypeHealth::TakeSpecial2Damage>,
         "SPECIAL 2 DAMAGE TAKEN BY ENEMY SHOOTER", false},
        {"SkeletonSwordHealth", call<PrototypeHealth, &PrototypeHealth::TakeLightDamage>,
         "LIGHT DAMAGE TAKEN BY ENEMY SHOOTER", false},
        {"SkeletonSwordHealth", call<PrototypeHealth, &PrototypeHealth::TakeHeavyDamage>,
         "HEAVY DAMAGE TAKEN BY ENEMY SHOOTER", false},
        {"SkeletonSwordHealth", call<PrototypeHealth, &PrototypeHealth::TakeSpecialDamage>,
         "SPECIAL DAMAGE TAKEN BY ENEMY SHOOTER", false},
        {"SkeletonSwordHealth", call<PrototypeHealth, &PrototypeHealth::TakeSpecial2Damage>,
         "SPECIAL 2 DAMAGE TAKEN BY ENEMY SHOOTER", false},
        {"SkeletonSwordHealth", call<SkeletonSwordHealth, &SkeletonSwordHealth::TakeTrapDamage>,
         "TRAP DAMAGE TAKEN BY ENEMY SHOOTER", false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(std::string(e.className) + ": " + e.line);
        const std::string_view name = e.className;
        // The names starting with "Enemy" are those built on DazedPrototype; the other two are
        // built on PrototypeHealth. The fields and the casts below rest on this, so a new row has
        // to fit the pattern.
        const bool dazed = name.starts_with("Enemy");
        // Each class gets only fields of its own. The one Spark object serves wherever a reference
        // is needed: as effect, move spot or projectile.
        std::string fields = dazed ? "health: 5, insertDazeTime: 0.7" : "health: 5, effect: /Spark";
        if (name == "EnemyPatrol") fields += ", moveSpots: [/Spark]";
        if (name == "EnemyShooterRay") fields += ", projectile: /Spark";
        if (name == "SkeletonSwordHealth") fields += ", spawnPoint: .";
        // A new scene for each row, so the health starts at 5 again and no daze is left over from
        // the row before.
        Scene s("  - {name: Spark}\n  - {name: Foe, components: {" + std::string(name) + ": {" + fields + "}}}\n");
        ASSERT_TRUE(s.started);
        s.frames(1);
        // The scene gives the foe a single component, so the first one is the prototype under
        // test.
        engine::Component& c = *s.object("/Foe").components().front();
        e.take(c, 2);
        EXPECT_TRUE(s.logged(e.line));
        if (dazed) {
            auto& foe = static_cast<DazedPrototype&>(c);
            EXPECT_EQ(foe.health, 3);
            // Read straight after the blow with no frame in between, so the daze has not begun to
            // run down and still holds the full 0.7. Trap damage leaves it at 0.
            EXPECT_FLOAT_EQ(foe.dazeTime, e.dazes ? 0.7f : 0);
        } else {
            EXPECT_EQ(static_cast<PrototypeHealth&>(c).health, 3);
        }
    }
}

TEST(Prototypes, TheSwordSkeletonsHealthOf3FallsToThreeLightHitsAndItGoes) {
    Scene s(
        "  - {name: Spark}\n"
        "  - name: Skeleton\n"
        "    components:\n"
        "      SkeletonSwordHealth: {effect: /Spark, spawnPoint: ./Point, spawnDelay: 0.2, timeToDisapear: 1}\n"
        "    children:\n"
        "      - {name: Point, position: [0.5, 1]}\n");
    ASSERT_TRUE(s.started);
    auto& health = s.at<game::SkeletonSwordHealth>("/Skeleton");
    // Only sparks at the spawn point's x of 0.5 count, which leaves out the template at the
    // origin.
    auto sparks = [&] {
        int n = 0;
        for (engine::Object* root : s.engine().roots()) n += root->name() == "Spark" && root->position().x == 0.5f;
        return n;
    };
    health.TakeLightDamage(1);
    // The scene sets no health, so this also shows that the skeleton starts with 3.
    EXPECT_EQ(health.health, 2);
    // 0.2 s is 12 frames: nothing may show after 11, and the spark comes with the twelfth.
    s.frames(11);
    EXPECT_EQ(sparks(), 0);
    s.frames(1);
    EXPECT_EQ(sparks(), 1);  // 0.2 s after the blow, at its point
    health.TakeLightDamage(1);
    s.frames(1);
    // Two of the three points are gone by now; the death must wait for the third.
    EXPECT_FALSE(health.dead);
    health.TakeLightDamage(1);
    s.frames(1);
    EXPECT_TRUE(health.dead);
    // Together with the frame that found it dead this makes 60, the full second of
    // `timeToDisapear`, and the skeleton is still there. Two frames later it is gone, so `health`
    // must not be used any more.
    s.frames(59);
    EXPECT_NE(s.engine().find("/Skeleton"), nullptr);
    s.frames(2);
    EXPECT_EQ(s.engine().find("/Skeleton"), nullptr);
}

TEST(Prototypes, TheBigMinotaursHealthShowsItsEffectWhereItStandsAtEachBlow) {
    Scene s(
        "  - {name: Spark}\n"
        "  - {name: Minotaur, position: [4, 2], components: {MinotaurBigHealth: {health: 10, effect: /Spark}}}\n");
    ASSERT_TRUE(s.started);
    s.at<game::MinotaurBigHealth>("/Minotaur").TakeHeavyDamage(4);
    // One frame is enough here, as this effect comes without the delay that the sword skeleton's
    // has.
    s.frames(1);
    int shown = 0;
    // Matched by the exact position, so the template, which is placed elsewhere, is not taken for
    // the effect.
    for (engine::Object* root : s.engine().roots())
        shown += root->name() == "Spark" && root->position() == engine::Vec3{4, 2, 0};
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(s.at<game::MinotaurBigHealth>("/Minotaur").health, 6);
}

}  // namespace
