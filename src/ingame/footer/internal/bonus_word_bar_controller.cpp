/*
 * Counts bonus words toward the next star and fills the footer's bonus-words button to match. A
 * change of count goes through `SetProgress`, which stores and announces it at once and returns
 * the tween that shows it. When the count reaches the target, the bar completes, keeps the surplus
 * as the new count, and the tween goes on to the sound, the congratulation and the star. The
 * target comes from the configuration, depends on whether the star boost is running, and is held
 * by the button. Until it has been set there, `SetProgress` does nothing.
 */
#include <optional>

#include "economy/discounts/timed_discounts.h"
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "gameplay-model/effects/in_game_audio.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "gameplay-model/gameplay/gameplay_signals.h"
#include "ingame/footer/footer.h"
#include "ingame/footer/in_game_button_bonus.h"
#include "ingame/header/level_display.h"
#include "ingame/internal/installers.h"
#include "levels/config/config_values.h"
#include "platform/storage/preference_store.h"

namespace tessary::ingame {
namespace {

using namespace gameplay_model;

constexpr auto StarBoost = economy::TimedDiscountType::BonusWordStarBoost;

/// The `BonusWordsButton`. In place of a price it has the number of bonus words that earn a star.
class InGameButtonBonusWordBonus final : public InGameButtonBonus {
public:
    /// The target, not a price: the tag is written with the count.
    void SetCoinAmount(int val) override { progressTarget = val; }
    int Target() const { return progressTarget; }
    // Writes the same "lit" number that the animated version moves, so the two can be mixed.
    void SetBackGroundActive(bool active) const { Set("lit", active ? 1 : 0); }
    Tween SetBackGroundActiveAnimation(bool active, double duration) const {
        return NumberTo("lit", active ? 1 : 0, duration);
    }

    // The label changes when the tween plays, not when it is built. The fill is clamped: 3 of 12
    // goes to 0.25, and 13 of 12 stops at a full bar.
    Tween ShowCountAnimation(int count) {
        return Sequence()
            .AppendCallback([this, count] {
                shownCount = count;
                UpdateDiscountGraph();
            })
            .Append(NumberTo("fill", Clamp01(static_cast<double>(count) / progressTarget), FillDuration));
    }

    // The target is kept, so the next count can be shown without setting it again.
    void Clear() {
        shownCount.reset();
        UpdateDiscountGraph();
        Set("fill", 0);
    }

private:
    static constexpr double FillDuration = 0.2;

    void UpdateDiscountGraph() override {
        Set("price", shownCount ? localization->GetProgressStringFormat(*shownCount, progressTarget) : "");
    }

