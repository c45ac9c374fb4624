/*
 * Runs what the hero can open or collect in a level, and decides what of it outlasts a scene load.
 * Chests and placed coins keep a number in the preferences under a key named by the scene, and
 * take their look from that number; while the level-start zone's `firstCheck` is up, they write
 * the untouched value back. Delayed effects are queued when the press or touch comes, and flags
 * stop a repeat from paying out twice. At the exit, the manager adds up the `chestID` of the
 * chests below it, and the text beside it prints the sum.
 */
#include "game/level_objects/chests.h"

#include <string>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/checkpoints.h"
#include "game/core/player/morvel_controller.h"
#include "game/flow_menus/level_exits.h"
#include "game/flow_menus/scores.h"
#include "game/level_objects/state_keys.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// Shows or hides an object's look and its collider of type `Shape`; the object itself stays on.
template <class Shape>
void showOn(engine::Object& object, bool on) {
    // Either part may be missing and is then passed over, so `Shape` has to be the collider type
    // the object really carries, or its collider stays as it was.
    if (auto* shape = object.get<Shape>()) shape->setEnabled(on);
    if (auto* sprite = object.get<engine::Sprite>()) sprite->setEnabled(on);
}

// Times of an opening, from the press.
constexpr double chestAnimDelay = 0.4;
// The drops come 0.5 s after the lid starts to move at 0.4 s.
constexpr double chestLootDelay = 0.9;
// How long an opened chest stays in sight once its key reads opened.
constexpr double chestVanishDelay = 2.5;
// How long a picked coin shows its pickup before it goes.
constexpr double coinPickTime = 1.35;

// The seven drop templates' field names.
constexpr std::string_view prefabNames[] = {"Prefab1", "Prefab2", "Prefab3", "Prefab4",
                                            "Prefab5", "Prefab6", "Prefab7"};

// Walks the tree depth first. A chest adds its `chestID`, 1 when opened and 0 when closed, so
// three chests with 1, 0 and 1 add 2. An inactive child is skipped with all that lies below it.
void countChests(const engine::Object& object, int& total) {
    if (auto* chest = object.get<Chest>()) total += chest->chestID;
    for (const engine::Object* child : object.children())
        if (child->active()) countChests(*child, total);
}

}  // namespace

void Chest::expose(engine::Fields& f) {
    // Names and slots pair up by index, so both arrays must keep the same length and order. The
    // slots are optional: an empty one is a draw that drops nothing.
    for (std::size_t i = 0; i < prefabs.size(); ++i) f(prefabNames[i], prefabs[i]);
    f.required("spawnPoint", spawnPoint);
    f("chestNumber", chestNumber);
    f("chestState", chestState);
    f("chestID", chestID);
    f.required("sR", sR);
}

void Chest::started() {
    anim = object().get<engine::SpriteAnimation>();
    opened = false;
    chestState = object_state::read(prefs(), chestNumber);
}

void Chest::frame() {
    // The value read stays in `chestState` for this frame, also while the level start closes the chest.
    chestState = object_state::read(prefs(), chestNumber);
    // Written after the read above, so a key of 2 still counts as opened in this frame and reads 1
    // from the next.
    if (sR->firstCheck) object_state::write(prefs(), chestNumber, object_state::first);

    const bool pressed = input().screen().wentDown("Fire1") || input().device().wentDown("Fire1");
    // `opened` lets one press through per scene load; without it, a second press before the drops
    // appear would queue three more.
    if (nearButton && pressed && !opened) {
        opened = true;
        object_state::write(prefs(), chestNumber, object_state::second);
        SoundManager2::PlaySound("Chest");
        invoke(&Chest::Loot, chestLootDelay);
        invoke(&Chest::Loot2, chestLootDelay);
        invoke(&Chest::Loot3, chestLootDelay);
        invoke(&Chest::Anim, chestAnimDelay);
    }

    // Issued again on every frame that reads opened; the first issue's timing is what shows.
    if (chestState == object_state::second) {
        chestID = 1;
        // Counted from the first frame that reads opened, so a chest just opened stays about 1.6 s
        // after its drops appear at 0.9 s.
        invoke(&Chest::Destroy, chestVanishDelay);
    } else if (chestState == object_state::first) {
        chestID = 0;
        // Repeated in each frame that reads closed, which also undoes a hide still pending from an
        // earlier frame that read opened.
        show(true);
    }
}

