/*
 * Checks small visual components that write to the sprite, light or transform of an object:
 * transparency, flicker, facing, mirroring, draw order and spin. The tests attach a component to
 * an object on a test::Stage, set any fields before the first frame, then advance and read back
 * what it wrote. Some components act again on later frames and others once at start, so several
 * tests change an input after the first frame to tell the two apart.
 */
#include "game/core/camera/visuals.h"

#include <gtest/gtest.h>

#include "engine/drawing.h"
#include "engine/settings.h"
#include "support/stage.h"

using namespace engine;
using namespace game;

namespace {

TEST(Opacity, TheSpriteIsHeldWhiteAtTheGivenTransparency) {
    test::Stage stage;
    auto& a = stage.place("A");
    auto& spriteA = stage.add<Sprite>(a);
    spriteA.color = {1, 0, 0, 1};
    stage.add<Opacity>(a).insertTrans = 0.4f;
    auto& b = stage.place("B");
    auto& spriteB = stage.add<Sprite>(b);
    // Opacity writes the sprite's colour and Opacity2 the colour of its material. The red and blue
    // starting colours show that the whole colour is replaced, not just its alpha.
    spriteB.material.color = {0, 0, 1, 1};
    auto& second = stage.add<Opacity2>(b);
    second.insertTrans = 0.7f;
    stage.frames(1);
    EXPECT_EQ(spriteA.color, (Color{1, 1, 1, 0.4f}));
    EXPECT_EQ(spriteB.material.color, (Color{1, 1, 1, 0.7f}));
    EXPECT_EQ(spriteB.color, (Color{1, 1, 1, 1})) << "the second kind leaves the sprite's own colour";
    // The value is read again on the next frame, so a fade can be made by changing insertTrans
    // while the game runs.
    second.insertTrans = 0.1f;
    stage.frames(1);
    EXPECT_FLOAT_EQ(spriteB.material.color.a, 0.1f);
}

TEST(FlickeringLight, EachPhysicsStepDrawsANewBrightnessAndReach) {
    test::Stage stage;
    auto& lamp = stage.place("Torch");
    auto& light = stage.add<Light>(lamp);
    stage.add<FlickeringLight>(lamp);
    // Both start outside the range of 3 to 8, on the far side, so the first reading replaces them.
    float lowest = 100, highest = 0;
    int changes = 0;
    float last = light.intensity;
    for (int i = 0; i < 200; ++i) {
        stage.frames(1);
        ASSERT_GE(light.intensity, 3);
        ASSERT_LE(light.intensity, 8);
        ASSERT_GE(light.range, 79);
        ASSERT_LE(light.range, 100);
        lowest = std::min(lowest, light.intensity);
        highest = std::max(highest, light.intensity);
        // Counts the frames whose brightness differs from the frame before; the first is compared
        // with the light's value before any step. More than 190 out of 200 leaves room for nine
        // repeats.
        changes += light.intensity != last;
        last = light.intensity;
    }
    EXPECT_EQ(light.color, (Color{1, 0.92f, 0.016f, 1}));
    // This rests on chance: if the draws are even between 3 and 8, a tenth of them fall below 3.5,
    // and 200 draws all miss that tenth with a chance of 0.9 to the power of 200, less than one in
    // a billion.
    EXPECT_LT(lowest, 3.5f);
    EXPECT_GT(highest, 7.5f);
    EXPECT_GT(changes, 190);
}

Settings withMarkers() {
    Settings settings = test::Stage::defaultSettings();
    settings.tags.push_back("BossPos");
    settings.tags.push_back("BloodPos");
    return settings;
}

TEST(Direction, ItFacesItsMarkerOnceAtStart) {
    struct Case {
        const char* what;
        bool second;    // Direction2, toward "BloodPos"
        float markerX;  // none if NaN
        Vec3 scale;
    };
    // Has to be tested with std::isnan, since NaN compares unequal even to itself.
    const float none = std::nanf("");
    // The face stands at x = 1, so a marker at 4 is to its right and gives an x scale of 2, while
    // one at -4 gives -2; z becomes 0. With the marker at exactly 1, or with none, the scale is
    // not written at all and stays 1, 1, 1.
    const Case cases[] = {
        {"marker to the right", false, 4, {2, 3, 0}},  {"marker to the left", false, -4, {-2, 3, 0}},
        {"marker level with it", false, 1, {1, 1, 1}}, {"no marker", false, none, {1, 1, 1}},
        {"blood to the left", true, -4, {-2, 3, 0}},   {"no blood marker", true, none, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        test::Stage stage(withMarkers());
        if (!std::isnan(c.markerX)) stage.place("Marker", {c.markerX, 0}).setTag(c.second ? "BloodPos" : "BossPos");
        auto& face = stage.place("Face", {1, 0});
        // The branches yield different types, so both are cast to their base FaceMarker to give
        // the conditional a single one.
        FaceMarker& d = c.second ? static_cast<FaceMarker&>(stage.add<Direction2>(face))
                                 : static_cast<FaceMarker&>(stage.add<Direction>(face));
        d.x = 2;
        d.y = 3;
        stage.frames(1);
        EXPECT_EQ(face.localScale(), c.scale) << c.what;
        if (!std::isnan(c.markerX)) {
            // Once only: the marker moving later changes nothing.
            stage.engine().findWithTag(c.second ? "BloodPos" : "BossPos")->setPosition({-c.markerX, 0});
            stage.frames(1);
            EXPECT_EQ(face.localScale(), c.scale) << c.what;
        }
    }
}

TEST(DontFlip, AChildOfAMirroredBossIsNeverShownMirrored) {
    test::Stage stage;
    auto& boss = stage.place("Boss");
    auto& bar = stage.place("Bar", {}, &boss);
    stage.add<DontFlip>(bar).boss = &boss;
    stage.frames(1);
    EXPECT_EQ(bar.localScale(), Vec3(1, 1, 0));
    // The bar takes the sign of the boss's x scale, so -1 * -1 gives a positive scale in the
    // world. A scale of 0 has no sign to take, which is why the bar later keeps its -1.
    boss.setLocalScale({-1, 1, 1});
    stage.frames(1);
    EXPECT_EQ(bar.localScale(), Vec3(-1, 1, 0));
    EXPECT_GT(bar.worldScale().x, 0);
    boss.setLocalScale({0, 1, 1});
    stage.frames(1);
    EXPECT_EQ(bar.localScale(), Vec3(-1, 1, 0)) << "a scale of 0 leaves it as it was";
}

TEST(Layer, ItSetsTheDrawOrderAtStart) {
    test::Stage stage;
    auto& prop = stage.place("Prop");
    auto& sprite = stage.add<Sprite>(prop);
    stage.add<Layer>(prop).renderer = &sprite;
    auto& other = stage.place("Other");
    auto& otherSprite = stage.add<Sprite>(other);
    auto& layer = stage.add<Layer>(other);
    layer.renderer = &otherSprite;
    layer.sortingOrder = -3;
    // The first Layer leaves sortingOrder alone, so the 8 expected below is its default; the
    // second shows that a negative order is passed on unchanged.
    stage.frames(1);
    EXPECT_EQ(sprite.sortingOrder, 8);
    EXPECT_EQ(otherSprite.sortingOrder, -3);
}

TEST(Spin, ItTurnsAQuarterASecondAboutItsVerticalAxis) {
    test::Stage stage;
    auto& coin = stage.place("Coin");
    stage.add<Spin>(coin);
    stage.run(1);
    EXPECT_NEAR(coin.localYaw(), 90, 1e-3f);
    stage.engine().clock().setTimeScale(0);
    // The turn follows scaled game time, so another second at time scale 0 adds nothing; otherwise
    // the angle would reach 180.
    stage.run(1);
    EXPECT_NEAR(coin.localYaw(), 90, 1e-3f);
}

}  // namespace
