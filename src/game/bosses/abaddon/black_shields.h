#pragma once

#include <array>

#include "engine/component.h"
#include "engine/ref.h"
#include "game/bosses/summon_stages.h"

namespace game {

class BossHPUI;
class EnemyHealth;
class VampireDialogue2;

// What Abaddon leaves in the arena: damaging areas from his spells, black shields over his stages, and
// walls that shut the arena for the fight.

/// A damaging area that his spells leave: it hurts the hero in its box until it goes.
class Skill01 final : public DamagingSkill {
public:
    void expose(engine::Fields& fields) override;

    float skillRangeX = 0, skillRangeY = 0;  // the box, about `skillPos`

protected:
    engine::Overlaps area() override;
};

/// A black shield: it hurts the hero in its circle until its demon falls.
class Skill02 final : public DamagingSkill {
public:
    void expose(engine::Fields& fields) override;

    float skillRange = 0;         // the circle's radius, about `skillPos`
    engine::Ref<EnemyHealth> eh;  // eh: its demon

protected:
    bool followersFallen() const override;
    engine::Overlaps area() override;
};

/// A black shield bound to two demons: it stands until both have fallen.
class Skill02plus final : public DamagingSkill {
public:
    void expose(engine::Fields& fields) override;

    float skillRange = 0;
    engine::Ref<EnemyHealth> eh1, eh2;  // its two demons

protected:
    bool followersFallen() const override;
    engine::Overlaps area() override;
};

/// The arena's walls rise half a second after the hero enters and fall 2.5 s after the closing
/// dialogue; at his death every demon falls with him and the `shield` goes.
class AbaddonFollowers final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<EnemyHealth> eh;                         // eh: Abaddon's health
    std::array<engine::Ref<EnemyHealth>, 6> demons;      // demon1 to demon6
    engine::Ref<engine::Object> shield;                  // hidden at his death
    engine::Ref<engine::Object> blackWall1, blackWall2;  // placed switched off
    engine::Ref<BossHPUI> hPUI;                          // hPUI: the arena
    engine::Ref<VampireDialogue2> vD2;                   // vD2: the closing dialogue

    void Activate();    // the walls rise
    void Deactivate();  // the walls fall

protected:
    void frame() override;

private:
    bool wallLatch = false;  // the walls have been called up
};

}  // namespace game
