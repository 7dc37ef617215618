#pragma once

#include "ads/ad_streams.h"
#include "framework/core/controller.h"
#include "levels/gallery/level_clicked.h"
#include "levels/user/user_save_data.h"
#include "menus/options/internal/language_panel_menu_controller.h"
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
    std::string MessageOf(PopupType kind, std::string_view key) const;
    PopupClosingReason AcceptReason() const;

    Inject<IPopupController> popups;
    Inject<framework::ILocalizationManager> localization;
    Inject<IDevice> device;
    Inject<ads::IAdIsRewardedVideoReadyController> rewardedVideo;
    Inject<levels::ILevelClickedController> levelList;
    Inject<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>> save;
    Inject<LanguagePanelMenuController> languagePanel;

    Inject<ChoicePopup> choice{"Popup/Choice"};
    Inject<Node> notice{"Popup/Notification/Root"};
    Inject<Text> noticeText{"Popup/Notification/MainText"};
    Inject<Text> noticeButtonText{"Popup/Notification/ButtonText"};
    Inject<GenericPopupExposer> tripleStars{"Popup/TripleStars"};
};

}  // namespace tessary::menus
