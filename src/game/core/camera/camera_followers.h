#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace game {

class BossHPUI3;
class EnemySpawner2;
class EpilogueCam;
class EpilogueCam2;

/// Beside the rig on the main camera: while its flag is up, glides the camera to its own second
/// target at its own rates. It never shakes and never follows the player.
class SecondTargetFollower : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> Target2;
    float FollowSpeed = 0;   // horizontal rate, per second
    float FollowSpeed2 = 0;  // vertical rate

protected:
    void frame() override;
    /// Whether the flag it watches is up; an unset one counts as down.
    virtual bool held() const = 0;
};

/// Held by a spawner's arena lock.
class CameraController2Plus final : public SecondTargetFollower {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<EnemySpawner2> eS2;  // eS2: the lock, by `newPos2`

private:
    bool held() const override;
};

/// Held by the two knights' arena.
class CameraController2Plus2 final : public SecondTargetFollower {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<BossHPUI3> hPUI3;  // hPUI3: the arena, by `newPos`

private:
    bool held() const override;
};

/// Held by the first ending's camera trigger.
class CameraController2Plus3 final : public SecondTargetFollower {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<EpilogueCam> eC;  // eC: the trigger, by `newPos`

private:
    bool held() const override;
};

/// Held by the second ending's camera trigger.
class CameraController2Plus4 final : public SecondTargetFollower {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<EpilogueCam2> eC2;  // eC2: the trigger, by `newPos`

private:
    bool held() const override;
};

}  // namespace game
