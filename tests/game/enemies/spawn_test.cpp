// The enemies that attack by placing clones at their own points, placed by their templates, against
// the real hero.
#include <gtest/gtest.h>
#include <set>

#include "arena.h"
#include "game/enemies/spawn/spawn_attacks.h"

namespace {

using test::Arena;

std::string placed(const std::string& use, float x, const std::string& components = "") {
    return "  - {use: " + use + ", name: Foe, position: [" + std::to_string(x) + ", -1.6], components: {" + components +
           "}}\n";
}

/// Watches for clones named `name` as the frames run.
struct Clones {
    struct Seen {
        std::uint64_t frame;
        engine::Vec2 at;  // where it stood at the end of the frame it appeared in
    };

    Clones(Arena& a, std::string name) : a(a), name(std::move(name)) {}

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            a.frames(1);
            for (engine::Object* root : a.engine->roots())
                if (root->name() == name && known.insert(root->id()).second)
                    seen.push_back({a.engine->clock().frameCount(), root->position().xy()});
        }
    }
    std::vector<std::uint64_t> framesSince(std::uint64_t start) const {
        std::vector<std::uint64_t> out;
        for (const Seen& s : seen) out.push_back(s.frame - start);
        return out;
    }

    Arena& a;
    std::string name;
    std::set<std::uint64_t> known;
    std::vector<Seen> seen;
};

struct Placing {
    const char* use;
    std::string components;  // the delays the scene gives it
    const char* trigger;
    const char* clone;
    std::vector<std::uint64_t> frames;  // each clone, in frames after the attack started
    std::vector<const char*> points;    // where each appears
    const char* sound;                  // and when its sound comes, if it has one
    int soundFrame;
};

// The sounds come at the times the attacks have of their own: "Spell1" 0.1 s after the one-eyed's start,
// "Breath1" in the frame after the skull's.
const Placing placings[] = {
    {"ghost",
     "GhostFOV: {spear1SpawnDelay: 0.2, spear2SpawnDelay: 0.4, spear3SpawnDelay: 0.6, spear4SpawnDelay: 0.8}",
     "Attack",
     "FallingSpike",
     {12, 24, 36, 48},
     {"Spear1", "Spear2", "Spear3", "Spear4"},
     nullptr,
     0},
    {"one-eyed",
     "OneEyedFOV: {projectile1SpawnDelay: 0.25, projectile2SpawnDelay: 0.5}",
     "Attacking",
     "Bolt",
     {15, 30},
     {"Eye", "Hand"},
     "Spell1",
     6},
    {"skull", "SkullFOV: {gazSpawnDelay: 0.3}", "Attack", "PoisonCloud", {18}, {"Mouth"}, "Breath1", 1},
    {"axe-skeleton",
     "SkeletonAxeFOVMelee: {enabled: false}, SkeletonAxeFOVRanged: {fireBall1SpawnDelay: 0.1, fireBall2SpawnDelay: "
     "0.2, "
     "fireBall3SpawnDelay: 0.3, fireBall4SpawnDelay: 0.4, fireBall5SpawnDelay: 0.5, fireBall6SpawnDelay: 0.6}",
     "Attack2",
     "Ember",
     {6, 12, 18, 24, 30, 36},
     {"Ring1", "Ring2", "Ring3", "Ring4", "Ring5", "Ring6"},
     nullptr,
     0},
};

TEST(SpawnAttacks, EachAttackPlacesItsClonesAtTheirPointsAfterTheirDelaysWithItsSound) {
    for (const Placing& p : placings) {
        SCOPED_TRACE(p.use);
        Arena a(placed(p.use, Arena::heroX + 1, p.components));
        ASSERT_TRUE(a.started);
        Clones clones(a, p.clone);
        clones.frames(1);
        // The hero stands in its circle from the start: it attacks in the first frame.
        ASSERT_EQ(a.framesOf("trigger", p.trigger), std::vector<std::uint64_t>{1});
        // Each point; the enemy stands still while its lock holds, but its body settles on the floor by a few
        // thousandths meanwhile.
        std::vector<engine::Vec2> points;
        for (const char* point : p.points) points.push_back(a.object(std::string("/Foe/") + point).position().xy());
        clones.frames(60);
        EXPECT_EQ(clones.framesSince(1), p.frames);
        for (std::size_t i = 0; i < clones.seen.size() && i < points.size(); ++i) {
            EXPECT_NEAR(clones.seen[i].at.x, points[i].x, 0.01f) << p.points[i];
            EXPECT_NEAR(clones.seen[i].at.y, points[i].y, 0.01f) << p.points[i];
        }
        if (p.sound) {
            EXPECT_EQ(a.framesOf("sound", p.sound), std::vector<std::uint64_t>{std::uint64_t(1 + p.soundFrame)});
        }
    }
}

