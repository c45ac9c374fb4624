#pragma once

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "game/enemies/melee/melee_script.h"

namespace engine {
class SpriteAnimation;
}

namespace game {

class EnemyHealth;
class Knight1Dash;
class Knight1FOVSpecial;
class Knight1Skill;
class Knight2Dash;
class Knight2FOVSpecial;
class Knight2Heal;

// The knights' close attacks and teleports. Each knight's scripts read the same three things of it:
// its special (busy while casting or healing), its teleport and its dash guard.

/// A knight's swing. A hit does not pause it: its death or its own dash calls the newest blow and sound
/// off, its special keeps it quiet, and right after a teleport both timers are 0, so a hero in reach is
/// struck at once. During the knight's dash it may still swing; the next frame calls the sound and the
/// blow off before either comes.
class KnightMelee : public MeleeScript {
protected:
    using MeleeScript::MeleeScript;

    virtual bool teleported() const = 0;
    virtual bool specialBusy() const = 0;
    virtual bool dashing() const = 0;

    bool cancelled() const override;
    bool gated() const override;
    void releaseLock() override;
};

/// The first knight's sword: "Slash2".
class Knight1FOVMelee final : public KnightMelee {
public:
    Knight1FOVMelee();
    void expose(engine::Fields& fields) override;

    engine::Ref<Knight1FOVSpecial> k1s;  // k1s: its teleport
    engine::Ref<Knight1Skill> k1c;       // k1c: its ice cast
    engine::Ref<Knight1Dash> k1D;        // k1D: its dash guard

protected:
    bool teleported() const override;
    bool specialBusy() const override;
    bool dashing() const override;
};

/// The second knight's spear: "Spear1".
class Knight2FOVMelee final : public KnightMelee {
public:
    Knight2FOVMelee();
    void expose(engine::Fields& fields) override;

    engine::Ref<Knight2FOVSpecial> k2s;  // k2s: its teleport
    engine::Ref<Knight2Heal> k2h;        // k2h: its heal
    engine::Ref<Knight2Dash> k2D;        // k2D: its dash guard

protected:
    bool teleported() const override;
    bool specialBusy() const override;
    bool dashing() const override;
};

/// A knight's teleport: when the hero enters its box and its cooldown has run out, the knight jumps to
/// a fixed point and `Teleport` stands up until the next frame. The fight gate keeps it off until the
/// fight starts.
class KnightTeleport : public engine::Component {
public:
    void expose(engine::Fields& fields) override;
    void CancelTeleportation();  // `Teleport` falls

    engine::Ref<engine::Object> teleportFOV;  // centre of the trigger box
    float teleportRangeX = 0, teleportRangeY = 0;
    engine::LayerMask whatIsEnemy;            // the hero's layers
    engine::Ref<engine::Object> teleportPos;  // where the knight lands
    float cooldDown = 0;                      // until the next teleport may happen
    float insertCoolDown = 0;
    bool Teleport = false;        // the knight has just teleported
    engine::Ref<EnemyHealth> eh;  // eh: the knight's own health

protected:
    virtual void exposeSpecial(engine::Fields& f) = 0;
    virtual bool specialBusy() const = 0;

    void started() override;
    void physicsStep() override;

private:
    engine::SpriteAnimation* anim = nullptr;
};

/// The first knight's teleport, which waits while it casts.
class Knight1FOVSpecial final : public KnightTeleport {
public:
    engine::Ref<Knight1Skill> k1c;  // k1c: its ice cast

protected:
    void exposeSpecial(engine::Fields& f) override;
    bool specialBusy() const override;
};

/// The second knight's teleport, which waits while it heals.
class Knight2FOVSpecial final : public KnightTeleport {
public:
    engine::Ref<Knight2Heal> k2h;  // k2h: its heal

protected:
    void exposeSpecial(engine::Fields& f) override;
    bool specialBusy() const override;
};

}  // namespace game
