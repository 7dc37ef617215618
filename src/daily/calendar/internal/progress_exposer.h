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

    double Progress() const { return FinalGift > 0 ? std::min(NbComplete, FinalGift) / double(FinalGift) : 0; }
};

/// Where the month's bar stops and its markers stand, in units from the bar's start. A marker's label stays whole
/// inside the bar, and the bar stops short of its end by that margin until the last gift fills it.
struct DailyPuzzleProgressLayout {
    /// Half a marker label's width.
    double Margin = 0;
    double ProgressBarWidth = 1;

    double MinPos() const { return Margin; }
    double MaxPos() const { return ProgressBarWidth - Margin; }
    /// The bar's scale for `progress` from 0 to 1.
    double ClampProgress(double progress) const;
    double MarkerPosition(int value, int finalGift) const;
};

/// A `DailyPuzzleProgress`: the month's name, its bar and the markers of its gifts.
class DailyPuzzleProgressExposer : public SceneComponent {
public:
    void Init(DateTime month, const PuzzleInfo& info) const;
    /// Grows the bar, after stars have flown to it from `cell` if there is one.
    Task<> PlayGridCompletedProgressAnimation(Node cell, PuzzleInfo info, CancellationToken token) const;
    Task<> PlayCompletedGiftAnimation(int nbGrids, CancellationToken token) const;

    DailyPuzzleProgressLayout Layout() const;
    double ProgressBarScale() const { return Get("barScale").AsNumber(); }
    void SetProgressBarScale(double scale) const { Set("barScale", scale); }
    /// The bar grows from where it is to `progress` as the timeline plays.
    void SetProgressAnimationValues(double progress) const;

private:
    Timeline gridCompletedTimeline = Find("gridCompleted");
    Node flight = Find("flight");
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::daily
