#include "economy/currencies/currencies.h"
#include "economy/reveal/animation_rewards.h"
#include "framework/localization/localization_manager.h"
#include "levels/config/default_config_keys.h"
#include "menus/menus_installer.h"
#include "menus/navigation/menu_exit.h"
#include "menus/navigation/menu_requests.h"
#include "ui/foreground/shop_icon.h"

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
class ShopMenuController final : public AbstractController, public Emits<WantToDisplayMenu, WantToBackFromShopMenu> {
    void InitializeController() override {
        const auto outOfCoins = bankruptcies->Where([this](const economy::CurrencyBankruptcySignal& signal) {
            return signal.CurrencyType == CurrencyType::Coins && !State().IsVisible(MenuType::EndGameMenu);
        });
        const auto iconPressed =
            shopIcon->Where([](const ui::ForegroundShopIconClickedInfo& click) { return click.PopupState.IsClosed(); });
        Merge(outOfCoins.AsUnit(), iconPressed.AsUnit())
            .Subscribe([this] { Emit(WantToDisplayMenu{MenuType::ShopMenu}); })
            .AddTo(Disposable);

        Merge(menus->CurrentMenuState().AsUnit(), balanceChanges->AsUnit())
            .Where([this] { return State().IsVisible(MenuType::ShopMenu); })
            .Subscribe([this] { ShowBalances(); })
            .AddTo(Disposable);

        exit.OnBack()
            .Where([this] { return !rewardReveal->Value().OnGoing; })
            .Subscribe([this] { Leave(); })
            .AddTo(Disposable);
    }

    void ShowBalances() const {
        for (const auto& [currency, property] : ShownBalances) {
            view->Set(property, localization->GetNumberStringFormat(balances->Balance(currency)));
        }
    }

    void Leave() {
        using enum MenuType;
        const MenuType previous = State().Previous;
        const MenuType next =
            IsAnyOf(previous, InGameMenu | ThemeMenu | QuizMenu | DailyPuzzleMenu) ? previous : SplashMenu;
        Emit(WantToBackFromShopMenu{next});
        if (next == DailyPuzzleMenu) return;
        Emit(WantToDisplayMenu{next,
                               next == ThemeMenu ? levels::DefaultConfigKeys::AdInterstitialSplashToThemeEnabled : ""});
    }

    const MenuState& State() const { return menus->CurrentMenuState().Value(); }

    MenuExit exit{MenuType::ShopMenu, "ShopMenu/BackButton"};
    Inject<ICurrentMenuStateController> menus;
    Inject<economy::IBankruptcyNotification> bankruptcies;
    Inject<IObservable<ui::ForegroundShopIconClickedInfo>> shopIcon;
    Inject<economy::ICurrenciesCurrentValueController> balances;
    Inject<economy::ICurrencyUpdateStream> balanceChanges;
    Inject<IReadOnlyReactiveProperty<economy::AnimationRewardsStatus>> rewardReveal;
    Inject<framework::ILocalizationManager> localization;
    Inject<Node> view{"ShopMenu/Content"};
};

}  // namespace

void ShopMenuInstaller::InstallBindings(Container& container) const {
    BindController<ShopMenuController>(container);
}

}  // namespace tessary::menus
