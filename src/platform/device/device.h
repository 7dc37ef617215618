#pragma once

#include <optional>
#include <string>

namespace tessary {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// What the phone says about itself and about the installed game.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string PlatformName() const = 0;
    virtual std::string UniqueIdentifier() const = 0;
    virtual int SystemMemoryMegabytes() const = 0;
    /// Such as "fr_CA".
    virtual std::string SystemLocale() const = 0;
    virtual NetworkReachability Reachability() const = 0;

    virtual std::string ApplicationIdentifier() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    virtual int VersionCode() const = 0;
    /// The package that installed the game, if any did.
    virtual std::optional<std::string> InstallerPackageName() const = 0;
};

/// Hands an address to the browser, the store or the mail application.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const std::string& subject, const std::string& text) = 0;
};

enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact, Selection, Success, Warning, Failure };

/// Game code asks through the vibration streams, which follow the player's setting.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace tessary
