#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class DoorAnim;
class MovingPlatformX;
class MovingPlatformY;
class StateReset;
class TrapElctro;
class TrapGearX;
class TrapGearY;

/// A lever beside which the interact button ("Fire7") toggles an object state key between 1 and 2.
/// It moves nothing itself: every frame it reads its key and raises (1) or lowers (2) the flag of the
/// object it drives and its own "Activated"; a key never written (0) leaves both alone and the lever
/// inert. While the hero stands in the level-start zone it writes its initial value, so a level starts
/// over there and a death elsewhere keeps what the hero did.
class Lever : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<StateReset> sR;  // sR: the level-start zone
    int state = 0;               // the key's value as read this frame

protected:
    /// What sets one lever apart from another.
    struct Row {
        std::string_view stateField;  // the exposed name of the key's value as read this frame
        std::string_view key;         // its key; empty where the scene names it
        int initial;                  // written while the hero stands in the level-start zone
        bool writesFirst;             // writes its initial value before it reads the key
        bool deviceOnly;              // hears the device's interact button, not the on-screen one
        bool logs;                    // writes "Button Pressed" after a press
    };
    explicit Lever(Row row) : row(row) {}

    /// Raises or lowers the flag of what the lever drives.
    virtual void drive(bool on) = 0;
    virtual std::string_view key() const { return row.key; }

    void started() override;
    void frame() override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

private:
    bool pressed() const;

    Row row;
    engine::SpriteAnimation* anim = nullptr;
    bool nearButton = false;  // the hero stands at the lever
};

/// A lever that opens (1) and shuts (2) a door; the door starts shut.
class DoorLever : public Lever {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<DoorAnim> dA;  // dA: the door

protected:
    using Lever::Lever;
    void drive(bool on) override;
};

class DoorTrigger final : public DoorLever {
public:
    DoorTrigger()
        : DoorLever({.stateField = "doorState",
                     .key = "doorState1",
                     .initial = 2,
                     .writesFirst = false,
                     .deviceOnly = false,
                     .logs = true}) {}
};

class DoorTrigger2 final : public DoorLever {
public:
    DoorTrigger2()
        : DoorLever({.stateField = "doorState",
                     .key = "doorState2",
                     .initial = 2,
                     .writesFirst = true,
                     .deviceOnly = false,
                     .logs = true}) {}
};

class DoorTrigger3 final : public DoorLever {
public:
    DoorTrigger3()
        : DoorLever({.stateField = "doorState",
                     .key = "doorState3",
                     .initial = 2,
                     .writesFirst = true,
                     .deviceOnly = false,
                     .logs = true}) {}
};

/// Starts (1) and stops (2) a platform that moves along x; it starts stopped.
class PlatMoveX final : public Lever {
public:
    PlatMoveX()
        : Lever({.stateField = "platStateX1",
                 .key = "platStateX1",
                 .initial = 2,
                 .writesFirst = false,
                 .deviceOnly = false,
                 .logs = true}) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<MovingPlatformX> mpX;  // mpX: the platform

protected:
    void drive(bool on) override;
};

/// Starts (1) and stops (2) a platform that moves along y; it starts stopped.
class PlatMoveY final : public Lever {
public:
    PlatMoveY()
        : Lever({.stateField = "platStateY1",
                 .key = "platStateY1",
                 .initial = 2,
                 .writesFirst = false,
                 .deviceOnly = false,
                 .logs = true}) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<MovingPlatformY> mpY;  // mpY: the platform

protected:
    void drive(bool on) override;
};

/// Switches the electric trap on (1) and off (2), silently; it starts working.
class Trap12Trigger final : public Lever {
public:
    Trap12Trigger()
        : Lever({.stateField = "electroTrapState1",
                 .key = "electroTrapState1",
                 .initial = 1,
                 .writesFirst = false,
                 .deviceOnly = false,
                 .logs = false}) {}
    void expose(engine::Fields& fields) override;

    engine::Ref<TrapElctro> trapElctro;

protected:
    void drive(bool on) override;
};

/// A lever of gears, under a key its scene names; the gears start working. It hears only the device,
/// so it never lies on the only route of a level played by touch.
class GearLever : public Lever {
public:
    void expose(engine::Fields& fields) override;

    std::string stategear;  // its key's name

protected:
    GearLever()
        : Lever({.stateField = "gearTrapState",
                 .key = {},
                 .initial = 1,
                 .writesFirst = false,
                 .deviceOnly = true,
                 .logs = true}) {}
    std::string_view key() const override { return stategear; }
};

/// Works (1) and stops (2) four vertical gears together.
class Trap9Trigger final : public GearLever {
public:
    void expose(engine::Fields& fields) override;

    std::array<engine::Ref<TrapGearY>, 4> trapGearY;  // set as trapGearY1 to trapGearY4

protected:
    void drive(bool on) override;
};

/// Works (1) and stops (2) one horizontal gear.
class Trap9TriggerX final : public GearLever {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<TrapGearX> trapGearX1;

protected:
    void drive(bool on) override;
};

}  // namespace game
