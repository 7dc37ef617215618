#pragma once

namespace tessary {

/// The phone's screen.
class IDisplay {
public:
    virtual ~IDisplay() = default;
    virtual double DotsPerInch() const = 0;
    virtual void NeverSleep() = 0;
};

/// A desktop's screen saver is the player's own affair, so the request is only noted.
class DesktopDisplay final : public IDisplay {
public:
    double DotsPerInch() const override { return Density; }
    void NeverSleep() override { KeptAwake = true; }

    double Density = 160;
    bool KeptAwake = false;
};

}  // namespace tessary
