#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class EnemyHealth;

/// A door that shows open while `trigger` is up. Levers, pressure zones and plates and the boss arenas
/// write `trigger`; the last writer in a frame wins. Its animation opens and shuts its collider.
class DoorAnim final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    bool trigger = false;  // the door is open

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

/// A door held shut by a guarding enemy: it opens 1.5 s after the enemy dies, and stays open.
class Door3 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh;  // eh: the guard
    bool trigger = false;         // released; never lowered again

protected:
    void started() override;
    void frame() override;

private:
    engine::Sequence openLater();

    engine::SpriteAnimation* anim = nullptr;
    bool opening = false;  // the open latch: the opening has been set going
};

/// A pressure zone: the hero or a push block standing in it holds the door open. Anything of those
/// leaving it shuts the door at once, until the next one that stays opens it again.
class DoorBoxTrigger final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<DoorAnim> dA;  // dA: the door

protected:
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;
};

/// A pressure plate: pressed by the hero or a push block, it holds its door open, and shuts it in
/// every frame it is free, over any other writer of the door.
class ButtonAnim final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<DoorAnim> dA;  // dA: the door

protected:
    void started() override;
    void frame() override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;

private:
    engine::SpriteAnimation* anim = nullptr;
    bool nearButton = false;  // something that presses the plate stays on it
};

/// Shows one of a door's two icons: open or shut.
class DoorsUI final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<DoorAnim> dA;  // dA: the door
    engine::Ref<engine::Object> doorClosed;
    engine::Ref<engine::Object> doorOpen;

protected:
    void frame() override;
};

}  // namespace game
