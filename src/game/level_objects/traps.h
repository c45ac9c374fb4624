#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class MorvelController;

/// Sets the animation bool "On" of `owner` after `delay` seconds: traps start their animations
/// staggered.
engine::Sequence switchOnAfter(engine::Component& owner, engine::SpriteAnimation* anim, double delay);

/// A trap that tests a box on a fixed rhythm and hurts the hero it finds there: every `insertCoolDown`
/// seconds a cycle starts, and `hitDelay` seconds into it the box is searched. Cycles overlap when the
/// delay is the longer.
class AreaTrap : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float damage = 0;                       // per hit, exposed under the trap's own name
    engine::Ref<engine::Object> attackPos;  // the centre of the box
    float attackRangeX = 0, attackRangeY = 0;
    engine::LayerMask whatIsEnemy;  // the layers searched: the hero's
    float insertCoolDown = 0;       // the period of the cycles
    float hitDelay = 0;             // from the start of a cycle to its test
    float startDelay = 0;           // to the animation's "On", exposed under the trap's own name

protected:
    /// What sets one area trap apart from another.
    struct Row {
        std::string_view damageField;
        std::string_view delayField;  // empty where the trap has no start delay
        void (MorvelController::*hurt)(float);
    };
    explicit AreaTrap(Row row) : row(row) {}

    void started() override;
    void frame() override;

    void countDown() { cooldDown -= frameTime(); }
    /// Starts a cycle once the countdown has run out.
    void cycleWhenDue();

    engine::SpriteAnimation* anim = nullptr;

private:
    engine::Sequence hitAfterDelay();
    /// Searches the box and hurts the hero found there.
    void hit();

    Row row;
    float cooldDown = 0;  // to the next cycle
};

/// Blades: a dash passes them unhurt, and the third fire state takes a tenth.
class Traps final : public AreaTrap {
public:
    Traps();
};

/// Flames: a dash passes them unhurt, and the second fire state takes a tenth.
class FireTraps final : public AreaTrap {
public:
    FireTraps();
};

/// An electric trap that its lever switches: it hurts a dashing hero too. Off, it shows so at once and
/// switches `trapElectro` off with it; its countdown runs on, so switched on after a pause it strikes
/// at once.
class TrapElctro final : public AreaTrap {
public:
    TrapElctro();
    void expose(engine::Fields& fields) override;

    bool trapTrigger = false;             // the trap works; its lever writes it every frame
    engine::Ref<TrapElctro> trapElectro;  // a second trap switched off and on with this one

protected:
    void frame() override;

private:
    bool off = false;  // the off latch: the off state has been shown
};

/// A gear that rolls to and fro between two ends and kills on contact through its trap tag. Stopped by
/// its lever, it halts where it is, keeps its direction and drops its collider, and so is harmless.
class MovingGear : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float insertMoveSpeed = 0;
    bool trapTrigger = false;  // the gear works; its lever writes it every frame

protected:
    /// What sets one gear apart: the axis it rolls along and the names of its two ends.
    struct Row {
        int axis;  // 0: x, 1: y
        std::string_view low, high;
    };
    explicit MovingGear(Row row) : row(row) {}

    void started() override;
    void frame() override;

private:
    Row row;
    float lowEnd = 0, highEnd = 0;  // the ends of its path, lowEnd < highEnd
    float moveSpeed = 0;
    bool moveUP = true;  // rolling toward the high end
    // The working latch: whether the working state has been shown. Unknown until the first frame shows
    // one, so that a gear whose lever stopped it before that frame drops its collider too.
    enum class Shown { unknown, working, stopped } shown = Shown::unknown;
    engine::SpriteAnimation* anim = nullptr;
};

/// Rolls along x between `x1` and `x2`.
class TrapGearX final : public MovingGear {
public:
    TrapGearX() : MovingGear({.axis = 0, .low = "x1", .high = "x2"}) {}
};

/// Rolls along y between `y1` and `y2`.
class TrapGearY final : public MovingGear {
public:
    TrapGearY() : MovingGear({.axis = 1, .low = "y1", .high = "y2"}) {}
};

/// A zone that switches its trap on when the hero first enters it, then goes quiet for the load.
class TrapSpawn final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> trap;

protected:
    void triggerEntered(engine::Collider& other) override;
};

/// Staggers a trap's animation; an animation clip may set `tagNumber` to make the object lethal (1: tag
/// "Trap", a trigger) or a plain wall (2: untagged, solid).
class Delay final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float delay = 0;
    int tagNumber = 0;

protected:
    void started() override;
    void frame() override;
};

/// Staggers a trap's animation, and nothing else.
class Delay2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float delay = 0;

protected:
    void started() override;
};

}  // namespace game
