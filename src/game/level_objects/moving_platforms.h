#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace engine {
class OneWayPlatform;
class SpriteAnimation;
}  // namespace engine

namespace game {

class MorvelController;

/// A platform that travels to and fro between two coordinates on one axis. The hero rides it by
/// parenting itself to its solid collider, which the scene tags "PlatformMove". While the hero stands
/// on it the hero's base run speed is 7 (how, each member says); leaving its trigger sets 3.8.
/// Those that pause stand still 1 s past each end and go back at 2 units a second, whatever speed
/// the scene gave their first leg; an end reached within 2 s of the last pause turns them at once.
class PingPongPlatform : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float moveSpeed = 0;               // units per second; the scene's for the first leg only
    engine::Ref<MorvelController> rp;  // rp: the hero, whose base run speed it writes

protected:
    /// What sets one platform apart from another.
    struct Row {
        int axis;                     // 0: x, 1: y
        std::string_view low, high;   // the names of its two ends
        std::string_view towardName;  // the exposed name of its direction
        bool pauses;                  // stands still past each end
    };
    explicit PingPongPlatform(Row row) : row(row) {}

    void frame() override;
    /// On every physics step of a stay in its trigger: a grounded hero runs at 7.
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

    /// One frame's travel.
    void travel();

private:
    // The two steps of an end pause: back at 2, and the latch cleared.
    void resume();
    void unlatch();

    Row row;
    float lowEnd = 0, highEnd = 0;  // the ends of its path, lowEnd < highEnd
    bool moveRight = true;          // toward the high end; moveUP on the vertical ones
    bool paused = false;            // the pause latch: a pause began less than 2 s ago
};

/// A platform that runs only while its lever holds `platTrigger` up, and pauses at its ends. Stopped,
/// it stands and tests nothing, and anything resting in its trigger sets the hero's base speed to 3.8.
class SwitchedPlatform : public PingPongPlatform {
public:
    void expose(engine::Fields& fields) override;

    bool platTrigger = false;  // the platform runs; its lever writes it every frame

protected:
    using PingPongPlatform::PingPongPlatform;
    void frame() override;
    void triggerStaying(engine::Collider& other) override;
};

/// Moves along x while `platTrigger` is up.
class MovingPlatformX final : public SwitchedPlatform {
public:
    MovingPlatformX()
        : SwitchedPlatform({.axis = 0, .low = "x1", .high = "x2", .towardName = "moveRight", .pauses = true}) {}
};

/// Moves along y while `platTrigger` is up.
class MovingPlatformY final : public SwitchedPlatform {
public:
    MovingPlatformY()
        : SwitchedPlatform({.axis = 1, .low = "y1", .high = "y2", .towardName = "moveUP", .pauses = true}) {}
};

/// Always moving along x, turning at once at its ends.
class AutoMovingPlatformX final : public PingPongPlatform {
public:
    AutoMovingPlatformX()
        : PingPongPlatform({.axis = 0, .low = "x1", .high = "x2", .towardName = "moveRight", .pauses = false}) {}
};

/// Always moving along x, pausing at its ends.
class AutoMovingPlatformX2 final : public PingPongPlatform {
public:
    AutoMovingPlatformX2()
        : PingPongPlatform({.axis = 0, .low = "x1", .high = "x2", .towardName = "moveRight", .pauses = true}) {}
};

/// Always moving along y, pausing at its ends.
class AutoMovingPlatformY final : public PingPongPlatform {
public:
    AutoMovingPlatformY()
        : PingPongPlatform({.axis = 1, .low = "y1", .high = "y2", .towardName = "moveUP", .pauses = true}) {}
};

/// Always moving along y, turning at once at its ends.
class AutoMovingPlatformY2 final : public PingPongPlatform {
public:
    AutoMovingPlatformY2()
        : PingPongPlatform({.axis = 1, .low = "y1", .high = "y2", .towardName = "moveUP", .pauses = false}) {}
};

/// A switch that keeps no key: the device's interact button ("Fire7") beside it starts both of its
/// platforms if either stands, and stops both if both run. A key lever on the same platform
/// overwrites it in the next frame. It hears only the device, so it never lies on the only route.
class AnimTrigger2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MovingPlatformX> mpX;  // mpX: the platform along x
    engine::Ref<MovingPlatformY> mpY;  // mpY: the platform along y

protected:
    void started() override;
    void frame() override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

private:
    bool nearButton = false;  // the hero stands at the switch
    engine::SpriteAnimation* anim = nullptr;
};

/// A one-way platform, solid from above, that the hero drops through: down (the on-screen "Fire3" or
/// the device's "Vertical" below 0) near it turns its solid side away, and a jump turns it back.
/// `down`, a hint, shows while the hero is near.
class Platform final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    bool withinRange = false;          // the hero stands in its trigger
    engine::Ref<engine::Object> down;  // shown while the hero is near
    bool revertAxis = false;           // dropped, and the on-screen down not yet let go

protected:
    void started() override;
    void frame() override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

private:
    engine::OneWayPlatform* effector = nullptr;  // its own
};

}  // namespace game
