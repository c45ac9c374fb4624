/*
 * Turns falling health into one-off blasts. Each frame first releases an expired lock, then asks
 * `stages` whether the health has entered a new band. If so, it sets the lock and the body,
 * schedules the sound and starts `blast()`, which waits before it searches its circle. The band's
 * index selects both the sound delay and whether the pop-up shows.
 */
#include "game/bosses/lieutenants/blast_stage.h"

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/enemies/projectiles/hazards.h"

namespace game {

BlastStage::BlastStage(Shape shape) : shape_(shape), stages{shape.bands} {}

void BlastStage::expose(engine::Fields& f) {
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f("aa", aa);
    f.required("eh", eh);
    f.required("rc", rc);
    f("whatIsEnemy", whatIsEnemy);
    f.required("hitPos", hitPos);
    f("hitRange", hitRange);
    f("meleeDMG", meleeDMG);
    f("hitDelay", hitDelay);
    f("damagePOPUP", damagePOPUP, shape_.popUp == PopUp::always ? engine::Need::required : engine::Need::optional);
    f.required("damageSpawnPoint", damageSpawnPoint);
    f.method("Sound", &BlastStage::Sound);
}

void BlastStage::started() {
    anim = object().get<engine::SpriteAnimation>();
    rb = object().get<engine::Body>();
    aa = false;
}

void BlastStage::frame() {
    // Release comes before the stage test, so a blast that starts on this same frame keeps its
    // lock and its kinematic body.
    if (freeze <= 0) {
        aa = false;
        if (rb) rb->type = engine::BodyType::dynamic;
        blasting(false);
    }
    if (const std::optional<std::size_t> stage = stages.enter(eh->currentHealth)) {
        blasting(true);
        aa = true;
        if (rb) rb->type = engine::BodyType::kinematic;
        if (anim) anim->setTrigger(shape_.trigger);
        // A band entered while an earlier lock still runs starts the lock afresh; the two times
        // are not added.
        freeze = insertFreeze;
        invoke(&BlastStage::Sound, shape_.soundDelays[*stage]);
        // A dash at the moment of the blast leaves it harmless, and the lock runs from the next frame.
        if (rc->evade) return;
        // The pop-up choice is fixed here and carried through the wait, since `stage` belongs to
        // this frame alone.
        std::ignore = blast(*stage == shape_.popUpStage && shape_.popUp != PopUp::none);
    }
    freeze -= frameTime();
}

void BlastStage::Sound() { SoundManagerBoss::PlaySound("Explosion1"); }

// Like any pending blow, it tests nothing but its circle when it lands.
engine::Sequence BlastStage::blast(bool popUp) {
    co_await engine::seconds(hitDelay);
    for (engine::Collider& found : physics().overlapCircle(hitPos->position().xy(), hitRange, whatIsEnemy)) {
        MorvelController* hero = found.object().get<MorvelController>();
        if (!hero) continue;
        hero->TakeMeleeDamage(meleeDMG);
        if (popUp) showDamage(*this, damagePOPUP, damageSpawnPoint, meleeDMG);
    }
}

}  // namespace game
