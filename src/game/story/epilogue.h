#pragma once

#include <array>
#include <string_view>

#include "engine/class_wide.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "game/shared/names.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class CameraController2;
class MorvelController;

// The two endings. In each the hero walks to a final spot, is held there for good, and after a while
// chooses the ending with the light attack; the ending's camera trigger glides the camera to a fixed
// view and brings in what follows the choice: allies, a statue, the credits and their music.

/// What both endings share, on the hero: arriving at the final spot (a trigger of the ending's tag)
/// holds the hero from then on, and a while later the prompt of the player's control set shows; the
/// first light attack after that makes the choice, once.
class EndingChoice : public engine::Component {
public:
    engine::Ref<MorvelController> rC;              // rC: the hero, held from the arrival on
    engine::Ref<engine::Object> Button1;           // the prompt beside the on-screen controls
    engine::Ref<engine::Object> Button2, Button3;  // on-screen buttons hidden on arrival
    int padState = 0;                              // "PADSTATE" at start: 1 when the on-screen controls are hidden
    bool onArea = false;                           // the prompt shows: the choice is armed
    bool theEND = false;                           // the choice was made

protected:
    struct Ending {
        std::string_view arrival;          // the final spot's tag
        double promptDelay;                // seconds from the arrival to the prompt
        engine::ClassWide<bool>* theEND2;  // the class's flag that outlives the scene
    };
    explicit EndingChoice(Ending ending) : ending_(ending) {}

    void exposeChoice(engine::Fields& fields);
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

    /// Issues the prompt of the player's control set and hides the on-screen buttons, after their delays.
    virtual void arrived(double promptDelay) = 0;
    /// What the choice brings besides its flags.
    virtual void chosen() = 0;
    /// Shows a prompt and arms the choice.
    void prompt(const engine::Ref<engine::Object>& button);

private:
    Ending ending_;
    bool choiceLatch = false;  // the choice has been made in this scene load
};

/// The first ending: the hero takes the black fire, and the allies gather round.
class Epilogue1 final : public EndingChoice {
public:
    Epilogue1() : EndingChoice({.arrival = tags::ChangerBlack, .promptDelay = 22, .theEND2 = &theEND2}) {}
    void expose(engine::Fields& fields) override;
    void Button() { prompt(Button1); }
    void Button44() { prompt(Button4); }  // the prompt without the on-screen controls
    void ButtonOff();                     // hides both prompts
    void ButtonOff2();                    // hides the on-screen buttons

    engine::Ref<engine::Object> blackAnger;  // the black fire's fury, shown at the choice
    engine::Ref<engine::Object> Button4;     // the prompt without the on-screen controls
    /// The choice was made; stays up for the rest of the run, for the music of the ending.
    static engine::ClassWide<bool> theEND2;

private:
    void arrived(double promptDelay) override;
    void chosen() override;
};

/// The second ending: the hero gives the flame back and turns to stone under a light.
class Epilogue2 final : public EndingChoice {
public:
    Epilogue2() : EndingChoice({.arrival = tags::EndArea, .promptDelay = 4, .theEND2 = &theEND2}) {}
    void expose(engine::Fields& fields) override;
    void Button() { prompt(Button1); }
    void Button55() { prompt(Button5); }  // the prompt without the on-screen controls
    void ButtonOff();                     // hides both prompts
    void ButtonOff2();                    // hides the on-screen buttons
    void Disappear();                     // the hero's body and flame stop being drawn
    void Appear();                        // shows the statue
    void Appear2();                       // shows the light

    engine::Ref<engine::Object> immortalAnger;       // shown at the choice
    engine::Ref<engine::Object> morvel, morvelFire;  // the hero's body and flame
    engine::Ref<engine::Object> statue, light;
    engine::Ref<engine::Object> Button4;  // a third on-screen button hidden on arrival
    engine::Ref<engine::Object> Button5;  // the prompt without the on-screen controls
    static engine::ClassWide<bool> theEND2;

private:
    void arrived(double promptDelay) override;
    void chosen() override;
};

/// What both endings' camera triggers share: the hero's plain body entering glides the camera to its
/// second target for good, and the credits come with their music.
class EndingCamera : public engine::Component {
public:
    void Credit();  // shows the credits and starts their music

    engine::Ref<CameraController2> cC2;  // cC2: the camera rig, told to stop following
    engine::Ref<engine::Object> creditScene, music;
    bool newPos = false;  // the camera is held at the fixed view

protected:
    void exposeCamera(engine::Fields& fields);
    void triggerEntered(engine::Collider& other) override;
    /// After the camera is held.
    virtual void arrived() {}
};

/// The first ending's camera: the allies come in one after another, and after the choice the statue
/// and then the credits.
class EpilogueCam final : public EndingCamera {
public:
    void expose(engine::Fields& fields) override;
    /// Shows ally N (the sixth call brings the last six together).
    template <int N>
    void Apear();
    void Statue();

    engine::Ref<Epilogue1> eP1;                          // eP1: the ending's choice
    std::array<engine::Ref<engine::Object>, 11> allies;  // scenes set them as ally1 to ally11
    engine::Ref<engine::Object> statue;

protected:
    void physicsStep() override;

private:
    void arrived() override;
};

/// The second ending's camera: the credits follow the choice.
class EpilogueCam2 final : public EndingCamera {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<Epilogue2> eP2;  // eP2: the ending's choice

protected:
    void physicsStep() override;
};

/// The epilogue enemy's sensor: up while the hero is within reach.
class EpilogueFOV final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> attackPos;
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;  // the hero's layer
    bool stopChasing = false;

protected:
    void frame() override;
};

/// A foe of the epilogue that walks up to the hero and stops once the hero is within its sensor's reach.
class EpilogueEnemy final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> chasePos;  // centre of the chase box
    float chaseRangeX = 0, chaseRangeY = 0;
    engine::LayerMask whatIsEnemy;       // the hero's layer
    engine::Ref<engine::Object> player;  // the hero, for its position
    float speed = 0;                     // units per second
    engine::Ref<EpilogueFOV> eF;         // eF: the sensor
    float x = 0, y = 0;                  // the scale's size when it turns

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

}  // namespace game
