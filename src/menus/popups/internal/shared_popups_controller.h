/*
 * Declares the controller that writes content into the shared popup layouts and turns their clicks
 * into closing requests. BindLayouts is static because it needs only the container, not an
 * instance. The instance does its work through the subscriptions made in InitializeController,
 * reading the injected services afresh at each opening or click.
 */
#pragma once

#include "ads/ad_streams.h"
#include "economy/discounts/timed_discount_popup_exposer.h"
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "levels/gallery/level_clicked.h"
#include "levels/user/user_save_data.h"
#include "menus/options/options_signals.h"
#include "menus/popups/popup_components.h"
#include "platform/device/device.h"

namespace tessary::menus {

/// Fills the choice and notice layouts, which many kinds share, and answers the choice's two buttons.
class SharedPopupsController final : public AbstractController, public Emits<WantToHidePopup> {
public:
    /// Registers the layouts for all the kinds that use them.
    static void BindLayouts(Container& container);

private:
    void InitializeController() override;
    void Fill(PopupType kind);
    void SetChoiceButtons(PopupType kind) const;
    // The key is the one from the kind's table row; the result is already translated and has its
    // placeholders filled.
    std::string MessageOf(PopupType kind, std::string_view key) const;
    PopupClosingReason AcceptReason() const;

    Inject<IPopupController> popups;
    Inject<framework::ILocalizationManager> localization;
    Inject<IDevice> device;
    Inject<ads::IAdIsRewardedVideoReadyController> rewardedVideo;
    // Read only for MustCompleteMoreLevels, together with the save, to count the levels still
    // missing.
    Inject<levels::ILevelClickedController> levelList;
    Inject<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>> save;
    Inject<IWantToOpenConfirmationLanguagePopupStream> languageConfirmation;

    // This id and the root ids below must match the strings in BindLayouts, or the controller
    // would fill a different item from the one that is activated.
    Inject<ChoicePopup> choice{"Popup/Choice"};
    Inject<Node> notice{"Popup/Notification/Root"};
    Inject<Text> noticeText{"Popup/Notification/MainText"};
    Inject<Text> noticeButtonText{"Popup/Notification/ButtonText"};
    Inject<GenericPopupExposer> tripleStars{"Popup/TripleStars"};
    Inject<economy::TimedDiscountPopupExposer> timedDiscount{"Popup/TimedDiscount"};
};

}  // namespace tessary::menus
