#pragma once

#include "framework/core/controller.h"
#include "levels/user/user_account.h"
#include "menus/popups/popup_components.h"
#include "menus/rating/rate_application.h"

namespace tessary::menus {

/// The prompt with its row of stars. A high score closes it with Accept, a low one with Decline.
class RateTheGamePopupController final : public AbstractController,
                                         public IRateTheGamePopupController,
                                         public Emits<WantToShowPopup, WantToHidePopup> {
public:
    bool ShouldBeShown(int levelIndex) const override;
    void Open(PopupType type) override;

private:
    void InitializeController() override;
    void Follow(const PopupState& state);
    void SetScore(int stars);
    void Submit();

    int score = 0;

    Inject<IObservable<PopupState>> popupStates;
    Inject<levels::IConfigValuesService> config;
    Inject<levels::IUserAccountAndPreferencesController> preferences;
    Inject<PopupWithBackButtonExposer> frame{"Popup/Rate"};
    Inject<ui::IButton> submitButton{"Popup/Rate/SubmitButton"};
};

}  // namespace tessary::menus