// Due in the same frame, what an attack started first comes first: the one-eyed starts its bolts before
// its "Spell1", the skull its "Breath1" before its cloud.
TEST(SpawnAttacks, WhatFallsDueTogetherComesInTheOrderTheAttackStartedIt) {
    struct Together {
        const char* use;
        std::string components;
        const char* clone;
        const char* sound;
        bool cloneFirst;
    };
    for (const Together& t : {Together{"one-eyed", "OneEyedFOV: {projectile1SpawnDelay: 0.1}", "Bolt", "Spell1", true},
                              Together{"skull", "SkullFOV: {gazSpawnDelay: 0}", "PoisonCloud", "Breath1", false}}) {
        SCOPED_TRACE(t.use);
        Arena a(placed(t.use, Arena::heroX + 1, t.components));
        ASSERT_TRUE(a.started);
        int soundsHeard = 0, cloneStoodAtTheSound = 0;
        const auto heard = a.engine->tracer;
        a.engine->tracer = [&](const engine::TraceEvent& e) {
            heard(e);
            if (e.kind != "sound" || e.value != t.sound) return;
            ++soundsHeard;
            for (engine::Object* root : a.engine->roots())
                if (root->name() == t.clone) ++cloneStoodAtTheSound;
        };
        a.frames(10);
        ASSERT_EQ(soundsHeard, 1);
        EXPECT_EQ(cloneStoodAtTheSound, t.cloneFirst ? 1 : 0);
    }
}

struct Interrupted {
    const char* use;
    std::string components;
    const char* clone;
    int placed;  // of the attack that the hit came into
    bool flinches;
};

// The hero's light attack lands 0.2 s after the enemy started its attack, before any of its clones is due.
TEST(SpawnAttacks, AHitCallsOffThePendingClonesExceptTheAxeSkeletonsFireballs) {
    const Interrupted cases[] = {
        {"ghost",
         "GhostFOV: {spear1SpawnDelay: 0.4, spear2SpawnDelay: 0.5, spear3SpawnDelay: 0.6, spear4SpawnDelay: 0.7}",
         "FallingSpike", 0, true},
        {"one-eyed", "OneEyedFOV: {projectile1SpawnDelay: 0.4, projectile2SpawnDelay: 0.5}", "Bolt", 0, true},
        {"skull", "SkullFOV: {gazSpawnDelay: 0.4}", "PoisonCloud", 0, true},
        {"axe-skeleton",
         "SkeletonAxeFOVMelee: {enabled: false}, SkeletonAxeFOVRanged: {fireBall1SpawnDelay: 0.4, fireBall2SpawnDelay: "
         "0.45, fireBall3SpawnDelay: 0.5, fireBall4SpawnDelay: 0.55, fireBall5SpawnDelay: 0.6, fireBall6SpawnDelay: "
         "0.65}",
         "Ember", 6, false},
    };
    for (const Interrupted& c : cases) {
        SCOPED_TRACE(c.use);
        Arena a(placed(c.use, Arena::heroX + 0.9f, c.components));
        ASSERT_TRUE(a.started);
        Clones clones(a, c.clone);
        clones.frames(1);
        a.tap("Fire1");
        clones.frames(40);
        EXPECT_GE(a.count("sound", "EnemyHit"), 1);
        EXPECT_EQ(int(clones.seen.size()), c.placed);
        EXPECT_EQ(a.count("trigger", "Hurt") > 0, c.flinches);
    }
}

// The first attack's release is due after the second attack has overwritten its handle: the hit stops
// only the second.
TEST(SpawnAttacks, AHitStopsOnlyTheNewestPendingCloud) {
    Arena a(placed("skull", Arena::heroX + 0.9f,
                   "SkullFOV: {startTimeBtwShots: 0.3, insertFreeze: 0.2, gazSpawnDelay: 0.5}"));
    ASSERT_TRUE(a.started);
    Clones clouds(a, "PoisonCloud");
    clouds.frames(9);
    a.tap("Fire1");  // lands 0.2 s later, between the second attack (frame 19) and the first release (31)
    clouds.frames(50);
    EXPECT_EQ(a.framesOf("trigger", "Attack").size(), 2u);
    EXPECT_EQ(clouds.framesSince(0), std::vector<std::uint64_t>{31});
}

