#pragma once

#include "engine/fields.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/bosses/timed_spawns.h"
#include "game/enemies/melee/paired_melee_scripts.h"

namespace game {

class CameraController2;
class EnemyDash;
class VampireFOVMelee;
class VampireFOVMelee2;
class VampireFOVMelee3;
class VampireFOVRanged;
class VampireSpell;

// The vampire's five attack scripts. Four of them wait while any other holds its attack lock, while
// the vampire is dead and while it dashes aside; a hit does not pause them. The fire walls wait for
// nobody.

/// Which of the vampire's attack scripts one is.
enum class VampireAttack { melee, lifeSteal, lunge, volley };

/// The vampire's other attack scripts, as one of them sees them: their locks hold it.
struct VampireSiblings {
    engine::Ref<VampireFOVMelee> vM;    // vM: the axe swing
    engine::Ref<VampireFOVMelee2> vM2;  // vM2: the life-steal swing
    engine::Ref<VampireFOVMelee3> vM3;  // vM3: the lunge
    engine::Ref<VampireFOVRanged> vR;   // vR: the volley
    engine::Ref<VampireSpell> vS;       // vS: the fire walls

    /// The four references other than `self`'s own.
    void expose(engine::Fields& f, VampireAttack self);
    /// Whether a script other than `self` holds its attack lock.
    bool attacking(VampireAttack self) const;
};

/// A swing of the vampire's: its death or its dash calls the newest blow and sound off, and while it
/// dashes its lock stays down and its next swing waits 0.1 s.
class VampireMelee : public DodgingMeleeScript {
public:
    void expose(engine::Fields& fields) override;

    VampireSiblings siblings;

protected:
    VampireMelee(VampireAttack self, Shape shape) : DodgingMeleeScript(std::move(shape)), self_(self) {}

    bool cancelled() const override;
    bool gated() const override;

private:
    VampireAttack self_;
};

/// The axe swing above 40 health, over a box: "Axe3". At 40 or below it hands the fight to the
/// life-steal swing and switches that one off again when a heal lifts it above 40.
class VampireFOVMelee final : public VampireMelee {
public:
    VampireFOVMelee();

protected:
    void frame() override;
    engine::Component* partner() const override;
};

/// The life-steal swing at 40 health or below: "Axe4", a shake timed to the blow, and each hero struck
/// gives the vampire `healAmount`.
class VampireFOVMelee2 final : public NamedSecond<VampireMelee> {
public:
    VampireFOVMelee2();
    void expose(engine::Fields& fields) override;

    float healAmount = 0;
    engine::Ref<engine::Object> healPOPUP;  // shows the heal, when set
    engine::Ref<engine::Object> healSpawnPoint;
    engine::Ref<CameraController2> cC2;  // cC2: the camera rig

protected:
    void swung() override;
    void stopPending() override;
    void blowLanded(MorvelController& hero) override;

private:
    engine::Sequence co3;  // co3: the newest pending shake
};

/// The lunge: while the hero is in its box the vampire rushes forward, striking every 0.05 s for 0.8 s,
/// each strike with its own blow that nothing calls off; then it rests for its cooldown. A dashing
/// hero at a strike takes no blow. No sound.
class VampireFOVMelee3 final : public MeleeScript {
public:
    VampireFOVMelee3();
    void expose(engine::Fields& fields) override;

    float cooldDown2 = 0;      // until the next strike of a flurry
    float speed = 0;           // of the rush, units per second
    bool evadeAttack = false;  // the vampire is rushing: the hero passes through it
    bool aa3 = false;          // aa3: the attack lock
    bool stopChasing3 = false;
    engine::Ref<EnemyDash> ed;  // ed: the vampire's dash guard
    VampireSiblings siblings;

protected:
    void exposeFlags(engine::Fields& f) override;
    bool& lock() override { return aa3; }
    bool& inReach() override { return stopChasing3; }
    void started() override;
    void frame() override;

private:
    void rush();
    engine::Sequence reload();
};

/// The volley at any health: "Spell7" at once and six fireballs, each at its own point and delay.
class VampireFOVRanged final : public TimedSpawns<6> {
public:
    VampireFOVRanged() : TimedSpawns("fireBall") {}
    void expose(engine::Fields& fields) override;

    float timeBtwShots = 0;  // until the next volley may start
    float insertTimeBtwShots = 0;
    float freeze = 0;  // what is left of the attack lock
    float insertFreeze = 0;
    engine::Ref<engine::Object> attackPos;  // centre of the detection circle
    float attackRange = 0;
    engine::LayerMask whatIsEnemy;
    engine::Ref<EnemyHealth> eh;  // eh: the vampire's health
    engine::Ref<EnemyDash> ed;    // ed: its dash guard
    bool aa = false;              // aa: the attack lock
    // Raised only by a volley whose reload is not above 0, and never lowered, so that with a reload
    // it never holds the vampire's walk.
    bool stopChasing = false;
    VampireSiblings siblings;

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

/// The fire walls, once per scene load, as soon as the vampire's health is 20 or below; even a blow
/// that takes it straight to 0 brings them. No sound.
class VampireSpell final : public TimedSpawns<2> {
public:
    VampireSpell() : TimedSpawns("fireWall") {}
    void expose(engine::Fields& fields) override;

    float freeze = 0;  // what is left of the attack lock
    float insertFreeze = 0;
    engine::Ref<EnemyHealth> eh;  // eh: the vampire's health
    bool aa = false;              // aa: the attack lock
    bool stopChasing = false;     // up only in the frame of the cast

protected:
    void started() override;
    void frame() override;

private:
    engine::SpriteAnimation* anim = nullptr;
    bool cast = false;  // the walls have come in this scene load
};

}  // namespace game
