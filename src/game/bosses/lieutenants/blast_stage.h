#pragma once

#include <array>
#include <cstddef>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/bosses/boss_controller.h"
#include "game/enemies/melee/melee_script.h"

namespace engine {
class Body;
class SpriteAnimation;
}  // namespace engine

namespace game {

class EnemyHealth;
class MorvelController;

/// A lieutenant's blast stages: once in each of four bands of its health it roots itself (a kinematic
/// body), raises its lock for `insertFreeze`, sounds "Explosion1" after the band's delay and, unless the
/// hero is dashing at that moment, blasts the circle at `hitPos` `hitDelay` later. A blast the hero
/// dashed through is spent all the same. Between blasts it gives the body back to physics (dynamic),
/// every frame. It waits for nobody.
class BlastStage : public engine::Component {
public:
    /// What sets one lieutenant's blasts apart.
    struct Shape {
        const char* trigger;
        std::array<HealthBand, 4> bands;
        std::array<double, 4> soundDelays;  // from each blast to its "Explosion1"
        std::size_t popUpStage;             // the only blast that shows the damage pop-up
        PopUp popUp;
    };

    void expose(engine::Fields& fields) override;

    void Sound();  // "Explosion1"

    float freeze = 0;  // what is left of the attack lock
    float insertFreeze = 0;
    bool aa = false;                   // aa: the attack lock
    engine::Ref<EnemyHealth> eh;       // eh: the lieutenant's health
    engine::Ref<MorvelController> rc;  // rc: the hero, whose dash is read
    engine::LayerMask whatIsEnemy;     // the hero's layer
    engine::Ref<engine::Object> hitPos;
    float hitRange = 0;
    float meleeDMG = 0;
    float hitDelay = 0;  // from a blast to its hit test
    engine::Ref<engine::Object> damagePOPUP;
    engine::Ref<engine::Object> damageSpawnPoint;

protected:
    explicit BlastStage(Shape shape);

    void started() override;
    void frame() override;

    /// Whether a blast is under way: a member pauses a sibling for it.
    virtual void blasting(bool on) { (void)on; }

    engine::SpriteAnimation* anim = nullptr;

private:
    engine::Sequence blast(bool popUp);

    Shape shape_;
    HealthStages<4> stages;
    engine::Body* rb = nullptr;
};

}  // namespace game
