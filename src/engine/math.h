/*
 * Plain value types for points, colours and rectangles, with the float arithmetic done on them.
 * The operators check no input, so dividing by a length needs a zero test first, as `moveTowards`
 * makes.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vec2 operator*(float k, Vec2 a) { return {a.x * k, a.y * k}; }
    friend Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    // Compares exactly, without a tolerance: vectors that differ by one rounding are unequal, and
    // a NaN makes a vector unequal to itself.
    friend bool operator==(Vec2, Vec2) = default;
    Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    Vec2& operator-=(Vec2 b) { return *this = *this - b; }

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

/// Moves `from` toward `to` by at most `maxStep`, landing exactly on `to` when it is that close.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
    const Vec2 d = to - from;
    const float len = d.length();
    // The second test matters when `maxStep` is negative: equal points would otherwise divide 0 by
    // 0 below. From (0, 0) to (3, 4) with a step of 1, `len` is 5 and the result is (0.6, 0.8).
    if (len <= maxStep || len == 0) return to;
    return from + d / len * maxStep;
}

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 converts by itself where a Vec3 is wanted, at depth 0.
    Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    Vec2 xy() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend bool operator==(Vec3, Vec3) = default;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(Color, Color) = default;
};

/// A rectangle in normalised or world units: origin at the lower left.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
    friend bool operator==(Rect, Rect) = default;
};

// Multiply to get radians, divide to get back: 90 * degrees is about 1.5708.
constexpr float degrees = 3.14159265358979323846f / 180.0f;

}  // namespace engine
