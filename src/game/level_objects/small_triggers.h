#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class EnemyHealth;
class VampireDialogue2;

/// A sprite that shows, or hides, while the hero stands in its object's zone, and turns back when the
/// hero leaves.
class ZoneSprite : public engine::Component {
protected:
    explicit ZoneSprite(bool shownInside) : shownInside(shownInside) {}
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

private:
    bool shownInside;
};

/// A wall that turns see-through while the hero stands behind it.
class HiddenWall final : public ZoneSprite {
public:
    HiddenWall() : ZoneSprite(false) {}
};

/// A sign that shows while the hero stands at it.
class TutorialDisplay final : public ZoneSprite {
public:
    TutorialDisplay() : ZoneSprite(true) {}
};

/// A zone that tells the scene when it fills and empties: `ZoneIsOccupied` when the first collider of
/// any kind comes in, `ZoneContinuesToBeOccupied` on every physics step of every collider's stay, and
/// `LastOccupantLeft` when the last one goes. An event with nothing wired to it is not raised.
class OccupiedZone final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Event ZoneIsOccupied;
    engine::Event ZoneContinuesToBeOccupied;
    engine::Event LastOccupantLeft;

protected:
    void created() override;
    void triggerEntered(engine::Collider& other) override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

private:
    std::vector<const engine::Collider*> occupants;  // the colliders inside
};

/// Takes a statue away once its enemy is dead.
class StatueDisappear final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> statue;
    engine::Ref<EnemyHealth> eH;  // eH: the enemy

protected:
    void frame() override;
};

/// Switches an object on when it starts.
class Activate final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> bGs;  // bGs: what it switches on

protected:
    void started() override;
};

/// A zone that switches a coin, a group of enemies and a group of traps off when the hero comes in.
class Deactiv final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> coin, enemies, traps;

protected:
    void triggerEntered(engine::Collider& other) override;
};

/// Switches its own object off when it starts: a thing kept in the scene for later.
class InteractDeactiv final : public engine::Component {
protected:
    void started() override;
};

/// A marker that the hero lights for the rest of the load by walking into it: its animation hears
/// "CheckOn" in every frame from then on, and "CheckOff" in every frame before.
class AnimTrigger final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    bool nearButton = false;  // the hero has come by

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

/// Shows an object (a line of speech, a hint) while the hero stands in its zone, and hides it once the
/// hero has left.
class AnimTrigger3 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> dia;  // dia: what it shows

protected:
    void frame() override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

private:
    bool nearButton = false;  // the hero stands in the zone
};

/// Sets one bool of its own animation from scene events and buttons.
class AnimatorSetBool final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    std::string boolName;  // the animation's bool

    void SetAnimBool(bool active);
    void SetBoolActive();
    void SetBoolInactive();

protected:
    void started() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

/// Turns its object toward the hero in every frame, by the sign of its x scale: (`x`, `y`) with the
/// hero to its right, (-`x`, `y`) to its left, unchanged with the hero straight above or below. The
/// depth of its scale is 0.
class ChangeDirection final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> player;
    float x = 1, y = 1;  // the scale it applies

protected:
    void frame() override;
};

/// A wall of black fire that goes `timeToDestroy` seconds after its boss is down and the boss's
/// closing dialogue has ended.
class FireWallBlack final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh;        // eh: the boss
    engine::Ref<VampireDialogue2> vD2;  // vD2: its closing dialogue
    float timeToDestroy = 0;

    void DestroyWall();

protected:
    void frame() override;
};

/// A zone that switches a group of enemies off when the hero comes in.
class NextsceneDisa final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> enemies;

protected:
    void triggerEntered(engine::Collider& other) override;
};

}  // namespace game
