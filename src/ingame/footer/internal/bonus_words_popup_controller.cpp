/*
 * Opens the list of bonus words and keeps it up to date. A click on the footer's button becomes a
 * signal, which the route bound at the end turns into the popup. As the popup opens, or when
 * progress arrives while it is up, `Open` deals out the words and restarts the opening timeline,
 * whose cue fills the bar from the last progress signal. The font is fitted a frame later and only
 * shrinks until the words are cleared. A task of its own rewrites the star boost's remaining time
 * while the boost is active.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/discounts/timed_discounts.h"
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "gameplay-model/history/word_history_service.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/footer/footer.h"
#include "ingame/internal/installers.h"
#include "menus/popups/popup_routes.h"
#include "platform/engine/timeline.h"
#include "platform/tasks/waits.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "ui/buttons/button.h"
#include "ui/progress/progress_bars.h"

namespace tessary::ingame {
namespace {

using namespace gameplay_model;

constexpr auto Kind = menus::PopupType::BonusWords;
// Shared by the injected view and the popup's layout, which must mean the same node.
constexpr const char* PopupId = "InGame/BonusWordsPopup";
constexpr double BarFillSeconds = 0.5;

/// The `BonusWordsPopup`.
class BonusWordsPopupExposer : public SceneComponent {
public:
    /// Deals the words to the columns in turn, one a line.
    void SetWords(const std::vector<std::u16string>& words) const {
        std::vector<std::string> columns(ColumnCount());
        // Five words in two columns: the first, third and fifth go to the first column, the second
        // and fourth to the other.
        for (size_t i = 0; i < words.size(); ++i) columns[i % columns.size()] += ToUtf8(words[i]) + "\n";
        Value::List texts;
        for (std::string& column : columns) texts.emplace_back(std::move(column));
        Set("columns", texts);
    }

    void SetProgress(const BonusWordsProgressTowardsNextStarSignal& progress) const {
        Set("fill", progress.NormalizedValue);
        Set("progressText", localization->GetProgressStringFormat(progress.Value, progress.OutOf));
        // The description names the target, not the count reached so far.
        Set("description",
            localization->Get("BonusWordPopup_Description", "", localization->GetNumberStringFormat(progress.OutOf)));
    }
    ui::DoubleColorProgressBarScript& ProgressBar() const {
        return Find("bar").Component<ui::DoubleColorProgressBarScript>();
    }

    double MaxFontSize() const { return Get("maxFontSize").AsNumber(); }

    /// The size at which the fullest column fits, with every column sized for itself.
    double FittedFontSize() const {
        // On only while the sizes are read, so that `SetFontSize` decides again afterwards.
        Set("autoSize", true);
        // Starts from the view's own limit, which is the answer when there are no sizes. With a
        // limit of 38 and sizes of 40, 32 and 36, the answer is 32.
        double smallest = MaxFontSize();
        for (const Value& size : Call("fittedSizes").AsList()) smallest = std::min(smallest, size.AsNumber());
        Set("autoSize", false);
        return smallest;
    }

    void SetFontSize(double size) const { Set("fontSize", size); }

private:
    // At least 1, because `SetWords` takes a remainder by it.
    size_t ColumnCount() const { return std::max(1, static_cast<int>(Get("columnCount").AsNumber())); }

    Inject<framework::ILocalizationManager> localization;
};

/// Lists the bonus words of this level, with the way to the next star and what is left of a star boost.
class BonusWordsPopupController final : public AbstractController, public Emits<WantToOpenBonusWordPopup> {
    void InitializeController() override {
        // A click counts only in an idle game, with the in-game menu fully open and no star being
        // awarded on the bar. Other clicks are dropped, not kept for later.
        button->OnClickAsObservable()
            .Where([this] { return activity->IsGameIdle() && !bar->IsBusyForAsynchronousOperation(); })
            .Where([this] { return menuStates->CurrentMenuState().Value().IsOpen(menus::MenuType::InGameMenu); })
            .Subscribe([this] { Emit(WantToOpenBonusWordPopup{}); })
            .AddTo(Disposable);

        popups->CurrentPopupState()
            .Subscribe([this](const menus::PopupState& state) {
                // Scrolling waits until the popup is fully open; the words are filled in earlier,
                // as it starts to open.
                view->Set("scrollable", state.IsOpened(Kind));
                if (state.IsOpening(Kind)) Open();
            })
            .AddTo(Disposable);

        progress
            ->Subscribe([this](const BonusWordsProgressTowardsNextStarSignal& signal) {
                // Kept even while the popup is closed, since the opening cue reads it later.
                lastSignal = signal;
                view->SetProgress(signal);
                const menus::PopupState& state = popups->CurrentPopupState().Value();
                if (state.IsOpening(Kind) || state.IsOpened(Kind)) Open();
            })
            .AddTo(Disposable);
        // Every word toward the next star was found since the last one: the bar fills from empty in its second colour.
        opening->OnCue("BonusWordPopupPlayProgressBarSignal")
            .Where([this] { return lastSignal.Value > 0; })
            .Subscribe([this] { view->ProgressBar().SetProgress(0, lastSignal.NormalizedValue, BarFillSeconds); })
            .AddTo(Disposable);
        cleared->Subscribe([this] { Clear(); }).AddTo(Disposable);

        discounts->Status(economy::TimedDiscountType::BonusWordStarBoost)
            .Subscribe([this](const economy::TimedDiscountStatus& boost) {
                view->Set("boosted", boost.Active);
                // Renewed even for a boost that is not active: `CountDown` loops without end and
                // leaves only through its token.
                const CancellationToken token = countdown.Renew(Token());
                if (boost.Active) CountDown(boost.EndTime, token).Forget();
            })
            .AddTo(Disposable);
    }

    void Open() {
        largestFontSize = view->MaxFontSize();
        // A size found earlier in the level is used straight away: with a limit of 38 and a fitted
        // size of 32, the popup reopens at 32. The first time `maxFontSize` is infinite and the
        // limit wins.
        maxFontSize = std::min(largestFontSize, maxFontSize);
        view->SetFontSize(maxFontSize);
        view->SetWords(SortedWords());
        // Emptied before the timeline starts, because its cue fills the bar from zero.
        view->ProgressBar().SetProgress(0);
        // `Open` also runs while the popup is up, when the timeline may still be playing, so it is
        // stopped and begun again.
        opening->Stop();
        opening->Play();
        // The renewed token lets this pass replace one that is still waiting for its frame.
        RecomputeOptimumFontSize(fontPass.Renew(Token())).Forget();
    }

    /// Empty and at the largest size again. The view is only read as it opens, so that a level's start does not
    /// make it; before any opening nothing was written to it.
    void Clear() {
        // Otherwise the next level's first few words would keep the size that this level's long
        // list had shrunk to.
        maxFontSize = largestFontSize;
        view->Set("columns", Value::List{});
        view->Set("autoSize", false);
        if (std::isfinite(largestFontSize)) view->SetFontSize(largestFontSize);
    }

    /// One size for all the columns, which only shrinks until the level's words are cleared.
    Task<> RecomputeOptimumFontSize(CancellationToken token) {
        // Gives the words just set a frame in the view before their columns are measured.
        co_await NextFrame(token);
        // With 32 in use, a fitted size of 36 changes nothing and one of 28 lowers it to 28.
        maxFontSize = std::min(view->FittedFontSize(), maxFontSize);
        view->SetFontSize(maxFontSize);
    }

    /// Shortest first, then in the language's alphabetical order.
    std::vector<std::u16string> SortedWords() const {
        // Sorted in a vector of its own, so the history keeps its order.
        std::vector<std::u16string> words = history->GetHistory(WordType::BonusWord);
        // SUN, TREE and ART come out as ART, SUN, TREE. Length is counted in UTF-16 units, and the
        // culture is asked only about words equally long.
        std::ranges::sort(words, [&culture = localization->GetCultureInfo()](const auto& a, const auto& b) {
            return a.size() != b.size() ? a.size() < b.size() : culture.Compare(ToUtf8(a), ToUtf8(b)) < 0;
        });
        return words;
    }

    Task<> CountDown(DateTime endTime, CancellationToken token) {
        while (true) {
            // Held at zero once the end has passed, as the loop goes on until its token is
            // cancelled.
            const TimeSpan left = std::max(endTime - clock->Now(), TimeSpan());
            // Whole days are counted in: a day and two hours gives 26.
            const int hours = static_cast<int>(left.TotalHours());
            // The largest unit left picks the text: 1:05:00 takes form 1, 0:04:10 form 2 and
            // 0:00:09 form 3. All three numbers are passed whichever it is.
            const int form = hours > 0 ? 1 : left.Minutes() > 0 ? 2 : 3;
            view->Set("countdown", localization->Get(Format("BonusWordPopup_Discount_RemainingTime_{0}", form), "",
                                                     hours, left.Minutes(), left.Seconds()));
            co_await tessary::Delay(1, token);
        }
    }

    // Separate from `fontPass`, so that reopening the popup does not disturb the countdown.
    CancellationTokenSource countdown;
    CancellationTokenSource fontPass;
    // The size in use, which falls as lists grow and goes back up in `Clear`. Infinity gives way
    // to the view's limit at the first opening.
    double maxFontSize = std::numeric_limits<double>::infinity();
    // The view's limit as last read by `Open`. While it is infinite, the popup has not been
    // opened.
    double largestFontSize = std::numeric_limits<double>::infinity();
    BonusWordsProgressTowardsNextStarSignal lastSignal;

    Inject<BonusWordsPopupExposer> view{PopupId};
    Inject<Timeline> opening{"InGame/BonusWordPopupOpenDirector"};
    Inject<ui::IButton> button{BonusWordsButtonId};
    Inject<menus::IPopupController> popups;
    Inject<menus::ICurrentMenuStateController> menuStates;
    Inject<IGameActivityProvider> activity;
    Inject<IWordHistoryService> history;
    Inject<IBonusWordBarController> bar;
    Inject<IObservable<BonusWordsProgressTowardsNextStarSignal>> progress;
    Inject<IObservable<BonusWordsClearedSignal>> cleared;
    Inject<economy::ITimedDiscounts> discounts;
    Inject<framework::ILocalizationManager> localization;
    Inject<IClock> clock;
};

}  // namespace

void InstallBonusWordsPopup(Container& container) {
    BindController<BonusWordsPopupController>(container);
    menus::BindPopupLayout(container, Kind, PopupId);
    // This is what answers the signal that the controller emits on a click.
    menus::ShowPopupOn<WantToOpenBonusWordPopup>(container, Kind);
    menus::HidePopupOnClick(container, "InGame/BonusWordsPopup/CloseButton", menus::PopupClosingReason::Close);
}

}  // namespace tessary::ingame
