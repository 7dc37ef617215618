#pragma once

namespace tessary {
class Container;
}

namespace tessary::levels {

/// The gallery's signals and state. Ads and popups listen to them, so the main scene has them without a gallery.
struct LevelMenuInstaller {
    void InstallBindings(Container& container) const;
};

struct GameAnimationsInstaller {
    void InstallBindings(Container& container) const;
};

/// Runs a QML `LevelGallery`, on top of the main scene's bindings.
struct LevelGalleryInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::levels
