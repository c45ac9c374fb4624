/*
 * Checks how the engine schedules physics steps, frame steps, delayed calls and sequences, and
 * what ends each of them. A Probe counts what happens to it and carries hooks that let a test act
 * from inside a step. Tests issue work, step an exact number of frames and compare the counters.
 * Most numbers follow from sixty frames a second, so a tenth of a second is six frames. Delays
 * follow game time, which a time scale of zero stops, while frames still go on.
 */
#include <gtest/gtest.h>

#include "engine/internal/scheduling.h"
#include "support/stage.h"

using namespace engine;

namespace {

/// Counts its steps and runs whatever a test hands it in its physics and frame steps.
class Probe : public Component {
public:
    // resumed is raised by both waitThenCount and tick, ticks by tick alone, so resumed - ticks
    // gives the number of finished waits.
    int physics = 0, frames = 0, calls = 0, resumed = 0, ticks = 0;
    std::function<void(Probe&)> onPhysics, onFrame;
    // The handle stopMyself stops; a test must store it here before the sequence resumes.
    Sequence running;

    void call() { ++calls; }
    void say() { log().write("said"); }
    Sequence waitThenCount(double delay) {
        co_await seconds(delay);
        ++resumed;
    }
    // Has no end of its own, so it runs until something stops it. It waits before it counts, so
    // the first count falls in a later frame than the start.
    Sequence tick() {
        for (;;) {
            co_await nextFrame();
            ++resumed;
            ++ticks;
        }
    }
    // Removing the object does not cut the body short: it runs on to the next co_await and is not
    // resumed from there. Hence "still running" is logged and "never" is not.
    Sequence removeMyself() {
        co_await seconds(0.1);
        remove(object());
        log().write("still running");
        co_await seconds(0.1);
        log().write("never");
    }
    Sequence switchMyselfOff() {
        co_await seconds(0.1);
        object().setActive(false);
        log().write("after switch");
        co_await seconds(0.1);
        log().write("never");
    }
    // The first wait gives the caller time to store the handle in running. Stopping from inside
    // then works like a removal: the body goes on to its next co_await and ends there.
    Sequence stopMyself() {
        co_await nextFrame();
        running.stop();
        log().write("stopped");
        co_await nextFrame();
        log().write("never");
    }

protected:
    void physicsStep() override {
        // Counted before the hook runs, so a hook sees 1 during the first step.
        ++physics;
        if (onPhysics) onPhysics(*this);
    }
    void frame() override {
        ++frames;
        if (onFrame) onFrame(*this);
    }
};

// Members are initialised in the order written: object and probe are references into the stage, so
// the stage must stay first.
struct ProbeScene {
    test::Stage stage;
    Object& object = stage.place("Probe");
    Probe& probe = stage.add<Probe>(object);
    Ref<Object> kept{&object};  // so tests may read the probe after its object is removed
};

// Inheriting the scene gives each test its own stage and lets it name the members directly. The
// table tests still build one ProbeScene per case, because a case leaves its object switched off
// or removed.
struct Timing : ::testing::Test, ProbeScene {};

TEST_F(Timing, AWaitOfTwoTenthsAtSixtyFramesASecondIsTwelveFrames) {
    stage.frames(1);
    std::ignore = probe.waitThenCount(0.2);
    // 0.2 seconds times 60 is 12 frames, so after 11 the wait must still hold.
    stage.frames(11);
    EXPECT_EQ(probe.resumed, 0);
    stage.frames(1);
    EXPECT_EQ(probe.resumed, 1);
}

TEST_F(Timing, AWaitOfNothingEndsInTheNextFrame) {
    stage.frames(1);
    std::ignore = probe.waitThenCount(0);
    // Even a wait of zero gives up control; the rest of the body does not run inside the call that
    // started it.
    EXPECT_EQ(probe.resumed, 0);
    stage.frames(1);
    EXPECT_EQ(probe.resumed, 1);
}

TEST_F(Timing, ANoughtSecondCallIssuedInAPhysicsStepRunsInTheSameFrameThoughItsObjectGoes) {
    probe.onPhysics = [](Probe& p) {
        // Acts in the second step only. The call is issued before the removal, and the removal
        // completes at the end of the frame, so a call without delay still gets its turn.
        if (p.physics == 2) {
            p.invoke(&Probe::say, 0);
            p.remove(p.object());
        }
    };
    stage.frames(2);
    EXPECT_TRUE(stage.logged("said"));
    EXPECT_TRUE(kept->removed());
}

TEST_F(Timing, CallsRunInTheOrderIssued) {
    struct Named : Component {
        void a() { log().write("a"); }
        void b() { log().write("b"); }
    };
    auto& n = stage.add<Named>(object);
    stage.frames(1);
    // 0.05 seconds are three frames. Two pass before b is issued without delay, so both fall due
    // in the third, where the order of issue must decide.
    n.invoke(&Named::a, 0.05);  // due later, issued first
    stage.frames(2);
    n.invoke(&Named::b, 0);
    // Clears the record so that the first two lines heard are the two calls.
    stage.forget();
    stage.frames(2);
    ASSERT_GE(stage.heard().size(), 2u);
    EXPECT_EQ(stage.heard()[0], "log:a");
    EXPECT_EQ(stage.heard()[1], "log:b");
}

// What stops with what: the component switched off, its object switched off, its object removed.
TEST_F(Timing, TheTableOfWhatStopsWithWhat) {
    struct Case {
        const char* what;
        std::function<void(ProbeScene&)> act;
        // True means that this kind of work goes on after act has run.
        bool steps, sequences, calls;
    };
    const std::vector<Case> cases = {
        {"component off", [](ProbeScene& t) { t.probe.setEnabled(false); }, false, true, true},
        {"object off", [](ProbeScene& t) { t.object.setActive(false); }, false, false, true},
        {"parent off",
         [](ProbeScene& t) {
             // Here the probe's own object is never switched off; it stops because its parent is,
             // and the result must match "object off".
             auto& parent = t.stage.place("Parent");
             t.object.setParent(&parent);
             parent.setActive(false);
         },
         false, false, true},
        {"removed", [](ProbeScene& t) { t.stage.engine().remove(t.object); }, false, false, false},
    };
    for (const Case& c : cases) {
        ProbeScene t;
        t.stage.frames(1);
        std::ignore = t.probe.tick();
        // Half a second is 30 frames: still pending when act runs, and due well within the 40
        // frames that follow.
        t.probe.invoke(&Probe::call, 0.5);
        t.stage.frames(1);
        const int frames = t.probe.frames, resumed = t.probe.resumed;
        c.act(t);
        t.stage.frames(1);  // a removal takes effect at the end of its frame
        // Counts are taken again after one frame of grace, since work may still run in the frame
        // of the change. The checks below allow one more step there, then ask whether the counters
        // grew afterwards.
        const int framesAfter = t.probe.frames, resumedAfter = t.probe.resumed;
        t.stage.frames(40);
        EXPECT_EQ(t.probe.frames > framesAfter, c.steps) << c.what;
        EXPECT_EQ(t.probe.resumed > resumedAfter, c.sequences) << c.what;
        EXPECT_LE(framesAfter, frames + 1) << c.what;
        EXPECT_LE(resumedAfter, resumed + 1) << c.what;
        EXPECT_EQ(t.probe.calls == 1, c.calls) << c.what;
    }
}

// The same table for what is issued afterwards: another component, which kept a reference, starts a
// sequence and issues a call on a component that is already off or removed.
TEST_F(Timing, WhatIsIssuedAfterTheComponentOrItsObjectWentObeysTheTable) {
    struct Case {
        const char* what;
        std::function<void(ProbeScene&)> act;
        bool sequences, calls;
    };
    const std::vector<Case> cases = {
        {"component off", [](ProbeScene& t) { t.probe.setEnabled(false); }, true, true},
        {"object off", [](ProbeScene& t) { t.object.setActive(false); }, false, true},
        {"removed", [](ProbeScene& t) { t.stage.engine().remove(t.object); }, false, false},
    };
    for (const Case& c : cases) {
        ProbeScene t;
        t.stage.frames(1);
        c.act(t);
        // Lets a removal complete first, so that what follows is issued on a component that has
        // already gone.
        t.stage.frames(1);
        std::ignore = t.probe.tick();
        t.probe.invoke(&Probe::call, 0.1);
        // 20 frames are a third of a second, enough for the call due after 0.1.
        t.stage.frames(20);
        EXPECT_EQ(t.probe.resumed > 0, c.sequences) << c.what;
        EXPECT_EQ(t.probe.calls == 1, c.calls) << c.what;
        // Nothing is kept waiting for a component that will never hear it.
        if (!c.sequences) {
            // An empty list shows that the sequence was dropped, not just held back.
            EXPECT_EQ(t.stage.engine().sequences().count(), 0u) << c.what;
        }
        if (!c.calls) {
            EXPECT_EQ(t.stage.engine().calls().count(), 0u) << c.what;
        }
    }
}

TEST_F(Timing, ASequenceMayRemoveOrSwitchOffItsOwnObjectOrStopItself) {
    stage.frames(1);
    std::ignore = probe.removeMyself();
    stage.frames(30);
    EXPECT_TRUE(stage.logged("still running"));
    EXPECT_FALSE(stage.logged("never"));

    // The first probe's object is gone by now, so the other two cases need a stage of their own.
    test::Stage other;
    auto& o = other.place("P");
    auto& p = other.add<Probe>(o);
    other.frames(1);
    std::ignore = p.switchMyselfOff();
    // Both sequences share one component. This one stops itself in the next frame, well before the
    // other switches the object off at 0.1 seconds, so neither hides the other's result.
    p.running = p.stopMyself();
    other.frames(30);
    EXPECT_TRUE(other.logged("after switch"));
    EXPECT_TRUE(other.logged("stopped"));
    EXPECT_FALSE(other.logged("never"));
    EXPECT_EQ(other.engine().sequences().count(), 0u);
}

TEST_F(Timing, AStoppedHandleStopsOnlyItsOwnSequence) {
    stage.frames(1);
    // Two waits alike in component, delay and start; only the handle tells them apart, so stopping
    // one must leave the other to finish.
    Sequence first = probe.waitThenCount(0.1);
    Sequence second = probe.waitThenCount(0.1);
    second.stop();
    second.stop();  // harmless twice
    EXPECT_TRUE(first.running());
    EXPECT_FALSE(second.running());
    stage.frames(10);
    EXPECT_EQ(probe.resumed, 1);
    EXPECT_FALSE(first.running());
    Sequence never;
    // A handle made without a sequence tests as false, and stopping it does nothing.
    EXPECT_FALSE(never);
    never.stop();
}

TEST_F(Timing, NothingWaitsOrStepsWhileTimeStandsStillButFramesGoOn) {
    stage.frames(1);
    std::ignore = probe.waitThenCount(0.1);
    probe.invoke(&Probe::call, 0.1);
    stage.engine().clock().setTimeScale(0);
    const int physics = probe.physics;
    stage.frames(60);
    EXPECT_EQ(probe.physics, physics);
    // One frame before time stopped and 60 after: frame steps do not depend on game time.
    EXPECT_EQ(probe.frames, 61);
    EXPECT_EQ(probe.resumed, 0);
    EXPECT_EQ(probe.calls, 0);
    stage.engine().clock().setTimeScale(1);
    // 0.1 seconds are six frames; the seventh leaves room for rounding.
    stage.frames(7);
    EXPECT_EQ(probe.resumed, 1);
    EXPECT_EQ(probe.calls, 1);
}

TEST_F(Timing, CallsIssuedEveryFrameWhileTimeStandsStillDoNotPileUp) {
    probe.onFrame = [](Probe& p) { p.invoke(&Probe::call, 2); };
    stage.frames(1);
    stage.engine().clock().setTimeScale(0);
    stage.frames(1000);
    // With time running, a two-second delay issued every frame keeps about 2 x 60 = 120 calls
    // waiting, and 3 more are allowed. If each of the 1000 frames added one, the count would be
    // far above this.
    EXPECT_LE(stage.engine().calls().count(), 3u + 120u);
}

TEST_F(Timing, SequencesStartedEveryFrameWhileTimeStandsStillDoNotPileUp) {
    probe.onFrame = [](Probe& p) { std::ignore = p.waitThenCount(2); };
    stage.frames(1);
    stage.engine().clock().setTimeScale(0);
    stage.frames(1000);
    EXPECT_LE(stage.engine().sequences().count(), 3u);
    // A different sequence of the same component is not taken for a twin.
    std::ignore = probe.tick();
    stage.frames(2);
    // Waiting for the next frame counts frames, not game time, so it goes on while time stands
    // still.
    EXPECT_EQ(probe.ticks, 2);
    stage.engine().clock().setTimeScale(1);
    // Without this, each frame would start another wait once time runs again, and the count below
    // would not be about the one left over.
    probe.onFrame = nullptr;
    stage.run(2.1);
    EXPECT_EQ(probe.resumed - probe.ticks, 1);  // the one that stood for all the others ends, once
}

TEST_F(Timing, PhysicsStepsFollowGameTimeWhateverTheFrameTime) {
    struct Case {
        double step, frame;
        int frames, expected;
    };
    // Every case covers one second of game time. With a step of 1/50 and 60 frames of 1/60, that
    // gives 50 steps, so some frames have none; with frames of 1/30 and a step of 1/60, each frame
    // needs two.
    for (const Case c : {Case{1.0 / 60, 1.0 / 60, 60, 60}, Case{1.0 / 50, 1.0 / 60, 60, 50},
                         Case{1.0 / 60, 1.0 / 30, 30, 60}, Case{1.0 / 60, 1.0 / 144, 144, 60}}) {
        auto settings = test::Stage::defaultSettings();
        settings.physicsStep = c.step;
        test::Stage s(settings);
        auto& p = s.add<Probe>(s.place("P"));
        s.framesOf(c.frames, c.frame);
        // One step either way is allowed, because adding up fractions may put the last step just
        // before or after the end.
        EXPECT_NEAR(p.physics, c.expected, 1) << c.step << " " << c.frame;
    }
}

TEST_F(Timing, ALongHitchIsClamped) {
    stage.frames(1);
    const int before = probe.physics;
    stage.framesOf(1, 10.0);
    // At sixty steps a second, ten seconds would be 600 steps; the engine must drop most of that
    // time and not catch up.
    EXPECT_LE(probe.physics - before, 21);
}

TEST_F(Timing, RepeatedCallsKeepTheirCadence) {
    stage.frames(1);
    // The first call has no delay and the next ones follow every 0.35 seconds. The fourth would be
    // due at 1.05, just after the run ends.
    probe.repeat(&Probe::call, 0, 0.35);
    stage.run(1.0);
    EXPECT_EQ(probe.calls, 3);  // at 0, 0.35 and 0.7
}

}  // namespace
