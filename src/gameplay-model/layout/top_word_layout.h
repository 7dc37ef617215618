#pragma once

#include <vector>

#include "platform/geometry.h"

namespace tessary::gameplay_model {

enum class OderedBy { UnTouched = 0, Descending = 1, Ascending = 2 };

enum class ChildAlignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// Measured from the container's top left corner, downward.
struct WordSlot {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

/// Lays the words to find out in rows, as tall as they can be while every word fits.
struct TopWordLayout {
    /// Both gaps are in row heights.
    double xSpacing = 0;
    double ySpacing = 0;
    /// Of the rows, by their length.
    OderedBy order = OderedBy::UnTouched;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    /// One slot for each word, whose width is given in row heights.
    std::vector<WordSlot> Arrange(const std::vector<double>& widthFactors, Vec2 size) const;
};

}  // namespace tessary::gameplay_model
