/*
 * Listens to the popup states and runs one presentation for each opening of the result popup. The
 * presentation fills the layout from the paid result, waits for the collect button, lets the coins
 * and trophies fly and then asks for the popup to be hidden. Closing cancels whatever part of it
 * is still waiting. Payment has happened before, so nothing here changes a balance; what remains
 * is to tell the shop's coin counter when it may show the new amount. A single flag, raised by the
 * presentation and lowered by the first landing coin or by the closing, keeps that signal to one
 * per presentation.
 */
#include "framework/audio/audio_signals_exposer.h"
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "leaderboard/internal/installers.h"
#include "leaderboard/profile/profile_picture.h"
#include "leaderboard/profile/user_info.h"
#include "leaderboard/result/period_result.h"
#include "leaderboard/result/result_signals.h"
#include "menus/popups/popup_routes.h"
#include "platform/log.h"
#include "ui/animation/clips.h"
#include "ui/buttons/button.h"
#include "ui/foreground/shop_icon.h"

namespace tessary::leaderboard {
namespace {

using menus::PopupState;

constexpr auto Kind = menus::PopupType::LeaderboardResult;
// The layout is bound under this id and the exposer is injected by it, so both must use the same
// text. The paths of the popup's parts further down repeat it as their root.
constexpr auto PopupId = "LeaderboardResultPopup";

/// The QML `LeaderboardResultPopup`.
class LeaderboardResultPopupExposer : public SceneComponent {
public:
    void SetWeekText(std::string_view text) const { Set("week", text); }

