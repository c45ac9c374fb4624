// The boss arenas and fight gates, with what they read and write placed around them on a small stage.
#include "game/bosses/boss_arenas.h"

#include <gtest/gtest.h>

#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/preferences.h"
#include "game/bosses/knights/knight_attacks.h"
#include "game/bosses/knights/knight_controllers.h"
#include "game/bosses/knights/knight_skills.h"
#include "game/bosses/lieutenants/lieutenant4.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/checkpoints.h"
#include "game/level_objects/doors.h"
#include "game/story/boss_dialogues.h"
#include "game/story/once_only.h"
#include "support/stage.h"

using namespace engine;
using namespace game;

namespace {

/// A component that the arena reads or writes, placed switched off so that only its fields count.
template <class T>
T& inert(test::Stage& stage, const std::string& name) {
    T& c = stage.add<T>(stage.place(name));
    // Only the component goes off, its object stays active. The gate test counts on that: it adds
    // a live volley to the object that carries the inert lieutenant.
    c.setEnabled(false);
    return c;
}

/// The hero's body, to walk into an arena's zone.
Object& hero(test::Stage& stage) {
    // The start at x = -20 is far outside the zones, which reach 1 unit either side of their
    // middle, so no entry counts until a test moves the hero to the origin.
    Object& o = stage.place("Hero", {-20, 0, 0});
    o.setTag("Player");
    stage.add<Body>(o).type = BodyType::kinematic;
    stage.add<BoxCollider>(o);
    return o;
}

Object& zone(test::Stage& stage, const std::string& name) {
    Object& o = stage.place(name);
    auto& box = stage.add<BoxCollider>(o);
    box.size = {2, 4};
    box.trigger = true;
    return o;
}

/// A one-boss arena with everything it reads.
struct OneBossArena {
    // No frame runs in here. A caller can still set the talk's flag before the arena's first step,
    // but must write dialogueState before that step too. KnightsArena below differs: it steps
    // while it is built.
    explicit OneBossArena(test::Stage& s) {
        bar = &s.place("Bar");
        // Hidden from the start, so that a bar seen later was shown by the arena.
        bar->setActive(false);
        boss = &inert<EnemyHealth>(s, "Boss");
        boss->currentHealth = 50;
        rig = &inert<CameraController2>(s, "Rig");
        camera = &inert<Camera>(s, "View");
        talk = &inert<VampireDialogue>(s, "Talk");
        closing = &inert<VampireDialogue2>(s, "Closing");
        entrance = &inert<DoorAnim>(s, "Entrance");
        exit = &inert<DoorAnim>(s, "Exit");
        arena = &s.add<BossHPUI>(zone(s, "Arena"));
        arena->Boss = bar;
        arena->eh = boss;
        // Half a second is 30 of the stage's frames. The teardown test looks one frame before and
        // one frame after that.
        arena->timeToDeactivate = 0.5f;
        arena->cC2 = rig;
        arena->cam = camera;
        arena->vD2 = closing;
        arena->dA = entrance;
        arena->dA2 = exit;
        arena->vD = talk;
        player = &hero(s);
    }
    // Moves the hero into the zone in one jump. The two frames let the overlap be noticed and the
    // arena's answer to it take effect before the caller looks.
    void enter(test::Stage& s) {
        player->setPosition({0, 0, 0});
        s.frames(2);
    }

