// Zazezader's own steps, in her shipped arena: the shield's tag that turns her wounds back, the last
// shield's timeout after her death, and the tornadoes' sweep.
#include <gtest/gtest.h>

#include "abaddon_and_zazezader.h"
#include "game/bosses/zazezader/electro_shields.h"
#include "game/bosses/zazezader/zazezader_scripts.h"
#include "game/enemies/arena.h"
#include "game/shared/names.h"

namespace {

using test::Fight;
using test::zazezader;

TEST(ZazezaderShield, WhileItStandsHalfOfEachBlowTurnsBackOnTheHero) {
    Fight f(zazezader);
    ASSERT_EQ(f.stageAt(79), 1);
    EXPECT_EQ(f.bossObject().tag(), game::tags::Zazezader);
    float hero = f.hero().currentHealth, her = f.boss().currentHealth;
    f.boss().TakeLightDamage(2);
    f.frames(1);
    EXPECT_FLOAT_EQ(hero - f.hero().currentHealth, 1);
    EXPECT_FLOAT_EQ(her - f.boss().currentHealth, 2);

    f.follower(1).currentHealth = 0;
    f.frames(3);
    EXPECT_EQ(f.bossObject().tag(), game::tags::Boss);
    f.frames(30);  // the blow's knock-back has passed
    hero = f.hero().currentHealth;
    f.boss().TakeLightDamage(2);
    f.frames(1);
    EXPECT_FLOAT_EQ(f.hero().currentHealth, hero);
}

TEST(ZazezaderShield, BeforeTheStagesSheIsAPlainBossAndWoundsStayWithHer) {
    Fight f(zazezader);
    EXPECT_EQ(f.bossObject().tag(), game::tags::Boss);
    const float hero = f.hero().currentHealth;
    f.boss().TakeLightDamage(2);
    f.frames(1);
    EXPECT_FLOAT_EQ(f.hero().currentHealth, hero);
}

TEST(ZazezaderShield, TheLastShieldTimingOutAfterHerDeathLeavesHerAPlainBoss) {
    Fight f(zazezader);
    f.shield(4).timeToDestroy = 2;
    ASSERT_EQ(f.stageAt(19), 4);
    ASSERT_EQ(f.bossObject().tag(), game::tags::Zazezader);
    f.boss().currentHealth = 0;
    f.frames(2);
    EXPECT_TRUE(f.boss().dead);
    EXPECT_TRUE(f.follower(5).dead || f.follower(5).currentHealth <= 0);  // her followers fall with her
    EXPECT_EQ(f.bossObject().tag(), game::tags::Zazezader);               // no band of hers writes it any more
    f.run(2);                                                             // 2 s from the shield's first frame
    EXPECT_EQ(f.bossObject().tag(), game::tags::Boss);
}

TEST(Tornado, ItSweepsBetweenItsTurningPointsFacingTheWayItGoes) {
    test::Arena a(
        "  - {use: tornado, name: Tornado, position: [-10, -1.6],"
        " components: {Skill01: {timeToDestroy: 100}, TornadoSpin: {moveSpeed: 6}}}\n");
    ASSERT_TRUE(a.started);
    engine::Object& t = a.object("/Tornado");
    a.frames(1);
    EXPECT_TRUE(t.get<game::TornadoSpin>()->moveRight);  // placed left of its span, it turns toward it
    EXPECT_FLOAT_EQ(t.localScale().x, -1);
    float lowest = 100, highest = -100;
    bool turnedLeft = false;
    for (int i = 0; i < 60 * 8; ++i) {
        a.frames(1);
        highest = std::max(highest, t.position().x);
        if (highest > 11 && !turnedLeft) {
            turnedLeft = !t.get<game::TornadoSpin>()->moveRight;
            if (turnedLeft) {
                EXPECT_FLOAT_EQ(t.localScale().x, 1);
            }
        }
        if (turnedLeft) lowest = std::min(lowest, t.position().x);
    }
    EXPECT_TRUE(turnedLeft);
    EXPECT_NEAR(highest, 11, 0.2f);
    EXPECT_NEAR(lowest, -4, 0.2f);
    EXPECT_FLOAT_EQ(t.position().z, 0);
}

}  // namespace
