#pragma once

#include <array>

#include "engine/class_wide.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace game {

class CameraController2;

/// Carries the respawn point and five saved push-block positions through scene loads. The first one
/// found stays for the whole run; the copy that each later scene brings removes itself at once.
class GameMaster final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    static engine::ClassWide<engine::Ref<GameMaster>> instance;

    /// Where the player appears when a scene starts.
    engine::Vec3 lastCheckPointPos;
    /// Push-block slots, set in scenes as `lastBlockCheckPointkPos` and `lastBlockCheckPointkPos1` to `4`;
    /// no component ever resets them.
    std::array<engine::Vec3, 5> lastBlockCheckPointkPos{};

protected:
    void created() override;
    void started() override;
};

/// The surviving `GameMaster`, looked up by its tag.
GameMaster* findGameMaster(const engine::Component& asking);

/// A checkpoint zone: the player entering it makes its position the respawn point. For its first
/// second it has the camera catch up fast.
class CheckPoints final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<GameMaster> gm;
    engine::Ref<CameraController2> cC2;  // cC2: the camera rig
    float coolDown = 0;

protected:
    void started() override;
    void frame() override;
    void triggerEntered(engine::Collider& other) override;
};

/// Puts the player at the respawn point when a scene starts.
class PlayerPos final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    engine::Ref<GameMaster> gm;

protected:
    void started() override;
};

/// A zone that saves the position of a push block entering it in slot `k` of `GameMaster`.
template <int k>
class BlockCheckPointSlot : public engine::Component {
public:
    void expose(engine::Fields& fields) override { fields("gm", gm); }

    engine::Ref<GameMaster> gm;

protected:
    void started() override;
    void triggerEntered(engine::Collider& other) override;
};

/// Places its push block at slot `k` of `GameMaster` when a scene starts.
template <int k>
class BlockPosSlot : public engine::Component {
public:
    void expose(engine::Fields& fields) override { fields("gm", gm); }

    engine::Ref<GameMaster> gm;

protected:
    void started() override;
};

class BlockCheckPoints final : public BlockCheckPointSlot<0> {};
class BlockCheckPoints1 final : public BlockCheckPointSlot<1> {};
class BlockCheckPoints2 final : public BlockCheckPointSlot<2> {};
class BlockCheckPoints3 final : public BlockCheckPointSlot<3> {};
class BlockCheckPoints4 final : public BlockCheckPointSlot<4> {};
class BlockPos final : public BlockPosSlot<0> {};
class BlockPos1 final : public BlockPosSlot<1> {};
class BlockPos2 final : public BlockPosSlot<2> {};
class BlockPos3 final : public BlockPosSlot<3> {};
class BlockPos4 final : public BlockPosSlot<4> {};

/// The level-start zone: while the player stands in it, the stateful components write their initial
/// state. It switches itself off once the player has passed the `NoFirstCheck` marker.
class StateReset final : public engine::Component {
public:
    void expose(engine::Fields& fields) override;

    bool firstCheck = false;  // a player's body is inside

protected:
    void frame() override;
    void triggerStaying(engine::Collider& other) override;
    void triggerLeft(engine::Collider& other) override;
};

/// The marker past the level-start zone.
class NoFirstCheck final : public engine::Component {
public:
    static engine::ClassWide<bool> noCheck;  // the player has passed it in this load

protected:
    void started() override;
    void triggerEntered(engine::Collider& other) override;
};

}  // namespace game
