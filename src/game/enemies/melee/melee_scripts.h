#pragma once

#include <string>

#include "engine/sequence.h"
#include "game/enemies/melee/melee_script.h"

namespace game {

class CameraController2;
class EnemyBlock;
class GoblinMageFOVRanged;
class SkeletonAxeFOVRanged;
class SkeletonAxeSpell;

// The close attacks of the enemies that fight in one phase. Each reads like its row: trigger, swing
// sounds, blows, and what cancels or gates it beyond the enemy's death and knock-back.

/// A guard that blocks: raising it calls the pending blow off and pauses the attack.
class BlockingMeleeScript : public MeleeScript {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyBlock> eb;  // eb: the enemy's block guard

protected:
    using MeleeScript::MeleeScript;
    bool cancelled() const override;
    bool gated() const override;
};

/// The sword skeleton's slash.
class SkeletonSwordFOV final : public BlockingMeleeScript {
public:
    SkeletonSwordFOV();
};

/// The ice skeleton's slash.
class SkeletonIceFOV final : public BlockingMeleeScript {
public:
    SkeletonIceFOV();
};

/// The berserker's axe.
class BerserkerFOV final : public MeleeScript {
public:
    BerserkerFOV();
};

/// The second big zombie's punch.
class ZombieBig2FOVMelee final : public MeleeScript {
public:
    ZombieBig2FOVMelee();
};

/// The poison zombie's breath, struck at close range.
class ZombiePoisonFOV final : public MeleeScript {
public:
    ZombiePoisonFOV();
};

/// The plain melee enemy's strike, with a sound the scene names.
class PlayerDetecter final : public MeleeScript {
public:
    PlayerDetecter();
    void expose(engine::Fields& fields) override;

    std::string insertSound;  // the swing's clip in the enemy hit bank

protected:
    void playSound(const SwingSound& sound) override;
};

/// The big zombie's two punches.
class ZombieBigFOVMelee final : public MeleeScript {
public:
    ZombieBigFOVMelee();
};

/// The cyclops's stamp when the hero is close: the camera shakes at the moment of the blow.
class CyclopsFOVClose final : public MeleeScript {
public:
    CyclopsFOVClose();
    void expose(engine::Fields& fields) override;

    engine::Ref<CameraController2> cC2;  // cC2: the camera rig

protected:
    void swung() override;
    void stopPending() override;

private:
    engine::Sequence shakeisDelayed();
    engine::Sequence shakeHandle;  // co3
};

/// The goblin mage's staff blow: the spell sounds at the swing; no swing while its shot holds the lock.
class GoblinMageFOVMelee final : public MeleeScript {
public:
    GoblinMageFOVMelee();
    void expose(engine::Fields& fields) override;

    engine::Ref<GoblinMageFOVRanged> gMR;  // gMR: the mage's spell shot

protected:
    bool gated() const override;
    void swung() override;
};

/// The axe skeleton's chop: nothing calls it off once swung, not even the skeleton's death, and a hit
/// does not pause it; it waits only for its other two attacks.
class SkeletonAxeFOVMelee final : public MeleeScript {
public:
    SkeletonAxeFOVMelee();
    void expose(engine::Fields& fields) override;

    engine::Ref<SkeletonAxeFOVRanged> sar;  // sar: the fireballs
    engine::Ref<SkeletonAxeSpell> sas;      // sas: the fire walls

protected:
    bool cancelled() const override { return false; }
    bool gated() const override;
};

}  // namespace game