    // Empty before the first count is shown and after `Clear`, which leaves the label blank. It
    // can lag behind the stored count while an animation waits its turn.
    std::optional<int> shownCount;
    // Written through `SetCoinAmount` alone. Zero means that no target is known yet.
    int progressTarget = 0;
    Inject<framework::ILocalizationManager> localization;
};

class BonusWordBarController final : public AbstractController,
                                     public Emits<BonusWordsProgressTowardsNextStarSignal, BonusWordBarCompletedSignal,
                                                  BonusWordsClearedSignal, WantToSaveGameSignal>,
                                     public IBonusWordBarController {
public:
    // Not a mere redraw: the stored count is announced again, and completes the bar if it already
    // meets the target.
    Tween Setup() override { return SetProgress(GetProgress()); }
    Tween AdvanceProgress() override { return SetProgress(GetProgress() + 1); }
    // Busy while a completion's tween lives. The popup's controller ignores clicks on the button
    // for that time.
    bool IsBusyForAsynchronousOperation() const override { return completion.IsActive(); }
    int GetProgress() const override { return PreferenceStore::GetInt(PreferenceKey()); }
    void SetBackGroundActive(bool active) override { button->SetBackGroundActive(active); }

    /// 0 until start-up is over.
    int GetCompletionTarget() const override { return button->Target(); }

    // Clears what is shown, not what is stored, so `Setup` can bring the count back. Letting go of
    // `completion` ends the busy state.
    void ResetProgress() override {
        completion = {};
        button->Clear();
        Emit(BonusWordsClearedSignal{});
    }

private:
    void InitializeController() override {
        // The target only exists once start-up is over; each level reads it again, in case the configuration changed.
        startupComplete->First()
            .SelectMany([this] {
                // Either source is just a prompt: the subscriber reads the boost's current status
                // itself, so it does not matter which one fired.
                return Merge(discounts->Status(StarBoost).AsUnit(),
                             currentGameplay->CurrentGameplayType()
                                 .Skip(1)
                                 .Where([](GameplayEnum type) { return type != GameplayEnum::NoGameplay; })
                                 .AsUnit());
            })
            .Subscribe([this] { SetDiscount(discounts->Status(StarBoost).Value()); })
            .AddTo(Disposable);
    }

    /// A lower target fills the bar at once when the count has reached it, even between levels.
    void SetDiscount(const economy::TimedDiscountStatus& boost) {
        // Must come before `SetProgress`, which reads the target back from the button.
        button->SetDiscount(boost.Active, boost.EndTime, TargetFromConfig(boost.Active), false);
        // The stored count differs afterwards only if the bar completed. With 8 words and a target
        // falling from 10 to 6, the bar completes and 2 remain, so a running level asks to be
        // saved.
        const int count = GetProgress();
        SetProgress(count);
        // A star won in a level belongs to its save.
        if (GetProgress() != count && currentGameplay->CurrentGameplayType().Value() != GameplayEnum::NoGameplay) {
            Emit(WantToSaveGameSignal{});
        }
    }

    int TargetFromConfig(bool boosted) const {
        using namespace levels::DefaultConfigKeys;
        return config->GetIntValue(boosted ? GridBonusWordsCountNeededToUnlockStarOnStarBoost
                                           : GridBonusWordsCountNeededToUnlockStar);
    }

    /// Completes the bar at most once; any surplus waits for the next call.
    Tween SetProgress(int count) {
        const int target = GetCompletionTarget();
        // Without a target nothing is stored or announced either, and `Store` never divides by
        // zero.
        if (target == 0) return Sequence();
        // The full count goes out before the surplus. With 12 words and a target of 10, listeners
        // hear 12 of 10, then the completion, then 2 of 10, and 2 stays stored.
        const Tween animation = Sequence().Append(Store(count, target));
        if (count >= target) animation.Append(Complete(count - target, target));
        return animation;
    }

    // The completion signal and the surplus go out while the sequence is being built; the sound,
    // the button's change and the text wait for it to play.
    Tween Complete(int surplus, int target) {
        Emit(BonusWordBarCompletedSignal{});
        completion = Sequence()
                         .AppendCallback([this] { audio->PlayAudioSource(InGameAudioEnum::BonusWordBarCompleteSound); })
                         .Append(Store(surplus, target))
                         .AppendCallback([this] { congratulations->LaunchCongratulationsTextAndTimeline(); })
                         .Append(stars->GainBonusStarAnimation());
        return completion;
    }

    /// The count is stored and announced at once, and shown when the answer plays.
    Tween Store(int count, int target) {
        PrefsHelper::SetAndSaveInt(PreferenceKey(), count);
        // The ratio is not clamped here, so 12 of 10 is announced as 1.2.
        Emit(BonusWordsProgressTowardsNextStarSignal{static_cast<double>(count) / target, count, target});
        return button->ShowCountAnimation(count);
    }

    // Each language has its own count, and switching back finds the old one. Changing this text
    // would leave the stored counts behind.
    std::string PreferenceKey() const { return "currentBonusWordsCount_" + localization->GetLanguage(); }

    Tween completion;

    Inject<IObservable<framework::PluginInitializationComplete>> startupComplete;
    Inject<InGameButtonBonusWordBonus> button{BonusWordsButtonId};
    Inject<ICurrentGameplayService> currentGameplay;
    Inject<IStarsWonController> stars;
    Inject<IInGameCongratulationController> congratulations;
    Inject<IInGameAudioController> audio;
    Inject<economy::ITimedDiscounts> discounts;
    Inject<levels::IConfigValuesService> config;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace

void InstallBonusWordBar(Container& container) {
    BindController<BonusWordBarController, IBonusWordBarController>(container);
}

}  // namespace tessary::ingame
