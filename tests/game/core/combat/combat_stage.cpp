/*
 * Builds the scene that the combat tests share: a hero with four attacks that know each other, a
 * hit circle in front of it, pop-up and spark templates, three sound sources and a camera rig. The
 * constructor places and links all of it; a test then adds enemies, changes the public fields and
 * steps the engine. Enemies made here point back at the same hero, rig and spark, so the outcome
 * of a blow can be read from the stage.
 */
#include "combat_stage.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/bodies.h"
#include "engine/engine.h"
#include "engine/interface.h"
#include "engine/preferences.h"
#include "game/core/audio/sound_banks.h"

namespace test {

using namespace engine;

Settings combatSettings() {
    Settings s = Stage::defaultSettings();
    s.tags = {"Untagged",  "Player", "Red Fire", "Purple Fire", "Enemy", "Boss",     "Vampire",
              "Zazezader", "Knight", "Lieu1",    "Trap",        "Trap2", "BlackTrap"};
    return s;
}

namespace {
// The WorldText is what popUps() collects, so a clone of this template is listed there with its
// text.
Object& popUpTemplate(Engine& e, const char* name) {
    Object& t = e.createTemplate(name);
    t.add<WorldText>();
    return t;
}
}  // namespace

// The members are references initialised in the order of their declaration, so `hero` has to stay
// first: the aim and the attacks are placed on it.
CombatStage::CombatStage()
    : Stage(combatSettings()),
      hero(place("Hero")),
      aim(place("Aim", {1, 0}, &hero)),
      rp(add<game::MorvelController>(hero)),
      light(add<game::LightAttack>(hero)),
      heavy(add<game::HeavyAttack>(hero)),
      special(add<game::SpecialAttack>(hero)),
      special2(add<game::SpecialAttack2>(hero)),
      rig(add<game::CameraController2>(place("Camera"))),
      lightCD(place("LightCD")),
      blue(popUpTemplate(engine(), "Blue")),
      red(popUpTemplate(engine(), "Red")),
      purple(popUpTemplate(engine(), "Purple")),
      spark(engine().createTemplate("Spark")) {
    hero.setTag("Player");
    hero.setLayer(1);
    add<Body>(hero).type = BodyType::kinematic;
    add<BoxCollider>(hero).size = {0.5f, 1};
    add<SpriteAnimation>(hero);
    rp.grounded = true;
    rp.insertInCombat = 3;
    rp.setEnabled(false);

    add<Image>(lightCD);
    lightCD.setActive(false);

    for (game::PlayerAttack* a : std::vector<game::PlayerAttack*>{&light, &heavy, &special, &special2}) {
        a->rp = &rp;
        a->attackPos = &aim;
        a->attackRange = 1;
        // Bit 2 matches the layer 2 that enemy() sets. The hero itself is on layer 1 and so
        // outside the mask.
        a->whatIsEnemy = LayerMask{1u << 2};
        a->insertCoolDown = 2;
        // Each names the other three.
        if (a != &light) a->light = &light;
        if (a != &heavy) a->heavy = &heavy;
        if (a != &special) a->special = &special;
        if (a != &special2) a->special2 = &special2;
        a->damagePOPUPBlue = &blue;
        a->damagePOPUPRed = &red;
        a->damagePOPUPPurple = &purple;
        a->damageSpawnPoint = &aim;
    }
    // The four damages differ, so the health lost tells which attack landed: 10 becomes 8 after a
    // light hit and 5 after a heavy one.
    light.lightDamage = 2;
    heavy.heavyDamage = 5;
    heavy.morvel = &hero;
    special.specialDamage = 3;
    special2.specialDamage2 = 4;
    light.cDButton = &lightCD;

    auto bank = [this](const char* name) -> Object& {
        Object& o = place(name);
        add<SoundSource>(o);
        return o;
    };
    add<game::SoundManager>(bank("Player sounds"));
    add<game::SoundManager2>(bank("Enemy sounds"));
    add<game::SoundManagerBoss>(bank("Spell sounds"));
    fireState(1);
}

game::EnemyHealth& CombatStage::enemy(float health, Vec3 at) {
    Object& o = place("Enemy", at);
    o.setTag("Enemy");
    o.setLayer(2);
    add<Body>(o).type = BodyType::kinematic;
    add<CapsuleCollider>(o).size = {0.4f, 0.8f};
    add<SpriteAnimation>(o);
    auto& eh = add<game::EnemyHealth>(o);
    eh.currentHealth = health;
    eh.Enemy = &o;
    eh.playerPos = &hero;
    eh.cC2 = &rig;
    eh.insertKnockBackCD = 0.5f;
    // Both effect slots share one template, so counting clones named "Spark" covers either of
    // them.
    eh.effect = &spark;
    eh.effect2 = &spark;
    return eh;
}

std::vector<std::string> CombatStage::popUps() const {
    std::vector<std::string> out;
    // The cast is needed because engine() can't be called on a const stage; the loop only reads
    // the texts.
    for (WorldText* t : const_cast<CombatStage*>(this)->engine().all<WorldText>()) out.push_back(t->text);
    return out;
}

void CombatStage::fireState(int state) { engine().prefs().setInt("FireState", state); }

}  // namespace test
