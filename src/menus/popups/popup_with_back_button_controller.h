#pragma once

#include <string>

#include "framework/core/controller.h"
#include "menus/navigation/back_key.h"
#include "menus/popups/back_button_popup_controller.h"
#include "menus/popups/popup_components.h"

namespace tessary::menus {

/// The control that closes a popup. With `None`, the derived controller closes it.
enum class BackControl { None, Button, TapToContinue };

/// The base of a popup whose way out comes in a moment after it has opened. From then on that control, or the back
/// key, closes it. A derived controller calls this `InitializeController` from its own.
class PopupWithBackButtonAbstractController : public AbstractController {
protected:
    /// `frameId` names the popup's `PopupFrame`.
    PopupWithBackButtonAbstractController(PopupType kind, const std::string& frameId,
                                          BackControl control = BackControl::TapToContinue)
        : myPopupType(kind), frame(frameId), control(control) {}

    void InitializeController() override;

    virtual bool CanBack() const { return canBack; }
    virtual void ClosePopup();
    /// Called when the popup has opened. An override can bring the control in at a moment of its own.
    virtual void ShowBackControlAfterDelay();

    void HideBackControl();

    const PopupType myPopupType;
    Inject<PopupWithBackButtonExposer> frame;
    Inject<IObservable<PopupState>> popupStates;

private:
    void HandleBack();
    void ForceResetBackButtons();
    void HandleShowHideBackButtons();
    Task<> BringInControl(double delay, CancellationToken token);
    void SetCanBack(bool value);

    const BackControl control;
    bool canBack = false;
    bool controlShown = false;
    CancellationTokenSource appearance;

    Inject<IWantToBackStream> backKey;
    Inject<BackButtonPopupController> closer;
};

}  // namespace tessary::menus
