/*
 * Builds a ready-wired hero, floor and supporting objects for the player tests. The constructor
 * creates what the controller depends on first and the controller last, then fills in its
 * references and tuning values. A test adjusts those values or adds components, calls begin() to
 * run the start steps, and then places zones or sends input. Expected numbers in the tests, such
 * as 30 health or a dash of 2.25 units, follow from the values set here, so changing one means
 * rechecking them.
 */
#pragma once

#include "engine/animation.h"
#include "engine/bodies.h"
#include "engine/drawing.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/attacks.h"
#include "game/core/player/checkpoints.h"
#include "game/core/player/morvel_controller.h"
#include "game/core/player/revive_offer.h"
#include "game/flow_menus/adverts.h"
#include "support/stage.h"

namespace test {

/// A hero standing on a long floor whose top is at y = 0, with everything it is wired to: the camera rig,
/// the revive offer (not armed), the video button, the surviving `GameMaster` and the four attacks, which
/// stay switched off so that only the controller moves the hero.
class HeroStage : public Stage {
public:
    static constexpr float mass = 2;
    static constexpr float runSpeed = 3.8f;

    // Static because the constructor calls it to prepare the base class's argument, before any
    // part of this object exists. It keeps the default tags and appends those used by the hero,
    // its fire states and the zones.
    static engine::Settings settings() {
        engine::Settings s = defaultSettings();
        s.tags.insert(s.tags.end(), {"GM", "Platform", "PlatformMove", "Door", "Ice Crystal", "Gaz", "Enemy2",
                                     "Yellow Fire", "Red Fire", "Purple Fire", "Black Fire", "BlackTrap", "Effect"});
        return s;
    }

    HeroStage() : Stage(settings()) {
        // Defined before the hero's animation component names it. One looping idle state is
        // enough, since the tests look at the parameters and triggers the controller sends.
        engine().animations().define("hero", R"(
parameters: {Speed: float, vSpeed: float, Ground: bool, Dash: trigger, Death: trigger}
states:
  Idle: {loop: true, frames: [Idle1]}
)");
        auto& gmObject = place("GameMaster");
        gmObject.setTag("GM");
        gm = &add<game::GameMaster>(gmObject);

        // One unit thick and centred at -0.5, which puts its top at 0; it runs from x = -100 to
        // 100.
        auto& floor = place("Floor", {0, -0.5f});
        floor.setLayer(ground);
        add<engine::BoxCollider>(floor).size = {200, 1};

        auto& rig = place("Camera");
        camera = &add<game::CameraController2>(rig);
        camera->setEnabled(false);
        auto& offerObject = place("ReviveOffer");
        offer = &add<game::MorvelHP>(offerObject);
        video = &add<game::RewardedAdsButton>(offerObject);

        // The controller spawns copies of this template as hit effects. They carry its tag, which
        // is how effects() finds them.
        effect = &engine().createTemplate("HitEffect");
        effect->setTag("Effect");

        // The box is one unit tall, so a centre at 0.5 puts the feet exactly on the floor.
        hero = &place("Player", {0, 0.5f});
        hero->setTag("Player");
        hero->setLayer(player);
        body = &add<engine::Body>(*hero);
        body->mass = mass;
        body->freezeRotation = true;
        add<engine::BoxCollider>(*hero).size = {0.5f, 1};
        sprite = &add<engine::Sprite>(*hero);
        anim = &add<engine::SpriteAnimation>(*hero);
        anim->controller = "hero";

        heavy = &add<game::HeavyAttack>(*hero);
        light = &add<game::LightAttack>(*hero);
        special = &add<game::SpecialAttack>(*hero);
        special2 = &add<game::SpecialAttack2>(*hero);
        for (engine::Component* a : std::initializer_list<engine::Component*>{heavy, light, special, special2})
            a->setEnabled(false);

        mc = &add<game::MorvelController>(*hero);
        mc->insertMaxSpeed = runSpeed;
        mc->groundCheck = &place("GroundCheck", {0, -0.5f}, hero);
        mc->groundRadiusX = 0.4f;
        mc->groundRadiusY = 0.1f;
        // Accepts the floor's layer alone, so the hero's own collider on layer 1 can't make it
        // count as grounded.
        mc->whatIsGround.bits = 1u << ground;
        // At speed 9 for 0.25 seconds a dash covers 2.25 units, and then cools down for one
        // second.
        mc->insertDashSpeed = 9;
        mc->insertDashTime = 0.25f;
        mc->insertDashCoolDown = 1;
        mc->insertSlow = 2;
        mc->dashAir = &child("DashAir", false);
        mc->cDButton = &place("DashCooldown");
        mc->cDButton->setActive(false);
        mc->morvel = hero;
        mc->heavy = heavy;
        mc->light = light;
        mc->special = special;
        mc->special2 = special2;
        mc->cC2 = camera;
        mc->rHP = offer;
        mc->RewardV = video;
        // Starting health. A test that needs another value overwrites it before begin().
        mc->currentHealth = 30;
        mc->minHealth = -10;
        mc->insertInCombat = 3;
        mc->effect = effect;
        mc->spawnPoint = &place("SpawnPoint", {0, 0.5f}, hero);
        mc->morvelFire = &child("Flame", true);
        fireSprite = &add<engine::Sprite>(*mc->morvelFire);
        mc->deathAir = &child("DeathAir", false);
        mc->poisonSkull = &child("PoisonSkull", false);
        // Poison lasts 2 seconds at 1.5 a second, so one full dose costs 3 health.
        mc->insertPoison = 2;
        mc->poisonDamage = 1.5f;
    }

