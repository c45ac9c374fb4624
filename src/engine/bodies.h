#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Registry;

namespace detail {
class World;
struct BodyState;
struct ColliderState;
struct VolumeState;
}  // namespace detail

/// How a body moves: pushed by forces and contacts, driven only by its velocity, or not at all.
/// Scenes write them "dynamic", "kinematic" and "static".
enum class BodyType : int { dynamic, kinematic, fixed };

/// A rigid body: it moves its object, and the colliders on that object and below it move with it.
/// Its fields are read and written as they stand; the physics applies what changed before each
/// step, so writing a value that is already set costs nothing.
class Body final : public Component {
public:
    BodyType type = BodyType::dynamic;
    float mass = 1;
    /// How strongly gravity pulls on it: 0 floats, 1 falls as the settings say.
    float gravityScale = 1;
    /// Keeps the angle it has.
    bool freezeRotation = false;
    /// Units per second; after each step it holds what the solver left.
    Vec2 velocity;
    /// Degrees per second, counter-clockwise.
    float angularVelocity = 0;
    /// Whether the solver may put it to rest while it lies still; read when the body comes on.
    bool canSleep = true;

    void expose(Fields& fields) override;

    /// Adds a force that acts during the next physics step only: the velocity gained is the force
    /// times the step's length divided by the mass.
    void addForce(Vec2 force) { force_ += force; }
    Vec2 pendingForce() const { return force_; }

protected:
    void switchedOn() override;
    void switchedOff() override;

private:
    friend class detail::World;
    Vec2 force_;
    detail::BodyState* state_ = nullptr;
};

/// A shape that meets other shapes. It belongs to the body on its own object or on the nearest
/// ancestor; one with no body anywhere stands still. A trigger lets others pass and only reports
/// the contact; a solid collider stops bodies. Switching the component off takes it out of the world.
class Collider : public Component {
public:
    bool trigger = false;
    /// How it grips what it slides along, 0 for none; read when the collider comes on.
    float friction = 0.2f;

    Collider();
    ~Collider() override;
    void expose(Fields& fields) override;

    /// The body it belongs to, or none.
    Body* body() const;
    /// Where it was created among all colliders: contacts and queries come in this order.
    std::uint64_t order() const { return order_; }

    /// A part of a collider's outline, in its object's space with the object's scale applied.
    struct Piece {
        enum class Shape : int { box, circle };
        Shape shape = Shape::box;
        Vec2 centre;
        Vec2 size;  // a box's width and height
        float radius = 0;
        friend bool operator==(const Piece&, const Piece&) = default;
    };
    /// Lists the pieces of its outline; `scale` is the size of the object's world scale on each axis.
    virtual void outline(std::vector<Piece>& pieces, Vec2 scale) const = 0;

protected:
    void switchedOn() override;
    void switchedOff() override;

private:
    friend class detail::World;
    std::uint64_t order_;
    detail::ColliderState* state_ = nullptr;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};
    Vec2 offset;

    void expose(Fields& fields) override;
    void outline(std::vector<Piece>& pieces, Vec2 scale) const override;
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;
    Vec2 offset;

    void expose(Fields& fields) override;
    void outline(std::vector<Piece>& pieces, Vec2 scale) const override;
};

/// A box with round ends: two circles joined by a slightly narrower box, so that it runs smoothly
/// over the seams between tiles.
class CapsuleCollider final : public Collider {
public:
    enum class Direction : int { vertical, horizontal };
    Vec2 size{0.5f, 1};
    Vec2 offset;
    Direction direction = Direction::vertical;

    void expose(Fields& fields) override;
    void outline(std::vector<Piece>& pieces, Vec2 scale) const override;
};

/// Ground written as text: each row a line of cells, the top row first, each cell a character.
/// The legend lists the characters that are solid, one entry each ("#", or "# stone" with a name
/// for drawing); every other character is empty. The object stands at the top left corner of the
/// first cell. Solid cells are merged into few rectangles.
class Terrain final : public Collider {
public:
    std::vector<std::string> rows;
    std::vector<std::string> legend{"#"};
    float cellSize = 1;

    void expose(Fields& fields) override;
    void outline(std::vector<Piece>& pieces, Vec2 scale) const override;

    struct Cells {
        int column, row, columns, rows;
    };
    /// The rectangles of solid cells, greedily merged: each as wide, then as tall, as it can be.
    const std::vector<Cells>& rectangles() const;

private:
    mutable std::vector<std::string> builtRows_;
    mutable std::vector<std::string> builtLegend_;
    mutable std::vector<Cells> built_;
};

/// Makes the solid colliders on its object stop bodies that come from above only; a body can jump
/// up through them, and drop through when `offsetAngle` turns the solid side away.
class OneWayPlatform final : public Component {
public:
    /// Turns the solid side, in degrees: 0 is solid from above, 180 lets bodies fall through.
    float offsetAngle = 0;

    void expose(Fields& fields) override;

protected:
    void switchedOn() override;
    void switchedOff() override;
};

/// Pushes the bodies inside the trigger colliders of its object, on every physics step.
class AreaForce final : public Component {
public:
    /// The direction of the push in degrees, in the object's own axes: 0 along its right axis, 90 up.
    float angle = 90;
    float magnitude = 0;
    /// A random amount of up to this much, either way, is added to the magnitude on each step.
    float variation = 0;

    void expose(Fields& fields) override;
};

/// A three-dimensional trigger box. Two volumes on layers that meet hear each other while they overlap.
class TriggerVolume final : public Component {
public:
    Vec3 size{1, 1, 1};
    Vec3 offset;

    TriggerVolume();
    ~TriggerVolume() override;
    void expose(Fields& fields) override;
    std::uint64_t order() const { return order_; }

protected:
    void switchedOn() override;
    void switchedOff() override;

private:
    friend class detail::World;
    std::uint64_t order_;
    detail::VolumeState* state_ = nullptr;
};

/// Registers the bodies, colliders, effectors and volumes by name.
void registerPhysicsComponents(Registry& registry);

}  // namespace engine
