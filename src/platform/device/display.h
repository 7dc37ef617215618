#pragma once

#include <optional>

#include "platform/container/inject.h"
#include "platform/settings.h"

namespace tessary {

/// How far a notch, rounded corners or system bars reach in from each edge of the window, in pixels.
struct ScreenInsets {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    constexpr bool operator==(const ScreenInsets&) const = default;
};

/// The phone's screen.
class IDisplay {
public:
    virtual ~IDisplay() = default;
    virtual double DotsPerInch() const = 0;
    virtual void NeverSleep() = 0;
    virtual ScreenInsets SafeInsets() const = 0;
};

/// A desktop's screen saver is the player's own affair, so the request is only noted. A window has no notch, unless
/// the setting `device.safe_insets` gives one, to see how the game lays out on a phone that has.
class DesktopDisplay final : public IDisplay {
public:
    double DotsPerInch() const override { return Density; }
    void NeverSleep() override { KeptAwake = true; }
    ScreenInsets SafeInsets() const override;

    double Density = 160;
    bool KeptAwake = false;
    /// Wins over the setting.
    std::optional<ScreenInsets> Insets;

private:
    Inject<Settings> settings;
    mutable std::optional<ScreenInsets> configured;
};

}  // namespace tessary
