/*
 * Shows the player's balances in the shop and decides where its back button leads. The controller
 * redraws the balances when the menu state or a currency changes, while the stream turns a back
 * request into a target menu taken from the menu state. The installer binds both and routes that
 * target through WayBack, which may ask for no menu at all.
 */
#include "economy/currencies/currencies.h"
#include "economy/reveal/animation_rewards.h"
#include "framework/localization/localization_manager.h"
#include "levels/config/default_config_keys.h"
#include "menus/menus_installer.h"
#include "menus/navigation/menu_exit.h"
#include "menus/navigation/menu_requests.h"
#include "platform/engine/node.h"

namespace tessary::menus {
namespace {

using economy::CurrencyType;

/// The view's property for each balance that it lists.
constexpr std::pair<CurrencyType, const char*> ShownBalances[] = {
    {CurrencyType::Coins, "coins"},
    {CurrencyType::BonusHint, "hints"},
    {CurrencyType::BonusTripleHint, "tripleHints"},
    {CurrencyType::BonusRevealWord, "reveals"},
    {CurrencyType::TripleStars, "tripleStars"},
};

/// The shop sells nothing: it shows what the player owns and how to earn more.
class ShopMenuController final : public AbstractController {
    void InitializeController() override {
        // Balance changes are skipped while the shop is hidden. Nothing is lost, because the menu
        // state that makes it visible triggers a redraw as well.
        Merge(menus->CurrentMenuState().AsUnit(), balanceChanges->AsUnit())
            .Where([this] { return menus->CurrentMenuState().Value().IsVisible(MenuType::ShopMenu); })
            .Subscribe([this] { ShowBalances(); })
            .AddTo(Disposable);
    }

    void ShowBalances() const {
        for (const auto& [currency, property] : ShownBalances) {
            view->Set(property, localization->GetNumberStringFormat(balances->Balance(currency)));
        }
    }

    Inject<ICurrentMenuStateController> menus;
    Inject<economy::ICurrenciesCurrentValueController> balances;
    Inject<economy::ICurrencyUpdateStream> balanceChanges;
    Inject<framework::ILocalizationManager> localization;
    Inject<Node> view{"ShopMenu/Content"};
};

class WantToBackFromShopMenuStream final : public AbstractHotStream<WantToBackFromShopMenu> {
    Observable<WantToBackFromShopMenu> Describe() override {
        // A back request during a reward reveal is dropped, not kept for later, so the player has
        // to ask again once the reveal is over.
        return exit.OnBack().Where([this] { return !rewardReveal->Value().OnGoing; }).Select([this] {
            using enum MenuType;
            const MenuType previous = menus->CurrentMenuState().Value().Previous;
            // The menu values combine as flags, so one test covers all four. Coming from
            // InGameMenu the player returns there, but coming from OptionMenu the way back ends at
            // SplashMenu.
            const bool resumes = IsAnyOf(previous, InGameMenu | ThemeMenu | QuizMenu | DailyPuzzleMenu);
            return WantToBackFromShopMenu{resumes ? previous : SplashMenu};
        });
    }

    MenuExit exit{MenuType::ShopMenu, "ShopMenu/BackButton"};

    Inject<ICurrentMenuStateController> menus;
    Inject<IReadOnlyReactiveProperty<economy::AnimationRewardsStatus>> rewardReveal;
};

// An empty result means that no display request is made. The ThemeMenu case also passes a config
// key, which lets an interstitial be considered on the way; the other menus are requested without
// one.
std::optional<WantToDisplayMenu> WayBack(const WantToBackFromShopMenu& back) {
    switch (back.NextMenu) {
        case MenuType::DailyPuzzleMenu: return std::nullopt;  // The calendar opens itself.
        case MenuType::ThemeMenu:
            return {{back.NextMenu, levels::DefaultConfigKeys::AdInterstitialSplashToThemeEnabled}};
        default: return {{back.NextMenu}};
    }
}

}  // namespace

void ShopMenuInstaller::InstallBindings(Container& container) const {
    BindController<ShopMenuController>(container);
    BindStream<WantToBackFromShopMenuStream>(container);
    RouteToMenu<WantToBackFromShopMenu>(container, [](const WantToBackFromShopMenu& back) { return WayBack(back); });
}

}  // namespace tessary::menus