void Chest::show(bool on) { showOn<engine::BoxCollider>(object(), on); }

void Chest::Anim() {
    if (anim) anim->setBool("Open", true);
}

// Hides the chest instead of switching its object off: countChests skips inactive children, so a
// chest switched off would be missing from the total.
void Chest::Destroy() { show(false); }

void Chest::Loot() { drop(); }
void Chest::Loot2() { drop(); }
void Chest::Loot3() { drop(); }

// Each drop is its own uniform draw among the seven, so a drop may repeat.
void Chest::drop() {
    prefabList.clear();
    // Empty slots go into the list as null, so each slot keeps its chance of 1 in 7. With two
    // slots empty, a drop comes to nothing 2 times in 7.
    for (const engine::Ref<engine::Object>& prefab : prefabs) prefabList.push_back(prefab.get());
    const engine::Object* picked = prefabList[std::size_t(random().range(0, int(prefabList.size())))];
    if (picked) clone(*picked, spawnPoint->position());
}

void Chest::triggerStaying(engine::Collider& other) {
    // Raised again by each stay report, so if one of the hero's colliders leaves while another
    // remains, the next report restores the flag.
    if (tags::isPlayer(other.object().tag())) nearButton = true;
}

void Chest::triggerLeft(engine::Collider& other) {
    if (tags::isPlayer(other.object().tag())) nearButton = false;
}

void ChestsManager::expose(engine::Fields& f) {
    f.required("nS", nS);
    f("totalChests", totalChests);
}

void ChestsManager::frame() {
    // The count adds onto `totalChests`, so a second pass would turn 2 into 4; `counted` allows a
    // single pass.
    if (!nS->nextLevel2 || counted) return;
    counted = true;
    countChests(object(), totalChests);
    log().write(std::to_string(totalChests));
}

void ChestComplet::expose(engine::Fields& f) {
    f.required("cM", cM);
    f("totalNumber", totalNumber);
}

void ChestComplet::started() { chestNumbers = object().get<engine::ScreenText>(); }

void ChestComplet::frame() {
    // Until the count is made this shows the starting value, such as "0/5", and afterwards "3/5".
    // `totalNumber` is text and goes in unchanged.
    if (chestNumbers) chestNumbers->text = std::to_string(cM->totalChests) + "/" + totalNumber;
}

void CoinBase::expose(engine::Fields& f) {
    f.required("sC", sC);
    f("coinValue", coinValue);
}

bool CoinBase::pickOnce() {
    // The flag guards the score, so a touch repeated before the coin disappears adds nothing; the
    // caller learns from the result whether this touch counted.
    if (picked) return false;
    picked = true;
    sC->score += coinValue;
    SoundManager::PlaySound("Coin");
    if (anim) anim->setTrigger("Pick");
    return true;
}

void Coin::started() { anim = object().get<engine::SpriteAnimation>(); }

void Coin::triggerEntered(engine::Collider& other) {
    if (!tags::isPlayer(other.object().tag())) return;
    // Every touch shows the pickup again; only the first one counts.
    if (!pickOnce() && anim) anim->setTrigger("Pick");
    invoke(&Coin::Destroyeffect, coinPickTime);
    if (auto* box = object().get<engine::BoxCollider>()) box->setEnabled(false);
    // With its collider off, a moving body could fall through the ground while the pickup still
    // shows; fixing it holds the coin in place.
    if (auto* body = object().get<engine::Body>()) body->type = engine::BodyType::fixed;
}

// This coin stores nothing and has no later work, so the whole object can go, unlike Coin2, which
// only hides.
void Coin::Destroyeffect() { object().setActive(false); }

