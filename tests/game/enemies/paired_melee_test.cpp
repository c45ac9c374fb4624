// The enemies that carry two close attacks, placed by their templates, against the real hero.
#include <gtest/gtest.h>

#include "arena.h"
#include "engine/component.h"
#include "game/core/combat/guards.h"
#include "game/enemies/melee/paired_melee_scripts.h"

namespace {

using test::Arena;

std::string placed(const std::string& use, float x, const std::string& components = "") {
    return "  - {use: " + use + ", name: Foe, position: [" + std::to_string(x) + ", -1.6], components: {" + components +
           "}}\n";
}

engine::Component& script(Arena& a, std::string_view name) {
    for (const auto& c : a.object("/Foe").components())
        if (c->className() == name) return *c;
    throw std::runtime_error("no such script");
}

struct Phase {
    const char* use;
    const char* health;  // the enemy's health at the start: full, or at its handover value
    const char* trigger;
    std::vector<std::pair<const char*, int>> sounds;  // each clip and its frame after the swing
    int blows;                                        // each takes the template's 1
    int popUps;
};

// At 60 frames a second a wait of 0.28 s ends in the 17th frame, one of 0.15 s in the 9th.
const Phase phases[] = {
    {"assassin", "8", "Attack", {{"Slash1", 17}}, 1, 1},
    {"assassin", "4", "Attack2", {{"Slash1", 17}}, 1, 1},
    {"assassin-2", "8", "Attack2", {{"Slash1", 11}, {"Slash1", 29}}, 2, 2},
    {"assassin-2", "4", "Attack", {{"Slash1", 11}}, 1, 1},
    {"minotaur", "10", "Attack", {{"Axe2", 9}}, 1, 1},
    {"minotaur", "5", "Attack2", {{"Axe3", 15}}, 1, 1},
    {"shadow-demon", "8", "Attack", {{"Slash2", 24}}, 1, 1},
    {"shadow-demon", "4", "Attack2", {{"Axe3", 15}}, 1, 1},
    {"skeleton-2", "8", "Attack", {{"Slash1", 9}}, 1, 1},
    {"skeleton-2", "4", "Attack2", {{"Slash1", 6}, {"Slash1", 30}}, 2, 2},
    {"skeleton-3", "8", "Attack", {{"Axe2", 9}, {"Axe2", 39}}, 2, 0},
    {"skeleton-3", "4", "Attack2", {{"Axe4", 15}}, 1, 0},
    {"skeleton-4", "10", "Attack", {{"Spear1", 9}}, 1, 1},
    {"skeleton-4", "5", "Attack2", {{"Spear1", 6}, {"Spear1", 21}, {"Spear1", 33}}, 3, 1},
};

TEST(PairedMelee, EachPhaseSwingsWithItsOwnTriggerSoundsBlowsAndPopUps) {
    for (const Phase& p : phases) {
        SCOPED_TRACE(std::string(p.use) + " at health " + p.health);
        Arena a(placed(p.use, Arena::heroX + 0.9f, std::string("EnemyHealth: {currentHealth: ") + p.health + "}"));
        ASSERT_TRUE(a.started);
        const bool second =
            std::string_view(p.trigger) == (std::string_view(p.use) == "assassin-2" ? "Attack" : "Attack2");
        const float full = a.hero().currentHealth;
        a.run(second ? 1.65 : 1.15);

        const auto swung = a.framesOf("trigger", p.trigger);
        ASSERT_EQ(swung.size(), 1u);
        // A first phase at its handover health never swings; its partner waits 0.5 s from the handover.
        const char* other = std::string_view(p.trigger) == "Attack" ? "Attack2" : "Attack";
        EXPECT_EQ(a.count("trigger", other), 0);
        if (second) {
            EXPECT_GE(swung[0], 30u);
            EXPECT_LE(swung[0], 32u);
        } else {
            EXPECT_LE(swung[0], 2u);
        }
        std::vector<std::pair<std::string, int>> heard, expected;
        for (const auto& [clip, frame] : p.sounds) {
            expected.emplace_back(clip, frame);
            for (std::uint64_t at : a.framesOf("sound", clip))
                if (at >= swung[0]) heard.emplace_back(clip, int(at - swung[0]));
        }
        std::sort(heard.begin(), heard.end());
        heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(heard, expected);
        EXPECT_NEAR(full - a.hero().currentHealth, p.blows * 1.0f, 0.01f);
        EXPECT_EQ(a.popUpsShown(), p.popUps);
    }
}

struct Threshold {
    const char* use;
    const char* second;
    const char* health;
    bool handsOver;
};

TEST(PairedMelee, TheSecondPhaseIsSwitchedOnAtOrBelowItsHandoverHealth) {
    for (const Threshold& t :
         {Threshold{"assassin", "AssassinFOV2", "4", true}, Threshold{"assassin", "AssassinFOV2", "4.5", false},
          Threshold{"assassin-2", "Assassin2FOV", "4", true}, Threshold{"assassin-2", "Assassin2FOV", "4.5", false},
          Threshold{"shadow-demon", "ShadowDemonFOV2", "3", true},
          Threshold{"skeleton-2", "Skeleton2FOVMelee2", "4.5", false},
          Threshold{"skeleton-3", "Skeleton3FOVMelee2", "4", true},
          Threshold{"minotaur", "MinotaurFOVMelee2", "5", true},
          Threshold{"minotaur", "MinotaurFOVMelee2", "5.5", false},
          Threshold{"skeleton-4", "Skeleton4FOVMelee2", "5", true},
          Threshold{"skeleton-4", "Skeleton4FOVMelee2", "5.5", false}}) {
        SCOPED_TRACE(std::string(t.use) + " at health " + t.health);
        Arena a(placed(t.use, Arena::heroX + 6, std::string("EnemyHealth: {currentHealth: ") + t.health + "}"));
        ASSERT_TRUE(a.started);
        EXPECT_FALSE(script(a, t.second).enabled());
        a.frames(2);
        EXPECT_EQ(script(a, t.second).enabled(), t.handsOver);
    }
}

struct Handover {
    const char* use;
    const char* first;
    bool waitsForTheFirstLock;
};

// The health falls to the handover value just after the first phase swung: its blow still lands, and
// the second phase of skeletons 3 and 4 waits for the first phase's lock as well as for its own 0.5 s.
TEST(PairedMelee, AfterAHandoverTheFirstBlowLandsAndTheSecondPhaseWaits) {
    for (const Handover& h :
         {Handover{"skeleton-2", "Skeleton2FOVMelee", false}, Handover{"skeleton-3", "Skeleton3FOVMelee", true},
          Handover{"skeleton-4", "Skeleton4FOVMelee", true}}) {
        SCOPED_TRACE(h.use);
        Arena a(placed(h.use, Arena::heroX + 0.9f));
        ASSERT_TRUE(a.started);
        const float full = a.hero().currentHealth;
        a.frames(1);
        ASSERT_EQ(a.count("trigger", "Attack"), 1);
        auto& first = static_cast<game::MeleeScript&>(script(a, h.first));
        ASSERT_TRUE(first.aa);
        const std::uint64_t handover = a.engine->clock().frameCount();
        a.object("/Foe").get<game::EnemyHealth>()->currentHealth = 4;
        a.run(0.45);
        EXPECT_LT(a.hero().currentHealth, full);  // the first phase's blow at 0.4 s
        EXPECT_FALSE(first.stopChasing);          // the hero is in reach, but left to the partner
        a.run(1.2);
        const auto swung = a.framesOf("trigger", "Attack2");
        ASSERT_FALSE(swung.empty());
        const auto earliest = handover + (h.waitsForTheFirstLock ? std::uint64_t(first.insertFreeze * 60) : 30);
        EXPECT_GE(swung[0], earliest);
        EXPECT_LE(swung[0], earliest + 2);
        EXPECT_EQ(a.count("trigger", "Attack"), 1);
    }
}

TEST(PairedMelee, TheDarknessStrikesBothWaysInTheSameFrameAndBothBlowsLand) {
    Arena a(placed("darkness", Arena::heroX + 0.9f));
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    a.run(1);
    ASSERT_EQ(a.framesOf("trigger", "Attack").size(), 1u);
    EXPECT_EQ(a.framesOf("trigger", "Attack"), a.framesOf("trigger", "Attack2"));
    const auto swung = a.framesOf("trigger", "Attack")[0];
    EXPECT_EQ(a.framesOf("sound", "Slash2"), (std::vector<std::uint64_t>{swung + 9, swung + 21}));
    EXPECT_NEAR(full - a.hero().currentHealth, 2.0f, 0.01f);
}

TEST(PairedMelee, AnAssassinDodgingCallsItsPendingBlowOffAndMaySwingAgainSoonAfter) {
    Arena a(placed("assassin", Arena::heroX + 0.9f));
    ASSERT_TRUE(a.started);
    auto& ed = *a.object("/Foe").get<game::EnemyDash>();
    auto& aM = static_cast<game::MeleeScript&>(script(a, "AssassinFOV"));
    const float full = a.hero().currentHealth;
    a.frames(1);
    ASSERT_EQ(a.count("trigger", "Attack"), 1);
    const std::uint64_t swung = a.framesOf("trigger", "Attack")[0];
    a.tap("Fire1");  // the assassin sees the swing coming and dashes aside
    int dashing = 0;
    for (int i = 0; i < 60 && !ed.evade; ++i) a.frames(1);
    ASSERT_TRUE(ed.evade);
    while (ed.evade && dashing < 120) {
        EXPECT_FALSE(aM.aa);
        EXPECT_FALSE(aM.stopChasing);
        a.frames(1);
        ++dashing;
    }
    // In the first frame after the dash the cooldown holds 0.1 s less two frames' time.
    EXPECT_NEAR(aM.cooldDown, 0.1f - 2.0f / 60, 1e-4f);
    EXPECT_FALSE(aM.aa);
    // The slash and the blow of the swing before the dash never come.
    a.frames(int(swung + 25 - a.engine->clock().frameCount()));
    for (std::uint64_t at : a.framesOf("sound", "Slash1")) EXPECT_NE(at, swung + 17);
    EXPECT_EQ(a.hero().currentHealth, full);
}

}  // namespace

