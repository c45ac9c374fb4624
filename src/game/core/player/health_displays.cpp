/*
 * Shows the player's health, shows or hides on-screen controls, and holds a few small components
 * that act on the player. The readouts poll the controller every frame, so code that changes
 * health need not notify them. In the other direction, the pickup and the epilogue components
 * write to the controller. The control components work through preferences and trigger tags, and
 * the old dash runs on its own timers and the body's velocity.
 */
#include "game/core/player/health_displays.h"

#include <cmath>
#include <string>

#include "engine/bodies.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/interface.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "engine/services.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/player/morvel_controller.h"
#include "game/shared/names.h"

namespace game {

namespace {

// The nearest whole number, halves away from zero.
std::string whole(float value) {
    // Going through an integer also avoids "-0" for small negative values. A health of 0.4 reads
    // "0" although it is still above zero.
    const long n = std::lround(value);
    return std::to_string(n);
}

}  // namespace

void DisplayHP::expose(engine::Fields& f) {
    f.required("rC", rC);
    f.required("textDisplay", textDisplay);
    f.required("textDisplay2", textDisplay2);
}

void DisplayHP::frame() {
    textDisplay->text = whole(rC->currentHealth);
    // A maximum that rounds to 0 shows nothing after the slash.
    const long max = std::lround(rC->maxHealth);
    textDisplay2->text = max == 0 ? "/" : "/" + std::to_string(max);
}

void HealthBar::expose(engine::Fields& f) {
    f.required("rp", rp);
    f("localscale", localscale);
}

// Only y and z of this scale are used later; the width comes from health.
void HealthBar::started() { localscale = object().localScale(); }

// Health is used as the x scale without dividing by the maximum: 30 health gives a scale of 30,
// and 15 gives half that width.
void HealthBar::frame() { object().setLocalScale({rp->currentHealth, localscale.y, localscale.z}); }

void PlayerHPUI::expose(engine::Fields& f) {
    f.required("rc", rc);
    f.required("playerHPEmpty", playerHPEmpty);
    f.required("playerHPEmpty2", playerHPEmpty2);
    f.required("playerHPEmptyRed", playerHPEmptyRed);
    f.required("playerHPEmpty2Red", playerHPEmpty2Red);
    f.required("playerHPEmptyPurple", playerHPEmptyPurple);
    f.required("playerHPEmpty2Purple", playerHPEmpty2Purple);
}

void PlayerHPUI::frame() {
    if (MorvelController::dead) return;
    const float max = rc->maxHealth;
    // Exact comparison works because StateChanger assigns these whole numbers directly. Any other
    // maximum leaves the frames as they are, instead of hiding all three pairs.
    if (max != 40 && max != 30 && max != 20) return;
    playerHPEmpty->setActive(max == 30);
    playerHPEmpty2->setActive(max == 30);
    playerHPEmptyRed->setActive(max == 20);
    playerHPEmpty2Red->setActive(max == 20);
    playerHPEmptyPurple->setActive(max == 40);
    playerHPEmpty2Purple->setActive(max == 40);
}

void showhealth::expose(engine::Fields& f) { f.required("rC", rC); }

// Hands over the health without rounding it to a whole number first, unlike DisplayHP. An object
// without a world text is passed over.
void showhealth::frame() {
    if (auto* text = object().get<engine::WorldText>()) text->text = engine::formatNumber(rC->currentHealth);
}

// The same key that PadManager reads at its start.
PadButton::PadButton() : SettingToggle(prefs::PADSTATE) {}

void PadButton::expose(engine::Fields& f) { exposeToggle(f, "padToggle", "padState"); }

void PadManager::expose(engine::Fields& f) { f("padState", padState); }

// The preference is read once, so a changed setting shows when a control set next starts. Values
// other than 0 and 1 leave the object as it is.
void PadManager::started() {
    padState = prefs().getInt(prefs::PADSTATE);
    if (padState == 1) object().setActive(false);
    if (padState == 0) object().setActive(true);
}

void ButtonManager::expose(engine::Fields& f) {
    f.required("interact", interact);
    f("insertState", insertState);
    f("state", state);
}

void ButtonManager::started() {
    services().application().setTargetFrameRate(60);
    // Focus reports true on coming back and pause reports true on going away, so the focus value
    // is negated to fit `away`.
    services().onFocus(*this, [this](bool hasFocus) { note(!hasFocus, "Focus Lost", "Focus Resumed"); });
    services().onPause(*this, [this](bool paused) { note(paused, "Game Quit", "Game Resumed"); });
}

// Away stores 1 and coming back stores the scene's `insertState`. If focus and pause both report
// the same switch, the second call just stores the same value again.
void ButtonManager::note(bool away, const char* leaving, const char* back) {
    log().write(away ? leaving : back);
    prefs().setInt(prefs::Menustate, away ? 1 : insertState);
    state = prefs().getInt(prefs::Menustate);
}

namespace {
bool showsInteract(std::string_view tag) {
    using namespace tags;
    // Holds the four pedestal tags that StateChanger::nearFlag() knows; a new pedestal needs an
    // entry in both places to work and show the button.
    return oneOf(tag, {DialogueTrigger, PlatformButton, ChangerRed, ChangerPurple, ChangerBlue, BossDialogueTrigger,
                       ChangerTest});
}
}  // namespace

// Repeated while the contact lasts, so where two zones overlap, leaving one hides the button only
// until the other reports again.
void ButtonManager::triggerStaying(engine::Collider& other) {
    if (showsInteract(other.object().tag())) interact->setActive(true);
}

void ButtonManager::triggerLeft(engine::Collider& other) {
    if (showsInteract(other.object().tag())) interact->setActive(false);
}

void HP2::expose(engine::Fields& f) {
    f.required("healPos", healPos);
    f("healRange", healRange);
    f("whatIsAlly", whatIsAlly);
    f("healAMNT", healAMNT);
}

// The removal is requested first but happens at the end of the frame, so heal() can still use
// `healPos` and the other fields.
void HP2::triggerEntered(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tags::isPlayer(tag)) DestroyProjectile();
    // A collider carries one tag, so this heals at most once per entry.
    if (tag == tags::Player) heal();
    if (tag == tags::RedFire) heal();
    if (tag == tags::PurpleFire) heal();
}

