#pragma once

namespace tessary {
class Container;
}

namespace tessary::meta {

/// The daily mission, with its popups, its moons and its button at the end of a level.
struct MissionsV2Installer {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::meta
