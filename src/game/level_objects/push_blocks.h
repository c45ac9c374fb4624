#pragma once

#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace game {

class StateReset;

/// A box the hero shoves. Its weight follows the fire state: in the third it weighs 20 and may tip
/// over, in the others it weighs `insertMass` and keeps whatever angle it has.
class PushBlock : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    int insertMass = 0;   // its mass outside the third fire state
    int stateMorvel = 0;  // "FireState" as the last physics step read it

protected:
    void physicsStep() override;
};

/// A push block that remembers, through a death, whether it reached its goal (a trigger tagged
/// "Trigger"): its key reads 1 while it starts at `pos1`, 2 once it stands at `pos2`.
class BlockState final : public PushBlock {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<engine::Object> box;  // the block placed at either position
    std::string state;                // its key's name
    int boxState = 0;                 // the key as read this frame
    engine::Vec3 pos1, pos2;
    engine::Ref<StateReset> sR;  // sR: the level-start zone

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;

private:
    bool atFirst = false;   // placed at `pos1` in this load
    bool atSecond = false;  // placed at `pos2` in this load
};

/// A push block that sets fast where it enters a "BlockChanger" zone, for the rest of the load.
class BlockState2 final : public PushBlock {
protected:
    void triggerEntered(engine::Collider& other) override;
};

/// Marks the block objects of a level; it holds and does nothing.
class boxMaster final : public engine::Component {};

}  // namespace game
