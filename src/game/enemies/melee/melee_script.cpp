#include "game/enemies/melee/melee_script.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/enemies/projectiles/hazards.h"

namespace game {

namespace {
constexpr const char* hitDelayNames[] = {"hitDelay", "hitDelay2", "hitDelay3"};
}

MeleeScript::MeleeScript(Shape shape) : shape_(std::move(shape)) {}

// A member whose blow shows the pop-up without asking for it needs the template set.
void MeleeScript::expose(engine::Fields& f) {
    exposeAttack(f);
    const bool shownUnasked = std::ranges::find(shape_.blows, PopUp::always) != shape_.blows.end();
    exposePopUp(f, shownUnasked ? engine::Need::required : engine::Need::optional);
}

void MeleeScript::exposeAttack(engine::Fields& f) {
    f("cooldDown", cooldDown);
    f("insertCoolDown", insertCoolDown);
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f.required("attackPos", attackPos);
    if (shape_.detectionBox) {
        f("attackRangeX", attackRangeX);
        f("attackRangeY", attackRangeY);
    } else {
        f("attackRange", attackRange);
    }
    f("whatIsEnemy", whatIsEnemy);
    f.required("hitPos", hitPos);
    if (shape_.hitBox) {
        f("hitRangeX", hitRangeX);
        f("hitRangeY", hitRangeY);
    } else {
        f("hitRange", hitRange);
    }
    exposeFlags(f);
    f("player", player);
    f.required(shape_.health, eh);
    f.required(shape_.hero, rc);
    f("meleeDMG", meleeDMG);
    for (std::size_t i = 0; i < shape_.blows.size(); ++i) f(hitDelayNames[i], hitDelay[i]);
}

void MeleeScript::exposeFlags(engine::Fields& f) {
    f("aa", aa);
    f("stopChasing", stopChasing);
}

void MeleeScript::exposePopUp(engine::Fields& f, engine::Need need) {
    f("damagePOPUP", damagePOPUP, need);
    f.required("damageSpawnPoint", damageSpawnPoint);
}

void MeleeScript::started() {
    anim = object().get<engine::SpriteAnimation>();
    lock() = false;
    inReach() = false;
    if (shape_.startCooldown) cooldDown = *shape_.startCooldown;
}

bool MeleeScript::handedOver() const { return shape_.handover && eh->currentHealth <= *shape_.handover; }

void MeleeScript::releaseLock() {
    if (freeze <= 0) lock() = false;
}

bool MeleeScript::cancelled() const { return eh->dead || eh->knockBack; }
bool MeleeScript::gated() const { return eh->dead || eh->knockBack; }

void MeleeScript::stopPending() {
    for (engine::Sequence& blow : blowHandles) blow.stop();
    for (engine::Sequence& sound : soundHandles) sound.stop();
}

void MeleeScript::frame() {
    if (cancelled()) stopPending();
    // Switching on a partner that is already on changes nothing, so it is done in every such frame.
    if (handedOver()) partner()->setEnabled(true);
    // The lock falls before the timers run down, the swing comes after: see the cooldown below.
    releaseLock();
    cooldDown -= frameTime();
    freeze -= frameTime();
    inReach() = false;

    const engine::Overlaps found = detectionArea();
    if (gated()) return;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // After the handover the first phase still looks, but leaves the hero to its partner.
        if (handedOver()) return;
        inReach() = true;
        if (cooldDown > 0) continue;

        lock() = true;
        if (anim) anim->setTrigger(shape_.trigger);
        cooldDown = insertCoolDown;
        freeze = insertFreeze;
        swung();
        startSounds();
        // A dash at the moment of the swing leaves it without a blow; the lock, cooldown and sound stand.
        if (rc->evade) return;
        startBlows();
    }
}

engine::Overlaps MeleeScript::detectionArea() {
    const engine::Vec2 centre = attackPos->position().xy();
    if (shape_.detectionBox) return physics().overlapBox(centre, {attackRangeX, attackRangeY}, 0, whatIsEnemy);
    return physics().overlapCircle(centre, attackRange, whatIsEnemy);
}

// Each swing sound is its own named sequence: "Sound", "Sound2", "Sound3".
void MeleeScript::startSounds() {
    for (std::size_t s = 0; s < shape_.sounds.size(); ++s)
        soundHandles[s] = s == 0 ? Sound() : s == 1 ? Sound2() : Sound3();
}

void MeleeScript::startBlows() {
    for (std::size_t b = 0; b < shape_.blows.size(); ++b) blowHandles[b] = damageisDelayed(b);
}

engine::Sequence MeleeScript::swingSound(std::size_t index) {
    const SwingSound sound = shape_.sounds[index];
    co_await engine::seconds(sound.delay);
    playSound(sound);
}

void MeleeScript::playSound(const SwingSound& sound) { sound.play(sound.clip); }

engine::Overlaps MeleeScript::hitArea() {
    const engine::Vec2 centre = hitPos->position().xy();
    if (shape_.hitBox) return physics().overlapBox(centre, {hitRangeX, hitRangeY}, 0, whatIsEnemy);
    return physics().overlapCircle(centre, hitRange, whatIsEnemy);
}

// The blow tests nothing but the hit area when it lands: not the dash, not the enemy, not the lock.
engine::Sequence MeleeScript::damageisDelayed(std::size_t blow) {
    co_await engine::seconds(hitDelay[blow]);
    const PopUp popUp = shape_.blows[blow];
    for (engine::Collider& collider : hitArea()) {
        MorvelController* hero = collider.object().get<MorvelController>();
        if (!hero) continue;
        hero->TakeMeleeDamage(meleeDMG);
        if (popUp == PopUp::always || (popUp == PopUp::ifSet && damagePOPUP)) ShowDamagePOPUP();
        blowLanded(*hero);
    }
}

// The checker holds the template required where a member shows it without asking.
void MeleeScript::ShowDamagePOPUP() { showDamage(*this, damagePOPUP, damageSpawnPoint, meleeDMG); }

}  // namespace game
