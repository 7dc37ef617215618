#pragma once

#include <compare>

namespace tessary {

/// A cell of a grid, or a step between cells.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2Int operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr auto operator<=>(const Vector2Int&) const = default;
};

}  // namespace tessary
