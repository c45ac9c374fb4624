#include "game/bosses/summon_stages.h"

#include <tuple>

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/object.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "game/enemies/projectiles/hazards.h"

namespace game {

using engine::Fields;

void fellFollowers(const std::array<engine::Ref<EnemyHealth>, 6>& followers) {
    for (const engine::Ref<EnemyHealth>& follower : followers) follower->currentHealth = 0;
}

// Skills.

void BossSkill::exposeTimes(Fields& f) {
    f("timeToDestroy", timeToDestroy);
    f("timeSound", timeSound);
    f("SoundEffect", SoundEffect);  // a clip of the spell bank, by its name there
    f.method("DestroyEffect", &BossSkill::DestroyEffect);
}

void BossSkill::started() {
    invoke(&BossSkill::Sound, timeSound);
    if (startsStanding()) shieldEnd = false;
}

void BossSkill::Sound() { SoundManagerBoss::PlaySound(SoundEffect); }

// The call issued in its first frame is the one that counts, unless a stage shortens its life.
void BossSkill::frame() {
    if (followersFallen()) end();
    invoke(&BossSkill::DestroyEffect, timeToDestroy);
    pulses();
}

void BossSkill::DestroyEffect() {
    goingByTime();
    end();
}

void BossSkill::end() {
    object().setActive(false);
    shieldEnd = true;
}

void DamagingSkill::exposePulses(Fields& f) {
    f.required("skillPos", skillPos);
    f("whatIsEnemy", whatIsEnemy);
    f("skill01DMG", skill01DMG);
    f("cooldDown", cooldDown);
    f("insertCoolDown", insertCoolDown);
    f("hitDelay", hitDelay);
    f("damagePOPUP", damagePOPUP);
    f.required("damageSpawnPoint", damageSpawnPoint);
    f("rp", rp);
    f("playerTags", playerTags);
}

void DamagingSkill::started() {
    BossSkill::started();
    if (playerTags.empty()) return;
    if (engine::Object* hero = findWithTag(playerTags.front())) rp = hero->get<MorvelController>();
}

void DamagingSkill::pulses() {
    if (cooldDown <= 0) {
        cooldDown = insertCoolDown;
        // A dash at the pulse's start skips that pulse, and this frame's countdown with it.
        if (rp && rp->evade) return;
        std::ignore = pulse();  // a pulse is never called off
    }
    cooldDown -= frameTime();
}

engine::Sequence DamagingSkill::pulse() {
    co_await engine::seconds(hitDelay);
    for (engine::Collider& found : area()) {
        MorvelController* hero = found.object().get<MorvelController>();
        if (!hero) continue;
        hero->TakeSkill01Damage(skill01DMG);
        showDamage(*this, damagePOPUP, damageSpawnPoint, skill01DMG);
    }
}

// Stages.

namespace {
constexpr void (SummonStages::*spawnCalls[])() = {&SummonStages::Spawn<0>, &SummonStages::Spawn<1>,
                                                  &SummonStages::Spawn<2>, &SummonStages::Spawn<3>};
// The followers that each stage switches on, by their places in `followers`.
constexpr std::size_t firstFollower[] = {0, 1, 2, 4};
constexpr std::size_t followerCount[] = {1, 1, 2, 2};
}  // namespace

void SummonStages::expose(Fields& f) {
    f("freeze", freeze);
    f("insertFreeze", insertFreeze);
    f.required("eh", eh);
    f("SpawnDelay", SpawnDelay);
    f("aa", aa);
    f("inShield", inShield);
    for (std::size_t i = 0; i < followers.size(); ++i) f.required(names_.followers[i], followers[i]);
    for (std::size_t i = 0; i < shields.size(); ++i) f.required(names_.shields[i], shields[i]);
}

void SummonStages::started() {
    anim = object().get<engine::SpriteAnimation>();
    aa = false;
    inShield = false;
}

void SummonStages::frame() {
    if (freeze <= 0) aa = false;
    if (const std::optional<std::size_t> stage = stages.enter(eh->currentHealth)) {
        aa = true;
        if (anim) anim->setTrigger("Attack3");
        invoke(&SummonStages::Sound, 0.4);
        invoke(spawnCalls[*stage], SpawnDelay);
        // Also a shield that never came: one hit may jump a whole band.
        if (*stage > 0) shield(*stage - 1).timeToDestroy = 0;
        freeze = insertFreeze;
    }
    for (std::size_t stage = 0; stage < bands.size(); ++stage)
        if (bands[stage].holds(eh->currentHealth)) shieldUp(!shield(stage).shieldEnd);
    freeze -= frameTime();
}

void SummonStages::summon(std::size_t stage) {
    for (std::size_t i = 0; i < followerCount[stage]; ++i) followers[firstFollower[stage] + i]->setActive(true);
    shields[stage]->setActive(true);
}

}  // namespace game
