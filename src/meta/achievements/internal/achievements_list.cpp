/*
 * Fills the achievement list and animates its medals. Show stores the rows and enables the list,
 * whose refreshes reach RefreshVisualElement; that hands a row to SetRow, which passes one tier to
 * each medal through SetAchievement. A medal starts its bar at the progress last displayed and
 * lets CatchUp move it to the present count. MakeRowsAhead may come before Show.
 */
#include "meta/achievements/internal/achievements_list.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/text/format.h"
#include "ui/buttons/button.h"

namespace tessary::meta {
namespace {

constexpr double FillSeconds = 2;
constexpr double UnlockSeconds = 2;
constexpr double SwapSeconds = 0.5;

}  // namespace

void AchievementSingleElemExposer::Awake() {
    Find("collectButton")
        .Component<ui::IButton>()
        .OnClickAsObservable()
        .Subscribe([this] { collectTaps->OnNext(this); })
        .AddTo(Disposable);
}

void AchievementSingleElemExposer::SetAchievement(const TessaryAchievement& tier) {
    // A medal can be given another tier while its animation runs, and the old sequence would go on
    // driving this one's values.
    sequence.Kill();
    current = tier;
    // Read before UpdateLastDisplayedSteps records the new state, or the bar would have nothing to
    // catch up on. The cap turns 12 displayed steps of a 10-step tier into 10, which the test for
    // reached relies on.
    const int displayed = std::min(achievements->LastDisplayedCompletedSteps(tier), tier.StepCount);
    achievements->UpdateLastDisplayedSteps(tier);

    const bool collected = achievements->IsCollected(tier);
    // Judged by what was displayed, not by what is done: a 10-step tier last seen at 6 and now at
    // 10 starts locked, so that CatchUp can play its unlocking.
    const bool reached = collected || displayed == tier.StepCount;
    Set("description", tier.Type == AchievementType::GameTime ? ConvertTimespan(tier.StepCount, *localization)
                                                              : achievements->GetAchievementShortDesc(tier));
    Set("attendance", tier.Type == AchievementType::Login ? localization->GetNumberStringFormat(tier.StepCount) : "");
    Set("coins", tier.Coins());
    Set("collected", collected);
    Set("unlocked", reached ? 1 : 0);
    Set("offered", reached && !collected ? 1 : 0);
    if (!reached) CatchUp(displayed, achievements->CompletedSteps(tier));
}

// The count is the player's own from the first frame; only the bar moves on from where it was last seen, the
// part gained since then in the bar's second colour.
void AchievementSingleElemExposer::CatchUp(int displayed, int reached) {
    UpdateProgress(reached);
    const double target = current.StepCount;
    Bar().SetProgress(displayed / target);
    if (displayed == reached) return;
    sequence = Sequence()
                   .Append(Bar().GetProgressSequence(displayed / target, reached / target, FillSeconds))
                   .KillWith(Token());
    // Short of the target the bar just moves, as from 0.4 to 0.7 for 4 and 7 steps of 10; the
    // unlocking is added only from 10 on.
    if (reached < current.StepCount) return;
    sequence.AppendCallback([this] { Call("celebrate"); })
        .Append(NumberTo("unlocked", 1, UnlockSeconds).SetEase(Ease::OutQuart))
        .Append(NumberTo("offered", 1, SwapSeconds));
}

void AchievementSingleElemExposer::UpdateProgress(int value) const {
    const auto text = [this](int steps) {
        return current.Type == AchievementType::GameTime ? ConvertTimespan(steps, *localization)
                                                         : localization->GetNumberStringFormat(steps);
    };
    Bar().ProgressText.SetText(text(value) + "/" + text(current.StepCount));
}

ui::DoubleColorProgressBarScript& AchievementSingleElemExposer::Bar() const {
    return Find("bar").Component<ui::DoubleColorProgressBarScript>();
}

Task<> AchievementSingleElemExposer::PlayCollectedAnimation(CancellationToken token) {
    // The unlocking may still be raising offered to 1 and would work against the fade to 0.
    sequence.Kill();
    Set("collected", true);
    sequence = NumberTo("offered", 0, SwapSeconds);
    return sequence.Await(token);
}

void AchievementRowListExposer::Awake() {
    // An unfilled row is left out because ShowGoal falls back on tiers.back(), which an empty list
    // does not have.
    achievements->CollectedAchievements()
        .Where([this] { return !tiers.empty(); })
        .Subscribe([this] { ShowGoal(); })
        .AddTo(Disposable);
}

void AchievementRowListExposer::ShowGoal() const {
    const auto next = std::ranges::find_if(
        tiers, [this](const TessaryAchievement& tier) { return !achievements->IsCollected(tier); });
    Set("goal", achievements->GetAchievementDesc(next == tiers.end() ? tiers.back() : *next));
}

void AchievementRowListExposer::SetRow(const AchievementList& row) {
    if (row.size() != medals.size())
        return Log::Error("Incompatible number of elements Row for Achievements ({} - {})", row.size(), medals.size());

    tiers = row;
    const IconInfo& look = *IconInfoOf(tiers.front().Type);
    Set("title", localization->Get(Format("ACHIEVEMENT_NAME_{0}", std::to_underlying(look.Type))));
    ShowGoal();
    Set("icon", look.TypeSprite);
    Set("tint", look.TypeColor);
    for (size_t i = 0; i < tiers.size(); ++i)
        medals[i].Component<AchievementSingleElemExposer>().SetAchievement(tiers[i]);
}

void AchievementListItemConfiguration::Awake() {
    ManualDragEnabled.Set(true);
    ListLinearDrag = 1;
    ListGeometricDrag = 0.999;
    ListScrollThreshold = 10;
}

void AchievementListItemConfiguration::Show(std::vector<AchievementList> rows) {
    items = std::move(rows);
    // Rows made ahead are filled now, as new ones would be.
    if (std::exchange(ahead, false) && !items.empty()) {
        // Enabled can still be true from MakeRowsAhead, and then a plain Set would announce no
        // change and the rows would stay empty.
        Enabled.SetAndForceNotify(true);
    } else {
        Enabled.Set(!items.empty());
    }
}

void AchievementListItemConfiguration::MakeRowsAhead() {
    // Set before Enabled, so that the refreshes it causes find the flag.
    ahead = true;
    Enabled.Set(true);
}

void AchievementListItemConfiguration::RefreshVisualElement(int index, AchievementRowListExposer& row,
                                                            ui::RefreshReason reason) {
    row.IsFirst = index == 0;
    row.IsLast = index == std::ssize(items) - 1;
    // A row made ahead stays empty: filling it would use up the progress that its bars catch up on when seen.
    row.SetActive(!ahead && reason != ui::RefreshReason::HideInstant && index >= 0 && index < std::ssize(items));
    if (row.IsActive()) row.SetRow(items[index]);
}

void AchievementListItemConfiguration::HandleOverDragEvent(double overDrag) {
    if (overDrag == 0) return;
    const char* glow = overDrag > 0 ? "overDragTop" : "overDragBottom";
    Tween& stretch = overDrag > 0 ? overDragTop : overDragBottom;
    stretch.Kill();
    // tanh keeps the glow from passing 1 however far the drag goes: 4 gives about 0.76 and 12
    // about 0.995. It rises in 0.05 seconds, waits 0.2 and fades over 1.
    stretch = Sequence()
                  .Append(NumberTo(glow, std::tanh(std::abs(overDrag) / 4), 0.05))
                  .Append(NumberTo(glow, 0, 1).SetDelay(0.2));
}

}  // namespace tessary::meta
