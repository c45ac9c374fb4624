#pragma once

#include <array>

#include "engine/component.h"
#include "engine/ref.h"
#include "game/bosses/summon_stages.h"

namespace game {

class EnemyHealth;
class MorvelController;

// What Zazezader raises and sends: electro shields that stand while their followers do, and tornadoes
// that sweep the arena.

/// An electro shield bound to one follower; it does no harm itself.
class Skill03 final : public BossSkill {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rp;  // kept for the scene; never read
    engine::Ref<EnemyHealth> eh;       // eh: its follower
    engine::Ref<engine::Object> val;   // kept for the scene; never read

protected:
    bool followersFallen() const override;
};

/// An electro shield bound to two followers; when it times out it gives her back her own tag.
class Skill03Bonus final : public BossSkill {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<MorvelController> rp;   // kept for the scene; never read
    engine::Ref<EnemyHealth> eh1, eh2;  // its two followers
    engine::Ref<engine::Object> val;    // her object, tagged "Boss" at the timeout

protected:
    bool followersFallen() const override;
    void goingByTime() override;
};

/// At her death every follower falls with her, and the `shield` goes.
class ZazezaderFollowers final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh;                        // eh: her health
    std::array<engine::Ref<EnemyHealth>, 6> followers;  // oneEyed1 to oneEyed6
    engine::Ref<engine::Object> shield;

protected:
    void frame() override;
};

/// A tornado that sweeps back and forth between `x1` and `x2`; one placed outside the span turns toward it.
class TornadoSpin final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    float x1 = 0, x2 = 0;  // the left and right turning points, world x
    float moveSpeed = 0;   // units per second
    bool moveRight = true;
    float x = 0, y = 0;  // the scale's size at the turns

protected:
    void frame() override;
};

}  // namespace game
