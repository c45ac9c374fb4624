#include "game/bosses/vampire/vampire_attacks.h"

#include "engine/animation.h"
#include "engine/object.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/boss_steps.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/combat/guards.h"
#include "game/core/player/morvel_controller.h"
#include "game/enemies/projectiles/hazards.h"

namespace game {

using engine::Fields;

namespace {
// Above this health the vampire swings its axe; at it or below, the life-steal swing takes over.
constexpr float lifeStealHealth = 40;
constexpr HealthBand axeBand = HealthBand::above(lifeStealHealth);
// The fire walls come, once, in this band.
constexpr HealthBand fireWallBand = HealthBand::atOrBelow(20);
// The second and third swings wait this long after their start before the first swing.
constexpr float lateStart = 0.5f;
// Within a lunge's flurry, the strikes come at least this far apart.
constexpr float strikeSpacing = 0.05f;
// A lunge's cooldown is reloaded this long after each strike.
constexpr double lungeReload = 0.8;
}  // namespace

void VampireSiblings::expose(Fields& f, VampireAttack self) {
    if (self != VampireAttack::melee) f.required("vM", vM);
    if (self != VampireAttack::lifeSteal) f.required("vM2", vM2);
    if (self != VampireAttack::lunge) f.required("vM3", vM3);
    if (self != VampireAttack::volley) f.required("vR", vR);
    f.required("vS", vS);
}

bool VampireSiblings::attacking(VampireAttack self) const {
    return (self != VampireAttack::melee && vM->aa) || (self != VampireAttack::lifeSteal && vM2->aa2) ||
           (self != VampireAttack::lunge && vM3->aa3) || (self != VampireAttack::volley && vR->aa) || vS->aa;
}

void VampireMelee::expose(Fields& f) {
    DodgingMeleeScript::expose(f);
    siblings.expose(f, self_);
}

bool VampireMelee::cancelled() const { return eh->dead || ed->evade; }
bool VampireMelee::gated() const { return siblings.attacking(self_) || eh->dead || ed->evade; }

VampireFOVMelee::VampireFOVMelee()
    : VampireMelee(
          VampireAttack::melee,
          {.sounds = {{0.25, SoundManager3::PlaySound, "Axe3"}}, .hitBox = true, .handover = lifeStealHealth}) {}

// Above the handover the life-steal swing is kept off, its flags down, in every frame: a heal past 40
// brings the axe back.
void VampireFOVMelee::frame() {
    if (axeBand.holds(eh->currentHealth)) {
        VampireFOVMelee2& lifeSteal = *siblings.vM2;
        lifeSteal.setEnabled(false);
        lifeSteal.aa2 = false;
        lifeSteal.stopChasing2 = false;
    }
    VampireMelee::frame();
}

engine::Component* VampireFOVMelee::partner() const { return siblings.vM2.get(); }

VampireFOVMelee2::VampireFOVMelee2()
    : NamedSecond(
          VampireAttack::lifeSteal,
          {.trigger = "Attack2", .sounds = {{0.15, SoundManager3::PlaySound, "Axe4"}}, .startCooldown = lateStart}) {}

void VampireFOVMelee2::expose(Fields& f) {
    VampireMelee::expose(f);
    f("healAmount", healAmount);
    f("healPOPUP", healPOPUP);
    f.required("healSpawnPoint", healSpawnPoint);
    f.required("cC2", cC2);
}

// The shake comes at the blow's time, also when a dashing hero takes no blow.
void VampireFOVMelee2::swung() {
    cC2->insertShakeDuration = 0.15f;
    co3 = shakeAfter(*this, cC2, hitDelay[0]);
}

void VampireFOVMelee2::stopPending() {
    VampireMelee::stopPending();
    co3.stop();
}

// The health climbs past its maximum only until the next physics step clamps it.
void VampireFOVMelee2::blowLanded(MorvelController& hero) {
    (void)hero;
    eh->currentHealth += healAmount;
    showDamage(*this, healPOPUP, healSpawnPoint, healAmount);
}

VampireFOVMelee3::VampireFOVMelee3()
    : MeleeScript(
          {.trigger = "Attack4", .sounds = {}, .hitBox = true, .detectionBox = true, .startCooldown = lateStart}) {}

void VampireFOVMelee3::expose(Fields& f) {
    f("cooldDown", cooldDown);
    f("insertCoolDown", insertCoolDown);
    f("cooldDown2", cooldDown2);
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f.required("attackPos", attackPos);
    f("attackRangeX", attackRangeX);
    f("attackRangeY", attackRangeY);
    f.required("hitPos", hitPos);
    f("hitRangeX", hitRangeX);
    f("hitRangeY", hitRangeY);
    f("whatIsEnemy", whatIsEnemy);
    exposeFlags(f);
    f("evadeAttack", evadeAttack);
    f("speed", speed);
    f.required("eh", eh);
    f.required("rc", rc);
    f.required("ed", ed);
    f("meleeDMG", meleeDMG);
    f("hitDelay", hitDelay[0]);
    exposePopUp(f);
    siblings.expose(f, VampireAttack::lunge);
}

void VampireFOVMelee3::exposeFlags(Fields& f) {
    f("aa3", aa3);
    f("stopChasing3", stopChasing3);
}

// The rush starts down, so the vampire's first physics step does not let the hero through.
void VampireFOVMelee3::started() {
    MeleeScript::started();
    evadeAttack = false;
}

void VampireFOVMelee3::frame() {
    if (ed->evade) {
        freeze = 0;
        cooldDown = 0.1f;
        evadeAttack = false;
        aa3 = false;
    } else if (freeze > 0) {
        rush();
    } else {
        evadeAttack = false;
        aa3 = false;
    }
    cooldDown -= frameTime();
    cooldDown2 -= frameTime();
    freeze -= frameTime();
    stopChasing3 = false;

    const engine::Overlaps found = detectionArea();
    if (siblings.attacking(VampireAttack::lunge) || eh->dead || ed->evade) return;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // A strike leaves `cooldDown` as it is: the flurry goes on until the first reload comes.
        if (cooldDown <= 0 && cooldDown2 <= 0) {
            aa3 = true;
            if (anim) anim->setTrigger("Attack4");
            freeze = insertFreeze;
            std::ignore = reload();
            cooldDown2 = strikeSpacing;
            if (rc->evade) return;
            std::ignore = damageisDelayed(0);
        }
        if (cooldDown >= 0) return;
        stopChasing3 = true;
    }
}

