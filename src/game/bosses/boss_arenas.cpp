/*
 * Drives the boss arenas: entering a zone shuts the hero in, sets the camera and starts the fight,
 * and a fallen boss gives everything back. `triggerEntered` does the entry once, while `frame`
 * polls health, dialogue flags and the saved dialogue state and issues the show, hide and closing
 * steps through `invoke`. Other scripts read flags such as `spawned`, so these must be set at the
 * entry. Two small scripts at the end hide a boss's object at his death and a border's picture.
 */
#include "game/bosses/boss_arenas.h"

#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/enemy_health.h"
#include "game/level_objects/doors.h"
#include "game/shared/names.h"
#include "game/story/boss_dialogues.h"

namespace game {

using engine::Fields;

namespace {

// The fire tags count as the hero too, so an entry under any of the three tags starts the arena.
bool isHero(const engine::Collider& other) {
    const engine::Object& o = other.object();
    return o.hasTag(tags::Player) || o.hasTag(tags::RedFire) || o.hasTag(tags::PurpleFire);
}

// An arena is entered once per scene load: its own zone goes off at the entry.
void closeZone(engine::Component& arena) {
    // An arena without a box collider is passed over here, and its zone would then stay on.
    if (auto* zone = arena.object().get<engine::BoxCollider>()) zone->setEnabled(false);
}

constexpr float arenaSize = 6;         // the camera's half-height over a one-boss arena, and after it
constexpr float knightsSize = 7;       // over the knights' fight
constexpr float afterKnightsSize = 5;  // once the knights' camera is given back

}  // namespace

void BossHPUI::expose(Fields& f) {
    f.required("Boss", Boss);
    f.required("eh", eh);
    f("timeToDeactivate", timeToDeactivate);
    f.required("cC2", cC2);
    f.required("cam", cam);
    f("bossCam", bossCam);
    f.required("vD2", vD2);
    f.required("dA", dA);
    f.required("dA2", dA2);
    f("newPos", newPos);
    f("dialogueState", dialogueState);
    f.required("vD", vD);
    f("spawned", spawned);
    f.method("Activate", &BossHPUI::Activate);
    f.method("Deactivate2", &BossHPUI::Deactivate2);
    f.method("Deactivate", &BossHPUI::Deactivate);
}

void BossHPUI::started() {
    dialogueState = prefs().getInt(prefs::dialogueState, 0);
    // A door set to trigger lets the hero pass and one set solid stops him: at the start he can
    // come in by `dA`, while `dA2` stays shut until `Deactivate`.
    dA->trigger = true;
    dA2->trigger = false;
    // Overrides whatever the scene gave the exposed field, so the arena starts as not entered.
    spawned = false;
}

void BossHPUI::triggerEntered(engine::Collider& other) {
    if (!isHero(other)) return;
    closeZone(*this);
    cam->size = arenaSize;
    newPos = true;
    cC2->stopFollow = true;
    // Shuts the way in behind the hero; from here until `Deactivate` both doors are solid.
    dA->trigger = false;
    spawned = true;
}

void BossHPUI::frame() {
    // Read anew each frame, so a state saved during the scene is noticed without a reload.
    dialogueState = prefs().getInt(prefs::dialogueState, 0);
    const bool fallen = eh->currentHealth <= 0;
    if (fallen && vD2->dialogueEnded) invoke(&BossHPUI::Deactivate, timeToDeactivate);
    // There are two ways to show the bars: the opening dialogue has ended, or the saved state is 2
    // and the hero has come in. The second does not wait for the dialogue.
    if (vD->firstDialogueEnded || (dialogueState == 2 && spawned)) invoke(&BossHPUI::Activate, 0);
    // Issued after the show, so that a boss at 0 health ends with its bars hidden.
    if (fallen) invoke(&BossHPUI::Deactivate2, 0);
}

void BossHPUI::Activate() { Boss->setActive(true); }
void BossHPUI::Deactivate2() { Boss->setActive(false); }

// The arena is switched off, not removed, unlike in the other arenas here, so its object and flags
// remain. `spawned` is left up, and only `newPos` is lowered.
void BossHPUI::Deactivate() {
    object().setActive(false);
    cam->size = arenaSize;
    cC2->stopFollow = false;
    dA->trigger = true;
    dA2->trigger = true;
    newPos = false;
}

void Boss6Spawner::expose(Fields& f) {
    f.required("knight1", knight1);
    f.required("knight2", knight2);
    f("spawned", spawned);
}

void Boss6Spawner::started() { spawned = false; }

void Boss6Spawner::triggerEntered(engine::Collider& other) {
    if (!isHero(other)) return;
    closeZone(*this);
    knight1->setActive(true);
    knight2->setActive(true);
    // `BossHPUI3` reads this flag to show its bars when the saved dialogue state is 2.
    spawned = true;
}

void BossHPUI3::expose(Fields& f) {
    f.required("Boss", Boss);
    f.required("Boss2", Boss2);
    f.required("eh", eh);
    f.required("eh2", eh2);
    f("timeToDeactivate", timeToDeactivate);
    f.required("cC2", cC2);
    f.required("vD4", vD4);
    f.required("vD42", vD42);
    f.required("vD5", vD5);
    f.required("dA2", dA2);
    f("newPos", newPos);
    f.required("vD0", vD0);
    f("dialogueState", dialogueState);
    f.required("b6S", b6S);
    f.method("Activate", &BossHPUI3::Activate);
    f.method("Deactivate2", &BossHPUI3::Deactivate2);
    f.method("Deactivate", &BossHPUI3::Deactivate);
}

void BossHPUI3::started() {
    dialogueState = prefs().getInt(prefs::dialogueState, 0);
    // Only the one door is handled here: it is solid from the start and opens in `Deactivate`.
    dA2->trigger = false;
}

void BossHPUI3::triggerEntered(engine::Collider& other) {
    if (!isHero(other)) return;
    closeZone(*this);
    newPos = true;
    // Stops the camera's following but leaves its size alone; this arena holds no camera
    // reference.
    cC2->stopFollow = true;
}

void BossHPUI3::frame() {
    dialogueState = prefs().getInt(prefs::dialogueState, 0);
    const bool firstFallen = eh->currentHealth <= 0, secondFallen = eh2->currentHealth <= 0;
    // The line for both falling together shuts the two closing lines, so its own close also ends the fight.
    if ((firstFallen && vD4->dialogueEnded) || (secondFallen && vD42->dialogueEnded) ||
        (firstFallen && secondFallen && vD5->dialogueEnded))
        invoke(&BossHPUI3::Deactivate, timeToDeactivate);
    if (vD0->firstDialogueEnded || (dialogueState == 2 && b6S->spawned)) invoke(&BossHPUI3::Activate, 0);
    // Both must be at 0 before the bars go, so the first to fall keeps them up. It comes after the
    // show above for the same reason as in `BossHPUI`: the hide has to have the last word.
    if (firstFallen && secondFallen) invoke(&BossHPUI3::Deactivate2, 0);
}

void BossHPUI3::Activate() {
    Boss->setActive(true);
    Boss2->setActive(true);
}

void BossHPUI3::Deactivate2() {
    Boss->setActive(false);
    Boss2->setActive(false);
}

// The arena goes at the end of this frame; its readers keep seeing the lock down.
void BossHPUI3::Deactivate() {
    cC2->stopFollow = false;
    remove(object());
    dA2->trigger = true;
    newPos = false;
}

void Knight1And2HPUI::expose(Fields& f) {
    f.required("knight1Title", knight1Title);
    f.required("knight1HP", knight1HP);
    f.required("knight1HPEmpty", knight1HPEmpty);
    f.required("knight2Title", knight2Title);
    f.required("knight2HP", knight2HP);
    f.required("knight2HPEmpty", knight2HPEmpty);
    f.required("knight1Health", knight1Health);
    f.required("knight2Health", knight2Health);
    f("timeToDeactivate", timeToDeactivate);
    f.required("cC2", cC2);
    f.required("cam", cam);
    f.required("bossCam", bossCam);
    f.method("deactivate", &Knight1And2HPUI::deactivate);
}

void Knight1And2HPUI::show(bool on) {
    // The list holds the addresses of the six references, so the loop works on the members
    // themselves, and each is dereferenced twice to reach the object.
    for (auto* shown : {&knight1Title, &knight1HP, &knight1HPEmpty, &knight2Title, &knight2HP, &knight2HPEmpty})
        (*shown)->setActive(on);
}

// Its zone stays on, so every entry places the camera again.
void Knight1And2HPUI::triggerEntered(engine::Collider& other) {
    if (!isHero(other)) return;
    show(true);
    cam->size = knightsSize;
    cam->object().setPosition(bossCam->position());
    // The whole rig is switched off, where the other arenas only set `stopFollow`; `deactivate`
    // must therefore enable it again.
    cC2->setEnabled(false);
}

void Knight1And2HPUI::frame() {
    // A knight counts as fallen below 1, not at 0 or less as in the other arenas, and both must be
    // down.
    if (knight1Health->currentHealth < 1 && knight2Health->currentHealth < 1)
        invoke(&Knight1And2HPUI::deactivate, timeToDeactivate);
}

void Knight1And2HPUI::deactivate() {
    show(false);
    cam->size = afterKnightsSize;
    cC2->setEnabled(true);
    remove(object());
}

void BossHPUI2::expose(Fields& f) {
    f.required("Boss", Boss);
    f.required("eh", eh);
    f("timeToDeactivate", timeToDeactivate);
    f.required("cC2", cC2);
    f.required("cam", cam);
    f.required("bossCam", bossCam);
    f.required("vD2", vD2);
    f.required("dA", dA);
    f.required("portal", portal);
    f.method("deactivate", &BossHPUI2::deactivate);
}

// Solid from the first moment, so this door is no way in; it opens only in `deactivate`.
void BossHPUI2::started() { dA->trigger = false; }

void BossHPUI2::triggerEntered(engine::Collider& other) {
    if (!isHero(other)) return;
    closeZone(*this);
    Boss->setActive(true);
    cam->size = arenaSize;
    cam->object().setPosition(bossCam->position());
    cC2->stopFollow = true;
    // Started last and not waited for: the fight begins at once, and the portal goes two seconds
    // later.
    std::ignore = closePortal();
}

engine::Sequence BossHPUI2::closePortal() {
    co_await engine::seconds(2);
    portal->setActive(false);
}

void BossHPUI2::frame() {
    // Health at 0 is not enough; the closing dialogue must have ended too, so the bars and the
    // held camera outlast the boss until then.
    if (eh->currentHealth <= 0 && vD2->dialogueEnded) invoke(&BossHPUI2::deactivate, timeToDeactivate);
}

void BossHPUI2::deactivate() {
    Boss->setActive(false);
    cam->size = arenaSize;
    cC2->stopFollow = false;
    remove(object());
    // Still reached after `remove`, which, as in `BossHPUI3`, takes the arena away only at the end
    // of the frame.
    dA->trigger = true;
}

void BossColl::expose(Fields& f) { f.required("eH", eH); }

void BossColl::frame() {
    // Switches off the object this script sits on, not the boss, whose health is only read.
    if (eH->dead) object().setActive(false);
}

void BossWall::expose(Fields& f) { f.required("bossBorder", bossBorder); }

void BossWall::frame() {
    // Repeated every frame, so a picture switched on elsewhere is hidden again. Only the sprite
    // goes; the border object itself stays active, and one without a sprite is passed over.
    if (auto* picture = bossBorder->get<engine::Sprite>()) picture->setEnabled(false);
}

}  // namespace game