// Every player collider in the circle is healed; one without a controller is passed over.
void HP2::heal() {
    for (engine::Collider& c : physics().overlapCircle(healPos->position().xy(), healRange, whatIsAlly)) {
        auto* player = c.object().get<MorvelController>();
        if (!player) continue;
        SoundManager::PlaySound("HP");
        // May lift health above the maximum for a moment: 28 of 30 plus 5 gives 33 until the
        // controller's physics step cuts it to 30.
        player->TakeHealAMNT(healAMNT);
    }
}

void HP2::DestroyProjectile() { remove(object()); }

void MorvelLastLevel::expose(engine::Fields& f) { f.required("rC", rC); }
// Set once and not cleared here; the two epilogue components differ only in the flag they raise.
void MorvelLastLevel::started() { rC->isEpilogue = true; }

void MorvelLastLevel2::expose(engine::Fields& f) { f.required("rC", rC); }
void MorvelLastLevel2::started() { rC->isEpilogue2 = true; }

// The last three fields are running state that physicsStep() changes, not settings.
void Dash::expose(engine::Fields& f) {
    f("dashSpeed", dashSpeed);
    f("insertDashTime", insertDashTime);
    f("insertDashCoolDown", insertDashCoolDown);
    f("dashTime", dashTime);
    f("dashCoolDown", dashCoolDown);
    f("direction", direction);
}

// Its first dash ends at once and only starts the cooldown.
void Dash::started() { dashTime = 0; }

// One branch runs per step: cooldown, then dash, then waiting for a press. Presses during a
// cooldown or a dash are therefore not looked at. The object needs a body once a direction is set.
void Dash::physicsStep() {
    auto* rb = object().get<engine::Body>();
    const float dt = frameTime();
    if (dashCoolDown > 0) {
        dashCoolDown -= dt;
    } else if (direction != 0) {
        // Ends the dash and loads the timers for the next one. With a dash time of 0.1 and steps
        // of 0.02, the body moves for about five steps, then stops here and the cooldown begins.
        if (dashTime <= 0) {
            direction = 0;
            dashCoolDown = insertDashCoolDown;
            dashTime = insertDashTime;
            rb->velocity = {0, 0};
        } else {
            dashTime -= dt;
            // Only the two known directions move the body.
            if (direction == 2) rb->velocity = {dashSpeed, 0};
            // Both directions also set y to 0 at each step, which holds the body level during the
            // dash.
            if (direction == 1) rb->velocity = {-dashSpeed, 0};
        }
    } else if (input().device().wentDown("Fire8")) {
        // Only records the direction; the body moves from the next step on. Left is tested first
        // and wins if both buttons go down together.
        direction = 1;
        log().write("Dashed Left");
    } else if (input().device().wentDown("Fire9")) {
        direction = 2;
        log().write("Dashed Right");
    }
}

}  // namespace game
