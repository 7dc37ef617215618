#pragma once

namespace tessary {
class Container;
}

namespace tessary::ui {

/// The scripts behind the kit's QML components. Every scene that uses the kit installs it.
struct UiKitInstaller {
    void InstallBindings(Container& container) const;
};

/// The controllers of `Foreground.qml`.
struct ForegroundInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::ui
