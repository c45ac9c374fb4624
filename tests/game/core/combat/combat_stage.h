#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "game/core/camera/camera_rig.h"
#include "game/core/combat/attacks.h"
#include "game/core/combat/enemy_health.h"
#include "game/core/player/morvel_controller.h"
#include "support/stage.h"

namespace test {

/// A hero with its four attacks facing right, the sound banks, a camera rig, and enemies to place.
/// The hero's controller is placed switched off, so that the flags the attacks read hold what a
/// test sets: on the ground, not dashing, not in a dialogue.
class CombatStage : public Stage {
public:
    CombatStage();

    /// An enemy with `health` on the enemy layer, tagged "Enemy", inside the hit circle unless placed elsewhere.
    game::EnemyHealth& enemy(float health, engine::Vec3 at = {1, 0});
    /// The texts of the pop-ups in the scene now, oldest first.
    std::vector<std::string> popUps() const;
    /// Sets the fire state that the attacks read.
    void fireState(int state);

    engine::Object& hero;
    engine::Object& aim;  // the centre of the hit circle
    game::MorvelController& rp;
    game::LightAttack& light;
    game::HeavyAttack& heavy;
    game::SpecialAttack& special;
    game::SpecialAttack2& special2;
    game::CameraController2& rig;
    engine::Object& lightCD;  // the light attack's cooldown indicator, off until a press
    engine::Object& blue;     // pop-up templates
    engine::Object& red;
    engine::Object& purple;
    engine::Object& spark;  // the hit effect template
};

engine::Settings combatSettings();

}  // namespace test