    Object* bar;
    EnemyHealth* boss;
    CameraController2* rig;
    Camera* camera;
    VampireDialogue* talk;
    VampireDialogue2* closing;
    DoorAnim *entrance, *exit;
    BossHPUI* arena;
    Object* player;
};

TEST(BossHPUI, TheEntryLocksTheCameraAndShutsTheEntranceOnceAndTheTeardownFreesAndOpensAll) {
    test::Stage s;
    OneBossArena a(s);
    s.frames(1);
    // On a door a true trigger stands for open: the entrance starts open and the exit shut, the
    // entry shuts the entrance, and the teardown opens both.
    EXPECT_TRUE(a.entrance->trigger);
    EXPECT_FALSE(a.exit->trigger);
    EXPECT_FALSE(a.arena->spawned);

    a.enter(s);
    EXPECT_TRUE(a.arena->spawned);
    EXPECT_TRUE(a.arena->newPos);
    EXPECT_TRUE(a.rig->stopFollow);
    EXPECT_FALSE(a.entrance->trigger);
    EXPECT_EQ(a.camera->size, 6);
    EXPECT_FALSE(a.arena->object().get<BoxCollider>()->enabled()) << "entered once per load";

    a.closing->dialogueEnded = true;  // closed while the boss still stands: nothing
    // Sixty frames are twice the delay. Had the dialogue's close alone started the countdown, the
    // arena would be gone by now.
    s.frames(60);
    EXPECT_TRUE(a.arena->object().active());
    // The second condition arrives here, so the half second counts from this point and not from
    // the dialogue's close: still there after 29 frames, gone after 31.
    a.boss->currentHealth = 0;
    s.frames(29);
    EXPECT_TRUE(a.arena->object().active()) << "half a second after the close";
    s.frames(2);
    // This arena switches its own object off and is not removed, so the plain pointer can still be
    // read. The knights' arena is removed and needs a Ref.
    EXPECT_FALSE(a.arena->object().active());
    EXPECT_FALSE(a.arena->newPos);
    EXPECT_FALSE(a.rig->stopFollow);
    EXPECT_TRUE(a.entrance->trigger);
    EXPECT_TRUE(a.exit->trigger);
    // The teardown gives back the following but sets no other size: the view still has the 6 it
    // had on entry.
    EXPECT_EQ(a.camera->size, 6);
}

TEST(BossHPUI, TheBarShowsFromTheDialoguesCloseOrAtOnceOnARetryAndHidesAtNoHealth) {
    struct Case {
        int state;
        bool talked;  // the pre-fight dialogue has closed
        bool entered;
        bool shown;
    };
    // In state 1 the bar waits for the dialogue: entering alone shows nothing, while a closed
    // dialogue shows it even with the hero still outside. In state 2 the entry is enough and no
    // dialogue is needed. In state 0 the entry alone shows nothing.
    for (const Case& c : {Case{1, false, true, false}, Case{1, true, false, true}, Case{2, false, false, false},
                          Case{2, false, true, true}, Case{0, false, true, false}}) {
        // Packs the case into three digits: 201 is state 2, dialogue not closed, hero entered.
        SCOPED_TRACE(c.state * 100 + c.talked * 10 + c.entered);
        test::Stage s;
        s.engine().prefs().setInt("dialogueState", c.state);
        OneBossArena a(s);
        a.talk->firstDialogueEnded = c.talked;
        if (c.entered) a.enter(s);
        s.frames(2);
        EXPECT_EQ(a.bar->activeSelf(), c.shown);
        a.boss->currentHealth = 0;
        s.frames(2);
        EXPECT_FALSE(a.bar->activeSelf()) << "hidden at no health, whatever the dialogue's flag";
    }
}

TEST(FightGate, HoldsTheBossWhileTheDialogueIsPendingAndReleasesItWhenTheFightStarts) {
    struct Case {
        int state;
        bool talked, entered;
        float width;  // the lieutenant's chase width after the frame; 7 is what the scene set
    };
    // Three widths tell three outcomes apart: 0 is held, 40 is released, 7 is left alone. State 1
    // holds at 0 until the dialogue closes, entered or not. State 2 leaves the 7 until the hero
    // enters, then releases. State 0 ignores the entry, yet a closed dialogue releases there too.
    for (const Case& c :
         {Case{1, false, false, 0}, Case{1, false, true, 0}, Case{1, true, false, 40}, Case{2, false, false, 7},
          Case{2, false, true, 40}, Case{0, false, true, 7}, Case{0, true, false, 40}}) {
        SCOPED_TRACE(c.state * 100 + c.talked * 10 + c.entered);
        test::Stage s;
        s.engine().prefs().setInt("dialogueState", c.state);
        auto& boss = inert<EnemyLieutenant4>(s, "Lieutenant");
        boss.chaseRangeX = 7;
        // The volley is placed off here, so that only the gate can switch it on; its own steps never run.
        auto& volley = s.add<Lieutenant4FOV3>(boss.object());
        volley.setEnabled(false);
        auto& gate = s.add<Lieu4FOVDisable>(s.place("Gate"));
        gate.eL4 = &boss;
        gate.l4F3 = &volley;
        gate.vD = &inert<VampireDialogue>(s, "Talk");
        gate.vD->firstDialogueEnded = c.talked;
        gate.hpUI = &inert<BossHPUI>(s, "Arena");
        // Set by hand in place of a real entry, since the arena is inert and this stage has no
        // hero.
        gate.hpUI->spawned = c.entered;
        s.frames(1);
        EXPECT_EQ(boss.chaseRangeX, c.width);
        EXPECT_EQ(volley.enabled(), c.width == 40) << "the volley is on only once released";
        volley.setEnabled(false);
    }
}

/// The knights' arena with everything it reads; the knights fall as a test says.
struct KnightsArena {
    explicit KnightsArena(test::Stage& s) {
        bars = &s.place("Bars");
        bars2 = &s.place("Bars2");
        first = &inert<EnemyHealth>(s, "Knight1");
        second = &inert<EnemyHealth>(s, "Knight2");
        first->currentHealth = second->currentHealth = 20;
        rig = &inert<CameraController2>(s, "Rig");
        line = &inert<VampireDialogue4>(s, "Line1");
        line2 = &inert<VampireDialogue4>(s, "Line2");
        together = &inert<VampireDialogue5>(s, "Together");
        exit = &inert<DoorAnim>(s, "Exit");
        talk = &inert<VampireDialogue0>(s, "Talk");
        spawner = &inert<Boss6Spawner>(s, "Spawner");
        arena = &s.add<BossHPUI3>(zone(s, "Arena"));
        arena->Boss = bars;
        arena->Boss2 = bars2;
        arena->eh = first;
        arena->eh2 = second;
        arena->timeToDeactivate = 0.5f;
        arena->cC2 = rig;
        arena->vD4 = line;
        arena->vD42 = line2;
        arena->vD5 = together;
        arena->dA2 = exit;
        arena->vD0 = talk;
        arena->b6S = spawner;
        player = &hero(s);
        // The hero is already inside when the constructor returns, so each test starts from an
        // entered, locked arena with both knights at 20 health.
        player->setPosition({0, 0, 0});
        s.frames(2);
    }
    // A null here means removed, not merely switched off: find also reaches inactive objects, as
    // parked() below needs for its shared parent.
    bool standing(test::Stage& s) { return s.engine().find("/Arena") != nullptr; }