void Coin2::expose(engine::Fields& f) {
    CoinBase::expose(f);
    f.required("sR", sR);
    f("coinNumber", coinNumber);
    f("coinState", coinState);
}

void Coin2::started() {
    anim = object().get<engine::SpriteAnimation>();
    coinState = object_state::read(prefs(), coinNumber);
}

void Coin2::frame() {
    // Done once per load: if it ran in each frame the hero stands in the zone, it would overwrite
    // the 2 that markTaken stores after a pickup there. The key is read back at once so that the
    // checks below see 1.
    if (sR->firstCheck && !reset) {
        reset = true;
        object_state::write(prefs(), coinNumber, object_state::first);
        coinState = object_state::read(prefs(), coinNumber);
    }
    // The two looks have separate latches, so a coin loaded as taken can be hidden first and still
    // be shown when the zone's flag goes up later.
    if (coinState == object_state::second && !hidden) {
        hidden = true;
        show(false);
    } else if (coinState == object_state::first && !shown) {
        shown = true;
        show(true);
    }
}

void Coin2::show(bool on) { showOn<engine::CapsuleCollider>(object(), on); }

void Coin2::triggerEntered(engine::Collider& other) {
    if (!tags::isPlayer(other.object().tag())) return;
    // The collider stays on until Destroyeffect, so more touches can arrive within 1.35 s. They
    // add no score, and their own late writes store the same 2.
    pickOnce();
    invoke(&Coin2::Destroyeffect, coinPickTime);
    std::ignore = markTaken();
}

void Coin2::Destroyeffect() { show(false); }

// Written late: a death in the meantime brings the coin back.
engine::Sequence Coin2::markTaken() {
    co_await engine::seconds(coinPickTime);
    object_state::write(prefs(), coinNumber, object_state::second);
}

void CoinSpawner::expose(engine::Fields& f) {
    f.required("eH", eH);
    f.required("coin1", coin1);
    f.required("coin2", coin2);
    f.required("spawnPoint1", spawnPoint1);
}

void CoinSpawner::physicsStep() {
    // Death is polled, and `dead` may stay up, so without `dropped` each further step would drop
    // two more coins.
    if (!eH->dead || dropped) return;
    invoke(&CoinSpawner::Spawn1, 0);
    invoke(&CoinSpawner::Spawn2, 0);
    dropped = true;
}

void CoinSpawner::Spawn1() { clone(*coin1, spawnPoint1->position()); }
void CoinSpawner::Spawn2() { clone(*coin2, spawnPoint1->position()); }

void coinEnemy::expose(engine::Fields& f) { f("RandomSpawn", RandomSpawn); }

void coinEnemy::started() {
    // The step goes either way along x and z but never down. With `RandomSpawn` {1, 0.5, 0}, x
    // shifts by -1 to 1, y by 0 to 0.5, and z stays.
    const engine::Vec3 step{random().range(-RandomSpawn.x, RandomSpawn.x), random().range(0.0f, RandomSpawn.y),
                            random().range(-RandomSpawn.z, RandomSpawn.z)};
    object().setLocalPosition(object().localPosition() + step);
}

void SelfDestroy::expose(engine::Fields& f) {
    f.required("healPos", healPos);
    f("healRange", healRange);
    f("whatIsAlly", whatIsAlly);
    f("healAMNT", healAMNT);
}

void SelfDestroy::triggerEntered(engine::Collider& other) {
    if (!tags::isPlayer(other.object().tag())) return;
    // The heal below still reads this component's fields, so it relies on the removal not
    // destroying the component before the handler ends.
    remove(object());
    const engine::Vec3 at = healPos->position();
    // The touch just sets the orb off; the circle and the layer mask decide who is healed. The
    // heal goes by collider, so two on the hero's object with `healAMNT` 10 give 20.
    for (engine::Collider& c : physics().overlapCircle({at.x, at.y}, healRange, whatIsAlly)) {
        if (auto* hero = c.object().get<MorvelController>()) {
            SoundManager::PlaySound("HP");
            hero->TakeHealAMNT(healAMNT);
        }
    }
}

}  // namespace game
