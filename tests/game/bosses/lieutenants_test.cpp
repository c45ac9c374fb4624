// The lieutenants' attack and stage scripts, placed by their templates beside the real hero.
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bosses/lieutenants/lieutenant1.h"
#include "game/bosses/lieutenants/lieutenant2.h"
#include "game/bosses/lieutenants/lieutenant3.h"
#include "game/bosses/lieutenants/lieutenant4.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/guards.h"
#include "game/enemies/arena.h"
#include "support/quiet_fields.h"

namespace {

using game::HealthBand;
using test::Arena;

// The edges of every band of the lieutenants' health, as their fights give them.
TEST(HealthBands, TheLieutenantsStagesActInTheBandsTheirFightsGive) {
    using Bands = std::array<HealthBand, 4>;
    // Each band excludes its lower edge and includes its upper one, so neighbours share a number
    // without both acting on it: 50 belongs to (30, 50], not to (50, 65]. The four run from high
    // health to low.
    const Bands blasts = {HealthBand::between(50, 65), HealthBand::between(30, 50), HealthBand::between(15, 30),
                          HealthBand::between(0, 15)};
    const Bands ghosts = {HealthBand::between(60, 80), HealthBand::between(40, 60), HealthBand::between(20, 40),
                          HealthBand::between(0, 20)};
    // Array equality goes element by element, so a change in the order of the bands fails here as
    // well as a change of an edge.
    EXPECT_EQ(game::Lieutenant1FOV4::bands, blasts);
    EXPECT_EQ(game::Lieutenant3FOV3::bands, blasts);
    EXPECT_EQ(game::Lieutenant2FOV4::bands, ghosts);
}

// A lieutenant `distance` to the hero's right, standing still, every attack but the stage far off unless
// a test says otherwise, and the ghosts of the second placed switched off.
std::string lieutenant(int n, float distance, const std::string& components = "") {
    // A timer of 100 s outlasts every run here, which keeps these attacks silent. A test wakes one
    // by naming the same component again in `components`, and relies on that later entry taking
    // effect.
    const std::string far = n == 1   ? "Lieutenant1FOV: {cooldDown: 100}, Lieutenant1FOV2: {timeBtwShots: 100},"
                                       " Lieutenant1FOV3: {cooldDown: 100}"
                            : n == 2 ? "Lieutenant2FOV: {timeBtwShots: 100}, Lieutenant2FOV2: {timeBtwShots: 100},"
                                       " Lieutenant2FOV3: {timeBtwShots: 100}"
                            : n == 3 ? "Lieutenant3FOV: {timeBtwShots: 100}, Lieutenant3FOV2: {cooldDown: 100}"
                                     : "Lieutenant4FOV: {timeBtwShots: 100}, Lieutenant4FOV2: {timeBtwShots: 100},"
                                       " Lieutenant4FOV3: {timeBtwShots: 100}";
    // `components` is pasted straight after the defaults, so a non-empty one must begin with a
    // comma. The boss stands at the hero's x plus `distance`.
    std::string s = "  - {use: lieutenant-" + std::to_string(n) + ", name: Boss, position: [" +
                    std::to_string(Arena::heroX + distance) + ", -1.6], components: {" + far + components + "}}\n";
    // The ghosts need these exact names under a root called Ghosts, since the tests look them up
    // by path. They stand 9 to 14 to the hero's right and start inactive, so one found active was
    // called by the lieutenant.
    if (n == 2) {
        s += "  - name: Ghosts\n    children:\n";
        for (int i = 1; i <= 6; ++i)
            s += "      - {use: brute, name: Ghost" + std::to_string(i) + ", active: false, position: [" +
                 std::to_string(Arena::heroX + 8 + i) + ", -1.6]}\n";
    }
    return s;
}

// Counts only top-level objects with exactly this name; a child of the same name is not included.
int roots(Arena& a, std::string_view name) {
    int n = 0;
    for (engine::Object* root : a.engine->roots()) n += root->name() == name;
    return n;
}

// One row is one fresh arena. `health` is text because it is written as it stands into the scene,
// and `soundFrame` and `popUp` are read only when `fires` is true.
struct Blast {
    int lieutenant;
    const char* health;
    bool fires;
    int soundFrame;  // frames from the blast to "Explosion1"
    bool popUp;
};

// The health is set in the scene and never leaves its band, so a trigger count of 1 after 2.5 s
// also shows that the band does not act again. The rows at 70 and 66 lie above the top edge of 65
// and must stay quiet.
TEST(BlastStages, EachBandBlastsOnceWithItsSoundDelayAndOnlyTheNamedOneShowsThePopUp) {
    const Blast blasts[] = {
        {1, "65", true, 60, false},  {1, "50", true, 54, true},  {1, "40", true, 54, true}, {1, "15", true, 60, false},
        {1, "0.5", true, 60, false}, {1, "70", false, 0, false}, {3, "65", true, 60, true}, {3, "50", true, 60, false},
        {3, "20", true, 60, false},  {3, "66", false, 0, false},
    };
    for (const Blast& b : blasts) {
        SCOPED_TRACE(std::to_string(b.lieutenant) + " at " + b.health);
        const std::string stage = b.lieutenant == 1 ? "Lieutenant1FOV4" : "Lieutenant3FOV3";
        Arena a(lieutenant(b.lieutenant, 1.5,
                           ", " + stage + ": {meleeDMG: 5}, EnemyHealth: {currentHealth: " + b.health + "}"));
        ASSERT_TRUE(a.started);
        const float full = a.hero().currentHealth;
        a.run(2.5);
        const char* trigger = b.lieutenant == 1 ? "Attack4" : "Attack3";
        ASSERT_EQ(a.count("trigger", trigger), b.fires ? 1 : 0);
        // Without a blast there are no recorded frames, and indexing the lists below would read
        // past their end.
        if (!b.fires) continue;
        const auto blast = a.framesOf("trigger", trigger), sound = a.framesOf("sound", "Explosion1");
        ASSERT_EQ(sound.size(), 1u);
        // Frames run at 60 a second, so 60 means a delay of 1 s and 54 one of 0.9 s, the latter
        // only in the first lieutenant's (30, 50] band.
        EXPECT_EQ(int(sound[0] - blast[0]), b.soundFrame);
        EXPECT_NEAR(full - a.hero().currentHealth, 5, 0.01f);
        EXPECT_EQ(a.popUpsShown(), b.popUp ? 1 : 0);
    }
}

// The health starts at 70, above every band, so nothing can blast before the hero is dashing.
TEST(BlastStages, AHeroDashingAtTheBlastTakesNothingAndTheBandIsSpent) {
    Arena a(lieutenant(1, 1.5, ", EnemyHealth: {currentHealth: 70}"));
    ASSERT_TRUE(a.started);
    a.run(2.2);  // the dash is refused for two seconds after a load
    auto& health = *a.object("/Boss").get<game::EnemyHealth>();
    a.engine->input().screen().set("Fire8", 1);
    a.frames(2);
    a.engine->input().screen().set("Fire8", 0);
    ASSERT_TRUE(a.hero().evade);
    // Moves the boss into (50, 65] only once the dash is confirmed. It stays at 60 for the next 3
    // s, so the single trigger shows that a blast which did no harm still used up its band.
    health.currentHealth = 60;
    const float before = a.hero().currentHealth;
    a.run(3);
    EXPECT_EQ(a.count("trigger", "Attack4"), 1);
    EXPECT_EQ(a.count("sound", "Explosion1"), 1) << "the blast still sounds";
    EXPECT_EQ(a.hero().currentHealth, before);
}

TEST(BlastStages, ABlastLocksTheOtherAttacksAndRestsTheFrostLieutenantsSpell) {
    // The box spell would be ready half a second in, while the blast's 1.4 s lock still holds.
    Arena a(lieutenant(3, 1.5, ", Lieutenant3FOV2: {cooldDown: 0.5}, EnemyHealth: {currentHealth: 60}"));
    ASSERT_TRUE(a.started);
    a.frames(2);
    const auto& spell = *a.object("/Boss").get<game::Lieutenant3FOV2>();
    EXPECT_FALSE(spell.enabled()) << "resting while the blast lasts";
    // About 1.03 s have now passed: beyond the spell's own 0.5 s, but short of the 1.4 s lock, so
    // only the lock can be holding it back.
    a.run(1);
    EXPECT_EQ(a.count("trigger", "Attack2"), 0);
    a.run(1);  // the blast's 1.4 s lock has run out
    EXPECT_TRUE(spell.enabled());
    EXPECT_EQ(a.count("trigger", "Attack2"), 1);
}

// EnemyDash is disabled so that it cannot start or end a dash itself; the test sets its `evade`
// flag by hand.
TEST(Lieutenant1, ItsDashCallsOffThePunchAndHoldsEveryTimerAtATenth) {
    Arena a(lieutenant(1, 1.1, ", Lieutenant1FOV: {cooldDown: 0}, EnemyDash: {enabled: false}"));
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    a.frames(3);
    ASSERT_EQ(a.count("trigger", "Attack"), 1);
    auto& boss = a.object("/Boss");
    // Raised after the punch's trigger but before its blow, so the silence and the unhurt hero
    // below show a swing cancelled midway.
    boss.get<game::EnemyDash>()->evade = true;
    a.frames(60);
    EXPECT_EQ(a.count("sound", "Punch1"), 0);
    EXPECT_EQ(a.hero().currentHealth, full);
    // In each frame of the dash a timer is put to 0.1 and then loses one frame, which leaves about
    // 0.083. Two of these began at 100, so the dash overwrites the timers and does not merely
    // pause them.
    for (float timer : {boss.get<game::Lieutenant1FOV>()->cooldDown, boss.get<game::Lieutenant1FOV2>()->timeBtwShots,
                        boss.get<game::Lieutenant1FOV3>()->cooldDown})
        EXPECT_NEAR(timer, 0.1f - 1.0f / 60, 1e-4f);
    EXPECT_FALSE(boss.get<game::Lieutenant1FOV>()->aa);

    boss.get<game::EnemyDash>()->evade = false;
    // The remaining 0.083 s is about 5 frames, so 10 are enough for the second punch.
    a.frames(10);
    EXPECT_EQ(a.count("trigger", "Attack"), 2) << "it punches a tenth after the dash";
}

TEST(Lieutenant1, AHeroDashingAtThePunchSeesTheSwingAndHearsItButTakesNoBlow) {
    // The punch is timed for 2.3 s, just after the dash begins at 2.2 s, so that the blow meets a
    // hero still dashing.
    Arena a(lieutenant(1, 1.1, ", Lieutenant1FOV: {cooldDown: 2.3}, EnemyDash: {enabled: false}"));
    ASSERT_TRUE(a.started);
    a.run(2.2);
    const float full = a.hero().currentHealth;
    a.engine->input().screen().set("Fire8", 1);
    a.frames(2);
    a.engine->input().screen().set("Fire8", 0);
    a.run(1);
    EXPECT_EQ(a.count("trigger", "Attack"), 1);
    EXPECT_EQ(a.count("sound", "Punch1"), 1);
    EXPECT_EQ(a.hero().currentHealth, full);
}

// Only the punch keeps handles: the box spell's blow and "Spell6" come through the lieutenant's dash.
TEST(Lieutenant1, TheBoxSpellsBlowLandsThroughItsDash) {
    Arena a(lieutenant(1, 1.5, ", Lieutenant1FOV3: {cooldDown: 0}, EnemyDash: {enabled: false}"));
    ASSERT_TRUE(a.started);
    const float full = a.hero().currentHealth;
    a.frames(2);
    ASSERT_EQ(a.count("trigger", "Attack3"), 1);
    // The dash starts after the spell's trigger, the same moment at which it would cancel a punch.
    a.object("/Boss").get<game::EnemyDash>()->evade = true;
    a.run(1.5);
    EXPECT_EQ(a.count("sound", "Spell6"), 1);
    EXPECT_NEAR(full - a.hero().currentHealth, 2, 0.01f) << "the template's meleeDMG";
}

TEST(Lieutenant2, AHitOverABandCallsOnlyTheGhostsOfTheBandItLandsIn) {
    Arena a(lieutenant(2, 6, ", EnemyHealth: {currentHealth: 61}"));
    ASSERT_TRUE(a.started);
    a.run(1.5);
    EXPECT_TRUE(a.object("/Ghosts/Ghost1").active()) << "61 lies in (60, 80]";
    // Falls from 61 to 39 in one step, past the whole of (40, 60] and into (20, 40]. Bands are
    // judged by the present health alone, so the one jumped over never calls its ghost.
    a.object("/Boss").get<game::EnemyHealth>()->currentHealth = 39;
    a.run(1.5);
    EXPECT_TRUE(a.object("/Ghosts/Ghost3").active());
    EXPECT_TRUE(a.object("/Ghosts/Ghost4").active());
    for (const char* never : {"/Ghosts/Ghost2", "/Ghosts/Ghost5", "/Ghosts/Ghost6"})
        EXPECT_FALSE(a.object(never).active()) << never;
}

TEST(Lieutenant2, ItsDeathTakesEveryGhostsHealthCalledOrNot) {
    Arena a(lieutenant(2, 6, ", EnemyHealth: {currentHealth: 75}"));
    ASSERT_TRUE(a.started);
    a.run(1.5);
    ASSERT_TRUE(a.object("/Ghosts/Ghost1").active());
    // More than the 75 left, so this one hit kills. Five of the six ghosts are still inactive at
    // that point and must lose their health too.
    a.object("/Boss").get<game::EnemyHealth>()->TakeLightDamage(100);
    a.frames(3);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(a.object("/Ghosts/Ghost" + std::to_string(i)).get<game::EnemyHealth>()->currentHealth, 0) << i;
    a.run(1.5);
    EXPECT_FALSE(a.object("/Ghosts/Ghost1").active()) << "the called ghost fell";
}

// The summon writes 1.4 s into the rig at once and shakes it as the wave appears, the summon's delay on.
TEST(Lieutenant2, TheAngerSummonShakesTheCameraAsItsWaveAppears) {
    Arena a(lieutenant(2, 1.5, ", Lieutenant2FOV2: {timeBtwShots: 0}"));
    ASSERT_TRUE(a.started);
    const auto& rig = *a.object("/Kit/Camera").get<game::CameraController2>();
    // Steps frame by frame to stop at the trigger itself, because the delay to the wave is counted
    // from here.
    for (int i = 0; i < 10 && a.count("trigger", "Attack2") == 0; ++i) a.frames(1);
    ASSERT_EQ(a.count("trigger", "Attack2"), 1);
    EXPECT_FLOAT_EQ(rig.insertShakeDuration, 1.4f);
    EXPECT_LT(rig.shakeDuration, 1.3f) << "not shaken yet";
    int frames = 0;
    // The limit of 120 frames ends the loop if no wave comes; the check below then fails instead
    // of the test hanging.
    while (frames < 120 && roots(a, "GroundWave") == 0) {
        a.frames(1);
        ++frames;
    }
    // 0.8 s is 48 frames, with a frame and a half of leeway.
    EXPECT_NEAR(frames / 60.0, 0.8, 1.5 / 60) << "the template's AngerSpawnDelay";
    // The tolerance lets the rig have counted down one frame of the shake before it is read.
    EXPECT_NEAR(rig.shakeDuration, 1.4f, 1.0f / 60 + 1e-4f) << "shaken in the frame the wave appears";
}

TEST(Lieutenant2, TheRingOfFireballsComesOnlyForAHeroOutOfReachOfTheShotAndTheSummon) {
    struct Case {
        float distance;
        int fireballs;
    };
    // All three attacks are ready at once in both cases, so distance alone decides: at 10 the
    // ring's eight fireballs appear, at 2 none do.
    for (const Case& c : {Case{10, 8}, Case{2, 0}}) {
        SCOPED_TRACE(c.distance);
        Arena a(lieutenant(2, c.distance,
                           ", Lieutenant2FOV: {timeBtwShots: 0}, Lieutenant2FOV2: {timeBtwShots: 0},"
                           " Lieutenant2FOV3: {timeBtwShots: 0}"));
        ASSERT_TRUE(a.started);
        a.run(1.5);
        EXPECT_EQ(roots(a, "FallingSpike"), c.fireballs);
    }
}

}  // namespace

