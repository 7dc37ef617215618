#pragma once

namespace tessary {
class Container;
}

// Scenes that show how the lists are used. They are no part of the game: `./run drive --scene lists`.
namespace tessary::ui {

/// For the QML `DummyInfiniteScene`.
struct DummyInfiniteSceneInstaller {
    void InstallBindings(Container& container) const;
};

/// For the QML `RxScrollListScene`.
struct RxScrollListSceneInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::ui
