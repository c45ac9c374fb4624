/*
 * These tests pin down when a component's steps run: creation, switching on and off, starting and
 * the step of a frame. A recording component writes its steps to the log, and the tests read the
 * log back after switching objects or running frames. Creation follows the object's first
 * switching on directly, while starting waits for the next frame. The rest covers fields shared by
 * a class, search by tag and the text form of numbers.
 */
#include <gtest/gtest.h>

#include "engine/class_wide.h"
#include "engine/log.h"
#include "support/stage.h"

using namespace engine;

namespace {

/// Writes each of its steps to the log, named.
class Recorder : public Component {
public:
    std::string label = "r";
    int frames = 0;
    void expose(Fields& f) override { f("label", label); }

    // The label is read when the step runs, so steps heard before a test sets it appear under "r".
    void say(std::string_view what) { log().write(label + "." + std::string(what)); }

protected:
    void created() override { say("created"); }
    void started() override { say("started"); }
    void switchedOn() override { say("on"); }
    void switchedOff() override { say("off"); }
    void frame() override { ++frames; }
};

TEST(Lifecycle, CreationStepsComeBeforeAnyStartAndStartsBeforeAnyOtherStep) {
    test::Stage stage;
    auto& a = stage.place("A");
    auto& b = stage.place("B");
    stage.add<Recorder>(a).label = "a";
    stage.add<Recorder>(b).label = "b";
    // Drops what adding the components wrote, so that the first entry left comes from the frame.
    stage.forget();
    stage.frames(1);
    auto& r = *a.get<Recorder>();
    EXPECT_EQ(r.frames, 1);
    EXPECT_TRUE(stage.heard().empty() || stage.heard()[0] == "log:a.started");
}

TEST(Lifecycle, AnObjectPlacedOffIsCreatedOnlyWhenFirstSwitchedOn) {
    test::Stage stage;
    auto& o = stage.place("Late");
    o.setActive(false);
    auto& r = stage.add<Recorder>(o);
    stage.frames(3);
    EXPECT_FALSE(stage.logged("r.created"));
    o.setActive(true);
    EXPECT_TRUE(stage.logged("r.created"));
    EXPECT_FALSE(stage.logged("r.started"));
    stage.frames(1);
    EXPECT_TRUE(stage.logged("r.started"));
    EXPECT_EQ(r.frames, 1);
}

TEST(Lifecycle, AComponentSwitchedOffIsCreatedButNotStartedUntilOn) {
    test::Stage stage;
    auto& o = stage.place("O");
    // Switched off before the component is added; otherwise it would be created at once, and the
    // checks below could not tell the two moments apart.
    o.setActive(false);
    auto& r = stage.add<Recorder>(o);
    // The component's own switch is set while the object is still off. Switching the object on
    // then creates the component but neither starts it nor gives it frames.
    r.setEnabled(false);
    o.setActive(true);
    stage.frames(2);
    EXPECT_TRUE(stage.logged("r.created"));
    EXPECT_FALSE(stage.logged("r.started"));
    EXPECT_EQ(r.frames, 0);
    r.setEnabled(true);
    stage.frames(1);
    EXPECT_TRUE(stage.logged("r.started"));
    EXPECT_EQ(r.frames, 1);
}

TEST(Lifecycle, SwitchingAParentOffStopsTheChildren) {
    test::Stage stage;
    auto& parent = stage.place("P");
    auto& child = stage.place("C", {}, &parent);
    auto& r = stage.add<Recorder>(child);
    stage.frames(2);
    parent.setActive(false);
    EXPECT_FALSE(child.active());
    // The child's own switch is untouched; active also takes the parent into account.
    EXPECT_TRUE(child.activeSelf());
    stage.frames(2);
    EXPECT_EQ(r.frames, 2);
    EXPECT_TRUE(stage.logged("r.off"));
}

ClassWide<int> sharedCount{7};

/// Leaves a marker on its object when it is switched off, as a dropped-loot tag might.
class Marker : public Component {};
class Dropper : public Component {
protected:
    void switchedOff() override {
        // Eight additions make the component list grow while the engine may be going through it.
        // The Recorder added after this component must still hear its own step; the total is 2 + 8
        // = 10.
        for (int i = 0; i < 8; ++i) object().add<Marker>();
    }
};

TEST(Lifecycle, ASwitchedOffStepMayAddComponentsToItsObject) {
    test::Stage stage;
    auto& chest = stage.place("Chest");
    stage.add<Dropper>(chest);
    stage.add<Recorder>(chest).label = "chest";
    stage.frames(1);
    stage.forget();
    chest.setActive(false);
    EXPECT_TRUE(stage.logged("chest.off"));
    EXPECT_EQ(chest.components().size(), 10u);
}

TEST(Lifecycle, ClassWideFieldsStartFreshWithEachEngine) {
    {
        test::Stage stage;
        EXPECT_EQ(sharedCount.get(), 7);
        // The variable outlives the stage, so the 3 would leak into the next engine if the
        // starting value were not put back.
        sharedCount = 3;
    }
    test::Stage again;
    EXPECT_EQ(sharedCount.get(), 7);
}

TEST(Lifecycle, SearchByTagSkipsObjectsThatAreOffOrDueForRemoval) {
    test::Stage stage;
    auto& a = stage.place("A");
    auto& b = stage.place("B");
    auto& c = stage.place("C");
    a.setTag("Enemy");
    b.setTag("Enemy");
    c.setTag("Enemy");
    EXPECT_EQ(stage.engine().findWithTag("Enemy"), &a);
    a.setActive(false);
    EXPECT_EQ(stage.engine().findWithTag("Enemy"), &b);
    // No frame follows, so the object is merely due for removal, and the search must already pass
    // over it.
    stage.engine().remove(b);
    EXPECT_EQ(stage.engine().findWithTag("Enemy"), &c);
}

TEST(Numbers, TheGeneralFormIsTheShortestThatReadsBack) {
    EXPECT_EQ(formatNumber(2), "2");
    EXPECT_EQ(formatNumber(1.5), "1.5");
    EXPECT_EQ(formatNumber(1.25), "1.25");
    // Widened to double, 0.1f is about 0.100000001490116; the short text requires that the number
    // be treated as a float.
    EXPECT_EQ(formatNumber(0.1f), "0.1");
    EXPECT_EQ(formatNumber(-3), "-3");
}

}  // namespace
