#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController2;
class DoorAnim;
class EnemyHealth;
class VampireDialogue;
class VampireDialogue0;
class VampireDialogue2;
class VampireDialogue4;
class VampireDialogue5;

// The boss arenas: trigger zones across the way into a fight. Entered by the hero, an arena locks the
// camera onto itself and raises `spawned` for the fight gates; it shows the boss's health-bar group
// once the fight has started, hides it when the boss's health reaches 0, and some time after the
// closing dialogue frees the camera, opens the doors and goes. Its timed steps are delayed calls on
// itself, issued again in every frame in which their condition holds, so they run in the order issued.

/// The arena of a one-boss fight behind a fight gate.
class BossHPUI final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    void Activate();     // shows the bar group
    void Deactivate2();  // hides it
    void Deactivate();   // the teardown

    engine::Ref<engine::Object> Boss;     // the boss's health-bar group
    engine::Ref<EnemyHealth> eh;          // eh: the boss's health
    float timeToDeactivate = 0;           // from the closing dialogue's close to the teardown
    engine::Ref<CameraController2> cC2;   // cC2: the camera rig
    engine::Ref<engine::Camera> cam;      // the main camera
    engine::Ref<engine::Object> bossCam;  // kept for the scene
    engine::Ref<VampireDialogue2> vD2;    // vD2: the closing dialogue
    engine::Ref<DoorAnim> dA;             // dA: the entrance door
    engine::Ref<DoorAnim> dA2;            // dA2: the exit door
    bool newPos = false;                  // the camera lock: set at entry, cleared at teardown
    int dialogueState = 0;                // the dialogue state as read this frame
    engine::Ref<VampireDialogue> vD;      // vD: the pre-fight dialogue
    bool spawned = false;                 // the hero has entered the arena

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;
};

/// Switches the two knights on when the hero enters their arena.
class Boss6Spawner final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> knight1, knight2;  // placed switched off
    bool spawned = false;                          // the hero has entered

protected:
    void started() override;
    void triggerEntered(engine::Collider& other) override;
};

/// The two knights' arena: the camera lock, the knights' bar groups and the teardown. It also goes once
/// the line for both knights falling together has closed, since that line shuts the two closing lines
/// that it otherwise waits for.
class BossHPUI3 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    void Activate();     // shows both bar groups
    void Deactivate2();  // hides them
    void Deactivate();   // the teardown

    engine::Ref<engine::Object> Boss, Boss2;  // the knights' health-bar groups
    engine::Ref<EnemyHealth> eh, eh2;         // eh, eh2: the knights' health
    float timeToDeactivate = 0;
    engine::Ref<CameraController2> cC2;       // cC2: the camera rig
    engine::Ref<VampireDialogue4> vD4, vD42;  // vD4, vD42: each knight's closing line
    engine::Ref<VampireDialogue5> vD5;        // vD5: the closing line when both fall together
    engine::Ref<DoorAnim> dA2;                // dA2: the exit door
    bool newPos = false;                      // the camera lock
    engine::Ref<VampireDialogue0> vD0;        // vD0: the knights' last pre-fight dialogue
    int dialogueState = 0;                    // the dialogue state as read this frame
    engine::Ref<Boss6Spawner> b6S;            // b6S: the knights' spawner, by `spawned`

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;
};

/// Places and zooms the camera over the knights' fight and shows a second set of their bars and titles,
/// on every entry; once both knights are below 1 health it gives the camera back to its rig.
class Knight1And2HPUI final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    void deactivate();  // the teardown

    engine::Ref<engine::Object> knight1Title, knight1HP, knight1HPEmpty;
    engine::Ref<engine::Object> knight2Title, knight2HP, knight2HPEmpty;
    engine::Ref<EnemyHealth> knight1Health, knight2Health;
    float timeToDeactivate = 0;
    engine::Ref<CameraController2> cC2;   // cC2: the camera rig, switched off while the camera is placed
    engine::Ref<engine::Camera> cam;      // the main camera
    engine::Ref<engine::Object> bossCam;  // where the camera is placed

protected:
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    void show(bool on);
};

/// An arena that snaps the camera to a point and lets a portal fade 2 s after the entry.
class BossHPUI2 final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    void deactivate();  // the teardown

    engine::Ref<engine::Object> Boss;  // shown at the entry
    engine::Ref<EnemyHealth> eh;       // eh: the boss's health
    float timeToDeactivate = 0;
    engine::Ref<CameraController2> cC2;   // cC2: the camera rig
    engine::Ref<engine::Camera> cam;      // the main camera
    engine::Ref<engine::Object> bossCam;  // where the camera is placed
    engine::Ref<VampireDialogue2> vD2;    // vD2: the closing dialogue
    engine::Ref<DoorAnim> dA;             // dA: the door
    engine::Ref<engine::Object> portal;

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    engine::Sequence closePortal();
};

/// A piece of an arena that goes when its boss dies.
class BossColl final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<EnemyHealth> eH;  // eH: the boss's health

protected:
    void frame() override;
};

/// An arena's border, which keeps its colliders and is never seen.
class BossWall final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    engine::Ref<engine::Object> bossBorder;  // the border, whose picture is hidden

protected:
    void frame() override;
};

/// Marks a place in an arena; it does nothing.
class BossNoRespawn final : public engine::Component {};

}  // namespace game
