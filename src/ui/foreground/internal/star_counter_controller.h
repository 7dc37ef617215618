#pragma once

#include "economy/currencies/currencies.h"
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "platform/engine/timeline.h"

namespace tessary::ui {

/// Keeps the star counter's text equal to the balance. It starts closed, and no screen opens it at present.
class ForegroundStarCounterController final : public AbstractController {
public:
    void Open(bool value) {
        if (std::exchange(isOpen, value) != value) (value ? appearTimeline : disappearTimeline)->Play();
    }

private:
    void InitializeController() override {
        loadingCompletedStream->First()
            .SelectMany(
                [this] { return Observable<int>(balances->CurrencyCurrentValue(economy::CurrencyType::Stars)); })
            .Subscribe([this](int stars) { counterText->SetText(localizationManager->GetNumberStringFormat(stars)); })
            .AddTo(Disposable);
    }

    bool isOpen = false;

    Inject<economy::ICurrenciesCurrentValueController> balances;
    Inject<framework::ILocalizationManager> localizationManager;
    Inject<framework::ILoadingCompletedStream> loadingCompletedStream;
    Inject<Text> counterText{"Foreground/StarCounter"};
    Inject<Timeline> appearTimeline{"HeaderStarsAppearTimeline"};
    Inject<Timeline> disappearTimeline{"HeaderStarsDisappearTimeline"};
};

}  // namespace tessary::ui