engine::Component& script(Arena& a, std::string_view name) {
    for (const auto& c : a.object("/Foe").components())
        if (c->className() == name) return *c;
    throw std::runtime_error("no such script");
}

struct Blows {
    const char* name;
    std::vector<float> healths;  // written one after another, a frame apart
    int casts;
};

// The health is written as a blow would leave it; the fire walls are due after the skeleton has gone.
TEST(SpawnAttacks, TheAxeSkeletonCastsItsFireWallsOnceAtOrBelow55EvenWhenTheBlowKilledIt) {
    for (const Blows& b : {Blows{"60, then 50 and 40", {50, 40}, 1}, Blows{"60 to 0 at one blow", {0}, 1},
                           Blows{"60 to 56", {56}, 0}, Blows{"60 to 55", {55}, 1}}) {
        SCOPED_TRACE(b.name);
        Arena a(placed("axe-skeleton", Arena::heroX + 12,
                       "SkeletonAxeSpell: {fireWall1SpawnDelay: 1.5, fireWall2SpawnDelay: 1.5, fireWall3SpawnDelay: "
                       "1.6, fireWall4SpawnDelay: 1.6}"));
        ASSERT_TRUE(a.started);
        auto& eh = *a.object("/Foe").get<game::EnemyHealth>();
        auto& spell = static_cast<game::SkeletonAxeSpell&>(script(a, "SkeletonAxeSpell"));
        Clones walls(a, "FireWall");
        walls.frames(3);
        EXPECT_EQ(a.count("trigger", "Attack3"), 0);
        std::uint64_t first = 0;
        for (float health : b.healths) {
            eh.currentHealth = health;
            walls.frames(1);
            if (!first && a.count("trigger", "Attack3")) {
                first = a.engine->clock().frameCount();
                EXPECT_TRUE(spell.aa);
                EXPECT_TRUE(spell.stopChasing);
            }
        }
        walls.frames(1);
        EXPECT_FALSE(spell.stopChasing);  // only in the casting frame
        walls.frames(120);
        EXPECT_EQ(a.count("trigger", "Attack3"), b.casts);
        EXPECT_EQ(int(walls.seen.size()), 4 * b.casts);
        if (b.casts) {
            EXPECT_EQ(first, 4u);  // the frame after the first blow
            EXPECT_EQ(walls.framesSince(first), (std::vector<std::uint64_t>{90, 90, 96, 96}));
        }
    }
}

// While the fire walls hold their lock the fireballs neither see the hero nor start, though their timer
// has run out; once it falls they start again.
TEST(SpawnAttacks, TheAxeSkeletonsFireballsWaitWhileItsFireWallsHoldTheLock) {
    Arena a(placed("axe-skeleton", Arena::heroX + 2,
                   "SkeletonAxeFOVMelee: {enabled: false}, SkeletonAxeFOVRanged: {startTimeBtwShots: 0.5, "
                   "insertFreeze: 0.2}, SkeletonAxeSpell: {insertFreeze: 1.5}"));
    ASSERT_TRUE(a.started);
    auto& sar = static_cast<game::SkeletonAxeFOVRanged&>(script(a, "SkeletonAxeFOVRanged"));
    a.frames(10);
    ASSERT_EQ(a.framesOf("trigger", "Attack2"), std::vector<std::uint64_t>{1});
    a.object("/Foe").get<game::EnemyHealth>()->currentHealth = 50;
    a.frames(1);  // the walls are cast
    bool sawTheHero = false;
    for (int i = 0; i < 88; ++i) {
        a.frames(1);
        sawTheHero = sawTheHero || sar.stopChasing;
    }
    EXPECT_FALSE(sawTheHero);
    EXPECT_EQ(a.framesOf("trigger", "Attack2").size(), 1u);
    a.frames(5);
    EXPECT_TRUE(sar.stopChasing);
    EXPECT_EQ(a.framesOf("trigger", "Attack2").size(), 2u);
}

}  // namespace
