#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

class CameraController2;

/// What both teleporters share: a target point, the hero's object that they move there, and the
/// camera rig whose follow speed they write in every frame, fast for a while after a teleport and 2
/// otherwise.
class Teleporter : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> Portal;  // the target point
    engine::Ref<engine::Object> Player;  // the hero's object
    engine::Ref<CameraController2> cC2;  // cC2: the camera rig

protected:
    /// Sends the hero, and says so in the debug log: `delay` seconds later it stands at the target's x
    /// and y, at the hero's depth of -1.
    void send(double delay);
    /// Whether a body so tagged is the hero as this teleporter hears it.
    virtual bool hears(std::string_view tag) const = 0;

    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

    float coolDown = 0;     // what is left of the fast follow
    bool nearPort = false;  // the hero stands at the teleporter

private:
    engine::Sequence teleportAfter(double delay);
};

/// A teleporter that the device's interact button ("Fire7") beside it sets off: the hero arrives 0.5 s
/// later, and the camera follows at 20 for `insertCoolDown` seconds. It hears only the device, so it
/// never lies on the only route of a level played by touch.
class Teleportation final : public Teleporter {
public:
    void expose(engine::Fields& fields) override;

    float insertCoolDown = 0;  // how long the camera follows fast

protected:
    void frame() override;
    bool hears(std::string_view tag) const override;
};

/// A teleporter that works in the first fire state only, by itself: a hero tagged "Player" standing in
/// it is sent to the target in the next frame, again in every frame it stays, and the camera follows
/// at 50 for 1 s after it came in. Its capsule collider is on only in that state.
class TeleportationAuto final : public Teleporter {
public:
    void expose(engine::Fields& fields) override;

    int stateMorvel = 0;  // "FireState", as read this frame

protected:
    void frame() override;
    void triggerEntered(engine::Collider& other) override;
    bool hears(std::string_view tag) const override;
};

/// Switches its button teleporter on only while the hero stands in its own zone, so that elsewhere
/// the teleporter neither acts nor writes the camera's follow speed.
class TeleportationDisactivate final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Teleportation> tP;  // tP: the teleporter

protected:
    void frame() override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

private:
    bool nearPort = false;  // the hero stands in the zone
};

}  // namespace game