    Text CongratulationText = Find("congratulationText");
    Text RankingText = Find("rankingText");
    Text TrophyAmountText = Find("trophyAmountText");
    Text CoinsAmountText = Find("coinsAmountText");
};

/// Presents a period's result, which is paid already.
class LeaderboardResultPopupController final
    : public AbstractController,
      public Emits<menus::WantToHidePopup, WantToUpdateShopValueVisualStateFromLeaderboard> {
    void InitializeController() override {
        popupStates
            ->Subscribe([this](const PopupState& state) {
                // The presentation runs detached, since a subscriber cannot wait for it. Its token
                // comes from `showing`, which lets the closing state below end it.
                if (state.IsOpening(Kind)) Present(showing.Renew(Token())).Forget();
                if (state.IsClosing(Kind)) {
                    // Without this, a presentation closed by the back key would keep waiting for a
                    // click on the collect button.
                    showing.Cancel();
                    LetCoinCounterCatchUp();
                }
            })
            .AddTo(Disposable);
        // The flights are the scripts of each copy of the popup.
        coins->OnMade()
            .SelectSwitch([this] { return Flight(*coins).OnSingleTranslateComplete(); })
            .Subscribe([this] { LetCoinCounterCatchUp(); })
            .AddTo(Disposable);
        // Each new copy of the popup replaces the stream of the copy before it, so the sound
        // follows the trophies of the latest one. It plays once for each trophy that lands.
        trophies->OnMade()
            .SelectSwitch([this] { return Flight(*trophies).OnSingleTranslateComplete(); })
            .Subscribe([this] { sounds->LeaderboardResultCollectTrophiesSounds.Play(); })
            .AddTo(Disposable);
    }

    static ui::PopulateAndTranslateConfig& Flight(const Node& clip) {
        return clip.Component<ui::PopulateAndTranslateConfig>();
    }

    // Both branches end in the same request to hide the popup. With a result that happens after
    // the collect animation, without one as soon as the popup has opened.
    Task<> Present(CancellationToken token) {
        view->Make();
        // This refers to the provider's own optional, not to a copy. It is read before the first
        // suspension below and must not be used after it.
        if (const auto& result = results->PaidResult()) {
            // Raised only when there is something to collect, so closing a popup without a result
            // sends no signal to the coin counter.
            coinsAreHeldBack = true;
            Fill(*result);
            ShowPicture(token).Forget();
            // Not awaited, so the collect button already responds while the opening animation
            // plays.
            opening->PlayAsync(token, TimelineTaskCancelBehavior::StopAndSetEnd).Forget();
            co_await CollectButtonResponse(token);
        } else {
            Log::Exception(
                "[LeaderboardResultPopupController] : Opening leaderboard result popup with no pending result, "
                "Closing it instantly");
        }
        // A popup that is still opening would ignore the request.
        co_await popupStates->Where([](const PopupState& state) { return state.IsOpened(Kind); }).FirstAsync(token);
        Emit(menus::WantToHidePopup{});
    }

    // Returns when the collect animation has ended, not at the click, which keeps the popup up
    // while the rewards fly.
    Task<> CollectButtonResponse(CancellationToken token) {
        co_await collectButton->OnClickAsync(token);
        co_await collect->PlayAsync(token, TimelineTaskCancelBehavior::StopAndSetEnd);
    }

    // Writes the result into the current copy of the popup. For rank 3 with 100 prestige points
    // and 200 coins the texts are "3", "+100" and "+200".
    void Fill(const ResultPopupInfo& result) const {
        const PendingPeriodRewards& reward = result.PeriodReward;
        const std::string position =
            localization->GetRankPosition(reward.UserRank, framework::GrammaticalGender::Feminine);
        view->SetWeekText(localization->Get(result.CurrentPeriodTranslationKey, "", std::to_string(reward.PeriodId)));
        view->CongratulationText.SetText(
            localization->Get("Leaderboard_Result_Popup_Congratulation_Text_2", "", position));
        view->TrophyAmountText.SetText("+" + localization->GetNumberStringFormat(reward.PrestigePoints));
        view->CoinsAmountText.SetText("+" + localization->GetNumberStringFormat(reward.Coins));
        view->RankingText.SetText(localization->GetNumberStringFormat(reward.UserRank));

        // The coins fly to the counter of the foreground menu, which lies outside the popup. The
        // target is set on each filling because the flight script belongs to the copy.
        Flight(*coins).EndPoint = coinCounter->Coin;
        prestigeCounter->Component<ui::ElementLerpingConfig>().SetConfig(result.StartPrestigePoint,
                                                                         result.EndPrestigePoint);
        // Puts the collect animation on its first frame and leaves it there until the click,
        // whatever state the last showing left it in.
        collect->EvaluateTime(0);
        collect->Stop();
    }

    // Runs beside the presentation, so a slow answer delays neither the texts nor the button. The
    // loading look stays until the id arrives; an error shows the fallback picture.
    Task<> ShowPicture(CancellationToken token) {
        picture->SetLoading();
        const auto id = co_await profile->SafeGetUserPictureIdOrDefaultAsync(token);
        id.IsOk() ? picture->SetImage(id.UnsafeUnwrap()) : picture->SetFallback();
    }

    /// With the first coin that lands, or when the back key closes the popup before that.
    void LetCoinCounterCatchUp() {
        // Reading the flag also clears it. If ten coins land, the first sends the signal, and the
        // other nine and the closing send nothing.
        if (std::exchange(coinsAreHeldBack, false)) Emit(WantToUpdateShopValueVisualStateFromLeaderboard{});
    }

    CancellationTokenSource showing;
    // True from the filling of the popup until the counter has been told to catch up.
    bool coinsAreHeldBack = false;

    Inject<LeaderboardResultPopupExposer> view{PopupId};
    Inject<ProfilePictureContainerExposer> picture{"LeaderboardResultPopup/Picture"};
    Inject<ui::IButton> collectButton{"LeaderboardResultPopup/CollectButton"};
    Inject<Timeline> opening{"LeaderboardResultPopup/Opening"};
    Inject<Timeline> collect{"LeaderboardResultPopup/Collect"};
    Inject<Node> coins{"LeaderboardResultPopup/Coins"};
    Inject<Node> trophies{"LeaderboardResultPopup/Trophies"};
    Inject<Node> prestigeCounter{"RewardPopup/PrestigePointValue"};
    Inject<ui::ShopIconExposer> coinCounter{"ForegroundMenu/ShopButton"};
    Inject<IObservable<PopupState>> popupStates;
    Inject<IResultPopupInfoProvider> results;
    Inject<ProfileUserInfoService> profile;
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::AudioSignalsExposer> sounds;
};

}  // namespace

void InstallResultPopup(Container& container) {
    menus::BindPopupLayout(container, Kind, PopupId);
    BindController<LeaderboardResultPopupController>(container);
}

}  // namespace tessary::leaderboard
