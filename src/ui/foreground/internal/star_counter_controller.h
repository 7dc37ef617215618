/*
 * Writes the star balance as localized text once loading has completed, and again whenever the
 * balance stream sends a value. Opening and closing only play timelines, so the text is kept up to
 * date whether or not the counter is open.
 */
#pragma once

#include "economy/currencies/currencies.h"
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "ui/foreground/foreground_exposers.h"

namespace tessary::ui {

/// Keeps the star counter's text equal to the balance. It starts closed, and no screen opens it at present.
class ForegroundStarCounterController final : public AbstractController {
public:
    void Open(bool value) {
        // Plays on a change only: a second Open(true) doesn't repeat the appearance.
        if (std::exchange(isOpen, value) != value) (value ? appearTimeline : disappearTimeline)->Play();
    }

private:
    void InitializeController() override {
        // First lets one loading event through, so the balance is subscribed to once and not again
        // after a later event.
        loadingCompletedStream->First()
            .SelectMany(
                [this] { return Observable<int>(balances->CurrencyCurrentValue(economy::CurrencyType::Stars)); })
            .Subscribe([this](int stars) { UpdateStars(stars); })
            .AddTo(Disposable);
    }

    void UpdateStars(int stars) const {
        counter->CounterText.SetText(localizationManager->GetNumberStringFormat(stars));
    }

    bool isOpen = false;

    Inject<economy::ICurrenciesCurrentValueController> balances;
    Inject<framework::ILocalizationManager> localizationManager;
    Inject<framework::ILoadingCompletedStream> loadingCompletedStream;
    Inject<ForegroundStarCounterExposer> counter{"Foreground/StarCounter"};
    Inject<Timeline> appearTimeline{"HeaderStarsAppearTimeline"};
    Inject<Timeline> disappearTimeline{"HeaderStarsDisappearTimeline"};
};

}  // namespace tessary::ui
