#pragma once

#include <string>

#include "engine/class_wide.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/flow_menus/adverts.h"

namespace game {

class Epilogue1;
class Epilogue2;
class GameMaster;
class VampireDialogue2;

// A level ends at its exit: the exit stops time, shows the level-complete menu, plays "Win" and raises
// its kind's level-complete flag. The menu's button, `Next`, restores time, clears the level's
// statistics and, 4 s later, loads the next scene with the player at the level start.
//
// The five class-wide flags (`NextScene::nextLevel3` and `nextLevel2` of the other four) are the
// level-complete flags: each is up once its kind of level is done, and stays up into the next scene
// until an exit or the music of that scene starts.

/// Whether any level-complete flag is up.
bool levelComplete();

/// What every level exit does; each kind holds what sets it apart.
class LevelExit : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    /// The level-complete menu's button.
    void Next();

    std::string sceneName;                     // loaded by `Next`
    engine::Ref<engine::Object> completeMenu;  // its button is bound to `Next`
    engine::Ref<engine::Object> pause;         // the pause button, hidden at completion
    AdvertisingSettings advertising;
    engine::Ref<GameMaster> gm;
    bool nextLevel = false;  // `Next` was pressed: the load has started and the overlay plays

protected:
    /// How the next scene loads.
    enum class Load { inBackground, atOnce };
    struct Kind {
        engine::ClassWide<bool>* levelComplete;  // the kind's class-wide flag
        Load load = Load::inBackground;
        bool hidesControls = true;  // has the on-screen control set to hide (`buttons`)
    };
    explicit LevelExit(Kind kind) : kind_(kind) {}

    void started() override;
    /// Stops time and shows the menu; false, doing nothing, once `Next` has been pressed, since a
    /// player who steps back in during the load would stop time behind the loading overlay.
    bool complete();
    /// Switches the menu, and what shows with it, on at completion or off at `Next`.
    virtual void showMenu(bool on);
    /// After the next scene's load is asked for.
    virtual void loaded() {}

private:
    engine::Sequence loadNext();

    Kind kind_;
    engine::Ref<engine::Object> buttons;  // the on-screen control set
};

/// The exit of a regular level: completes for any of the player's tags, shows the chest and coin tally,
/// and opens the next entry's lock.
class NextScene final : public LevelExit {
public:
    NextScene() : LevelExit({.levelComplete = &nextLevel3}) {}
    void expose(engine::Fields& fields) override;

    std::string levellock;                     // the lock key written 2 at completion
    engine::Ref<engine::Object> chestCoinPic;  // the tally shown with the menu
    bool nextLevel2 = false;                   // this level is complete
    static engine::ClassWide<bool> nextLevel3;

protected:
    void started() override;
    void triggerEntered(engine::Collider& other) override;
    void showMenu(bool on) override;
};

/// The exit of a boss level: only the hero's plain body, in fire state 1, completes it, and the hero's
/// sprites go; the main menu then opens on its chapter panel.
class NextSceneBoss final : public LevelExit {
public:
    NextSceneBoss() : LevelExit({.levelComplete = &nextLevel2}) {}
    void expose(engine::Fields& fields) override;

    std::string levellock;
    engine::Ref<engine::Object> morvel, morvelFire;  // the player's body and flame
    int stateMorvel = 0;                             // "FireState", read every frame
    static engine::ClassWide<bool> nextLevel2;

protected:
    void frame() override;
    void triggerEntered(engine::Collider& other) override;
    void loaded() override;
};

/// An exit that completes a set time after a story event, once per load.
class StoryExit : public LevelExit {
protected:
    StoryExit(Kind kind, double delay) : LevelExit(kind), delay_(delay) {}
    void frame() override;
    virtual bool eventHappened() const = 0;

private:
    engine::Sequence completeLater();

    double delay_;
    bool waiting = false;  // the timed completion has begun in this load
};

/// The exit into the epilogue: 6 s after the vampire's closing dialogue.
class NextSceneEpilogue final : public StoryExit {
public:
    NextSceneEpilogue() : StoryExit({.levelComplete = &nextLevel2}, 6) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<VampireDialogue2> vD2;  // vD2: the closing dialogue
    static engine::ClassWide<bool> nextLevel2;

private:
    bool eventHappened() const override;
};

/// The exit after the first ending: 48 s after it ends; the credits scene loads at once.
class NextSceneLast final : public StoryExit {
public:
    NextSceneLast() : StoryExit({.levelComplete = &nextLevel2, .load = Load::atOnce, .hidesControls = false}, 48) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<Epilogue1> eP1;  // eP1: the first ending
    static engine::ClassWide<bool> nextLevel2;

private:
    bool eventHappened() const override;
};

/// The exit after the second ending: 53 s after it ends.
class NextSceneLast2 final : public StoryExit {
public:
    NextSceneLast2() : StoryExit({.levelComplete = &nextLevel2, .load = Load::atOnce, .hidesControls = false}, 53) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<Epilogue2> eP2;  // eP2: the second ending
    static engine::ClassWide<bool> nextLevel2;

private:
    bool eventHappened() const override;
};

}  // namespace game
