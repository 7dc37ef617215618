/*
 * Shows the in-game video button while a video is ready and the level is high enough, and pays
 * coins for a watched one. Menu, video and level changes lead to UpdateVisibility, which starts a
 * transition when the wanted state flips; each transition emits its stages, which the tutorial
 * controller follows. A click runs WatchVideo, which holds waitAndAnim until the coins are shown
 * and then updates the visibility again.
 */
#include "ads/ad_streams.h"
#include "ads/offers/ad_offers.h"
#include "ads/offers/internal/installers.h"
#include "ads/offers/internal/video_deals.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "ingame/flow/current_level.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/footer/in_game_button_bonus.h"
#include "menus/navigation/menu_state.h"
#include "ui/buttons/button.h"

namespace tessary::ads {
namespace {

using enum InGameRewardedAdDisplayState;

/// The footer's coins-for-a-video button, which is there only while a video is ready.
class AdsButtonController final : public AbstractController, public Emits<InGameRewardedAdDisplayStatus> {
    void InitializeController() override {
        button->SetInteractable(false);
        // The label holds the coin amount, which is read from the config, so it waits for the
        // values.
        configReady->Subscribe([this] { face->InitAsAdsButton(coins.Amount()); }).AddTo(Disposable);
        Merge(menu->CurrentMenuState().AsUnit(), video->IsRewardedVideoReady().AsUnit(), lastPlayed->AsUnit())
            .Subscribe([this] { UpdateVisibility(); })
            .AddTo(Disposable);
        button->OnClickAsObservable()
            .Where([this] { return !waitAndAnim && actions->IsActionAllowed(); })
            .Subscribe([this] { WatchVideo(Token()).Forget(); })
            .AddTo(Disposable);
    }

    Task<> WatchVideo(CancellationToken token) {
        waitAndAnim = true;
        SetInviting(false);
        if (co_await watcher.Watch(RewardedAdSourceType::InGameAd, token)) {
            // Pay credits the coins before it waits, so only the animation can be cut short. Its
            // cancellation is swallowed here, and the check below throws only when this task's own
            // token was cancelled.
            co_await coins
                .Pay(economy::CurrencyUpdateReason::EarnFromInGameAd, economy::AnimationSource::InGameAd, token)
                .SuppressCancellation();
            token.ThrowIfCancellationRequested();
        }
        // Must be cleared before UpdateVisibility, which returns early while it is set.
        waitAndAnim = false;
        UpdateVisibility();
    }

    void UpdateVisibility() {
        const levels::LevelPtr& level = lastPlayed->Value().Level;
        if (waitAndAnim || !level || !menu->CurrentMenuState().Value().IsOpen(menus::MenuType::InGameMenu)) return;
        // The minimum is inclusive: with a configured 5, level index 5 gets the button and 4 does
        // not.
        const bool wanted =
            video->IsRewardedVideoReady().Value() &&
            level->LevelIndex() >= config->GetIntValue(levels::DefaultConfigKeys::AdVideoServiceInGameLevelMin);
        // No timeline plays when the wanted state is unchanged. If another video is ready after a
        // reward, visible and wanted are both true and the button just becomes clickable again.
        if (std::exchange(visible, wanted) == wanted) return SetInviting(wanted);
        // Renewing cancels a transition still under way, so an interrupted appearance does not go
        // on to emit Visible.
        Transition(wanted, transition.Renew(Token())).Forget();
    }

    Task<> Transition(bool appearing, CancellationToken token) {
        SetInviting(false);
        Emit({appearing ? TransitioningToVisible : TransitioningToInvisible});
        co_await (appearing ? *appear : *disappear).PlayAsync(token, TimelineTaskCancelBehavior::Stop);
        SetInviting(appearing);
        Emit({appearing ? Visible : Invisible});
    }

    void SetInviting(bool inviting) const {
        button->SetInteractable(inviting);
        face->Set("inviting", inviting);
    }

    // The last wanted state, set when a transition starts rather than when it ends.
    bool visible = false;
    /// A video or its reward is under way; the button stays as it is meanwhile.
    bool waitAndAnim = false;
    CancellationTokenSource transition;
    VideoWatcher watcher;
    CoinsForVideo coins;

    Inject<ingame::InGameButtonBonus> face{"InGame/Bonus/Ads"};
    Inject<ui::IButton> button{"InGame/Bonus/Ads"};
    Inject<Timeline> appear{"InGame/AdButtonAppearTimeline"};
    Inject<Timeline> disappear{"InGame/AdButtonDisappearTimeline"};

    Inject<IObservable<framework::ConfigValuesInitializedInfo>> configReady;
    Inject<levels::IConfigValuesService> config;
    Inject<IAdIsRewardedVideoReadyController> video;
    Inject<menus::ICurrentMenuStateController> menu;
    Inject<IReadOnlyReactiveProperty<ingame::LastPlayedLevel>> lastPlayed;
    Inject<ingame::IInGameAsyncActionAllowedService> actions;
};

}  // namespace

void BindInGameVideoButton(Container& container) {
    BindController<AdsButtonController>(container);
}

}  // namespace tessary::ads
