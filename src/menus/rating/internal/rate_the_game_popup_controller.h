#pragma once

#include "framework/core/controller.h"
#include "menus/popups/popup_components.h"
#include "menus/rating/rate_application.h"

namespace tessary::menus {

struct WantToShowRateTheGamePopup {
    PopupType Type = PopupType::RateApplicationAfterEndGameNext;
};

struct WantToHideRatePopup {
    PopupClosingReason ClosingReason = PopupClosingReason::Back;
};

/// A `RatePopup`.
class RatePopupScript final : public PopupWithBackButtonExposer {
public:
    ui::IButton& RateButton() const { return *rateButton; }
    /// The number of the star, counted from 1.
    Observable<int> OnStarChosen() const;
    /// Lights that many stars. Without one, nothing can be submitted.
    void DrawScore(int score) const;

private:
    Inject<ui::IButton> rateButton{"Popup/Rate/SubmitButton"};
};

/// The prompt with its row of stars. A high score closes it with Accept, a low one with Decline.
class RateTheGamePopupController final : public AbstractController,
                                         public IRateTheGamePopupController,
                                         public Emits<WantToShowRateTheGamePopup, WantToHideRatePopup> {
public:
    void Open(PopupType type) override;

private:
    void InitializeController() override;
    void Follow(const PopupState& state);
    void SetScore(int stars);
    void Submit();
    int MinScoreForNativeRating() const;

    int score = 0;

    Inject<IObservable<PopupState>> popupStates;
    Inject<levels::IConfigValuesService> config;
    Inject<RatePopupScript> frame{"Popup/Rate"};
};

}  // namespace tessary::menus