    /// Runs the start steps and lets the hero settle on the floor.
    void begin() { frames(2); }
    /// Lets the start-up freeze pass, so that the dash is free.
    void pastFreeze() { run(2.1); }

    /// A trigger zone with a tag, placed around the hero.
    engine::Object& zone(std::string_view tag, engine::Vec3 at = {0, 0.5f}, engine::Vec2 size = {2, 2}) {
        // The tag doubles as the object's name. By default the zone is centred on the hero's
        // starting place, so contact is found on the next frames, without movement.
        auto& o = place(std::string(tag), at);
        o.setTag(tag);
        auto& c = add<engine::BoxCollider>(o);
        c.size = size;
        // A solid box here would push or block the hero instead of just reporting contact.
        c.trigger = true;
        return o;
    }

    // Counts the copies present now, not those ever spawned; the template itself is not included,
    // so an unhurt hero gives 0.
    int effects() { return int(engine().findAllWithTag("Effect").size()); }
    float x() const { return hero->position().x; }
    float y() const { return hero->position().y; }

    // Layer numbers, not masks: shift 1 by them to fill a mask, as with whatIsGround.
    static constexpr int player = 1;
    static constexpr int ground = 3;

    // Plain pointers that own nothing, filled in by the constructor so that tests can reach the
    // parts directly.
    game::GameMaster* gm = nullptr;
    game::CameraController2* camera = nullptr;
    game::MorvelHP* offer = nullptr;
    game::RewardedAdsButton* video = nullptr;
    engine::Object* effect = nullptr;
    engine::Object* hero = nullptr;
    engine::Body* body = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::Sprite* fireSprite = nullptr;
    engine::SpriteAnimation* anim = nullptr;
    game::HeavyAttack* heavy = nullptr;
    game::LightAttack* light = nullptr;
    game::SpecialAttack* special = nullptr;
    game::SpecialAttack2* special2 = nullptr;
    game::MorvelController* mc = nullptr;

private:
    // Attaches to the hero, so the hero pointer must already be set when this is called.
    engine::Object& child(std::string name, bool on) {
        auto& o = place(std::move(name), {0, 0.5f}, hero);
        o.setActive(on);
        return o;
    }
};

}  // namespace test
