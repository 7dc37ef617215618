/*
 * Binds the popup system and the general sources of its requests. The two streams turn back keys,
 * back buttons, failed videos and clicks on levels into requests to hide or show, and
 * PopupController collects every such stream that is bound. A new source therefore needs a binding
 * here or in another installer, and no change to the controller.
 */
#include "framework/notifications/notifications.h"
#include "menus/menus_installer.h"
#include "menus/navigation/back_key.h"
#include "menus/popups/back_button_popup_controller.h"
#include "menus/popups/internal/popup_canvas.h"
#include "menus/popups/internal/popup_catalog.h"
#include "menus/popups/internal/shared_popups_controller.h"

namespace tessary::menus {
namespace {

/// The ways of going back that any popup has.
class WantToHidePopupStream final : public AbstractHotStream<WantToHidePopup> {
    Observable<WantToHidePopup> Describe() override {
        // The kind is looked up at each key press, because the popup changes while the
        // subscription stays. For kinds marked Own the key is left to their own controller.
        const auto byKey = backKey->Where([this] { return TraitsOf(Kind()).BackKey == PopupBackKey::Closes; });
        const auto byButton = backButtons->Where([this](const WantToClosePopupWithBackButton& request) {
            // A request naming another popup than the current one is dropped, so a late signal
            // cannot close its successor. PremiumDailyReward is left out because it handles the
            // signal itself.
            return request.Popup == Kind() && Kind() != PopupType::PremiumDailyReward;
        });
        // The reasons stay distinct, Back for the key and Close for the button, so that listeners
        // can tell them apart.
        return Merge(byKey.To(WantToHidePopup{PopupClosingReason::Back}),
                     byButton.To(WantToHidePopup{PopupClosingReason::Close}));
    }

    // Still names the last popup after it has closed. A hide request made then does no harm, as
    // PopupController acts on it only in Opened.
    PopupType Kind() const { return popups->CurrentPopupState().Value().CustomInfo; }

    Inject<IPopupController> popups;
    Inject<IWantToBackStream> backKey;
    Inject<IObservable<WantToClosePopupWithBackButton>> backButtons;
};

/// Tells the player why a video failed, or why a level of the list cannot be played.
class WantToShowPopupStream final : public AbstractHotStream<WantToShowPopup> {
    Observable<WantToShowPopup> Describe() override {
        using enum PopupType;

        const auto failedVideo = videoResults->Where(
            [](const ads::AdRewardedResult& result) { return result.ResultType == ads::AdRewardedResultType::Error; });
        const auto clicked = [this](levels::ClickedLevelIntent intent) {
            return levelList->LastClickedLevel().Where(
                [intent](const levels::LevelClickedInfo& click) { return click.ClickedLevelIntent == intent; });
        };
        return Merge(
            failedVideo.Select([](const ads::AdRewardedResult& result) {
                // The source of the video picks the message: the daily reward has its own, and the
                // other sources share the default.
                const bool daily = result.SourceInfo == ads::RewardedAdSourceType::DailyReward;
                return WantToShowPopup{daily ? RewardedAdErrorDailyReward : RewardedAdErrorDefault};
            }),
            clicked(levels::ClickedLevelIntent::DisplayRewardedAd)
                .Where([this] { return !rewardedVideo->IsRewardedVideoReady().Value(); })
                .To(WantToShowPopup{UnlockLevelRewardedAdUnavailable}),
            clicked(levels::ClickedLevelIntent::MustCompleteMoreLevels).To(WantToShowPopup{MustCompleteMoreLevels}));
    }

    Inject<ads::IAdRewardedResultStream> videoResults;
    Inject<ads::IAdIsRewardedVideoReadyController> rewardedVideo;
    Inject<levels::ILevelClickedController> levelList;
};

}  // namespace

void QuillonPopupInstaller::InstallBindings(Container& container) const {
    // The canvas controller injects the concrete class to report its animations, while the others
    // use the interfaces.
    BindController<PopupController, IPopupController, IObservable<PopupState>>(container);
    BindController<QuillonPopupController>(container);
    BindController<QuillonBackgroundPopupController>(container);
    BindController<SharedPopupsController>(container);
    SharedPopupsController::BindLayouts(container);
    container.Bind<BackButtonPopupController>();

    BindStream<WantToShowPopupStream>(container);
    ShowPopupOn<framework::IWantToShowIOSApplicationSettingNotificationsAreDisabledPopupStream>(
        container, PopupType::IOSApplicationSettingNotificationsAreDisabled);

    BindStream<WantToHidePopupStream>(container);
    // Both buttons hide whichever popup is open; only the reason differs, and it tells listeners
    // whether the player closed it or went on.
    HidePopupOnClick(container, "Popup/CloseButton", PopupClosingReason::Close);
    HidePopupOnClick(container, "Popup/NextButton", PopupClosingReason::Next);
}

}  // namespace tessary::menus
