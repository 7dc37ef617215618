#include <algorithm>
#include <array>

#include "daily/wheel/daily_reward.h"
#include "framework/core/streams.h"
#include "ingame/flow/current_level.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/internal/installers.h"
#include "menus/navigation/back_key.h"
#include "menus/popups/popup_state.h"
#include "platform/engine/node.h"
#include "platform/engine/timeline.h"
#include "platform/tasks/waits.h"
#include "ui/buttons/button.h"

namespace tessary::ingame {
namespace {

using menus::MenuType;
using menus::PopupType;

constexpr const char* DailyRewardBoxId = "InGame/Header/Box";

/// Every way of leaving a level, for as long as the level can be left.
class WantToBackFromInGameMenuStream final : public AbstractHotStream<WantToBackFromInGameMenu> {
    Observable<WantToBackFromInGameMenu> Describe() override {
        return Merge(*backKey, homeButton->OnClickAsObservable(), boxShortcut->OnClickAsObservable(),
                     themeShortcut->OnClickAsObservable(), MergeAll(fromGameplay).AsUnit(),
                     MergeAll(dailyTimerOver).AsUnit())
            .Where([this] { return actions->IsActionAllowed(); })
            .Select([this] { return WantToBackFromInGameMenu{currentLevel->CurrentLevelConfig().Value()}; })
            .Where([](const WantToBackFromInGameMenu& request) { return request.LevelConfiguration != nullptr; });
    }

    Inject<menus::IWantToBackStream> backKey;
    Inject<ui::IButton> homeButton{"InGameMenu/HomeButton"};
    Inject<ui::IButton> boxShortcut{DailyRewardBoxId};
    Inject<ui::IButton> themeShortcut{"InGame/Header/SplashUnlockThemeAvailableInGameButton"};
    InjectAll<IObservable<WantToBackToInGameMenuFromGameplay>> fromGameplay;
    InjectAll<IObservable<WantToBackFromDailyPuzzleTimerOver>> dailyTimerOver;
    Inject<IInGameAsyncActionAllowedService> actions;
    Inject<CurrentLevelConfigProvider> currentLevel;
};

bool TakesOverTheScreen(PopupType popup) {
    constexpr std::array kinds{PopupType::PostShopRewarded, PopupType::DailyReward, PopupType::TimedDiscount,
                               PopupType::TripleStars, PopupType::InGameRewards};
    return std::ranges::find(kinds, popup) != kinds.end();
}

/// Clears the level away for the large popups and the other menus, and the header's buttons for the large popups.
/// Offers the way to a waiting daily reward.
class InGameHeaderController final : public AbstractController {
    void InitializeController() override {
        popups->CurrentPopupState()
            .Subscribe([this](const menus::PopupState& popup) {
                const bool covered = IsCovered(popup);
                if (!covered && screen->Get("covered").AsBool()) RewindMissionGain(Token()).Forget();
                screen->Set("covered", covered);
            })
            .AddTo(Disposable);
        // The level shows on its own menu and under the end of the level, unless a large popup covers it.
        menus->CurrentMenuState()
            .CombineLatest(popups->CurrentPopupState(),
                           [this](const menus::MenuState& menu, const menus::PopupState& popup) {
                               return !IsAnyOf(menu.Current, MenuType::InGameMenu | MenuType::EndGameMenu) ||
                                      IsCovered(popup);
                           })
            .DistinctUntilChanged()
            .Subscribe([this](bool hidden) { screen->Set("levelHidden", hidden); })
            .AddTo(Disposable);

        // A spin becomes free with time, so each level and each popup is a moment to look again.
        Merge(menus->CurrentMenuState().AsUnit(), popups->CurrentPopupState().AsUnit(),
              dailyRewardStatus->Available().AsUnit())
            .Where([this] { return menus->CurrentMenuState().Value().Current == MenuType::InGameMenu; })
            .Subscribe(
                [this] { box->SetActive(dailyRewardStatus->Available().Value() && dailyReward->FreeSpinAvailable()); })
            .AddTo(Disposable);
    }

    /// A gain of the mission that flashed while the header's buttons were away flashes again in full as they come
    /// back, and one that had ended leaves nothing behind.
    Task<> RewindMissionGain(CancellationToken token) {
        co_await NextFrame(token);
        missionGain->EvaluateTime(0);
    }

    /// By the popup on screen: one that waits behind a small popup leaves the level in view until its turn.
    bool IsCovered(const menus::PopupState& popup) const {
        if (!TakesOverTheScreen(popup.CustomInfo)) return false;
        const auto next = popups->NextPopup();
        return !popup.IsClosed() || (next && TakesOverTheScreen(next->CustomInfo));
    }

    Inject<Node> screen{"InGameMenu"};
    Inject<Node> box{DailyRewardBoxId};
    Inject<Timeline> missionGain{"InGameMenu/IncrementMissionTimeline"};
    Inject<menus::IPopupController> popups;
    Inject<menus::ICurrentMenuStateController> menus;
    Inject<daily::IDailyRewardStatusController> dailyRewardStatus;
    Inject<daily::IDailyRewardAvailableController> dailyReward;
};

}  // namespace

void InGameMenuInstaller::InstallBindings(Container& container) const {
    BindStream<WantToBackFromInGameMenuStream>(container);
    BindController<InGameHeaderController>(container);
}

}  // namespace tessary::ingame
