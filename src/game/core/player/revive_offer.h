#pragma once

#include "engine/class_wide.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

class EnemyHealth;
class MorvelController;

/// The revive offer, on a trigger zone that arms it: when the player's health reaches 0 it stops time and
/// shows its panel, where a rewarded video can be watched; its decline button closes it. Whether the
/// player is revived or dies is the player's own decision, which reads `revive2`.
class MorvelHP final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    /// The decline button: time runs again and the offer is closed for the rest of the load.
    void DPause();

    engine::Ref<MorvelController> rC;  // rC: the player
    engine::Ref<engine::Object> panel, pauseMenu, unPause;
    int insert_revive2 = 2;                   // the offer's state at start
    int revive2 = 2;                          // 2: not armed, or closed; 0 or 1: armed
    static engine::ClassWide<bool> isPaused;  // the offer's panels are shown

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    engine::Sequence switchZoneOff();
    engine::Sequence openOffer();
    void close();
    engine::Sequence closePanels();

    bool offered = false;  // the offer has been opened in this load
    bool open = false;     // time is stopped for it and its panels are up
};

/// Switches the box collider of its own object off once its enemy is dead.
class MorvelHPDisapear final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eH;  // eH: the enemy

protected:
    void frame() override;
};

}  // namespace game
