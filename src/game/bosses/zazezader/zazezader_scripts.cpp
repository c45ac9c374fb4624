/*
 * Gives Zazezader's scripts their fields, their attack rows and the conditions under which they
 * wait for each other. Control passes through flags: a script's `aa` says that it is acting, its
 * `stopChasing` that the hero is in reach, and the siblings read them in `held()`, `gated()`,
 * `cancelled()`, `chaseHeld()` and `facingHeld()`. The swing takes precedence over the volleys:
 * its reach alone holds them, while only their locks hold it.
 */
#include "game/bosses/zazezader/zazezader_scripts.h"

#include "engine/object.h"
#include "game/bosses/zazezader/electro_shields.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

void EnemyZazezader::expose(Fields& f) {
    BossController::expose(f);
    f.required("vF1", vF1);
    f.required("vF2", vF2);
    f.required("vF3", vF3);
    f.required("vF4", vF4);
}

// The stage script counts here by its lock only; its `stopChasing` is not read.
bool EnemyZazezader::chaseHeld() const {
    return vF1->aa || vF1->stopChasing || vF2->aa || vF2->stopChasing || vF3->aa || vF3->stopChasing || vF4->aa ||
           eh->dead;
}

// Reach does not count here, so she goes on turning toward a hero who is in range until an attack
// raises its lock.
bool EnemyZazezader::facingHeld() const { return vF1->aa || vF2->aa || vF3->aa || vF4->aa || eh->dead; }

// Volleys.

namespace {
// Her volleys look in a box before her and play no sound of their own.
constexpr decltype(VolleyScript::Shape::cycle) volleyCycle = {
    .trigger = "Attack1", .reload = "insertTimeBtwShots", .boxWidth = "attackRangeX", .boxHeight = "attackRangeY"};
}  // namespace

void ZazezaderVolley::expose(Fields& f) {
    BandedVolley::expose(f);
    // A volley's reference to itself stays null, which is why `held()` tests `vF1` and `vF2`
    // before reading them. `vF3` and `vF4` are required in both volleys and are read untested.
    if (own_ != 1) f.required("vF1", vF1);
    if (own_ != 2) f.required("vF2", vF2);
    f.required("vF3", vF3);
    f.required("vF4", vF4);
}

bool ZazezaderVolley::held() const {
    return (vF1 && vF1->aa) || (vF2 && vF2->aa) || vF3->aa || vF3->stopChasing || vF4->aa || eh->dead || vF4->inShield;
}

// These bands and those of `ZazezaderFOV2` interleave, so her health picks the volley: at 60 the
// tornadoes come, at 40 the lightning. Changing a band here means changing its neighbour there, or
// the two overlap or leave a gap.
ZazezaderFOV::ZazezaderFOV()
    : ZazezaderVolley(1,
                      {.cycle = volleyCycle,
                       .releases = {{"lightning", "spawnPoint1", "spikesSpawnDelay"},
                                    {"lightning", "spawnPoint2", "spikesSpawnDelay"},
                                    {"lightning", "spawnPoint3", "spikesSpawnDelay"},
                                    {"lightning", "spawnPoint4", "spikesSpawnDelay"},
                                    {"lightning", "spawnPoint5", "spikesSpawnDelay2"},
                                    {"lightning", "spawnPoint6", "spikesSpawnDelay2"}}},
                      {HealthBand::between(75, 100), HealthBand::between(25, 50)}) {}

ZazezaderFOV2::ZazezaderFOV2()
    : ZazezaderVolley(2,
                      {.cycle = volleyCycle,
                       .releases = {{"tornado1", "spawnPoint1", "spikesSpawnDelay"},
                                    {"tornado2", "spawnPoint2", "spikesSpawnDelay"}}},
                      {HealthBand::between(50, 75), HealthBand::between(0, 25)}) {}

// The swing.

ZazezaderFOV3::ZazezaderFOV3()
    : MeleeScript({.trigger = "Attack2",
                   .sounds = {{0, SoundManagerBoss2::PlaySound, "Spell14"}},
                   .blows = {PopUp::always},
                   .hitBox = true,
                   .detectionBox = true}) {}

void ZazezaderFOV3::expose(Fields& f) {
    exposeAttack(f);
    exposePopUp(f, engine::Need::required);
    f.required("vF1", vF1);
    f.required("vF2", vF2);
    f.required("vF4", vF4);
}

// A volley's lock is missing here on purpose of the split with `gated()`: it bars a new swing but
// does not call off a blow already pending.
bool ZazezaderFOV3::cancelled() const { return eh->dead || vF4->aa; }

bool ZazezaderFOV3::gated() const { return vF1->aa || vF2->aa || vF4->aa || eh->dead || vF4->inShield; }

// Stages.

namespace {
constexpr SummonStages::Names zazezaderNames{{"oneEyed1", "oneEyed2", "oneEyed3", "oneEyed4", "oneEyed5", "oneEyed6"},
                                             {"electroShield1", "electroShield2", "electroShield3", "electroShield4"}};
}

ZazezaderFOV4::ZazezaderFOV4() : SummonStages(zazezaderNames) {}

void ZazezaderFOV4::expose(Fields& f) {
    SummonStages::expose(f);
    f.required("sk3", sk3);
    f.required("sk32", sk32);
    f.required("sk3b", sk3b);
    f.required("sk3b2", sk3b2);
}

// `stage` counts from 0 and must stay below 4, since the array is indexed unchecked: 2 gives
// `sk3b`, the shield of stage 3.
BossSkill& ZazezaderFOV4::shield(std::size_t stage) const {
    const std::array<BossSkill*, 4> byStage{sk3.get(), sk32.get(), sk3b.get(), sk3b2.get()};
    return *byStage[stage];
}

void ZazezaderFOV4::shieldUp(bool up) {
    SummonStages::shieldUp(up);
    object().setTag(up ? tags::Zazezader : tags::Boss);
}

}  // namespace game
