/*
 * Wires the menu into the container and gathers the buttons that lead to it. Requests from the
 * splash menu, the level and the end of the game are merged into one stream of WantToDisplayMenu,
 * so whoever opens the menu need not know where the player came from. The two notice popups share
 * one controller class, bound once for each kind.
 */
#include "endgame/menu/end_game_signals.h"
#include "ingame/flow/in_game_signals.h"
#include "leaderboard/button/in_game_button_signals.h"
#include "leaderboard/internal/installers.h"
#include "leaderboard/menu/internal/leaderboard_menu_controller.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/popups/popup_routes.h"
#include "menus/popups/popup_with_back_button_controller.h"

namespace tessary::leaderboard {
namespace {

using menus::MenuType;
using menus::PopupType;

class WantToDisplayLeaderboardMenuStream final : public AbstractHotStream<menus::WantToDisplayMenu> {
    Observable<menus::WantToDisplayMenu> Describe() override {
        // Requests from inside a level count only while the in-game menu is open at the moment
        // they arrive, so a late tap cannot open the leaderboard over another menu. The home and
        // end-of-game buttons pass without this test. AsUnit drops the payloads, since streams of
        // different types could not be merged otherwise.
        const auto fromLevel = Merge(inGameButton->AsUnit(), MergeAll(inGameRewardsPopup).AsUnit()).Where([this] {
            return menuController->CurrentMenuState().Value().IsOpen(MenuType::InGameMenu);
        });
        return Merge(homeButton->AsUnit(), fromLevel, endGameButton->AsUnit())
            .To(menus::WantToDisplayMenu{MenuType::LeaderboardMenu});
    }

    Inject<IObservable<menus::WantToShowLeaderboardMenuFromSplashMenu>> homeButton;
    Inject<IObservable<WantToDisplayLeaderboardMenuFromInGameButton>> inGameButton;
    // Several popups may offer this signal, hence InjectAll here and MergeAll above.
    InjectAll<IObservable<ingame::WantToDisplayLeaderboardMenuFromInGameRewardsPopup>> inGameRewardsPopup;
    Inject<IObservable<endgame::WantToDisplayLeaderboardFromEndGame>> endGameButton;
    Inject<menus::ICurrentMenuStateController> menuController;
};

/// A `LeaderboardNoticePopup`, which a tap anywhere closes.
class NoticePopupController final : public menus::PopupWithBackButtonAbstractController {
public:
    NoticePopupController(PopupType kind, const std::string& id) : PopupWithBackButtonAbstractController(kind, id) {}
};

// The layout and the controller must get the same kind and id, as these are what tie them
// together.
void BindNotice(Container& container, PopupType kind, const std::string& id) {
    menus::BindPopupLayout(container, kind, id);
    container.Bind<NoticePopupController>(kind, id).InterfacesOnly();
}

}  // namespace

void InstallMenu(Container& container) {
    BindStream<WantToDisplayLeaderboardMenuStream>(container);
    BindController<LeaderboardMenuController>(container);
    container.Bind<LeaderboardConfigurationsController>();
    // LeaderboardMenuController injects this class and PeriodSettlement directly, while other code
    // can ask for the interfaces.
    container.Bind<SeasonPrestige>().As<ILeaderboardCurrentPrestigePointsMaxGaugeProvider>();
    container.Bind<PeriodSettlement>().As<IResultPopupInfoProvider>();
    BindNotice(container, PopupType::LeaderboardNoSeason, "LeaderboardNoSeasonPopUp");
    BindNotice(container, PopupType::LeaderboardNewPeriodPresentation, "LeaderboardNewPeriodPopUp");
}

}  // namespace tessary::leaderboard