    Object *bars, *bars2;
    EnemyHealth *first, *second;
    CameraController2* rig;
    VampireDialogue4 *line, *line2;
    VampireDialogue5* together;
    DoorAnim* exit;
    VampireDialogue0* talk;
    Boss6Spawner* spawner;
    Ref<BossHPUI3> arena;  // held, so that its flags can be read after its removal
    Object* player;
};

TEST(BossHPUI3, TheKnightsArenaOpensAfterAClosingLineHoweverTheKnightsFall) {
    struct Case {
        const char* how;
        bool firstFalls, secondFalls;
        // A pointer to member, because the table is written before any arena exists. Each case
        // builds its own arena and applies the pointer to that one.
        VampireDialogue4* KnightsArena::*line;  // the closing line that ends, if one
        bool together;                          // the line for both falling together ends
        bool opens;
    };
    // A closing line counts only with both knights down. In the fourth case the second knight is
    // down and the first one's line has ended, but the first still has 20 health, so the arena
    // stays shut.
    const Case cases[] = {
        {"the first falls last", true, true, &KnightsArena::line, false, true},
        {"the second falls last", true, true, &KnightsArena::line2, false, true},
        {"both fall together", true, true, nullptr, true, true},
        {"a line while its knight stands", false, true, &KnightsArena::line, false, false},
        {"the together line with one standing", true, false, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        test::Stage s;
        KnightsArena a(s);
        EXPECT_TRUE(a.arena->newPos);
        EXPECT_TRUE(a.rig->stopFollow);
        EXPECT_FALSE(a.exit->trigger);
        if (c.firstFalls) a.first->currentHealth = 0;
        if (c.secondFalls) a.second->currentHealth = 0;
        if (c.line) (a.*c.line)->dialogueEnded = true;
        a.together->dialogueEnded = c.together;
        // Forty frames outlast the 30 of the delay, so an arena that still stands in the last two
        // cases never began its countdown and is not just waiting.
        s.frames(40);
        EXPECT_EQ(!a.standing(s), c.opens);
        EXPECT_EQ(a.exit->trigger, c.opens);
        EXPECT_EQ(a.arena->newPos, !c.opens) << "a removed arena reads as unlocked";
        EXPECT_EQ(a.rig->stopFollow, !c.opens);
    }
}

TEST(BossHPUI3, BothBarGroupsShowAfterTheLastPreFightLineAndHideOnlyWhenBothKnightsAreDown) {
    test::Stage s;
    KnightsArena a(s);
    // The groups were placed switched on. Turning them off by hand first means that only the arena
    // can have brought them back.
    a.bars->setActive(false);
    a.bars2->setActive(false);
    s.frames(2);
    EXPECT_FALSE(a.bars->activeSelf());
    a.talk->firstDialogueEnded = true;
    s.frames(2);
    EXPECT_TRUE(a.bars->activeSelf());
    EXPECT_TRUE(a.bars2->activeSelf());
    a.first->currentHealth = 0;
    s.frames(2);
    EXPECT_TRUE(a.bars->activeSelf()) << "one knight still stands";
    a.second->currentHealth = 0;
    s.frames(2);
    EXPECT_FALSE(a.bars->activeSelf());
    EXPECT_FALSE(a.bars2->activeSelf());
}

TEST(Boss6Spawner, TheHerosEntrySwitchesBothKnightsOnOnce) {
    test::Stage s;
    Object& knight1 = s.place("Knight1");
    Object& knight2 = s.place("Knight2");
    knight1.setActive(false);
    knight2.setActive(false);
    auto& spawner = s.add<Boss6Spawner>(zone(s, "Spawner"));
    spawner.knight1 = &knight1;
    spawner.knight2 = &knight2;
    Object& player = hero(s);
    // Two frames with the hero far away show that the spawner acts on the entry and not on its own
    // start.
    s.frames(2);
    EXPECT_FALSE(spawner.spawned);
    player.setPosition({0, 0, 0});
    s.frames(2);
    EXPECT_TRUE(spawner.spawned);
    EXPECT_TRUE(knight1.active());
    EXPECT_TRUE(knight2.active());
    // With its box off the zone can report no second entry, which is what keeps the spawning to
    // one time.
    EXPECT_FALSE(spawner.object().get<BoxCollider>()->enabled());
}

TEST(Knight1And2HPUI, EveryEntryPlacesTheCameraAndItGivesTheCameraBackOnceBothKnightsAreBelowOne) {
    test::Stage s;
    // Held, so that its fields can be read after its removal.
    const Ref<Knight1And2HPUI> held = &s.add<Knight1And2HPUI>(zone(s, "KnightsView"));
    Knight1And2HPUI& ui = *held;
    std::vector<Object*> shown;
    for (auto* slot :
         {&ui.knight1Title, &ui.knight1HP, &ui.knight1HPEmpty, &ui.knight2Title, &ui.knight2HP, &ui.knight2HPEmpty}) {
        // Named by how many exist so far, Shown0 to Shown5, so each slot gets an object of its
        // own.
        Object& o = s.place("Shown" + std::to_string(shown.size()));
        o.setActive(false);
        *slot = &o;
        shown.push_back(&o);
    }
    ui.knight1Health = &inert<EnemyHealth>(s, "Knight1");
    ui.knight2Health = &inert<EnemyHealth>(s, "Knight2");
    ui.knight1Health->currentHealth = ui.knight2Health->currentHealth = 20;
    ui.timeToDeactivate = 0.5f;
    // Switched on, unlike the inert rigs above, because this view takes the camera by switching
    // the rig itself off and gives it back by switching it on. BossHPUI sets stopFollow instead.
    auto& rig = s.add<CameraController2>(s.place("Rig"));
    ui.cC2 = &rig;
    Object& view = s.place("View");
    ui.cam = &s.add<Camera>(view);
    ui.bossCam = &s.place("Point", {4, 3, -10});
    Object& player = hero(s);

    for (int entry = 0; entry < 2; ++entry) {
        player.setPosition({0, 0, 0});
        s.frames(2);
        for (Object* o : shown) EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(ui.cam->size, 7);
        EXPECT_FLOAT_EQ(view.position().x, 4);
        EXPECT_FALSE(rig.enabled());
        // Moved back to x = 0 before the hero leaves, so that the 4 expected on the second pass
        // must come from a new placement and not be left over from the first.
        view.setPosition({0, 0, -10});
        player.setPosition({-20, 0, 0});
        s.frames(2);
    }
    // Both values are above zero but below one, which pins the edge: here a knight counts as down
    // before its health reaches 0.
    ui.knight1Health->currentHealth = 0.5f;
    ui.knight2Health->currentHealth = 0.9f;
    // The 30 frames of the delay and two to spare.
    s.frames(32);
    EXPECT_EQ(s.engine().find("/KnightsView"), nullptr);
    for (Object* o : shown) EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(ui.cam->size, 5);
    EXPECT_TRUE(rig.enabled());
}

TEST(ArenaPieces, ABossCollGoesWithItsBossAndABossWallIsNeverSeen) {
    test::Stage s;
    auto& boss = inert<EnemyHealth>(s, "Boss");
    auto& coll = s.add<BossColl>(s.place("Coll"));
    coll.eH = &boss;
    Object& border = s.place("Border");
    auto& picture = s.add<Sprite>(border);
    auto& wall = s.add<BossWall>(s.place("Wall"));
    wall.bossBorder = &border;
    s.frames(1);
    EXPECT_TRUE(coll.object().active());
    EXPECT_FALSE(picture.enabled());
    // The collider's object follows the dead flag, not the health. The inert EnemyHealth never
    // sets that flag itself, so the test does.
    boss.dead = true;
    s.frames(1);
    EXPECT_FALSE(coll.object().active());
}

/// A component under an object that stays off, so that switching it on runs none of its steps and only
/// its switch and fields count.
template <class T>
T& parked(test::Stage& stage, const std::string& name) {
    // The first call on a stage makes the parent and later calls share it. A child's enabled()
    // still tells its own switch while the parent is off, and that switch is what the test below
    // reads.
    Object* park = stage.engine().find("/Parked");
    if (!park) {
        park = &stage.place("Parked");
        park->setActive(false);
    }
    return stage.add<T>(stage.place(name, {}, park));
}

TEST(Knight1And2Dialogue, TheChainSwitchesItsLinesOnOneByOneAndTheStateDecidesTheWholeFrame) {
    struct Case {
        const char* what;
        int state;
        int closed;  // how many of the four lines have closed, in the chain's order
        bool inStartZone, pastTheTrigger;
        // In the chain's order vD11, vD21, vD12, vD22, not in the order of the names' numbers.
        // Lines that have closed stay switched on, so in state 1 two closed lines give three on.
        std::array<bool, 4> on;  // each line's switch after the frame
        bool released, boxOn;
        int stateAfter;
    };
    const Case cases[] = {
        {"never written: nothing runs", 0, 0, false, false, {false, false, false, false}, false, false, 0},
        {"pending: the first line only", 1, 0, false, false, {true, false, false, false}, false, false, 1},
        {"two lines closed: the third comes", 1, 2, false, false, {true, true, true, false}, false, false, 1},
        {"all four closed: the knights go", 1, 4, false, false, {true, true, true, true}, true, true, 1},
        // Held and the lines switched off by the zone, then all on and released again by the chain.
        {"back in the start zone after the chain", 1, 4, true, false, {true, true, true, true}, true, true, 1},
        {"state 2: no lines, the knights go at once", 2, 0, false, false, {false, false, false, false}, true, false, 2},
        // The state written this frame counts from the next one.
        {"passing the trigger", 1, 0, false, true, {true, false, false, false}, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Stage s;
        s.engine().prefs().setInt("dialogueState", c.state);
        auto& gate = s.add<Knight1And2Dialogue>(s.place("Gate"));
        // Only the finished chain is expected to leave this box on. State 2 releases the knights
        // as well, but with the box off.
        auto& box = s.add<BoxCollider>(gate.object());
        gate.fov = &parked<EnemyKnight1>(s, "Knight1");
        gate.fov2 = &parked<EnemyKnight2>(s, "Knight2");
        // 7 is neither the held 0 nor the released 50. Even state 0 is expected to bring it to 0
        // here, whereas the lieutenant's gate leaves the width alone in that state.
        gate.fov->chaseRangeX = gate.fov2->chaseRangeX = 7;
        gate.k1sp = &parked<Knight1FOVSpecial>(s, "Teleport1");
        gate.k2sp = &parked<Knight2FOVSpecial>(s, "Teleport2");
        gate.k1s = &parked<Knight1Skill>(s, "Ice");
        gate.vD11 = &parked<VampireDialogue>(s, "Line1");
        gate.vD21 = &parked<VampireDialogue>(s, "Line2");
        gate.vD12 = &parked<VampireDialogue0>(s, "Line3");
        gate.vD22 = &parked<VampireDialogue0>(s, "Line4");
        for (Component* line :
             std::initializer_list<Component*>{gate.vD11.get(), gate.vD21.get(), gate.vD12.get(), gate.vD22.get()})
            line->setEnabled(false);
        // Must keep the same order as the array of switches read after the frame, because the loop
        // closes the first c.closed lines of the chain: with 2, vD11 and vD21.
        bool* closed[] = {&gate.vD11->firstDialogueEnded, &gate.vD21->firstDialogueEnded,
                          &gate.vD12->firstDialogueEnded, &gate.vD22->firstDialogueEnded};
        for (int i = 0; i < c.closed; ++i) *closed[i] = true;
        gate.sR = &parked<StateReset>(s, "StartZone");
        // This flag and the trigger's are set directly, in place of a hero walking through the
        // zones.
        gate.sR->firstCheck = c.inStartZone;
        gate.dD = &parked<DisableDialogue>(s, "Trigger");
        gate.dD->secondCheck = c.pastTheTrigger;

        // One frame has to be enough for the whole chain: with four lines closed, all four
        // switches and the knights' release are expected at once, not one link per frame.
        s.frames(1);
        const std::array<bool, 4> on{gate.vD11->enabled(), gate.vD21->enabled(), gate.vD12->enabled(),
                                     gate.vD22->enabled()};
        EXPECT_EQ(on, c.on);
        // One width serves three fields: both knights' chase and the first knight's skill range
        // are held and released together.
        const float width = c.released ? 50 : 0;
        EXPECT_EQ(gate.fov->chaseRangeX, width);
        EXPECT_EQ(gate.fov2->chaseRangeX, width);
        EXPECT_EQ(gate.k1s->skillRangeX, width);
        EXPECT_EQ(gate.k1sp->enabled(), c.released);
        EXPECT_EQ(gate.k2sp->enabled(), c.released);
        EXPECT_EQ(box.enabled(), c.boxOn);
        EXPECT_EQ(s.engine().prefs().getInt("dialogueState", 0), c.stateAfter);
    }
}

}  // namespace
