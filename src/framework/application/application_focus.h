#pragma once

namespace tessary::framework {

struct ApplicationFocus {
    bool AppHasFocus = false;
    /// Milliseconds spent without the focus; -1 when it is lost.
    double DurationUnfocus = -1;
};

}  // namespace tessary::framework
