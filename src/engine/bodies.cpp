/*
 * Ties bodies, colliders, platforms and trigger volumes to the physics world, and turns collider
 * fields into the boxes and circles that stand for their shape. Bodies, colliders and volumes
 * attach to `physics().world()` when switched on and detach when switched off; colliders and
 * volumes also detach on destruction if they still hold a state. Each concrete collider appends
 * its pieces to a list the caller passes, already scaled. Terrain first merges its text cells into
 * rectangles and keeps the result until the text or the legend changes.
 */
#include "engine/bodies.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/internal/physics_world.h"
#include "engine/physics.h"
#include "engine/registry.h"

namespace engine {

namespace {

// One counter serves every kind of collider and is never reset, so numbers start at 1 and a later
// collider always gets a higher one.
std::uint64_t nextColliderOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

// Counted apart from colliders, so a volume and a collider may carry the same number.
std::uint64_t nextVolumeOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

// The names stand in the order of the `BodyType` values: "static", at index 2, is the text for
// `BodyType::fixed`. Reordering either list alone would change what scenes mean.
constexpr const char* bodyTypes[] = {"dynamic", "kinematic", "static"};
constexpr const char* capsuleDirections[] = {"vertical", "horizontal"};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Body

void Body::expose(Fields& f) {
    f("type", type, bodyTypes);
    f("mass", mass);
    f("gravityScale", gravityScale);
    f("freezeRotation", freezeRotation);
    f("velocity", velocity);
    f("angularVelocity", angularVelocity);
    f("canSleep", canSleep);
}

void Body::switchedOn() { physics().world().attach(*this); }
void Body::switchedOff() { physics().world().detach(*this); }

// ---------------------------------------------------------------------------------------------
// Colliders

Collider::Collider() : order_(nextColliderOrder()) {}

Collider::~Collider() {
    // A null `state_` means there is nothing to detach, so `physics()` isn't asked for. The
    // derived part is already destroyed here, so detaching must not need `outline`.
    if (state_) physics().world().detach(*this);
}

void Collider::expose(Fields& f) {
    f("trigger", trigger);
    f("friction", friction);
}

// Searches this object first, then each ancestor, afresh on each call. A body that is off is
// passed over, so a collider under a switched-off body belongs to the next active one further up.
Body* Collider::body() const {
    for (const Object* o = &object(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* b = dynamic_cast<Body*>(c.get()); b && b->activeAndEnabled()) return b;
    return nullptr;
}

void Collider::switchedOn() { physics().world().attach(*this); }
void Collider::switchedOff() { physics().world().detach(*this); }

void BoxCollider::expose(Fields& f) {
    // The override replaces the base version, so without this call `trigger` and `friction` would
    // not be listed for boxes. The other colliders do the same.
    Collider::expose(f);
    f("size", size);
    f("offset", offset);
}

void BoxCollider::outline(std::vector<Piece>& pieces, Vec2 scale) const {
    pieces.push_back(
        {Piece::Shape::box, {offset.x * scale.x, offset.y * scale.y}, {size.x * scale.x, size.y * scale.y}});
}

void CircleCollider::expose(Fields& f) {
    Collider::expose(f);
    f("radius", radius);
    f("offset", offset);
}

void CircleCollider::outline(std::vector<Piece>& pieces, Vec2 scale) const {
    // A circle can't stretch into an ellipse, so the larger scale wins: radius 0.5 at scale (2, 3)
    // becomes 1.5. The offset still follows each axis.
    pieces.push_back(
        {Piece::Shape::circle, {offset.x * scale.x, offset.y * scale.y}, {}, radius * std::max(scale.x, scale.y)});
}

void CapsuleCollider::expose(Fields& f) {
    Collider::expose(f);
    f("size", size);
    f("offset", offset);
    f("direction", direction, capsuleDirections);
}

// With the default size 0.5 by 1 at scale 1, the radius is 0.25 and the reach 0.25: two circles
// sit 0.25 above and below the centre, joined by a box 0.455 wide and 0.5 high.
void CapsuleCollider::outline(std::vector<Piece>& pieces, Vec2 scale) const {
    const Vec2 centre{offset.x * scale.x, offset.y * scale.y};
    const bool vertical = direction == Direction::vertical;
    // Measured across and along the capsule's own direction.
    const float across = std::abs(vertical ? size.x * scale.x : size.y * scale.y);
    const float along = std::abs(vertical ? size.y * scale.y : size.x * scale.x);
    const float radius = across / 2;
    const float reach = std::max(0.0f, along / 2 - radius);  // from the centre to each end's circle
    // A capsule no longer than it is wide has no straight part, so one circle of the full width
    // stands for it, even where that is taller than the size along its direction.
    if (reach <= 0) {
        pieces.push_back({Piece::Shape::circle, centre, {}, radius});
        return;
    }
    const Vec2 end = vertical ? Vec2{0, reach} : Vec2{reach, 0};
    pieces.push_back({Piece::Shape::circle, centre + end, {}, radius});
    pieces.push_back({Piece::Shape::circle, centre - end, {}, radius});
    // Narrower than the circles, skin included, so that only the round ends meet the ground.
    const float width = across * 0.95f - 0.02f;
    // Below a width of about 0.021 the narrowing leaves nothing, and the two circles stand alone.
    if (width > 0)
        pieces.push_back({Piece::Shape::box, centre, vertical ? Vec2{width, 2 * reach} : Vec2{2 * reach, width}});
}

void Terrain::expose(Fields& f) {
    Collider::expose(f);
    f("rows", rows);
    f("legend", legend);
    f("cellSize", cellSize);
}

// The cache is compared by content, so callers may edit `rows` and `legend` freely. `cellSize`
// isn't compared because the rectangles are counted in cells. The returned reference is to the
// cache itself, whose contents the next call after a change replaces.
const std::vector<Terrain::Cells>& Terrain::rectangles() const {
    if (rows == builtRows_ && legend == builtLegend_) return built_;
    builtRows_ = rows;
    builtLegend_ = legend;
    built_.clear();
    const auto solidCharacter = [&](char ch) {
        // A space stays empty even if the legend lists it. Only the first character of a legend
        // entry counts.
        if (ch == ' ') return false;
        for (const std::string& entry : legend)
            if (!entry.empty() && entry[0] == ch) return true;
        return false;
    };
    // Rows may differ in length: the grid is as wide as the longest, and `free` treats cells past
    // the end of a shorter row as empty.
    std::size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());
    const std::size_t height = rows.size();
    std::vector<char> taken(width * height, 0);
    const auto free = [&](std::size_t r, std::size_t c) {
        return c < rows[r].size() && solidCharacter(rows[r][c]) && !taken[r * width + c];
    };
    // Scanning from the top left makes the first free cell the corner of its rectangle. Rows "##",
    // "##", "#" give one rectangle of 2 by 2 cells, then one of 1 by 1 at row 2.
    for (std::size_t r = 0; r < height; ++r)
        for (std::size_t c = 0; c < width; ++c) {
            if (!free(r, c)) continue;
            std::size_t w = 1;
            while (c + w < width && free(r, c + w)) ++w;
            std::size_t h = 1;
            for (;;) {
                if (r + h >= height) break;
                bool whole = true;
                // The rectangle grows down only if the next row is free across its whole width;
                // one gap ends it.
                for (std::size_t k = 0; k < w && whole; ++k) whole = free(r + h, c + k);
                if (!whole) break;
                ++h;
            }
            // Marking the cells keeps later rectangles from overlapping this one.
            for (std::size_t y = 0; y < h; ++y)
                for (std::size_t x = 0; x < w; ++x) taken[(r + y) * width + c + x] = 1;
            built_.push_back({int(c), int(r), int(w), int(h)});
        }
    return built_;
}

void Terrain::outline(std::vector<Piece>& pieces, Vec2 scale) const {
    for (const Cells& cells : rectangles()) {
        const float x = (float(cells.column) + float(cells.columns) / 2) * cellSize;
        // Rows count downwards while y points up, hence the minus. A 2 by 2 rectangle at column 0,
        // row 0 with cell size 1 is centred at (1, -1).
        const float y = -(float(cells.row) + float(cells.rows) / 2) * cellSize;
        pieces.push_back({Piece::Shape::box,
                          {x * scale.x, y * scale.y},
                          {float(cells.columns) * cellSize * scale.x, float(cells.rows) * cellSize * scale.y}});
    }
}

// ---------------------------------------------------------------------------------------------
// Effectors and volumes

void OneWayPlatform::expose(Fields& f) { f("offsetAngle", offsetAngle); }
// Passes the object rather than the component, since a platform acts on the colliders beside it;
// switching off makes the same call.
void OneWayPlatform::switchedOn() { physics().world().platformsChanged(object()); }
void OneWayPlatform::switchedOff() { physics().world().platformsChanged(object()); }

void AreaForce::expose(Fields& f) {
    f("angle", angle);
    f("magnitude", magnitude);
    f("variation", variation);
}

TriggerVolume::TriggerVolume() : order_(nextVolumeOrder()) {}

TriggerVolume::~TriggerVolume() {
    if (state_) physics().world().detach(*this);
}

void TriggerVolume::expose(Fields& f) {
    f("size", size);
    f("offset", offset);
}

void TriggerVolume::switchedOn() { physics().world().attach(*this); }
void TriggerVolume::switchedOff() { physics().world().detach(*this); }

void registerPhysicsComponents(Registry& registry) {
    registry.add<Body>("Body");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<CircleCollider>("CircleCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<Terrain>("Terrain");
    registry.add<OneWayPlatform>("OneWayPlatform");
    registry.add<AreaForce>("AreaForce");
    registry.add<TriggerVolume>("TriggerVolume");
}

}  // namespace engine
