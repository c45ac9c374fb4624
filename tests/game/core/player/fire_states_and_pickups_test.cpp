/*
 * Runs the hero's fire states, health pickups, health displays, control pad and older dash on
 * small in-memory stages. A test places objects, wires component pointers by hand, steps the
 * engine with frames(), run() or tap(), and then reads fields, preferences and logged lines. The
 * fire state travels through the integer preference "FireState": a pedestal press or the test
 * writes it, and the rules pick it up on the following frames. What must count at start, such as a
 * preference or a starting health, is therefore written before begin(). Cases that must not
 * influence one another build a fresh stage, which starts with its preferences unwritten.
 */
#include <gtest/gtest.h>

#include "engine/interface.h"
#include "engine/resources.h"
#include "game/core/player/fire_states.h"
#include "game/core/player/health_displays.h"
#include "hero_stage.h"

using game::MorvelController;
using test::HeroStage;

namespace {

/// The hero with its fire-state rules and a level-start zone away from it.
class FireStage : public HeroStage {
public:
    // The changer gets the same controller and attack components that the stage built, so its
    // changes to damage and maximum health can be read back through mc, light, special and
    // special2.
    FireStage() {
        auto& zone = place("LevelStart", {-50, 0});
        startZone = &add<game::StateReset>(zone);
        sc = &add<game::StateChanger>(*hero);
        sc->rc = mc;
        sc->light = light;
        sc->special = special;
        sc->special2 = special2;
        sc->sR = startZone;
        sc->redSpriteSheet = "Red";
    }
    // Writes the preference directly, without a pedestal or a press; the rules react when frames
    // are next run.
    void setState(int v) { engine().prefs().setInt("FireState", v); }
    int fireState() { return engine().prefs().getInt("FireState"); }

