/*
 * Turns runs of cells and drag vectors into words and directions, converting between unit steps
 * and the direction enum. GetDirection takes a step from the two end cells of a run and has
 * ToSelectionDirection look it up through ToStepVector, so the switch there serves as the table
 * for both ways. Nothing here keeps state.
 */
#include "gameplay-model/grid/grid_selection_helper.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/log.h"
#include "platform/text/format.h"

namespace tessary::gameplay_model::GridSelectionHelper {

std::u16string GetWord(const GridSelectionInfo& cells) {
    std::u16string word;
    for (const GridLetterData& cell : cells) word += cell.Char;
    return word;
}

Vector2Int GetDirectionStep(const GridSelectionInfo& cells) {
    if (cells.empty()) Log::Warning("GetDirection on an Empty Selection");
    if (cells.size() < 2) return ToStepVector(SelectionDirection::Right);
    return DirectionVectorToStep(cells.back().Pos - cells.front().Pos);
}

SelectionDirection GetDirection(const GridSelectionInfo& cells) {
    return ToSelectionDirection(GetDirectionStep(cells));
}

// Keeps the sign of both parts, so (3, 3) gives (1, 1). A crooked (3, 1) also gives (1, 1), where
// NearestStep would give (1, 0).
Vector2Int DirectionVectorToStep(Vector2Int vector) {
    return {std::clamp(vector.x, -1, 1), std::clamp(vector.y, -1, 1)};
}

Vector2Int NearestStep(Vec2 drag) {
    constexpr double angleStep = std::numbers::pi / 4;
    // Counts the angle in steps of 45 degrees and rounds: drag (2, 1) lies at about 27 degrees,
    // 0.59 of a step, which becomes one step and so (1, 1). The lround below lifts 0.707 to 1.
    const double angle = std::nearbyint(std::atan2(drag.Y, drag.X) / angleStep) * angleStep;
    return {static_cast<int>(std::lround(std::cos(angle))), static_cast<int>(std::lround(std::sin(angle)))};
}

SelectionDirection ToSelectionDirection(Vector2Int step) {
    // A zero step matches no entry and so throws below.
    const auto* found = std::ranges::find(AllDirections, step, ToStepVector);
    if (found == AllDirections.end())
        throw std::invalid_argument(Format("Vector x: {0}, y:{1} is not a valid direction", step.x, step.y));
    return *found;
}

Vector2Int ToStepVector(SelectionDirection dir) {
    switch (dir) {
        case SelectionDirection::Up: return {0, 1};
        case SelectionDirection::Down: return {0, -1};
        case SelectionDirection::Left: return {-1, 0};
        case SelectionDirection::DiagUpLeft: return {-1, 1};
        case SelectionDirection::DiagDownLeft: return {-1, -1};
        case SelectionDirection::Right: return {1, 0};
        case SelectionDirection::DiagUpRight: return {1, 1};
        case SelectionDirection::DiagDownRight: return {1, -1};
    }
    throw std::out_of_range("dir");
}

}  // namespace tessary::gameplay_model::GridSelectionHelper
