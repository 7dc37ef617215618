/*
 * Looks up the grid card's nodes, templates and palette once, when the component is built, and
 * hands them to the other grid classes. It also turns world positions into cell units.
 */
#pragma once

#include <vector>

#include "platform/engine/scene_component.h"
#include "platform/math/vector2_int.h"

namespace tessary::gameplay {

/// The `GridCard`. Places on it are in cells from its centre, with y up.
class WordSearchGridGameplayExposer : public SceneComponent {
public:
    static constexpr const char* BindingName = "WordSearch/Grid";

    void SetGridSize(Vector2Int size) const {
        Set("columns", size.x);
        Set("rows", size.y);
    }

    // With a cell of 80 units, a point 120 to the right of the letter container's origin becomes
    // 1.5.
    Vec2 ToCells(Vec2 world) const { return LetterContainer.ToLocal(world) / Get("cell").AsNumber(); }

    /// The last colour for an index past the palette.
    Color GetWordColorFromIndex(int index) const {
        // Index -1 gives the first colour, and with five colours index 7 gives the fifth. The
        // palette must not be empty, as the clamp needs 0 to be no more than its upper bound.
        return LineColors.at(std::clamp(index, 0, LineColorCount() - 1)).AsColor();
    }
    int LineColorCount() const { return static_cast<int>(LineColors.size()); }

    void Reset() const {
        Background.SetAlpha(0);
        Glow.SetAlpha(0);
        Glow.SetScale(1);
    }

    Value::List LineColors = Get("lineColors").AsList();
    Node Background = Find("background");
    Node Glow = Find("glow");
    Node LetterContainer = Find("letters");
    Node LineContainer = Find("lines");
    Template Tile = Find("tile");
    Template Line = Find("line");
    Template FlyingLetter = Find("flyingLetter");
    Template HintTrail = Find("hintTrail");
    Template HintBurst = Find("hintBurst");
};

}  // namespace tessary::gameplay
