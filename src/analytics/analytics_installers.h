#pragma once

#include <string>

namespace tessary {
class Container;
}

namespace tessary::analytics {

/// For the app-wide container: `IEventLogger` and `IParameterListPool`.
struct EventLoggerInstaller {
    /// The game leaves both empty, and sets them once it knows them.
    std::string UserId;
    std::string Adid;

    void InstallBindings(Container& container) const;
};

/// For the loading scene.
struct MonitoringStartInstaller {
    void InstallBindings(Container& container) const;
};

// The rest are for the main scene.

struct FirebaseCrashlyticsInstaller {
    void InstallBindings(Container& container) const;
};

struct AdjustInstaller {
    void InstallBindings(Container& container) const;
};

/// The milestones of games started and ads shown.
struct AdjustCustomEventTaggingInstaller {
    void InstallBindings(Container& container) const;
};

/// The user properties, and the events of levels and ads.
struct FirebaseTagInstaller {
    void InstallBindings(Container& container) const;
};

/// The language, and the events of each gameplay within a level.
struct TessaryCustomTagInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::analytics
