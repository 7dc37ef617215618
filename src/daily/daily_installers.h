#pragma once

namespace tessary {
class Container;
}

namespace tessary::daily {

/// The daily puzzle's save, its monthly gifts and the ways into its calendar.
struct DailyPuzzleInstaller {
    void InstallBindings(Container& container) const;
};

/// The calendar menu.
struct DailyPuzzleChoiceMenuInstaller {
    void InstallBindings(Container& container) const;
};

struct GameDailyRewardInstaller {
    void InstallBindings(Container& container) const;
};

struct GamePremiumDailyRewardInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::daily
