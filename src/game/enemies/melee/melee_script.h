#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class EnemyHealth;
class MorvelController;

/// One sound of a swing: after `delay` seconds, `clip` through a sound bank's `PlaySound`. The delay is
/// a float like the delays that scenes set, so that a sound and a blow of equal delays fall due together
/// and come in the order the swing started them.
struct SwingSound {
    float delay;
    void (*play)(std::string_view clip);
    std::string_view clip;
};

/// Whether a blow shows the damage pop-up for the hero it hurts.
enum class PopUp {
    none,
    ifSet,   // when the scene set `damagePOPUP`
    always,  // the scene must set `damagePOPUP`
};

/// The attack cycle of a close-range enemy. Each frame it looks for the hero in its detection circle;
/// when its cooldown has run out it swings: it fires its trigger, raises the attack lock `aa` for
/// `insertFreeze`, starts its swing sounds and, unless the hero is dashing at that moment, its pending
/// blows. A blow waits its hit delay, then hurts every hero in the hit area through `TakeMeleeDamage`,
/// whatever has happened since. While a cancel condition holds, the newest blows and sounds still
/// pending are stopped; while a gate condition holds, the script neither sees the hero nor swings.
///
/// The enemy's controller polls `aa` (no walk while it is up) and `stopChasing` (the hero is in reach).
/// Each member names only what sets it apart: trigger, sounds, blows and its conditions.
class MeleeScript : public engine::Component {
public:
    /// What sets one member apart.
    struct Shape {
        const char* trigger = "Attack";
        std::vector<SwingSound> sounds;             // each timed from the swing
        std::vector<PopUp> blows = {PopUp::ifSet};  // one per hit delay: `hitDelay`, `hitDelay2`, `hitDelay3`
        bool hitBox = false;                        // `hitRangeX` by `hitRangeY` in place of the circle `hitRange`
        bool detectionBox = false;  // `attackRangeX` by `attackRangeY` in place of the circle `attackRange`
        // How the member spells its references to the enemy's health and to the hero.
        const char* health = "eh";
        const char* hero = "rc";
        // A first phase: at or below this `currentHealth` it switches its partner on and swings no more.
        std::optional<float> handover;
        // A second phase: what its start step loads into `cooldDown`, so that it waits after the handover.
        std::optional<float> startCooldown;
    };

    void expose(engine::Fields& fields) override;

    float cooldDown = 0;  // until the next swing may start; runs below 0 while nobody is in reach
    float insertCoolDown = 0;
    float freeze = 0;  // what is left of the attack lock
    float insertFreeze = 0;
    engine::Ref<engine::Object> attackPos;  // centre of the detection circle or box
    float attackRange = 0;
    float attackRangeX = 0, attackRangeY = 0;  // the detection box, for the members that have one
    engine::LayerMask whatIsEnemy;             // the hero's layer
    engine::Ref<engine::Object> hitPos;        // centre of the hit area
    float hitRange = 0;
    float hitRangeX = 0, hitRangeY = 0;  // the hit box, for the members that have one
    bool aa = false;                     // aa: the attack lock
    engine::Ref<engine::Object> player;  // kept for the scene; the cycle never reads it
    engine::Ref<EnemyHealth> eh;         // eh: the enemy's health
    engine::Ref<MorvelController> rc;    // rc: the hero, whose dash is read
    bool stopChasing = false;            // the hero was in reach in this frame's cycle
    float meleeDMG = 0;
    std::array<float, 3> hitDelay{};  // from the swing to each blow's hit test
    engine::Ref<engine::Object> damagePOPUP;
    engine::Ref<engine::Object> damageSpawnPoint;

protected:
    explicit MeleeScript(Shape shape);

    /// The fields of the cycle; `expose` adds the pop-up's, which one member lacks.
    void exposeAttack(engine::Fields& f);
    /// The attack lock and the hero-in-reach flag, under the names the controller reads.
    virtual void exposeFlags(engine::Fields& f);
    virtual bool& lock() { return aa; }
    virtual bool& inReach() { return stopChasing; }
    void exposePopUp(engine::Fields& f, engine::Need need = engine::Need::optional);

    void started() override;
    void frame() override;

    /// While true, the pending blows and sounds are stopped. The model: dead or knocked back.
    virtual bool cancelled() const;
    /// While true, the cycle ends before it reads what it found. The model: dead or knocked back.
    virtual bool gated() const;
    /// Lets the attack lock fall once `freeze` has run out; a dodging enemy also resets it while it dodges.
    virtual void releaseLock();
    /// The second phase that a first phase switches on at the handover.
    virtual engine::Component* partner() const { return nullptr; }
    /// At a swing, after the trigger and the reloads, before the sounds: what a member adds.
    virtual void swung() {}
    /// Stops what is pending; members with more of their own stop that too.
    virtual void stopPending();
    /// Plays one swing sound when its time comes.
    virtual void playSound(const SwingSound& sound);
    /// After a blow has hurt a hero and shown its damage: what a member adds, such as a life steal.
    virtual void blowLanded(MorvelController& hero) { (void)hero; }

    /// A pending blow: waits its hit delay, then hurts every hero in the hit area.
    engine::Sequence damageisDelayed(std::size_t blow);

    void ShowDamagePOPUP();
    /// Who is in reach now: the detection circle, or box.
    engine::Overlaps detectionArea();
    /// Starts the swing's sounds, and its pending blows; a later swing takes over their handles.
    void startSounds();
    void startBlows();
    /// At or below its handover health a first phase leaves the fight to its partner.
    bool handedOver() const;

    engine::SpriteAnimation* anim = nullptr;

private:
    // The swing sounds, one for each entry of the member's sounds, all started at the swing.
    engine::Sequence Sound() { return swingSound(0); }
    engine::Sequence Sound2() { return swingSound(1); }
    engine::Sequence Sound3() { return swingSound(2); }
    engine::Sequence swingSound(std::size_t index);
    engine::Overlaps hitArea();

    Shape shape_;
    // The newest pending blow and swing sound of each kind: a later swing overwrites them, so a cancel
    // stops only the newest, and an older blow still lands.
    std::array<engine::Sequence, 3> blowHandles;   // co, co2, co3
    std::array<engine::Sequence, 3> soundHandles;  // co2 of the model; co3, co4 beside two blows
};

}  // namespace game
