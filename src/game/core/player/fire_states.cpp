/*
 * Turns the stored "FireState" preference into the player's damages, maximum health and sprite
 * sheets. The preference is the link between the classes: pedestal presses and the level-start
 * zone write it in the frame step, and the state readers copy it into their own `state` in the
 * physics step. A change therefore takes effect with the next physics step, not at the press.
 * Sprites are swapped after the animation step, because the swap looks up the names of the sprites
 * that the animation has just set. The updraft is the exception: it goes by the tag of the
 * player's body.
 */
#include "game/core/player/fire_states.h"

#include <string>

#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "game/core/combat/attacks.h"
#include "game/core/player/checkpoints.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"

namespace game {

namespace {

int readFireState(const engine::Component& c) { return c.prefs().getInt(prefs::FireState); }

// Matches by sprite name: a sprite named "run_3" under the sheet path "Player/x" becomes
// "Player/x:run_3" if the sheet has that name. The object's own sprites are swapped even if it is
// inactive; only children are tested.
void swapSprites(engine::Object& o, const engine::Resources::Sheet& sheet) {
    for (const auto& c : o.components())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(c.get())) {
            const std::string name(sprite->spriteName());
            if (sheet.has(name)) sprite->setSprite(sheet.path + ":" + name);
        }
    // An inactive child cuts off its whole branch, so active objects below it keep their sprites
    // too.
    for (engine::Object* child : o.children())
        if (child->active()) swapSprites(*child, sheet);
}

}  // namespace

// A path that yields no sheet leaves every sprite as it is.
void swapSpriteSheet(engine::Object& root, std::string_view path) {
    if (const auto* sheet = root.engine().resources().sheet(path)) swapSprites(root, *sheet);
}

// The steps below use the five required links without a null test, so a scene has to supply them.
void StateChanger::expose(engine::Fields& f) {
    f.required("rc", rc);
    f.required("light", light);
    f.required("special", special);
    f.required("special2", special2);
    f.required("sR", sR);
    f("redSpriteSheet", redSpriteSheet);
    f("purpleSpriteSheet", purpleSpriteSheet);
    f("blackSpriteSheet1", blackSpriteSheet1);
    f("state", state);
    f("nearChangerBlue", nearChangerBlue);
    f("nearChangerRed", nearChangerRed);
    f("nearChangerPurple", nearChangerPurple);
    f("nearChangerTest", nearChangerTest);
}

// `state` is read before the level-start write, so it can hold the previous value until the first
// physics step. The amounts are not exposed as fields: these assignments are where they get their
// values, and physicsStep() copies them to the attacks.
void StateChanger::started() {
    state = readFireState(*this);
    if (sR->firstCheck) levelStartWrites();
    insertLightDamage = 2;
    insertLightDamageBlue = 3;
    insertSpecialDamage = 2;
    insertSpecialDamageRed = 3;
    insertSpecial2Damage = 1.25f;
    insertSpecial2DamagePurple = 1.75f;
    regenerationAmount = 0.7f;
}

// Writes preferences only and leaves `state` to the next physics step. frame() repeats this while
// the player is in the zone, so a pedestal press there lasts only until the next frame.
void StateChanger::levelStartWrites() {
    prefs().setInt(prefs::FireState, 1);
    prefs::resetLevelStats(prefs());
}

// The pedestals are tested in a fixed order, and being in the air next to one skips those after
// it. Near both blue and red, one press writes 1 and then 2, so 2 stays.
void StateChanger::frame() {
    if (sR->firstCheck) levelStartWrites();
    if (!pedestal(nearChangerBlue, "Heaven Fire State", 1)) return;
    if (!pedestal(nearChangerRed, "Mortal Fire State", 2)) return;
    if (!pedestal(nearChangerPurple, "Void Fire State", 3)) return;
    const bool pressed = input().screen().wentDown("Fire7") || input().device().wentDown("Fire7");
    // State 5 has the same damages and maximum health as state 3, but afterAnimation() has no
    // sheet for it.
    if (nearChangerTest && rc->grounded && pressed) {
        log().write("Test Fire State");
        prefs().setInt(prefs::FireState, 5);
    }
}

bool StateChanger::pedestal(bool nearIt, std::string_view stateName, int value) {
    if (!nearIt) return true;
    if (!rc->grounded) return false;
    if (input().screen().wentDown("Fire7") || input().device().wentDown("Fire7")) {
        log().write(stateName);
        prefs().setInt(prefs::FireState, value);
    }
    // True after a press as well, so the caller goes on to the next pedestal.
    return true;
}

