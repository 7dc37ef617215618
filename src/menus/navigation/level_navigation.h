#pragma once

#include <string_view>

#include "levels/user/level_completion.h"
#include "menus/navigation/route.h"

namespace tessary::menus {

/// Asks for the in-game menu and for this level in it. Every class that `Emits` this is heard, as is every route below.
/// A newer request replaces one that still waits for the menu.
struct WantToPlayLevel {
    levels::LevelPtr Level;
    /// The configuration switch that allows an interstitial on the way; empty for none.
    std::string_view InterstitialKey = {};
};

/// `translate` answers the `WantToPlayLevel` of a signal, or an optional one.
template <class Signal, class Translate>
void RouteToLevel(Container& container, Translate translate) {
    BindRoute<Signal, WantToPlayLevel>(container, std::move(translate));
}

struct LoadedLevelData {
    levels::LevelPtr LevelConfiguration;
    /// Empty when the level was never saved.
    Optional<levels::LevelSaveData> LevelSaveData;
};

/// The requested level, at the moment the in-game menu starts opening.
struct ILoadGameLevelStream : IObservable<LoadedLevelData> {};
/// The level last loaded; replayed.
struct ICurrentLevelStream : IObservable<levels::LevelPtr> {};
/// The result of each level won for the first time.
struct INewLevelCompletedStream : IObservable<levels::EndGameResult> {};

}  // namespace tessary::menus
