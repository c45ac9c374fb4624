/*
 * Takes a level from its completion to the next scene. A trigger or a story event leads to
 * `complete`, which freezes the game behind the menu; the menu's `Next` unfreezes it and starts
 * `loadNext`, which waits, loads and calls `loaded`. Both `complete` and `Next` switch the menu
 * through the virtual `showMenu`, so a kind can show more with it. The class-wide flags tell other
 * code that a level is done, while `nextLevel` tells the overlays that a load has begun.
 */
#include "game/flow_menus/level_exits.h"

#include <tuple>

#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/player/checkpoints.h"
#include "game/shared/names.h"
#include "game/story/boss_dialogues.h"
#include "game/story/epilogue.h"

namespace game {

engine::ClassWide<bool> NextScene::nextLevel3;
engine::ClassWide<bool> NextSceneBoss::nextLevel2;
engine::ClassWide<bool> NextSceneEpilogue::nextLevel2;
engine::ClassWide<bool> NextSceneLast::nextLevel2;
engine::ClassWide<bool> NextSceneLast2::nextLevel2;

bool levelComplete() {
    return NextScene::nextLevel3 || NextSceneBoss::nextLevel2 || NextSceneEpilogue::nextLevel2 ||
           NextSceneLast::nextLevel2 || NextSceneLast2::nextLevel2;
}

void LevelExit::expose(engine::Fields& f) {
    f("sceneName", sceneName, engine::Names::scene);
    f("completeMenu", completeMenu);
    f("pause", pause);
    // A kind without the control set leaves `buttons` unset, and `complete` then skips it.
    if (kind_.hidesControls) f("buttons", buttons);
    advertising.expose(f);
    f("gm", gm);
    f("nextLevel", nextLevel);
    f.method("Next", &LevelExit::Next);
}

void LevelExit::started() {
    // A flag of this kind left up by the previous scene would make `levelComplete` true before
    // this level is played, so it is lowered here.
    nextLevel = false;
    *kind_.levelComplete = false;
    gm = findGameMaster(*this);
    advertising.initialise(*this);
}

bool LevelExit::complete() {
    if (nextLevel) return false;
    *kind_.levelComplete = true;
    clock().setTimeScale(0);
    showMenu(true);
    if (pause) pause->setActive(false);
    if (buttons) buttons->setActive(false);
    SoundManager::PlaySound("Win");
    return true;
}

void LevelExit::showMenu(bool on) {
    if (completeMenu) completeMenu->setActive(on);
}

// The pause button and the controls stay hidden: the level is over.
void LevelExit::Next() {
    // Time must run again before `loadNext` starts waiting: its 4 s are game time and would not
    // pass at scale 0.
    clock().setTimeScale(1);
    prefs::resetLevelStats(prefs());
    showMenu(false);
    nextLevel = true;
    std::ignore = loadNext();
}

// The start position is written in the same step as the load, before any part of the next scene starts.
engine::Sequence LevelExit::loadNext() {
    co_await engine::seconds(4);
    if (kind_.load == Load::inBackground)
        scenes().loadInBackground(sceneName);
    else
        scenes().load(sceneName);
    if (gm) gm->lastCheckPointPos = places::levelStart;
    loaded();
}

void NextScene::expose(engine::Fields& f) {
    LevelExit::expose(f);
    f("levellock", levellock);
    f("chestCoinPic", chestCoinPic);
    f("nextLevel2", nextLevel2);
}

void NextScene::started() {
    LevelExit::started();
    nextLevel2 = false;
}

void NextScene::triggerEntered(engine::Collider& other) {
    if (!tags::isPlayer(other.object().tag())) return;
    // False means `Next` was already pressed, and the entry then changes nothing.
    if (!complete()) return;
    nextLevel2 = true;
    prefs().setInt(levellock, prefs::unlocked);
}

void NextScene::showMenu(bool on) {
    LevelExit::showMenu(on);
    if (chestCoinPic) chestCoinPic->setActive(on);
}

void NextSceneBoss::expose(engine::Fields& f) {
    LevelExit::expose(f);
    f("levellock", levellock);
    f("morvel", morvel);
    f("morvelFire", morvelFire);
    f("stateMorvel", stateMorvel);
}

void NextSceneBoss::frame() { stateMorvel = prefs().getInt(prefs::FireState); }

// Only the blue fire leaves a boss level.
void NextSceneBoss::triggerEntered(engine::Collider& other) {
    if (other.object().tag() != tags::Player || stateMorvel != 1) return;
    if (!complete()) return;
    // Only the sprites are switched off; the objects stay active, and a part that is unset or has
    // no sprite is passed over.
    for (engine::Ref<engine::Object>* part : {&morvel, &morvelFire})
        if (*part)
            if (auto* sprite = (*part)->get<engine::Sprite>()) sprite->setEnabled(false);
    prefs().setInt(levellock, prefs::unlocked);
}

// The main menu opens on its chapter panel.
void NextSceneBoss::loaded() { prefs().setInt(prefs::Menustate, 3); }

void StoryExit::frame() {
    if (waiting || !eventHappened()) return;
    // Set before the wait begins, since each further frame on which the event holds would
    // otherwise start another completion: at 60 frames a second, a 6 s delay would gather some 360
    // of them.
    waiting = true;
    std::ignore = completeLater();
}

engine::Sequence StoryExit::completeLater() {
    co_await engine::seconds(delay_);
    complete();
}

void NextSceneEpilogue::expose(engine::Fields& f) {
    LevelExit::expose(f);
    f("vD2", vD2);
}

bool NextSceneEpilogue::eventHappened() const { return vD2 && vD2->dialogueEnded; }

void NextSceneLast::expose(engine::Fields& f) {
    LevelExit::expose(f);
    f("eP1", eP1);
}

bool NextSceneLast::eventHappened() const { return eP1 && eP1->theEND; }

void NextSceneLast2::expose(engine::Fields& f) {
    LevelExit::expose(f);
    f("eP2", eP2);
}

bool NextSceneLast2::eventHappened() const { return eP2 && eP2->theEND; }

}  // namespace game