// Writes the values every step, whether or not the state changed. In state 2 the light attack gets
// 2, the special 3, the second special 1.25, and the maximum health is 20.
void StateChanger::physicsStep() {
    state = readFireState(*this);
    // Damages and maximum health by state; the heavy attack's damage never depends on it.
    struct Row {
        // Pointers to members let the table be constant while the amounts are still read from this
        // component at each step.
        float StateChanger::*light;
        float StateChanger::*special;
        float StateChanger::*special2;
        float maxHealth;
    };
    static constexpr Row rows[] = {
        {&StateChanger::insertLightDamageBlue, &StateChanger::insertSpecialDamage, &StateChanger::insertSpecial2Damage,
         30},  // 1
        {&StateChanger::insertLightDamage, &StateChanger::insertSpecialDamageRed, &StateChanger::insertSpecial2Damage,
         20},  // 2
        {&StateChanger::insertLightDamage, &StateChanger::insertSpecialDamage,
         &StateChanger::insertSpecial2DamagePurple, 40},  // 3
        {&StateChanger::insertLightDamage, &StateChanger::insertSpecialDamage, &StateChanger::insertSpecial2Damage,
         30},  // 4
        {&StateChanger::insertLightDamage, &StateChanger::insertSpecialDamage,
         &StateChanger::insertSpecial2DamagePurple, 40},  // 5
    };
    // Keeps the index within the table, since state 1 is row 0. Any other value leaves damages and
    // health as they were.
    if (state < 1 || state > 5) return;
    const Row& row = rows[state - 1];
    light->lightDamage = this->*row.light;
    special->specialDamage = this->*row.special;
    special2->specialDamage2 = this->*row.special2;
    // Has to come before the regeneration below, which compares health with the new maximum.
    healthRule(row.maxHealth);
    // Red fire heals out of combat.
    if (state == 2 && !rc->stopRegen && rc->minHealth < rc->currentHealth && rc->currentHealth < rc->maxHealth)
        rc->currentHealth += regenerationAmount * frameTime();
}

// The comparison needs the old maximum, so it comes before the assignment. Going from 30 to 20, a
// full 30 becomes 20, while 25 stays 25 here; going from 20 to 40, a full 20 becomes 40 and 15
// stays 15.
void StateChanger::healthRule(float max) {
    if (rc->currentHealth == rc->maxHealth) rc->currentHealth = max;
    rc->maxHealth = max;
}

// States 1 and 5 pick no sheet and keep the sprites of the animation.
void StateChanger::afterAnimation() {
    const std::string* sheet = state == 2   ? &redSpriteSheet
                               : state == 3 ? &purpleSpriteSheet
                               : state == 4 ? &blackSpriteSheet1
                                            : nullptr;
    if (sheet) swapSpriteSheet(object(), "Player/" + *sheet);
}

// Points into this component, so entering and leaving share one mapping from tag to flag.
bool* StateChanger::nearFlag(std::string_view tag) {
    if (tag == tags::ChangerBlue) return &nearChangerBlue;
    if (tag == tags::ChangerRed) return &nearChangerRed;
    if (tag == tags::ChangerPurple) return &nearChangerPurple;
    if (tag == tags::ChangerTest) return &nearChangerTest;
    return nullptr;  // "ChangerBlack" among them: there is no pedestal for state 4
}

// Staying sets the flag again and again, so leaving one of two touching pedestals with the same
// tag clears it only until the next contact report.
void StateChanger::triggerStaying(engine::Collider& other) {
    if (bool* near = nearFlag(other.object().tag())) *near = true;
}

void StateChanger::triggerLeft(engine::Collider& other) {
    if (bool* near = nearFlag(other.object().tag())) *near = false;
}

void ColorChanger::expose(engine::Fields& f) {
    f("redSpriteSheet", redSpriteSheet);
    f("purpleSpriteSheet", purpleSpriteSheet);
    f("state", state);
    f("red", red);
    f("purple", purple);
}

void ColorChanger::start() {
    state = readFireState(*this);
    red = false;
    purple = false;
}

void ColorChanger::physicsStep() { state = readFireState(*this); }

// Other states change neither flag, so the last choice stays.
void ColorChanger::frame() {
    if (state == 1) red = false, purple = false;
    if (state == 2) red = true, purple = false;
    if (state == 3) red = false, purple = true;
}

void ColorChanger::afterAnimation() {
    if (red) swapSpriteSheet(object(), "Effects/" + redSpriteSheet);
    if (purple) swapSpriteSheet(object(), "Effects/" + purpleSpriteSheet);
}

// Two keys carry a double e, like their members; scene data has to spell them the same way.
void SkullFireChanger::expose(engine::Fields& f) {
    f("redSpriteSheet", redSpriteSheet);
    f("purpleSpriteeSheet", purpleSpriteeSheet);
    f("blackSpriteeSheet", blackSpriteeSheet);
    f("state", state);
}

void SkullFireChanger::start() { state = readFireState(*this); }

void SkullFireChanger::physicsStep() { state = readFireState(*this); }

// Tests the state directly, without flags in between, so states 1 and 5 go straight back to the
// animation's sprites.
void SkullFireChanger::afterAnimation() {
    if (state == 2) swapSpriteSheet(object(), "Player/" + redSpriteSheet);
    if (state == 3) swapSpriteSheet(object(), "Player/" + purpleSpriteeSheet);
    if (state == 4) swapSpriteSheet(object(), "Player/" + blackSpriteeSheet);
}

void BoosterForPurple::expose(engine::Fields& f) { f.required("morvel", morvel); }

// Set anew each step, so the force follows a change of tag. A variation set on the object does not
// last either. Without an area force nothing happens.
void BoosterForPurple::physicsStep() {
    if (auto* force = object().get<engine::AreaForce>()) {
        force->magnitude = morvel->tag() == tags::PurpleFire ? 1100.0f : 150.0f;
        force->variation = 0;
    }
}

}  // namespace game