    game::StateReset* startZone = nullptr;
    game::StateChanger* sc = nullptr;
};

TEST(FireStates, APedestalSwitchesOnTheGroundOnlyAndLogsEveryPress) {
    FireStage s;
    s.begin();
    auto& pedestal = s.zone("ChangerRed");
    s.frames(2);
    s.tap("Fire7");
    EXPECT_EQ(s.fireState(), 2);
    // The state is already 2, so this press changes nothing, yet it is logged again. It also
    // arrives through the screen layer, which shows that both input layers reach the pedestal.
    s.tap("Fire7", HeroStage::Layer::screen);
    EXPECT_EQ(s.count("log", "Mortal Fire State"), 2);
    pedestal.setPosition({20, 0.5f});  // the player is no longer next to it
    s.frames(2);
    // State 3 differs from the 2 this pedestal gives, so still finding 3 after the press proves
    // that the press was ignored.
    s.setState(3);
    s.tap("Fire7");
    EXPECT_EQ(s.fireState(), 3);
    EXPECT_EQ(s.count("log", "Mortal Fire State"), 2);

    FireStage air;
    air.begin();
    // Two wide and six tall around y = 2, the zone reaches from y = -1 to 5. The jumping hero
    // stays inside it, so being off the ground is the one reason for the press to fail.
    air.zone("ChangerPurple", {0, 2}, {2, 6});
    air.tap("Jump");
    air.frames(10);
    air.tap("Fire7");
    // Zero is what an unwritten preference reads as, so nothing was stored.
    EXPECT_EQ(air.fireState(), 0);
    EXPECT_FALSE(air.logged("Void Fire State"));
}

TEST(FireStates, DamagesAndMaximumHealthFollowTheState) {
    struct Case {
        int state;
        float light, special, special2, max;
    };
    // Columns are state, light, special, special2 and maximum health. State 1 raises light to 3,
    // state 2 raises special to 3 but lowers the maximum to 20, and states 3 and 5 raise special2
    // to 1.75 and the maximum to 40. State 4 has no bonus.
    const Case cases[] = {
        {1, 3, 2, 1.25f, 30}, {2, 2, 3, 1.25f, 20}, {3, 2, 2, 1.75f, 40}, {4, 2, 2, 1.25f, 30}, {5, 2, 2, 1.75f, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        FireStage s;
        s.setState(c.state);
        s.begin();
        EXPECT_FLOAT_EQ(s.light->lightDamage, c.light);
        EXPECT_FLOAT_EQ(s.special->specialDamage, c.special);
        EXPECT_FLOAT_EQ(s.special2->specialDamage2, c.special2);
        EXPECT_FLOAT_EQ(s.mc->maxHealth, c.max);
        // The stage starts the hero at 30, so state 3 lifts it to 40 and state 2 brings it down to
        // 20.
        EXPECT_FLOAT_EQ(s.mc->currentHealth, c.max);  // at full health it follows the maximum
    }
    FireStage none;  // never written: the scene's values stand
    // None of the states gives a light damage of 7, so the value can survive only if no rule was
    // applied.
    none.light->lightDamage = 7;
    none.begin();
    EXPECT_FLOAT_EQ(none.light->lightDamage, 7);
    EXPECT_FLOAT_EQ(none.mc->maxHealth, 30);
}

TEST(FireStates, AWoundedPlayerKeepsItsHealthUnderTheNewMaximum) {
    struct Case {
        float health;
        float after;
    };
    // Going from a maximum of 40 to 20, full health drops with it, 35 is cut to 20, and 10 is
    // already below the new maximum and stays.
    for (const Case& c : {Case{40, 20}, Case{35, 20}, Case{10, 10}}) {
        SCOPED_TRACE(c.health);
        FireStage s;
        s.setState(3);
        s.mc->currentHealth = 40;
        s.begin();
        s.mc->currentHealth = c.health;
        s.setState(2);
        s.frames(2);
        // Red fire regenerates about 0.7 a second, so the 10 may creep up during these frames; the
        // tolerance absorbs that.
        EXPECT_NEAR(s.mc->currentHealth, c.after, 0.05f);
    }
    // The opposite direction: 20 of 20 is full health, so the switch to a maximum of 40 fills the
    // hero to 40 within one frame.
    FireStage up;
    up.setState(2);
    up.mc->currentHealth = 20;
    up.begin();
    up.setState(3);
    up.frames(1);
    EXPECT_FLOAT_EQ(up.mc->currentHealth, 40);
}

TEST(FireStates, RedFireRegeneratesOnlyOutOfCombat) {
    FireStage s;
    s.setState(2);
    s.begin();
    s.mc->TakeMeleeDamage(5);  // 15 of 20
    // One second lies inside the three-second in-combat time that the stage sets, so the wound
    // must not have begun to heal.
    s.run(1);
    EXPECT_NEAR(s.mc->currentHealth, 15, 1e-4);
    s.run(3);
    // Four seconds after the hit the timer has run out. Measuring from here keeps the result
    // independent of the exact frame on which regeneration began, and 15 plus under two seconds of
    // healing stays clear of the cap of 20.
    const float out = s.mc->currentHealth;
    s.run(1);
    EXPECT_NEAR(s.mc->currentHealth - out, 0.7f, 0.02f);
}

TEST(FireStates, TheLevelStartZoneForcesStateOneAndClearsTheCounters) {
    FireStage s;
    s.setState(3);
    s.engine().prefs().setInt("Deaths", 4);
    s.engine().prefs().setFloat("Time", 80);
    // The flag is set by hand, since the hero stands 50 units from the zone. Without it a state
    // written beforehand survives begin(), as the other tests rely on.
    s.startZone->firstCheck = true;
    s.begin();
    EXPECT_EQ(s.fireState(), 1);
    EXPECT_EQ(s.engine().prefs().getInt("Deaths"), 0);
    EXPECT_FLOAT_EQ(s.engine().prefs().getFloat("Time"), 0);
}

TEST(FireStates, TheSheetSwapKeepsSpritesTheSheetLacks) {
    FireStage s;
    // The changer's short name "Red" is looked up under "Player/". The sheet holds Idle1 but no
    // Flame1, so the body sprite is swapped while the flame keeps its own picture.
    s.engine().resources().addSheet("Player/Red", {"Idle1"});
    s.setState(2);
    s.sprite->setSprite("Idle1");
    s.fireSprite->setSprite("Flame1");
    s.begin();
    EXPECT_EQ(s.sprite->sprite(), "Player/Red:Idle1");
    EXPECT_EQ(s.fireSprite->sprite(), "Flame1");
}

// The effect and skull sheets follow the fire state after animation; a state without a sheet changes nothing.
TEST(FireStates, EffectsAndSkullsTakeTheSheetOfTheState) {
    struct Case {
        int state;
        bool redBefore;  // the effect's flag as the scene left it
        const char* effect;
        const char* skull;
    };
    // State 1 starts with the red flag set and must clear it, while 2 and 3 start without it and
    // must choose their sheet themselves. In state 4 the effect is red merely because the flag was
    // already set, whereas the skull has a black sheet of its own.
    const Case cases[] = {
        {1, true, "Spark1", "Skull1"},
        {2, false, "Effects/RedFx:Spark1", "Player/RedSkull:Skull1"},
        {3, false, "Effects/PurpleFx:Spark1", "Player/PurpleSkull:Skull1"},
        {4, true, "Effects/RedFx:Spark1", "Player/BlackSkull:Skull1"},  // 4 leaves the effect's flags alone
        {5, false, "Spark1", "Skull1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        test::Stage s;
        for (const char* sheet : {"Effects/RedFx", "Effects/PurpleFx"})
            s.engine().resources().addSheet(sheet, {"Spark1"});
        for (const char* sheet : {"Player/RedSkull", "Player/PurpleSkull", "Player/BlackSkull"})
            s.engine().resources().addSheet(sheet, {"Skull1"});
        s.engine().prefs().setInt("FireState", c.state);
        // Names the sprite after its object plus "1", so "Spark" draws "Spark1", which is the
        // entry the registered sheets contain. A different name would find no replacement.
        auto drawn = [&s](const char* name) -> engine::Sprite& {
            auto& sprite = s.add<engine::Sprite>(s.place(name));
            sprite.setSprite(std::string(name) + "1");
            return sprite;
        };
        engine::Sprite& fxSprite = drawn("Spark");
        auto& colour = s.add<game::ColorChanger>(fxSprite.object());
        colour.redSpriteSheet = "RedFx";
        colour.purpleSpriteSheet = "PurpleFx";
        colour.red = c.redBefore;
        engine::Sprite& skullSprite = drawn("Skull");
        auto& skulls = s.add<game::SkullFireChanger>(skullSprite.object());
        skulls.redSpriteSheet = "RedSkull";
        skulls.purpleSpriteeSheet = "PurpleSkull";
        skulls.blackSpriteeSheet = "BlackSkull";
        s.frames(2);
        EXPECT_EQ(fxSprite.sprite(), c.effect);
        EXPECT_EQ(skullSprite.sprite(), c.skull);
    }
}

TEST(FireStates, TheBoosterPushesHardOnlyForPurpleFire) {
    HeroStage s;
    auto& up = s.place("Updraft", {10, 0});
    auto& force = s.add<engine::AreaForce>(up);
    s.add<game::BoosterForPurple>(up).morvel = s.hero;
    s.begin();
    EXPECT_FLOAT_EQ(force.magnitude, 150);
    // The booster goes by the hero's tag, not by the "FireState" preference, which this test never
    // writes.
    s.hero->setTag("Purple Fire");
    s.frames(1);
    EXPECT_FLOAT_EQ(force.magnitude, 1100);
}

/// A pickup on the hero, touching it.
class PickupStage : public HeroStage {
public:
    PickupStage() {
        pickup = &zone("HealthPickup", {0, 0.5f}, {1, 1});
        hp = &add<game::HP2>(*pickup);
        hp->healPos = pickup.get();
        hp->healRange = 1;
        // Layer 1 becomes the mask value 2, so colliders on other layers, such as the floor on 3,
        // are not candidates for healing.
        hp->whatIsAlly.bits = 1u << player;
        hp->healAMNT = 5;
        // Kept off until touch() switches it on; otherwise it would be used up during the start
        // frames, before the health is lowered.
        pickup->setActive(false);
        mc->currentHealth = 40;
    }
    /// Starts with the hero at 20 of 40, then puts the pickup on it.
    void touch() {
        begin();
        mc->currentHealth = 20;
        pickup->setActive(true);
        frames(2);
    }
    engine::Ref<engine::Object> pickup;  // held: it is read after its removal
    game::HP2* hp = nullptr;
};

TEST(Pickups, HealsEveryPlayerColliderInItsCircleAndGoes) {
    PickupStage s;
    // Its centre is 0.8 from the hero's and its radius 0.1, so it spans 0.7 to 0.9: within the
    // heal radius of 1 but outside the pickup's half width of 0.5.
    auto& second = s.add<engine::CircleCollider>(*s.hero);  // inside the circle, clear of the pickup
    second.radius = 0.1f;
    second.offset = {0.8f, 0};
    s.touch();
    // Healing is counted per collider, not per hero: the body box and the extra circle give 5
    // each, so 20 becomes 30.
    EXPECT_FLOAT_EQ(s.mc->currentHealth, 30);
    EXPECT_TRUE(s.pickup->removed());
}

TEST(Pickups, AnythingWithoutAPlayerTagLeavesItInPlace) {
    PickupStage s;
    // The hero stays on the player layer, so it is the missing tag alone that keeps the pickup
    // from being taken.
    s.hero->setTag("Untagged");
    s.touch();
    EXPECT_FALSE(s.pickup->removed());
    EXPECT_FLOAT_EQ(s.mc->currentHealth, 20);
}

// A collider on the ally layers that carries no controller is passed over, not followed into a crash.
TEST(Pickups, AColliderWithoutAControllerIsSkipped) {
    PickupStage s;
    auto& ally = s.place("Ally", {0.3f, 0.5f});
    ally.setLayer(HeroStage::player);
    s.add<engine::BoxCollider>(ally).size = {0.3f, 0.3f};
    s.touch();
    EXPECT_TRUE(s.pickup->removed());
    // The hero still gets its single heal of 5 although the ally's box lies in the same circle.
    EXPECT_FLOAT_EQ(s.mc->currentHealth, 25);
}

TEST(HealthDisplays, TheNumbersRoundToWholeAndAZeroMaximumShowsOnlyTheSlash) {
    HeroStage s;
    auto& hud = s.place("HUD");
    auto& health = s.add<engine::ScreenText>(s.place("Health", {}, &hud));
    auto& max = s.add<engine::ScreenText>(s.place("Max", {}, &hud));
    auto& display = s.add<game::DisplayHP>(hud);
    display.rC = s.mc;
    display.textDisplay = &health;
    display.textDisplay2 = &max;
    s.begin();
    s.mc->currentHealth = 12.4f;
    s.frames(1);
    EXPECT_EQ(health.text, "12");
    EXPECT_EQ(max.text, "/30");
    s.mc->maxHealth = 0;
    s.mc->minHealth = -10;
    s.mc->currentHealth = -1;
    s.frames(1);
    // A maximum of 0 prints no digit at all, so the text is "/" and not "/0".
    EXPECT_EQ(max.text, "/");
}

// The bar's width and the world number show the health unrounded.
TEST(HealthDisplays, TheBarAndTheWorldNumberShowTheHealthAsItIs) {
    HeroStage s;
    auto& bar = s.place("Bar");
    bar.setLocalScale({1, 0.5f, 1});
    s.add<game::HealthBar>(bar).rp = s.mc;
    auto& over = s.place("Over");
    auto& number = s.add<engine::WorldText>(over);
    s.add<game::showhealth>(over).rC = s.mc;
    s.begin();
    s.mc->currentHealth = 12.4f;
    s.frames(1);
    // The horizontal scale is the health itself, not a share of the maximum; the vertical scale
    // keeps the 0.5 it was given.
    EXPECT_FLOAT_EQ(bar.localScale().x, 12.4f);
    EXPECT_FLOAT_EQ(bar.localScale().y, 0.5f);
    EXPECT_EQ(number.text, "12.4");
}

// The empty-bar frames follow the maximum health; an unknown maximum or a dead player leaves them.
TEST(HealthDisplays, TheEmptyBarFramesMatchTheMaximum) {
    test::Stage s;
    auto& player = s.place("Player");
    auto& mc = s.add<MorvelController>(player);
    // With the controller switched off, maxHealth and dead hold exactly what each case writes.
    mc.setEnabled(false);
    auto& ui = s.add<game::PlayerHPUI>(s.place("HUD"));
    ui.rc = &mc;
    engine::Object* frames[6];
    engine::Ref<engine::Object>* slots[6] = {&ui.playerHPEmpty,     &ui.playerHPEmpty2,      &ui.playerHPEmptyRed,
                                             &ui.playerHPEmpty2Red, &ui.playerHPEmptyPurple, &ui.playerHPEmpty2Purple};
    // The same object goes into the list and into the display's slot, so position i in the string
    // from shown() is slot i.
    for (int i = 0; i < 6; ++i) *slots[i] = frames[i] = &s.place("Frame" + std::to_string(i));
    auto shown = [&] {
        std::string on;
        for (engine::Object* f : frames) on += f->activeSelf() ? '1' : '0';
        return on;
    };
    struct Case {
        float max;
        bool dead;
        const char* on;  // blue pair, red pair, purple pair
    };
    // The cases share one stage and depend on their order. The maximum of 25 and the dead player
    // at 40 both keep the red pair left by 20, and the last case shows that updates resume.
    const Case cases[] = {{40, false, "000011"}, {30, false, "110000"}, {20, false, "001100"},
                          {25, false, "001100"}, {40, true, "001100"},  {30, false, "110000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        mc.maxHealth = c.max;
        // A static flag outlives the stage; the last case leaves it false for whatever runs next.
        MorvelController::dead = c.dead;
        s.frames(1);
        EXPECT_EQ(shown(), c.on);
    }
}

// Seven kinds of zone show the interact button; leaving any of them hides it.
TEST(HealthDisplays, TheInteractButtonShowsInUsableZonesOnly) {
    for (const char* tag : {"DialogueTrigger", "PlatformButton", "ChangerRed", "ChangerPurple", "ChangerBlue",
                            "BossDialogueTrigger", "ChangerTest", "Trap"}) {
        SCOPED_TRACE(tag);
        const bool usable = std::string_view(tag) != "Trap";
        HeroStage s;
        auto& button = s.place("Interact");
        button.setActive(false);
        s.add<game::ButtonManager>(*s.hero).interact = &button;
        s.begin();
        auto& zone = s.zone(tag);
        s.frames(2);
        EXPECT_EQ(button.activeSelf(), usable);
        // Moving the zone away stands for the hero walking out of it, and the button must be
        // hidden by the frames that follow.
        zone.setPosition({20, 0.5f});
        s.frames(2);
        EXPECT_FALSE(button.activeSelf());
    }
}

TEST(ControlSets, ShownWhileThePreferenceIsNeverWritten) {
    HeroStage s;
    auto& pad = s.place("Controls");
    s.add<game::PadManager>(pad);
    s.frames(1);
    EXPECT_TRUE(pad.activeSelf());

    HeroStage off;
    // Written before the first frame, so the pad finds the value 1 at start and hides its own
    // object.
    off.engine().prefs().setInt("PADSTATE", 1);
    auto& pad2 = off.place("Controls");
    off.add<game::PadManager>(pad2);
    off.frames(1);
    EXPECT_FALSE(pad2.activeSelf());
}

/// A floating body with the older dash: 6 units a second for half a second, then 1 s to cool down.
struct DashStage : test::Stage {
    DashStage() {
        body.type = engine::BodyType::kinematic;
        dash.dashSpeed = 6;
        dash.insertDashTime = 0.5f;
        dash.insertDashCoolDown = 1;
        // Runs the start step once the speeds and times above are in place.
        frames(1);
    }
    // These initialisers run in declaration order and before the constructor body, so the object
    // must stay declared ahead of the two components added to it.
    engine::Object& dasher = place("Dasher");
    engine::Body& body = add<engine::Body>(dasher);
    game::Dash& dash = add<game::Dash>(dasher);
};

// The older dash on the device buttons: its first dash after start only starts the cooldown.
TEST(OlderDash, TheFirstDashOnlyCoolsDownThenADashRunsForItsTime) {
    DashStage s;
    s.tap("Fire9");
    EXPECT_TRUE(s.logged("Dashed Right"));
    s.frames(1);
    EXPECT_EQ(s.dash.direction, 0);
    EXPECT_FLOAT_EQ(s.dash.dashCoolDown, 1);
    s.tap("Fire8");  // cooling down: not heard
    EXPECT_FALSE(s.logged("Dashed Left"));

    // Waits out the one-second cooldown; an earlier press would be ignored, like the one above.
    s.run(1);
    s.tap("Fire8");
    EXPECT_TRUE(s.logged("Dashed Left"));
    s.run(1);
    EXPECT_NEAR(s.dasher.position().x, -3, 0.15f);  // 6 units a second for half a second, leftward
    EXPECT_EQ(s.dash.direction, 0);
    EXPECT_FLOAT_EQ(s.body.velocity.x, 0);
}

TEST(OlderDash, ADirectionOtherThanLeftOrRightMovesNothing) {
    DashStage s;
    // Fills the dash time by hand, because a first dash by button would merely start the cooldown
    // and never test the direction.
    s.dash.dashTime = 0.5f;
    s.dash.direction = 3;
    s.run(0.3);
    EXPECT_FLOAT_EQ(s.dasher.position().x, 0);
    EXPECT_FLOAT_EQ(s.body.velocity.x, 0);
}

}  // namespace