namespace {

// The hero strikes back 0.2 s after the first swing, before its blow at 0.4 s: a hit's knock-back calls
// the blow off, and so does a raised guard or a dodge, whichever answers the hero's swing first.
TEST(PairedMelee, TheHerosStrikeBackCallsTheFirstPhasesPendingBlowOff) {
    for (const char* use :
         {"assassin", "assassin-2", "darkness", "minotaur", "shadow-demon", "skeleton-2", "skeleton-3", "skeleton-4"}) {
        SCOPED_TRACE(use);
        Arena a(placed(use, Arena::heroX + 0.9f));
        ASSERT_TRUE(a.started);
        const float full = a.hero().currentHealth;
        a.frames(1);
        ASSERT_GE(a.count("trigger", "Attack") + a.count("trigger", "Attack2"), 1);
        a.tap("Fire1");
        a.run(0.6);
        EXPECT_EQ(a.hero().currentHealth, full);
    }
}

// With a cooldown shorter than the hit delay two blows are pending when the hero's strike lands; the
// script remembers only the newest, so the older one still lands (its hit circle wide enough to reach
// past the recoil).
TEST(PairedMelee, ACancelStopsOnlyTheNewestPendingBlow) {
    Arena a(placed("skeleton-2", Arena::heroX + 0.9f,
                   "Skeleton2FOVMelee: {insertCoolDown: 0.15, insertFreeze: 0.1, hitRange: 3}"));
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    a.frames(1);
    a.tap("Fire1");
    a.run(0.8);
    EXPECT_EQ(a.framesOf("trigger", "Attack").size(), 2u);
    EXPECT_FLOAT_EQ(full - a.hero().currentHealth, 1);
}

}  // namespace
