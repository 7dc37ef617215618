#pragma once

namespace tessary::debug {

/// The debug panel. Outside production, F1 or three quick taps on the top left corner open it.
class IDebugConsole {
public:
    virtual ~IDebugConsole() = default;
    /// While it is, the back key is the panel's.
    virtual bool IsOpen() const = 0;
};

}  // namespace tessary::debug
