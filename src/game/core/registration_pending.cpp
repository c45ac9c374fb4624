// Families whose classes are still to come. Until each lands, its shared classes stand here with the
// fields their header declares and no behaviour, so that the hero can be wired and run: an attack never
// starts, the camera holds still, and the sound banks play nothing. Each family's own code replaces its part.
#include "engine/registry.h"
#include "game/core/audio/sound_banks.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/attacks.h"
#include "game/core/player/morvel_controller.h"
#include "game/core/registration.h"

namespace game {

namespace {
// The fields every attack shares.
template <class A, class B, class C>
void attackFields(engine::Fields& f, float& insertCoolDown, float& insertfreeze, float& coolDown, float& freeze,
                  engine::Ref<engine::Object>& attackPos, float& attackRange, engine::LayerMask& whatIsEnemy,
                  engine::Ref<MorvelController>& rp, const char* n1, engine::Ref<A>& r1, const char* n2,
                  engine::Ref<B>& r2, const char* n3, engine::Ref<C>& r3, engine::Ref<engine::Object>& blue,
                  engine::Ref<engine::Object>& red, engine::Ref<engine::Object>& purple,
                  engine::Ref<engine::Object>& spawnPoint) {
    f("insertCoolDown", insertCoolDown);
    f("insertfreeze", insertfreeze);
    f("coolDown", coolDown);
    f("freeze", freeze);
    f("attackPos", attackPos);
    f("attackRange", attackRange);
    f("whatIsEnemy", whatIsEnemy);
    f("rp", rp);
    f(n1, r1);
    f(n2, r2);
    f(n3, r3);
    f("damagePOPUPBlue", blue);
    f("damagePOPUPRed", red);
    f("damagePOPUPPurple", purple);
    f("damageSpawnPoint", spawnPoint);
}
}  // namespace

void LightAttack::expose(engine::Fields& f) {
    attackFields(f, insertCoolDown, insertfreeze, coolDown, freeze, attackPos, attackRange, whatIsEnemy, rp, "heavy",
                 heavy, "special", special, "special2", special2, damagePOPUPBlue, damagePOPUPRed, damagePOPUPPurple,
                 damageSpawnPoint);
    f("lA", lA);
    f("lightDamage", lightDamage);
    f("cDButton", cDButton);
}
void LightAttack::started() {}
void LightAttack::frame() {}

void HeavyAttack::expose(engine::Fields& f) {
    attackFields(f, insertCoolDown, insertfreeze, coolDown, freeze, attackPos, attackRange, whatIsEnemy, rp, "light",
                 light, "special", special, "special2", special2, damagePOPUPBlue, damagePOPUPRed, damagePOPUPPurple,
                 damageSpawnPoint);
    f("hA", hA);
    f("heavyDamage", heavyDamage);
    f("morvel", morvel);
}
void HeavyAttack::started() {}
void HeavyAttack::frame() {}

void SpecialAttack::expose(engine::Fields& f) {
    attackFields(f, insertCoolDown, insertfreeze, coolDown, freeze, attackPos, attackRange, whatIsEnemy, rp, "light",
                 light, "heavy", heavy, "special2", special2, damagePOPUPBlue, damagePOPUPRed, damagePOPUPPurple,
                 damageSpawnPoint);
    f("sA", sA);
    f("specialDamage", specialDamage);
    f("cDButton", cDButton);
}
void SpecialAttack::started() {}
void SpecialAttack::frame() {}

void SpecialAttack2::expose(engine::Fields& f) {
    attackFields(f, insertCoolDown, insertfreeze, coolDown, freeze, attackPos, attackRange, whatIsEnemy, rp, "light",
                 light, "heavy", heavy, "special", special, damagePOPUPBlue, damagePOPUPRed, damagePOPUPPurple,
                 damageSpawnPoint);
    f("sA2", sA2);
    f("specialDamage2", specialDamage2);
    f("cDButton", cDButton);
}
void SpecialAttack2::started() {}
void SpecialAttack2::frame() {}

void registerCombat(engine::Registry& r) {
    r.add<LightAttack>("LightAttack");
    r.add<HeavyAttack>("HeavyAttack");
    r.add<SpecialAttack>("SpecialAttack");
    r.add<SpecialAttack2>("SpecialAttack2");
}

void SoundManager::PlaySound(std::string_view) {}
void SoundManager::PlaySound() {}
void SoundManager::expose(engine::Fields& f) {
    f("rp", rp);
    f("footStep", footStep);
}
void SoundManager::started() {}
void SoundManager2::PlaySound(std::string_view) {}
void SoundManager2::started() {}
void SoundManager3::PlaySound(std::string_view) {}
void SoundManager3::started() {}
void SoundManagerBoss::PlaySound(std::string_view) {}
void SoundManagerBoss::started() {}
void SoundManagerBoss2::PlaySound(std::string_view) {}
void SoundManagerBoss2::started() {}
void SoundManagerMenu::PlaySound(std::string_view) {}
void SoundManagerMenu::started() {}

void registerAudio(engine::Registry& r) {
    r.add<SoundManager>("SoundManager");
    r.add<SoundManager2>("SoundManager2");
    r.add<SoundManager3>("SoundManager3");
    r.add<SoundManagerBoss>("SoundManagerBoss");
    r.add<SoundManagerBoss2>("SoundManagerBoss2");
    r.add<SoundManagerMenu>("SoundManagerMenu");
}

void CameraController2::expose(engine::Fields& f) {
    f("FollowSpeed", FollowSpeed);
    f("FollowSpeed2", FollowSpeed2);
    f("Target", Target);
    f("Target2", Target2);
    f("insertShakeDuration", insertShakeDuration);
    f("shakeDuration", shakeDuration);
    f("shakeMagnitude", shakeMagnitude);
    f("dampingSpeed", dampingSpeed);
    f("stopFollow", stopFollow);
}
void CameraController2::TriggerShake() {}
void CameraController2::started() {}
void CameraController2::frame() {}

void registerCamera(engine::Registry& r) { r.add<CameraController2>("CameraController2"); }

}  // namespace game
