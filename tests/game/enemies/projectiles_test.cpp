// Enemy projectiles and the poison cloud, placed by their templates, against the real hero.
#include <gtest/gtest.h>

#include "arena.h"
#include "engine/bodies.h"

namespace {

using test::Arena;

constexpr float aimY = -1.03f;  // the hero's aim point at the start

// `rest` is pasted inside the braces right after the position, so it has to start with its own
// comma, as in ", active: false".
std::string placed(const std::string& use, const std::string& name, float x, float y, const std::string& rest = "") {
    return "  - {use: " + use + ", name: " + name + ", position: [" + std::to_string(x) + ", " + std::to_string(y) +
           "]" + rest + "}\n";
}

// A root that has been removed but is still listed does not count, so 0 means that no live object
// of that name is left.
int rootsNamed(Arena& a, std::string_view name) {
    int n = 0;
    for (engine::Object* root : a.engine->roots()) n += root->name() == name && !root->removed();
    return n;
}
// Gives the first live match, or null when there is none, so a test asserts on the result before
// it reads the burst's angle or position.
engine::Object* rootNamed(Arena& a, std::string_view name) {
    for (engine::Object* root : a.engine->roots())
        if (root->name() == name && !root->removed()) return root;
    return nullptr;
}

// One row for each kind: the looks expected one frame after the start, then the angle and sound of
// the burst it leaves.
struct Aimed {
    const char* use;
    engine::Vec2 scale;  // its turn toward a hero on its left
    float angle;
    float burstAngle;
    std::string_view sound;  // empty: silent
};

const Aimed aimed[] = {
    {"bolt", {-1, 1}, 0, 90, "Explosion1"},    {"upright-bolt", {1, -1}, 90, 90, "Explosion1"},
    {"fireball", {-1, 1}, 0, 0, "Explosion2"}, {"slanted-bolt", {1, 1}, -60, 60, "Explosion1"},
    {"ground-wave", {1, -1}, 90, 90, ""},
};

TEST(Projectiles, EachAimedKindTurnsTowardTheHeroFliesIntoItAndBursts) {
    for (const Aimed& k : aimed) {
        SCOPED_TRACE(k.use);
        Arena a(placed(k.use, "Shot", Arena::heroX + 3, aimY));
        ASSERT_TRUE(a.started);
        const float full = a.hero().currentHealth;
        // One frame is enough for the shot to turn. Its looks have to be read now, because the
        // shot is gone after the two seconds that follow.
        a.frames(1);
        engine::Object& shot = a.object("/Shot");
        EXPECT_EQ(shot.localScale().xy(), k.scale);
        EXPECT_FLOAT_EQ(shot.localAngle(), k.angle);
        a.run(2);
        EXPECT_EQ(rootsNamed(a, "Shot"), 0);
        engine::Object* burst = rootNamed(a, "Burst");
        ASSERT_NE(burst, nullptr);
        EXPECT_FLOAT_EQ(burst->angle(), k.burstAngle);
        // The right side is a bool that compares as 1 or 0, so the expected clip must have played
        // exactly once and the other clip not at all.
        EXPECT_EQ(a.count("sound", "Explosion1"), k.sound == "Explosion1");
        EXPECT_EQ(a.count("sound", "Explosion2"), k.sound == "Explosion2");
        EXPECT_FLOAT_EQ(full - a.hero().currentHealth, 1);
        // The burst switches itself off 0.3 s after it appeared.
        EXPECT_FALSE(burst->activeSelf());
    }
}

TEST(Projectiles, AnAimedBoltFliesToWhereTheHeroStoodAndNotAfterIt) {
    Arena a(placed("bolt", "Shot", Arena::heroX + 4, aimY + 1));
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    // The aim point hangs under the player and moves with it, so its position is copied before the
    // hero starts to walk.
    const engine::Vec2 aim = a.object("/Kit/Player/Aim").position().xy();
    a.hold(-1);
    a.run(2.5);
    a.hold(0);
    EXPECT_EQ(rootsNamed(a, "Shot"), 0);
    engine::Object* burst = rootNamed(a, "Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->position().x, aim.x, 0.2f);
    EXPECT_NEAR(burst->position().y, aim.y, 0.2f);
    // Unchanged health shows that the hero had left the spot before the bolt burst there.
    EXPECT_EQ(a.hero().currentHealth, full);
}

TEST(Projectiles, ADashPassesThroughAnAimedBoltWhichFliesOnAndBurstsAtItsTarget) {
    // The bolt is placed inactive so that it does not fly off during the wait below. It is
    // switched on in the same step as the dash.
    Arena a(placed("bolt", "Shot", Arena::heroX + 1.5f, aimY, ", active: false"));
    ASSERT_TRUE(a.started);
    a.run(2.1);  // past the time after a load when the dash is refused
    const float full = a.hero().currentHealth;
    engine::Object& shot = a.object("/Shot");
    shot.setActive(true);
    a.tap("Fire8");
    a.frames(1);
    // Without this check a refused dash would skip the loop below, and the collider would go
    // untested.
    ASSERT_TRUE(a.hero().evade);
    auto& capsule = *shot.get<engine::CapsuleCollider>();
    while (a.hero().evade) {
        EXPECT_FALSE(capsule.enabled());
        a.frames(1);
    }
    // The hero began 1.5 units to the left of the bolt and is now to its right, so the two have
    // crossed while the health stayed full.
    EXPECT_GT(a.heroObject().position().x, shot.position().x);
    EXPECT_EQ(a.hero().currentHealth, full);
    a.run(1.5);
    EXPECT_EQ(rootsNamed(a, "Shot"), 0);
    EXPECT_NE(rootNamed(a, "Burst"), nullptr);
}

TEST(Projectiles, AGroundWaveRollsLevelAndBurstsAtTheHerosXAtItsOwnHeight) {
    Arena a(placed("ground-wave", "Shot", Arena::heroX + 3, 0.5f));
    ASSERT_TRUE(a.started);
    const float aimX = a.object("/Kit/Player/Aim").position().x;
    engine::Vec3 last;
    // The wave is looked up again in each round, and only after the count has shown that it still
    // exists. `last` therefore ends as its position before the final frame; 120 frames, or 2 s, is
    // the limit.
    for (int i = 0; i < 120 && rootsNamed(a, "Shot"); ++i) {
        last = a.object("/Shot").position();
        // Compared exactly, since a level roll may not change the height even by a rounding step.
        EXPECT_EQ(last.y, 0.5f);
        a.frames(1);
    }
    EXPECT_EQ(rootsNamed(a, "Shot"), 0);
    EXPECT_NEAR(last.x, aimX, 2.5f / 60);  // one frame's flight short of it
    // Its bursts stand a tenth to either side of it.
    engine::Object* burst = rootNamed(a, "Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->position().x, aimX, 0.11f);
    EXPECT_FLOAT_EQ(burst->position().y, 0.5f);
}

TEST(Projectiles, AnArrowThatLandsTurnsSolidAndIsGoneFiveSecondsAfterItAppeared) {
    Arena a(placed("arrow", "Shot", Arena::heroX + 5, -1.2f));
    ASSERT_TRUE(a.started);
    engine::Object& arrow = a.object("/Shot");
    a.run(1);
    // A collider that is no longer a trigger is solid. The arrow starts 5 units from the hero, so
    // it comes down without touching it.
    EXPECT_FALSE(arrow.get<engine::CapsuleCollider>()->trigger);
    // This brings the total to 4.9 s, just short of the five seconds; the next step ends at 5.05
    // s, just past them.
    a.run(3.9);
    EXPECT_FALSE(arrow.removed());
    a.run(0.15);
    EXPECT_EQ(rootsNamed(a, "Shot"), 0);
}

TEST(Projectiles, AnArrowThatTouchesTheHeroIsGoneAndHurtsOnlyThroughItsDamage) {
    Arena a(placed("arrow", "Shot", Arena::heroX, aimY + 0.6f));
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    a.run(0.5);
    EXPECT_EQ(rootsNamed(a, "Shot"), 0);
    // Exactly one blow of 1: the touch that removes the arrow adds no second loss.
    EXPECT_FLOAT_EQ(full - a.hero().currentHealth, 1);
}

TEST(Projectiles, AFallingSpikeDropsOntoTheHeroAndBursts) {
    Arena a(placed("falling-spike", "Shot", Arena::heroX, 1));
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    a.run(1.5);
    EXPECT_EQ(rootsNamed(a, "Shot"), 0);
    EXPECT_NE(rootNamed(a, "Burst"), nullptr);
    EXPECT_EQ(a.count("sound", "Explosion1"), 1);
    EXPECT_FLOAT_EQ(full - a.hero().currentHealth, 1);
}

TEST(Projectiles, APoisonCloudPulsesAtOnceThenEveryHalfSecondUntilItIsGone) {
    Arena a(placed("poison-cloud", "Cloud", Arena::heroX, aimY));
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    std::vector<std::uint64_t> hurt;
    float before = full;
    // Single frames let each loss be tied to its frame number. The 180 frames make 3 s, one second
    // more than the cloud lasts, so a late pulse would show up as a fifth entry.
    for (int i = 0; i < 180; ++i) {
        a.frames(1);
        if (a.hero().currentHealth < before) hurt.push_back(a.engine->clock().frameCount());
        before = a.hero().currentHealth;
    }
    // Pulses start in frames 1, 31, 61 and 91, each hitting 0.1 s later; the cloud is gone at 2 s.
    EXPECT_EQ(hurt, (std::vector<std::uint64_t>{7, 37, 67, 97}));
    // Four blows take 2 in all, which comes to 0.5 a blow.
    EXPECT_FLOAT_EQ(full - a.hero().currentHealth, 2);
    EXPECT_EQ(rootsNamed(a, "Cloud"), 0);
}

TEST(Projectiles, APoisonCloudHurtsADashingHero) {
    Arena a(placed("poison-cloud", "Cloud", Arena::heroX, aimY,
                   ", components: {Gaz01: {cooldDown: 2.2, gazRange: 4, timeToDestroy: 5}}"));
    ASSERT_TRUE(a.started);
    // With a cooldown of 2.2 s the second pulse starts about now and hits 0.1 s later, some six
    // frames into the dash. The wait also gets past the time after a load when a dash is refused.
    a.run(2.2);
    a.tap("Fire8");
    bool hurtWhileDashing = false;
    // Read after the first pulse has done its harm, so that only the second one can count in the
    // loop.
    float before = a.hero().currentHealth;
    for (int i = 0; i < 20; ++i) {
        a.frames(1);
        if (a.hero().currentHealth < before) hurtWhileDashing = a.hero().evade;
        before = a.hero().currentHealth;
    }
    EXPECT_TRUE(hurtWhileDashing);
}

// Something tagged as the hero on the hero's layer, without the hero's controller.
constexpr const char* decoy =
    "  - {name: Decoy, tag: Player, layer: Player, position: [-21.44, -1.1], components: {BoxCollider: {size: [0.5, "
    "1]}}}\n";

TEST(Projectiles, AColliderWithoutTheHerosControllerTakesNothing) {
    Arena a(std::string(decoy) + placed("bolt", "Shot", Arena::heroX + 7, aimY) +
            placed("poison-cloud", "Cloud", Arena::heroX + 6, -1.1f));
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    // At the cloud's usual pace of a pulse every half second, three pulses have struck by then, in
    // frames 7, 37 and 67 of 90.
    a.run(1.5);
    EXPECT_EQ(rootsNamed(a, "Shot"), 0);  // it burst on the decoy
    EXPECT_EQ(a.popUpsShown(), 0);
    EXPECT_EQ(a.hero().currentHealth, full);
}

TEST(Projectiles, WithoutTheHerosAimPointEachRemovesItself) {
    for (const char* use : {"bolt", "arrow", "poison-cloud"}) {
        SCOPED_TRACE(use);
        Arena a(placed(use, "Shot", Arena::heroX + 3, 0, ", active: false"));
        ASSERT_TRUE(a.started);
        // The order matters: the aim point has to be off before the shot wakes, or the shot would
        // still find it.
        a.object("/Kit/Player/Aim").setActive(false);
        a.object("/Shot").setActive(true);
        a.frames(2);
        EXPECT_EQ(rootsNamed(a, "Shot"), 0);
    }
}

}  // namespace

namespace {

TEST(Projectiles, ADeathPlayerRemovesItsObjectOneSecondAfterItsEnemyDied) {
    Arena a(
        "  - {use: berserker, name: Foe, position: [-20, -1.6], components: {EnemyHealth: {currentHealth: 0}}}\n"
        "  - {name: Remains, components: {DeathTest: {eh: /Foe}}}\n");
    ASSERT_TRUE(a.started);
    a.run(0.95);
    EXPECT_FALSE(a.object("/Remains").removed());
    a.run(0.1);
    // Looked up with `find`, which gives null for a missing object, because the object should be
    // gone at 1.05 s.
    EXPECT_EQ(a.engine->find("/Remains"), nullptr);
}

}  // namespace

namespace {

struct Turn {
    const char* use;
    float dx;  // where it starts from the hero
    engine::Vec2 scale;
    float angle;
};

// Toward a hero on its right it keeps its size and tilts up; straight above the hero it keeps the
// template's looks.
TEST(Projectiles, AnAimedKindTurnsTowardAHeroOnItsRightAndNotAtAnEqualX) {
    for (const Turn& t :
         {Turn{"bolt", -3, {1, 1}, 0}, Turn{"upright-bolt", -3, {1, 1}, 90}, Turn{"slanted-bolt", -3, {1, 1}, 60},
          Turn{"bolt", 0, {1, 1}, 0}, Turn{"slanted-bolt", 0, {1, 1}, 0}, Turn{"upright-bolt", 0, {1, 1}, 0}}) {
        SCOPED_TRACE(std::string(t.use) + " from " + std::to_string(t.dx));
        // At height 1 the shot is about 2 units above the aim point. From 3 units to the left the
        // line to the hero would slope down by some 34 degrees, so the expected 0, 90 and 60 show
        // that the tilt belongs to the kind and does not follow that line.
        Arena a(placed(t.use, "Shot", Arena::heroX + t.dx, 1));
        ASSERT_TRUE(a.started);
        a.frames(1);
        EXPECT_EQ(a.object("/Shot").localScale().xy(), t.scale);
        EXPECT_FLOAT_EQ(a.object("/Shot").localAngle(), t.angle);
    }
}

}  // namespace