namespace {

TEST(Lieutenant4, AnAttackWaitsUnseeingWhileASiblingsLockHoldsAndStartsInTheFrameItFalls) {
    // The single shot starts at once and locks for 0.6 s; the volley is ready after 0.3 s.
    Arena a(lieutenant(4, 4, ", Lieutenant4FOV2: {timeBtwShots: 0}, Lieutenant4FOV3: {timeBtwShots: 0.3}"));
    ASSERT_TRUE(a.started);
    // 20 frames are 0.33 s: the volley's own 0.3 s timer has run out, while the shot's lock still
    // has over a quarter of a second to go.
    a.frames(20);
    const auto& volley = *a.object("/Boss").get<game::Lieutenant4FOV3>();
    EXPECT_FALSE(volley.stopChasing) << "it sees nobody while it waits";
    a.run(1);
    const auto shot = a.framesOf("trigger", "Attack2"), volleyed = a.framesOf("trigger", "Attack3");
    ASSERT_EQ(shot.size(), 1u);
    ASSERT_EQ(volleyed.size(), 1u);
    // 0.6 s at 60 frames a second gives the 36, with one frame of leeway.
    EXPECT_NEAR(double(volleyed[0] - shot[0]), 36, 1) << "the frame after the shot's 0.6 s lock";
    a.run(1);  // the volley's last shot is 1.2 s after its start
    EXPECT_EQ(a.count("sound", "Spell3"), 5) << "one at the shot and one as each of the four appears";
}

}  // namespace

