/*
 * Binds the daily puzzle's controllers and the stream that opens the calendar. The stream turns
 * four different signals into one `WantToShowDailyPuzzlePopup` that names its source, and the
 * routing at the end of the bindings sends that request to the calendar's menu. Reading and
 * unlocking days are two interfaces of the same save controller.
 */
#include "daily/daily_installers.h"
#include "daily/puzzle/internal/daily_puzzle_reward_controller.h"
#include "daily/puzzle/internal/daily_save_data_controller.h"
#include "framework/core/streams.h"
#include "ingame/flow/end_of_level.h"
#include "ingame/flow/in_game_signals.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/navigation/menu_requests.h"

namespace tessary::daily {
namespace {

using menus::MenuType;

/// The four ways into the calendar.
class WantToShowDailyPuzzlePopupStream final : public AbstractHotStream<WantToShowDailyPuzzlePopup> {
    using Request = WantToShowDailyPuzzlePopup;
    using enum DailyPuzzleOpenSource;

    // The filter stands after the merge, so it holds for all four ways. It reads the menu state as
    // each request arrives: one that comes during a transition is dropped, not kept for later.
    Observable<Request> Describe() override {
        return Merge(homeButton->To(Request{SplashButton}), FromEndOfLevel(), FromLevel(), FromShop()).Where([this] {
            return menu->CurrentMenuState().Value().TransitionState == menus::TransitionState::Done;
        });
    }

    // The end-of-level menu can lead elsewhere too, so the exit's target decides. The level just
    // played goes along with the request.
    Observable<Request> FromEndOfLevel() const {
        using Exit = ingame::WantToHideEndGameMenu;
        return endOfLevelExit->Where([](const Exit& exit) { return exit.NextMenu == MenuType::DailyPuzzleMenu; })
            .Select([](const Exit& exit) { return Request{EndGameMenu, exit.PreviousLevel}; });
    }

    // Here the type of the level being left decides, not a target menu.
    Observable<Request> FromLevel() const {
        return levelExit->Select(&ingame::WantToBackFromInGameMenu::LevelConfiguration)
            .Where([](const levels::LevelPtr& level) { return level->LevelType() == levels::LevelType::DailyPuzzle; })
            .Select([](const levels::LevelPtr& level) { return Request{BackFromGame, level}; });
    }

    // No level comes with this request, so `LevelConfig` stays null.
    Observable<Request> FromShop() const {
        using Exit = menus::WantToBackFromShopMenu;
        return shopExit->Where([](const Exit& exit) { return exit.NextMenu == MenuType::DailyPuzzleMenu; })
            .To(Request{BackFromShop});
    }

    Inject<IObservable<menus::WantToDisplayDailyPuzzleListMenuFromSplashMenu>> homeButton;
    Inject<IObservable<ingame::WantToHideEndGameMenu>> endOfLevelExit;
    Inject<IObservable<ingame::WantToBackFromInGameMenu>> levelExit;
    Inject<IObservable<menus::WantToBackFromShopMenu>> shopExit;
    Inject<menus::ICurrentMenuStateController> menu;
};

}  // namespace

void DailyPuzzleInstaller::InstallBindings(Container& container) const {
    BindController<DailyPuzzleRewardController, IDailyPuzzleRewardController>(container);
    BindStream<WantToShowDailyPuzzlePopupStream>(container);
    BindController<DailySaveDataController, IDailySaveDataProvider, IDailyDaySaveController>(container);
    menus::RouteToMenu<WantToShowDailyPuzzlePopup>(container, MenuType::DailyPuzzleMenu);
}

}  // namespace tessary::daily
