#pragma once

#include "platform/engine/node.h"

namespace tessary::ui {

/// From 0 at 0 towards 1.
double SigmoidReplaced(double x);

/// Two QML `OverDragBar`s, which swell while a list is pulled past an end and then ebb.
struct OverDragBars {
    Node Top;
    Node Bottom;
    double Sensitivity = 1;

    /// Positive at the top.
    void Stretch(double overDrag) const;
};

}  // namespace tessary::ui
