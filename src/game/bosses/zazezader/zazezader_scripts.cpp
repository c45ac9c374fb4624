#include "game/bosses/zazezader/zazezader_scripts.h"

#include "engine/object.h"
#include "game/bosses/zazezader/electro_shields.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/combat/enemy_health.h"
#include "game/shared/names.h"

namespace game {

using engine::Fields;

// Volleys.

void ZazezaderVolley::expose(Fields& f) {
    BossVolley::expose(f);
    if (own_ != 1) f.required("vF1", vF1);
    if (own_ != 2) f.required("vF2", vF2);
    f.required("vF3", vF3);
    f.required("vF4", vF4);
}

bool ZazezaderVolley::held() const {
    return (vF1 && vF1->aa) || (vF2 && vF2->aa) || vF3->aa || vF3->stopChasing || vF4->aa || eh->dead ||
           vF4->inShield;
}

ZazezaderFOV::ZazezaderFOV() : ZazezaderVolley(1, {.windows = {{75, 100}, {25, 50}}, .soundDelay = 0.2}) {
    clones({{&lightning, &spawnPoint[0], &spikesSpawnDelay},
            {&lightning, &spawnPoint[1], &spikesSpawnDelay},
            {&lightning, &spawnPoint[2], &spikesSpawnDelay},
            {&lightning, &spawnPoint[3], &spikesSpawnDelay},
            {&lightning, &spawnPoint[4], &spikesSpawnDelay2},
            {&lightning, &spawnPoint[5], &spikesSpawnDelay2}});
}

void ZazezaderFOV::expose(Fields& f) {
    ZazezaderVolley::expose(f);
    f.required("lightning", lightning);
    constexpr const char* points[] = {"spawnPoint1", "spawnPoint2", "spawnPoint3",
                                      "spawnPoint4", "spawnPoint5", "spawnPoint6"};
    for (std::size_t i = 0; i < spawnPoint.size(); ++i) f.required(points[i], spawnPoint[i]);
    f("spikesSpawnDelay", spikesSpawnDelay);
    f("spikesSpawnDelay2", spikesSpawnDelay2);
}

ZazezaderFOV2::ZazezaderFOV2() : ZazezaderVolley(2, {.windows = {{50, 75}, {0, 25}}, .soundDelay = 0.2}) {
    clones({{&tornado1, &spawnPoint[0], &spikesSpawnDelay}, {&tornado2, &spawnPoint[1], &spikesSpawnDelay}});
}

void ZazezaderFOV2::expose(Fields& f) {
    ZazezaderVolley::expose(f);
    f.required("tornado1", tornado1);
    f.required("tornado2", tornado2);
    f.required("spawnPoint1", spawnPoint[0]);
    f.required("spawnPoint2", spawnPoint[1]);
    f("spikesSpawnDelay", spikesSpawnDelay);
}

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

bool ZazezaderFOV3::cancelled() const { return eh->dead || vF4->aa; }

bool ZazezaderFOV3::gated() const { return vF1->aa || vF2->aa || vF4->aa || eh->dead || vF4->inShield; }

// Stages.

namespace {
constexpr SummonStages::Names zazezaderNames{
    {"oneEyed1", "oneEyed2", "oneEyed3", "oneEyed4", "oneEyed5", "oneEyed6"},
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

BossSkill& ZazezaderFOV4::shield(std::size_t stage) const {
    const std::array<BossSkill*, 4> byStage{sk3.get(), sk32.get(), sk3b.get(), sk3b2.get()};
    return *byStage[stage];
}

void ZazezaderFOV4::shieldUp(bool up) {
    SummonStages::shieldUp(up);
    object().setTag(up ? tags::Zazezader : tags::Boss);
}

}  // namespace game
