/*
 * Plain value types for points, rectangles and colours, with the arithmetic and blending that go
 * with them. The Vec2 and Color blends work channel by channel through the scalar Lerp, so they
 * share its handling of the end value.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessary {

/// A point or a size. In the scene, y points up.
struct Vec2 {
    double X = 0;
    double Y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(double factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {X / divisor, Y / divisor}; }
    constexpr bool operator==(const Vec2&) const = default;
    double Length() const { return std::hypot(X, Y); }
};

struct Rect {
    Vec2 Min;
    Vec2 Max;

    constexpr Vec2 Center() const { return (Min + Max) / 2; }
    constexpr Vec2 Size() const { return Max - Min; }
    // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
    constexpr bool Contains(Vec2 point) const {
        return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
    }
};

struct Color {
    double R = 1;
    double G = 1;
    double B = 1;
    double A = 1;

    // Bits above the low 24 are ignored and alpha stays 1: 0xff8000 gives R 1, G 128/255 and B 0.
    static constexpr Color FromRgb(uint32_t rgb) {
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }
    constexpr Color WithAlpha(double alpha) const { return {R, G, B, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

/// These do not clamp, so that an ease may overshoot.
constexpr double Lerp(double from, double to, double t) {
    // Returns `to` itself at 1, since rounding in the sum could miss it slightly.
    return t == 1 ? to : from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, double t) {
    return {Lerp(from.X, to.X, t), Lerp(from.Y, to.Y, t)};
}
constexpr Color Lerp(Color from, Color to, double t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

}  // namespace tessary
