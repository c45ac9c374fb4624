/*
 * Checks how cameras follow, glide, shake, zoom and change over at zones. CameraController2 moves
 * towards a target at a separate rate for each axis, and turns to a second target while a boss
 * arena holds it; the follower classes glide to their own point while a flag on another object is
 * up. The camera zones switch that rig off and on and set the camera's size as a tagged body
 * passes. PanZoom, MoveCamera and CameraShake are tried alone, through simulated input. Expected
 * values rest on frames of 1/60 s, and components that only lend a flag are disabled so that the
 * test alone writes it.
 */
#include "game/core/camera/camera_rig.h"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/input.h"
#include "engine/settings.h"
#include "game/bosses/boss_arenas.h"
#include "game/core/camera/camera_controls.h"
#include "game/core/camera/camera_followers.h"
#include "game/enemies/wave_spawners.h"
#include "game/story/epilogue.h"
#include "support/stage.h"

using namespace engine;
using namespace game;

namespace {

// Measures z as well, so a shake that moved the camera in depth counts towards its limit.
float gap(Vec3 a, Vec3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

/// A main camera standing back from the scene with its rig, and the player it follows.
struct Rig {
    explicit Rig(test::Stage& stage, Vec3 playerAt = {3, 0, 0}) {
        camera = &stage.place("Camera", {0, 0, -10});
        player = &stage.place("Player", playerAt);
        rig = &stage.add<CameraController2>(*camera);
        rig->Target = player;
    }
    Object* camera;
    Object* player;
    CameraController2* rig;
};

// The part of the way covered in a frame is rate / 60, capped at 1: 2 gives 1/30, 50 gives 5/6,
// and 1000 would give 16.7, which without the cap would throw the camera far past the target.
TEST(CameraRig, EachAxisCoversItsRateTimesTheFrameOfTheWay) {
    struct Case {
        float rateX, rateY, partX, partY;
    };
    const Case cases[] = {
        {2, 0, 1.0f / 30, 0},
        {50, 0, 5.0f / 6, 0},
        {0, 2, 0, 1.0f / 30},
        {1000, 1000, 1, 1},  // past the whole way in one frame: lands on the target
    };
    for (const Case& c : cases) {
        test::Stage stage;
        Rig rig(stage, {3, 2, 0});
        rig.rig->FollowSpeed = c.rateX;
        rig.rig->FollowSpeed2 = c.rateY;
        stage.frames(1);
        const Vec3 at = rig.camera->position();
        // The margin is 5 % of the expected move plus a hair for rounding, so an axis with rate 0
        // must stay practically still.
        EXPECT_NEAR(at.x, 3 * c.partX, 0.05f * 3 * c.partX + 1e-5f) << c.rateX;
        EXPECT_NEAR(at.y, 2 * c.partY, 0.05f * 2 * c.partY + 1e-5f) << c.rateY;
        if (c.partX == 1) {
            EXPECT_FLOAT_EQ(at.x, 3);
            EXPECT_FLOAT_EQ(at.y, 2);
            stage.frames(5);
            EXPECT_FLOAT_EQ(rig.camera->position().x, 3) << "no overshoot";
        }
    }
}

TEST(CameraRig, TheFollowClosesOnThePlayerWithoutPassingIt) {
    test::Stage stage;
    Rig rig(stage, {8, -3, 0});
    rig.rig->FollowSpeed = 2;
    rig.rig->FollowSpeed2 = 3;
    float lastX = 0;
    for (int i = 0; i < 300; ++i) {
        stage.frames(1);
        const float x = rig.camera->position().x;
        ASSERT_GE(x, lastX);
        // The small excess over 8 allows for rounding only; a real overshoot would fail here.
        ASSERT_LE(x, 8.0001f);
        lastX = x;
    }
    EXPECT_NEAR(rig.camera->position().x, 8, 0.01f);
    EXPECT_NEAR(rig.camera->position().y, -3, 0.01f);
}

TEST(CameraRig, AShakeMovesTheCameraEveryFrameForItsLengthThenStops) {
    test::Stage stage;
    Rig rig(stage);
    rig.rig->Target = nullptr;  // an unset target leaves the follow out
    rig.rig->shakeMagnitude = 0.1f;
    stage.frames(1);
    rig.rig->insertShakeDuration = 0.1f;
    rig.rig->TriggerShake();
    for (int i = 0; i < 6; ++i) {
        const Vec3 before = rig.camera->position();
        stage.frames(1);
        const float moved = gap(before, rig.camera->position());
        EXPECT_GT(moved, 0) << "frame " << i;
        // Each move is measured from the frame before, not from a fixed place. The limit therefore
        // holds for a single step, and the camera need not end where it began.
        EXPECT_LE(moved, 0.1f + 1e-6f) << "frame " << i;
    }
    // Six frames of 1/60 s taken from 0.1 may leave a tiny remainder above 0, which costs one more
    // shaking frame.
    stage.frames(1);  // what is left of the shake in floating point
    const Vec3 after = rig.camera->position();
    stage.frames(10);
    EXPECT_EQ(rig.camera->position(), after);
    EXPECT_FLOAT_EQ(rig.rig->shakeDuration, 0);
}

TEST(CameraRig, ASecondRequestReplacesWhatIsLeftOfTheShake) {
    test::Stage stage;
    Rig rig(stage);
    rig.rig->shakeMagnitude = 0.1f;
    stage.frames(1);
    rig.rig->insertShakeDuration = 1;
    rig.rig->TriggerShake();
    stage.run(0.5);
    EXPECT_NEAR(rig.rig->shakeDuration, 0.5f, 0.02f);
    rig.rig->insertShakeDuration = 0.05f;
    rig.rig->TriggerShake();
    // The new length is neither added to the 0.5 s left nor compared with it; the shorter request
    // wins because it came last.
    EXPECT_FLOAT_EQ(rig.rig->shakeDuration, 0.05f);
    // Four frames are about 0.067 s, enough to use up 0.05 s.
    stage.frames(4);
    EXPECT_FLOAT_EQ(rig.rig->shakeDuration, 0);
}

TEST(CameraRig, AShakeAskedForWhileTheRigIsOffPlaysWhenItIsOnAgain) {
    test::Stage stage;
    Rig rig(stage);
    rig.rig->Target = nullptr;
    rig.rig->shakeMagnitude = 0.1f;
    stage.frames(1);
    rig.rig->setEnabled(false);
    rig.rig->insertShakeDuration = 0.2f;
    rig.rig->TriggerShake();
    const Vec3 still = rig.camera->position();
    // The rig is off for 1 s, five times the shake's length, so a countdown that ran meanwhile
    // would leave nothing to play.
    stage.run(1);
    EXPECT_EQ(rig.camera->position(), still);
    rig.rig->setEnabled(true);
    stage.frames(1);
    EXPECT_NE(rig.camera->position(), still);
}

TEST(CameraRig, ABossArenaHoldsTheCameraOnItsPointUntilItClears) {
    test::Stage stage;
    Rig rig(stage, {-6, 0, 0});
    rig.rig->FollowSpeed = rig.rig->FollowSpeed2 = 4;
    auto& arena = stage.place("Arena");
    auto& hpui = stage.add<BossHPUI>(arena);
    hpui.setEnabled(false);  // an arena with nothing wired: only its flag is read here
    rig.rig->hpui = &hpui;
    rig.rig->Target2 = &stage.place("ArenaPoint", {10, 2, 0});

    hpui.newPos = true;
    // The test sets both the arena's flag and the rig's own stopFollow, and lowers both again
    // below. The player at -6 and the point at 10 lie on opposite sides of the start, so the
    // camera's place tells which one it follows.
    rig.rig->stopFollow = true;
    stage.run(3);
    EXPECT_NEAR(rig.camera->position().x, 10, 0.01f);
    EXPECT_NEAR(rig.camera->position().y, 2, 0.01f);

    hpui.newPos = false;
    rig.rig->stopFollow = false;
    stage.run(3);
    EXPECT_NEAR(rig.camera->position().x, -6, 0.01f);
    EXPECT_NEAR(rig.camera->position().y, 0, 0.01f);
}

TEST(CameraFollowers, EachGlidesToItsOwnPointOnlyWhileItsFlagIsUp) {
    struct Case {
        const char* name;
        // Puts a follower on the camera and its lock on the other object, joins the two, and
        // points flag at the lock's own bool. The loop can then raise any of the four flags
        // without knowing the lock's type.
        Component& (*add)(test::Stage&, Object& camera, Object& lock, bool*& flag);
    };
    const Case cases[] = {
        {"CameraController2Plus",
         [](test::Stage& s, Object& cam, Object& lock, bool*& flag) -> Component& {
             auto& f = s.add<CameraController2Plus>(cam);
             f.eS2 = &s.add<EnemySpawner2>(lock);
             f.eS2->setEnabled(false);  // only its flag is wanted: the test raises and lowers it
             flag = &f.eS2->newPos2;
             return f;
         }},
        {"CameraController2Plus2",
         [](test::Stage& s, Object& cam, Object& lock, bool*& flag) -> Component& {
             auto& f = s.add<CameraController2Plus2>(cam);
             f.hPUI3 = &s.add<BossHPUI3>(lock);
             f.hPUI3->setEnabled(false);  // only its flag is read here
             flag = &f.hPUI3->newPos;
             return f;
         }},
        {"CameraController2Plus3",
         [](test::Stage& s, Object& cam, Object& lock, bool*& flag) -> Component& {
             auto& f = s.add<CameraController2Plus3>(cam);
             f.eC = &s.add<EpilogueCam>(lock);
             flag = &f.eC->newPos;
             return f;
         }},
        {"CameraController2Plus4",
         [](test::Stage& s, Object& cam, Object& lock, bool*& flag) -> Component& {
             auto& f = s.add<CameraController2Plus4>(cam);
             f.eC2 = &s.add<EpilogueCam2>(lock);
             flag = &f.eC2->newPos;
             return f;
         }},
    };
    for (const Case& c : cases) {
        test::Stage stage;
        auto& camera = stage.place("Camera", {0, 0, -10});
        auto& lock = stage.place("Lock");
        bool* flag = nullptr;
        // This cast is not checked at run time: a new row must add a class derived from
        // SecondTargetFollower.
        auto& follower = static_cast<SecondTargetFollower&>(c.add(stage, camera, lock, flag));
        follower.Target2 = &stage.place("Point", {5, 1, 0});
        follower.FollowSpeed = follower.FollowSpeed2 = 3;
        stage.run(1);
        // The comparison is exact, so even a slight drift before the flag goes up fails.
        EXPECT_EQ(camera.position(), Vec3(0, 0, -10)) << c.name;
        *flag = true;
        stage.run(3);
        EXPECT_NEAR(camera.position().x, 5, 0.01f) << c.name;
        EXPECT_NEAR(camera.position().y, 1, 0.01f) << c.name;
    }
}

TEST(CameraFollowers, ALockRemovedAfterLoweringItsFlagReadsAsLowered) {
    test::Stage stage;
    auto& camera = stage.place("Camera", {0, 0, -10});
    auto& follower = stage.add<CameraController2Plus>(camera);
    auto& lock = stage.place("Lock");
    follower.eS2 = &stage.add<EnemySpawner2>(lock);
    follower.eS2->setEnabled(false);  // only its flag is wanted: the test raises and lowers it
    follower.Target2 = &stage.place("Point", {5, 0, 0});
    follower.FollowSpeed = follower.FollowSpeed2 = 3;
    follower.eS2->newPos2 = true;
    // At rate 3 ten frames cover about 40 % of the way, to x = 2. The camera is still far from its
    // point, so a glide that went on after the removal would be seen.
    stage.frames(10);
    // The flag is lowered and the lock removed with no frame between, so the follower's next look
    // at its lock comes after the removal.
    follower.eS2->newPos2 = false;
    stage.engine().remove(lock);
    stage.frames(1);
    const Vec3 at = camera.position();
    stage.run(1);
    EXPECT_EQ(camera.position(), at);
}

// ---------------------------------------------------------------------------------------------
// The camera zones

Settings zoneSettings() {
    Settings settings = test::Stage::defaultSettings();
    settings.tags = {"Untagged", "Player", "Red Fire", "Purple Fire", "Enemy"};
    return settings;
}

/// The main camera and its rig, a zone at x = 10 with its fixed spot, and a body that walks in and out.
template <class Zone>
struct ZoneWalk {
    explicit ZoneWalk(test::Stage& stage, const char* tag = "Player") : stage(stage) {
        auto& cameraObject = stage.place("Camera", {0, 0, -10});
        camera = &stage.add<Camera>(cameraObject);
        // This rig is given no Target, so it does not move the camera itself and the spot's
        // position can be compared exactly.
        rig = &stage.add<CameraController2>(cameraObject);
        auto& area = stage.place("Zone", {10, 0});
        stage.add<BoxCollider>(area).trigger = true;
        zone = &stage.add<Zone>(area);
        zone->cam = camera;
        zone->cC2 = rig;
        zone->moveCam = &stage.place("Spot", {12, 3, -10});
        walker = &stage.place("Walker");
        walker->setTag(tag);
        stage.add<Body>(*walker).type = BodyType::kinematic;
        stage.add<BoxCollider>(*walker);
        stage.frames(2);
    }
    // One pass is an entry and an exit, with two frames after each move for the contact to be
    // noticed. The zone then stands ready for another pass.
    void passThrough() {
        walker->setPosition({10, 0});
        stage.frames(2);
        walker->setPosition({0, 0});
        stage.frames(2);
    }
    test::Stage& stage;
    Camera* camera;
    CameraController2* rig;
    Zone* zone;
    Object* walker;
};

// The zone's trigger flag remembers which state it is in: up means fixed on the spot with size 7
// and the rig off, down means following with size 5 and the rig on.
TEST(CameraZones, AFirstPassFixesTheCameraOnTheSpotAndASecondReturnsItToFollow) {
    for (const char* tag : {"Player", "Red Fire", "Purple Fire"}) {
        test::Stage stage(zoneSettings());
        ZoneWalk<CamMove> walk(stage, tag);
        walk.passThrough();
        EXPECT_TRUE(walk.zone->trigger) << tag;
        EXPECT_FLOAT_EQ(walk.camera->size, 7) << tag;
        EXPECT_EQ(walk.camera->object().position(), Vec3(12, 3, -10)) << tag;
        EXPECT_FALSE(walk.rig->enabled()) << tag;

        walk.passThrough();
        EXPECT_FALSE(walk.zone->trigger) << tag;
        EXPECT_FLOAT_EQ(walk.camera->size, 5) << tag;
        EXPECT_TRUE(walk.rig->enabled()) << tag;
    }
}

TEST(CameraZones, TheSecondKindStartsOnTheSpotSoItsFirstPassFollows) {
    test::Stage stage(zoneSettings());
    ZoneWalk<CamMove2> walk(stage);
    // Switched off by hand to match a camera already on its spot; otherwise the last check would
    // hold without the zone doing anything.
    walk.rig->setEnabled(false);
    walk.passThrough();
    EXPECT_FALSE(walk.zone->trigger);
    EXPECT_FLOAT_EQ(walk.camera->size, 5);
    EXPECT_TRUE(walk.rig->enabled());
}

TEST(CameraZones, OthersPassingChangeNothing) {
    test::Stage stage(zoneSettings());
    ZoneWalk<CamMove> walk(stage, "Enemy");
    walk.passThrough();
    EXPECT_FALSE(walk.zone->trigger);
    EXPECT_FLOAT_EQ(walk.camera->size, 5);
    EXPECT_TRUE(walk.rig->enabled());
}

// ---------------------------------------------------------------------------------------------
// PanZoom, MoveCamera, CameraShake

struct Pannable {
    explicit Pannable(test::Stage& stage) : input(stage.engine().input()) {
        input.setScreenSize({1280, 720});
        auto& object = stage.place("Camera", {0, 0, -10});
        camera = &stage.add<Camera>(object);
        pan = &stage.add<PanZoom>(object);
        stage.frames(1);
    }
    // The pointer's y and the camera's screen y run in opposite directions, so it is flipped: 460
    // becomes 720 - 460 = 260.
    Vec2 worldUnder(Vec2 finger) const { return camera->screenToWorld({finger.x, 720 - finger.y}, {1280, 720}); }
    Input& input;
    Camera* camera;
    PanZoom* pan;
};

TEST(PanZoom, ADragKeepsTheGrabbedPointUnderTheFinger) {
    test::Stage stage;
    Pannable view(stage);
    view.input.pointerDown(1, {640, 360});
    stage.frames(1);
    const Vec2 grabbed = view.worldUnder({640, 360});
    // touchStart is kept in world units, not pixels, so it can be compared with the grabbed point.
    EXPECT_NEAR(view.pan->touchStart.x, grabbed.x, 1e-5f);
    for (int i = 1; i <= 5; ++i) {
        view.input.pointerMoved(1, {640.0f - 40 * i, 360.0f + 20 * i});
        stage.frames(1);
        const Vec2 under = view.worldUnder({640.0f - 40 * i, 360.0f + 20 * i});
        EXPECT_NEAR(under.x, grabbed.x, 1e-4f);
        EXPECT_NEAR(under.y, grabbed.y, 1e-4f);
    }
    EXPECT_GT(view.camera->object().position().x, 0) << "dragged left, the view moves right";
    view.input.pointerUp(1, {440, 460});
    stage.frames(1);
    // Read one frame after the release, so the later comparison shows that the view neither slides
    // on nor follows a lifted finger.
    const Vec3 at = view.camera->object().position();
    stage.frames(3);
    EXPECT_EQ(view.camera->object().position(), at);
}

TEST(PanZoom, FingersSpreadingZoomInAndStillFingersChangeNothing) {
    test::Stage stage;
    Pannable view(stage);
    view.input.pointerDown(1, {500, 360});
    view.input.pointerDown(2, {700, 360});
    stage.frames(3);
    EXPECT_FLOAT_EQ(view.camera->size, 5) << "still fingers";
    view.input.pointerMoved(1, {450, 360});
    view.input.pointerMoved(2, {750, 360});
    stage.frames(1);
    // The fingers go from 200 to 300 pixels apart, and each pixel takes 0.01 off the size: 5 - 1 =
    // 4.
    EXPECT_FLOAT_EQ(view.camera->size, 4) << "100 pixels further apart";
    EXPECT_EQ(view.camera->object().position(), Vec3(0, 0, -10)) << "two fingers do not drag";
    // The first step widens the gap from 300 to 400 and each later one by 20, so unlimited zooming
    // would end at 4 - 1 - 19 * 0.2 = -0.8.
    for (int i = 0; i < 20; ++i) {
        view.input.pointerMoved(1, {400.0f - 10 * i, 360});
        view.input.pointerMoved(2, {800.0f + 10 * i, 360});
        stage.frames(1);
    }
    EXPECT_FLOAT_EQ(view.camera->size, 1) << "never below the least size";
}

TEST(PanZoom, TheWheelZoomsWithinItsBounds) {
    test::Stage stage;
    Pannable view(stage);
    view.input.scroll(1.5f);
    stage.frames(1);
    // The wheel's amount comes straight off the size: 5 - 1.5 = 3.5. Ten steps back would reach
    // 13.5, but the size stops at 8.
    EXPECT_FLOAT_EQ(view.camera->size, 3.5f);
    for (int i = 0; i < 10; ++i) {
        view.input.scroll(-1);
        stage.frames(1);
    }
    EXPECT_FLOAT_EQ(view.camera->size, 8);
}

TEST(MoveCamera, TheDeviceAxesMoveItAtItsSpeed) {
    test::Stage stage;
    auto& camera = stage.place("Camera", {0, 0, -10});
    stage.add<MoveCamera>(camera);
    stage.press("Horizontal", -1);
    stage.press("Vertical", 0.5f);
    stage.run(1);
    // The expected values are axis times 3 units a second for 1 s, so half a press gives half the
    // way: 0.5 * 3 = 1.5.
    EXPECT_NEAR(camera.position().x, -3, 1e-3f);
    EXPECT_NEAR(camera.position().y, 1.5f, 1e-3f);
}

TEST(CameraShake, Fire4ShakesAboutTheSavedPlaceAndReturnsThere) {
    test::Stage stage;
    auto& camera = stage.place("Camera", {2, 1, -10});
    auto& shake = stage.add<CameraShake>(camera);
    shake.insertShakeDuration = 0.2f;
    stage.frames(1);
    // The first frame stores the resting place, so the camera must stand where it belongs before
    // the component starts.
    EXPECT_EQ(shake.initialPosition, Vec3(2, 1, -10));
    stage.tap("Fire4");
    // 0.2 s is twelve frames, so all ten checked here fall within the shake. Each offset is
    // measured from the saved place, so they do not add up.
    for (int i = 0; i < 10; ++i) {
        stage.frames(1);
        EXPECT_LE(gap(camera.localPosition(), {2, 1, -10}), 0.2f + 1e-6f);
        EXPECT_NE(camera.localPosition(), Vec3(2, 1, -10)) << "frame " << i;
    }
    stage.run(0.2);
    EXPECT_EQ(camera.localPosition(), Vec3(2, 1, -10));
}

}  // namespace
