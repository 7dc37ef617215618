#pragma once

#include <array>
#include <string>

#include "gameplay-model/grid/grid_data.h"
#include "platform/geometry.h"

namespace tessary::gameplay_model {

/// "Up" is toward the higher rows, however the view draws them.
enum class SelectionDirection {
    Up = 1,
    Down = 2,
    Left = 4,
    DiagUpLeft = 5,
    DiagDownLeft = 6,
    Right = 8,
    DiagUpRight = 9,
    DiagDownRight = 10,
};

namespace GridSelectionHelper {

inline constexpr std::array AllDirections{SelectionDirection::Up,           SelectionDirection::Down,
                                          SelectionDirection::Left,         SelectionDirection::DiagUpLeft,
                                          SelectionDirection::DiagDownLeft, SelectionDirection::Right,
                                          SelectionDirection::DiagUpRight,  SelectionDirection::DiagDownRight};

std::u16string GetWord(const GridSelectionInfo& cells);
/// Right for fewer than two cells.
Vector2Int GetDirectionStep(const GridSelectionInfo& cells);
SelectionDirection GetDirection(const GridSelectionInfo& cells);
Vector2Int DirectionVectorToStep(Vector2Int vector);
/// Of the eight unit steps, the one that points most nearly that way; right for no drag.
Vector2Int NearestStep(Vec2 drag);
/// These two throw for anything but the eight directions.
SelectionDirection ToSelectionDirection(Vector2Int step);
Vector2Int ToStepVector(SelectionDirection dir);

}  // namespace GridSelectionHelper
}  // namespace tessary::gameplay_model
