#pragma once

#include "framework/localization/localization_manager.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/timeline.h"

namespace tessary::daily {

/// The month's track, in grids.
struct PuzzleInfo {
    int NbComplete = 0;
    /// The full bar.
    int FinalGift = 0;
    std::vector<int> Gifts;
    /// The gifts up to this number have been given.
    int GivenUpTo = 0;
};

/// A `DailyPuzzleProgress`: the month's name, its bar and the markers of its gifts.
class DailyPuzzleProgressExposer : public SceneComponent {
public:
    void Init(DateTime month, const PuzzleInfo& info) const;
    /// Grows the bar, after stars have flown to it from `cell` if there is one.
    Task<> PlayGridCompletedProgressAnimation(Node cell, int nbComplete, CancellationToken token) const;
    Task<> PlayCompletedGiftAnimation(int nbGrids, CancellationToken token) const;

private:
    Timeline gridCompletedTimeline = Find("gridCompleted");
    Node flight = Find("flight");
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::daily
