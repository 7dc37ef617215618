/*
 * Counts hint purchases, bonus words and completed bonus word bars across sessions. At start the
 * stored counts are read from the preferences and published as Loading. From then on the injected
 * streams lead to Increment, which raises the stored count, saves it and publishes it as
 * InGameUpdate. A counter's enum value is its index both in the key table and in the array of
 * totals, so enum and keys must keep the same order.
 */
#include <array>
#include <optional>

#include "economy/currencies/currencies.h"
#include "framework/core/controller.h"
#include "gameplay-model/gameplay/gameplay_signals.h"
#include "ingame/flow/action_tracker.h"
#include "ingame/footer/footer.h"
#include "ingame/internal/installers.h"
#include "platform/storage/preference_store.h"

namespace tessary::ingame {
namespace {

// In the order of InGameCounter. Saves hold the last key as it is spelled here.
constexpr std::array PreferenceKeys{
    "Total_usage_hint_shuffle",    "Total_usage_hint_triple_hint", "Total_usage_hint_available_word",
    "Total_usage_hint_show_start", "Total_bonus_word_found",       "Total_bonus_word_bar_complted",
};

// Full-price and discounted spending on a hint share one counter. Any reason not listed gives
// nullopt, and the subscriber then counts nothing.
std::optional<InGameCounter> CounterOf(economy::CurrencyUpdateReason reason) {
    using enum economy::CurrencyUpdateReason;
    switch (reason) {
        case SpendForBonusShuffle:
        case SpendForBonusShuffleDiscounted: return InGameCounter::HintShuffleTotalUsage;
        case SpendForBonusTripleHint:
        case SpendForBonusTripleHintDiscounted: return InGameCounter::HintTripleHintTotalUsage;
        case SpendForBonusRevealWord:
        case SpendForBonusRevealWordDiscounted: return InGameCounter::HintShowAvailableTotalUsage;
        case SpendForBonusRevealFirstLetter:
        case SpendForBonusRevealFirstLetterDiscounted: return InGameCounter::HintShowStartTotalUsage;
        default: return std::nullopt;
    }
}

class InGameActionTrackerController final : public AbstractController, public IInGameActionTracker {
public:
    const IReadOnlyReactiveProperty<InGameCountSignal>& Total(InGameCounter counter) const override {
        // The index is checked by at(), so a counter beyond the key table throws instead of
        // reading past the array.
        return totals.at(std::to_underlying(counter));
    }

private:
    void InitializeController() override {
        for (size_t i = 0; i < totals.size(); ++i) {
            const int count = PreferenceStore::GetInt(PreferenceKeys[i]);
            PreferenceStore::SetInt(PreferenceKeys[i], count);
            // Notification is forced so that a loaded count is announced even when it equals the
            // property's initial value, such as 0.
            totals[i].SetAndForceNotify({count, InGameTrackUpdateType::Loading});
        }
        PreferenceStore::Save();

        // Subscribing comes after the loop, so no increment can be published before its counter's
        // Loading value.
        currencyUpdates
            ->Subscribe([this](const economy::CurrencyUpdate& update) {
                if (const auto counter = CounterOf(update.Reason)) Increment(*counter);
            })
            .AddTo(Disposable);
        bonusWords->Subscribe([this] { Increment(InGameCounter::TotalBonusWordFound); }).AddTo(Disposable);
        barCompleted->Subscribe([this] { Increment(InGameCounter::TotalBonusWordBarCompleted); }).AddTo(Disposable);
    }

    void Increment(InGameCounter counter) {
        const auto index = std::to_underlying(counter);
        // The stored count is the base, not the property: with 4 in the store, the next use saves
        // 5 and then publishes 5.
        const int count = PreferenceStore::GetInt(PreferenceKeys[index]) + 1;
        PrefsHelper::SetAndSaveInt(PreferenceKeys[index], count);
        totals[index].SetAndForceNotify({count, InGameTrackUpdateType::InGameUpdate});
    }

    std::array<ReactiveProperty<InGameCountSignal>, PreferenceKeys.size()> totals;
    Inject<economy::ICurrencyUpdateStream> currencyUpdates;
    Inject<IObservable<gameplay_model::BonusWordPlayedSignal>> bonusWords;
    Inject<IObservable<BonusWordBarCompletedSignal>> barCompleted;
};

}  // namespace

void InstallActionTracker(Container& container) {
    BindController<InGameActionTrackerController, IInGameActionTracker>(container);
}

}  // namespace tessary::ingame