namespace {

/// What a component asks of the scene for its damage pop-up's template.
class PopUpNeed final : public test::QuietFields {
public:
    // Stays empty if the component never reports a field called damagePOPUP, which the test tells
    // apart from either answer.
    std::optional<engine::Need> need;

    void reference(std::string_view name, engine::RefSlot, engine::Need n) override {
        if (name == "damagePOPUP") need = n;
    }
};

// The first lieutenant's punch, box spell and blasts show their pop-up without asking for one, so the
// checker refuses a scene that leaves it out; the third's spell and blasts show it only when it is set.
TEST(LieutenantPopUps, TheFirstLieutenantsBlowsNeedTheirPopUpAndTheThirdsMayGoWithout) {
    struct Case {
        const char* name;
        std::unique_ptr<engine::Component> script;
        engine::Need need;
    };
    // The scripts are built on their own, with no arena: `expose` is asked directly what each
    // field needs.
    Case cases[] = {
        {"Lieutenant1FOV", std::make_unique<game::Lieutenant1FOV>(), engine::Need::required},
        {"Lieutenant1FOV3", std::make_unique<game::Lieutenant1FOV3>(), engine::Need::required},
        {"Lieutenant1FOV4", std::make_unique<game::Lieutenant1FOV4>(), engine::Need::required},
        {"Lieutenant3FOV2", std::make_unique<game::Lieutenant3FOV2>(), engine::Need::optional},
        {"Lieutenant3FOV3", std::make_unique<game::Lieutenant3FOV3>(), engine::Need::optional},
    };
    // Taken by reference because a case owns its script through a unique_ptr and cannot be copied.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each script, so an answer left by the previous one cannot pass for
        // this one's.
        PopUpNeed asked;
        c.script->expose(asked);
        ASSERT_TRUE(asked.need.has_value());
        EXPECT_EQ(*asked.need, c.need);
    }
}

}  // namespace