// Forward: the detection box's centre goes ahead of the vampire as it moves.
void VampireFOVMelee3::rush() {
    const engine::Vec3 at = object().position();
    const engine::Vec2 to{attackPos->position().x, at.y};
    object().setPosition({engine::moveTowards(at.xy(), to, speed * frameTime()), at.z});
    evadeAttack = true;
}

engine::Sequence VampireFOVMelee3::reload() {
    co_await engine::seconds(lungeReload);
    cooldDown = insertCoolDown;
}

void VampireFOVRanged::expose(Fields& f) {
    f("timeBtwShots", timeBtwShots);
    f("insertTimeBtwShots", insertTimeBtwShots);
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f.required("attackPos", attackPos);
    f("attackRange", attackRange);
    f("whatIsEnemy", whatIsEnemy);
    f.required("eh", eh);
    f.required("ed", ed);
    f("aa", aa);
    f("stopChasing", stopChasing);
    siblings.expose(f, VampireAttack::volley);
    exposeSpawns(f);
}

void VampireFOVRanged::started() {
    anim = object().get<engine::SpriteAnimation>();
    aa = false;
    stopChasing = false;
}

void VampireFOVRanged::frame() {
    if (freeze <= 0) aa = false;
    timeBtwShots -= frameTime();
    freeze -= frameTime();
    const engine::Overlaps found = physics().overlapCircle(attackPos->position().xy(), attackRange, whatIsEnemy);
    if (siblings.attacking(VampireAttack::volley) || eh->dead || ed->evade) return;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (timeBtwShots > 0) continue;
        if (anim) anim->setTrigger("Attack3");
        SoundManagerBoss::PlaySound("Spell7");
        aa = true;
        for (std::size_t shot = 0; shot < spawns.size(); ++shot) schedule(shot);
        timeBtwShots = insertTimeBtwShots;
        freeze = insertFreeze;
        if (timeBtwShots <= 0) stopChasing = true;
    }
}

void VampireSpell::expose(Fields& f) {
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f.required("eh", eh);
    f("aa", aa);
    f("stopChasing", stopChasing);
    exposeSpawns(f);
}

void VampireSpell::started() {
    anim = object().get<engine::SpriteAnimation>();
    aa = false;
    stopChasing = false;
}

// The walls heed neither the vampire's death nor its other attacks.
void VampireSpell::frame() {
    if (freeze <= 0) aa = false;
    stopChasing = false;
    if (fireWallBand.holds(eh->currentHealth) && !cast) {
        cast = true;
        aa = true;
        stopChasing = true;
        if (anim) anim->setTrigger("Attack3");
        schedule(0);
        schedule(1);
        freeze = insertFreeze;
    }
    freeze -= frameTime();
}

}  // namespace game
