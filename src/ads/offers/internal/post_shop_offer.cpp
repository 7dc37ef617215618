/*
 * Offers coins for a video as the player leaves the shop. The stream turns a closing shop menu
 * into a request for the popup, and the controller fills in the coin amount when that popup opens.
 * A click on the rewarded button plays the video, pays if it was watched to its end, and closes
 * the popup either way.
 */
#include "ads/ad_streams.h"
#include "ads/offers/internal/installers.h"
#include "ads/offers/internal/video_deals.h"
#include "framework/localization/localization_manager.h"
#include "menus/popups/popup_routes.h"
#include "menus/popups/popup_with_back_button_controller.h"

namespace tessary::ads {
namespace {

using menus::PopupState;
using menus::PopupType;

// Shared by the layout binding and the controller's constructor, which have to name the same
// frame.
constexpr const char* FrameId = "PostShopPopup";

/// Makes the offer whenever the player leaves the shop while a video is ready.
class WantToShowPostShopPopupStream final : public AbstractHotStream<menus::WantToShowPopup> {
    Observable<menus::WantToShowPopup> Describe() override {
        return menuStates
            ->Where([this](const menus::MenuState& state) {
                // Readiness is read at the moment the shop closes; a video that becomes ready
                // later does not bring the offer up.
                return state.IsClosing(menus::MenuType::ShopMenu) && video->IsRewardedVideoReady().Value();
            })
            .To(menus::WantToShowPopup{PopupType::PostShopRewarded});
    }

    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<IAdIsRewardedVideoReadyController> video;
};

class PostShopPopupController final : public menus::PopupWithBackButtonAbstractController {
public:
    PostShopPopupController() : PopupWithBackButtonAbstractController(PopupType::PostShopRewarded, FrameId) {}

private:
    // A click moves Normal to Animation, and Prepare sets Normal again at the next opening. In
    // between, further clicks are ignored.
    enum class PostShopPopupState { Normal, Animation };

    void InitializeController() override {
        PopupWithBackButtonAbstractController::InitializeController();
        popupStates->Where([this](const PopupState& popup) { return popup.IsOpening(myPopupType); })
            .Subscribe([this] { Prepare(); })
            .AddTo(Disposable);
        rewardedButton->OnClickAsObservable()
            .Where([this] {
                return state == PostShopPopupState::Normal && popups->CurrentPopupState().Value().IsOpened(myPopupType);
            })
            .Subscribe([this] { WatchVideo(Token()).Forget(); })
            .AddTo(Disposable);
    }

    void Prepare() {
        const std::string amount = localization->GetNumberStringFormat(coins.Amount());
        frame->Set("description", localization->Get("PostShopPopup_DescriptionLabel", "{0}", amount));
        frame->Set("amount", localization->Get("PostShopPopup_ButtonLabelPlusCoins", "+{0}", amount));
        SetState(PostShopPopupState::Normal);
    }

    void SetState(PostShopPopupState value) {
        state = value;
        frame->Set("accepted", value == PostShopPopupState::Animation);
    }

    Task<> WatchVideo(CancellationToken token) {
        HideBackControl();
        SetState(PostShopPopupState::Animation);
        if (co_await watcher.Watch(RewardedAdSourceType::PostShop, token)) {
            // The coins are credited before the wait. A cancelled animation does not stop the
            // close below, but a cancelled token does.
            co_await coins
                .Pay(economy::CurrencyUpdateReason::EarnFromPostShopRewarded, economy::AnimationSource::PostShopPopup,
                     token)
                .SuppressCancellation();
            token.ThrowIfCancellationRequested();
        }
        // Reached without pay when the video was not completed. The state stays Animation, so no
        // second video can start while the popup closes.
        ClosePopup();
    }

    PostShopPopupState state = PostShopPopupState::Normal;
    VideoWatcher watcher;
    CoinsForVideo coins;

    Inject<ui::IButton> rewardedButton{"PostShopPopup/RewardedButton"};
    Inject<menus::IPopupController> popups;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace

void BindPostShopOffer(Container& container) {
    menus::BindPopupLayout(container, PopupType::PostShopRewarded, FrameId);
    BindStream<WantToShowPostShopPopupStream>(container);
    BindController<PostShopPopupController>(container);
}

}  // namespace tessary::ads
