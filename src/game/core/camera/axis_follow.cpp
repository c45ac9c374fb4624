#include "game/core/camera/axis_follow.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct D3 {
    double x, y, z;
};
D3 operator*(D3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
D3 operator+(D3 a, D3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double dot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
D3 cross(D3 a, D3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length(D3 a) { return std::sqrt(dot(a, a)); }

// Below these, two directions count as one, and a vector as none: the linear blend then serves.
constexpr double shortest = 1e-6;
constexpr double sameDirection = 1e-7;  // 1 - cos of the angle

engine::Vec3 lerp(engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

engine::Vec3 AxisFollow::spherical(engine::Vec3 from, engine::Vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t == 0) return from;
    if (t == 1) return to;
    const D3 a{from.x, from.y, from.z}, b{to.x, to.y, to.z};
    const double la = length(a), lb = length(b);
    if (la < shortest || lb < shortest) return lerp(from, to, t);
    const D3 ua = a * (1 / la), ub = b * (1 / lb);
    const double cosine = std::clamp(dot(ua, ub), -1.0, 1.0);
    if (1 - cosine < sameDirection) return lerp(from, to, t);

    D3 axis = cross(ua, ub);
    if (length(axis) < shortest) {
        // Opposite directions: any axis at right angles to `from` will do.
        axis = cross(ua, std::abs(ua.x) < 0.9 ? D3{1, 0, 0} : D3{0, 1, 0});
    }
    axis = axis * (1 / length(axis));
    // Turn `ua` about the axis, which is at right angles to it, by part of the angle.
    const double angle = std::acos(cosine) * t;
    const D3 turned = ua * std::cos(angle) + cross(axis, ua) * std::sin(angle);
    const D3 out = turned * (la + (lb - la) * t);
    return {float(out.x), float(out.y), float(out.z)};
}

void AxisFollow::step(engine::Object& moved, engine::Vec3 target, float frameTime) const {
    engine::Vec3 p = moved.position();
    moved.setPosition(spherical(p, {target.x, p.y, p.z}, rateX * frameTime));
    p = moved.position();
    moved.setPosition(spherical(p, {p.x, target.y, p.z}, rateY * frameTime));
}

}  // namespace game
