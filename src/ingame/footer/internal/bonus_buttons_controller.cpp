#include <array>

#include "economy/currencies/currencies.h"
#include "economy/discounts/timed_discounts.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "gameplay-model/gameplay/gameplay_installers.h"
#include "gameplay-model/gameplay/gameplay_signals.h"
#include "ingame/footer/footer.h"
#include "ingame/footer/in_game_button_bonus.h"
#include "ingame/internal/installers.h"
#include "levels/config/config_values.h"
#include "platform/log.h"
#include "ui/buttons/button.h"

namespace tessary::ingame {
namespace {

using namespace gameplay_model;
using economy::CurrencyType;
using economy::TimedDiscountType;
using Reason = economy::CurrencyUpdateReason;
namespace Keys = levels::DefaultConfigKeys;

struct Price {
    const char* ConfigKey;
    Reason CoinReason;
};

struct PricedBonus {
    GameplayBonusEnum Bonus;
    CurrencyType Item;
    TimedDiscountType Discount;
    Price Normal;
    Price Discounted;
};

constexpr std::array PricedBonuses{
    PricedBonus{GameplayBonusEnum::BonusRevealWord,
                CurrencyType::BonusRevealWord,
                TimedDiscountType::RevealWord,
                {Keys::GridBonusRevealWordCurrencyCost, Reason::SpendForBonusRevealWord},
                {Keys::GridBonusRevealWordDiscountedCurrencyCost, Reason::SpendForBonusRevealWordDiscounted}},
    PricedBonus{GameplayBonusEnum::BonusHint,
                CurrencyType::BonusHint,
                TimedDiscountType::RevealLetter,
                {Keys::GridBonusRevealLetterCurrencyCost, Reason::SpendForBonusRevealFirstLetter},
                {Keys::GridBonusRevealLetterDiscountedCurrencyCost, Reason::SpendForBonusRevealFirstLetterDiscounted}},
    PricedBonus{GameplayBonusEnum::BonusTripleHint,
                CurrencyType::BonusTripleHint,
                TimedDiscountType::TripleHint,
                {Keys::GridBonusTripleHintCurrencyCost, Reason::SpendForBonusTripleHint},
                {Keys::GridBonusTripleHintDiscountedCurrencyCost, Reason::SpendForBonusTripleHintDiscounted}},
    PricedBonus{GameplayBonusEnum::BonusShuffle,
                CurrencyType::BonusShuffle,
                TimedDiscountType::Shuffle,
                {Keys::GridBonusShuffleCurrencyCost, Reason::SpendForBonusShuffle},
                {Keys::GridBonusShuffleDiscountedCurrencyCost, Reason::SpendForBonusShuffleDiscounted}},
};

struct BonusCurrencyTransaction {
    CurrencyType Currency;
    Reason Why;
    int Amount = 0;
};

/// Applies a tapped bonus and has it paid, and keeps each button's count, price and discount up to date.
class InGameBonusButtonsController final : public AbstractController, public Emits<WantToSaveGameSignal> {
    void InitializeController() override {
        for (const PricedBonus& bonus : PricedBonuses) {
            buttons->Of(bonus.Bonus)
                .Component<ui::IButton>()
                .OnClickAsObservable()
                .Where([this] { return activity->IsGameIdle(); })
                .Subscribe([this, &bonus] { Use(bonus); })
                .AddTo(Disposable);
            // Prices and number formats only exist once start-up is over.
            startupComplete->First().Subscribe([this, &bonus] { KeepUpToDate(bonus); }).AddTo(Disposable);
        }
    }

    void KeepUpToDate(const PricedBonus& bonus) {
        auto& button = buttons->Of(bonus.Bonus).Component<InGameButtonBonus>();
        button.Init(CoinPayment(bonus).Amount, balances->Balance(bonus.Item));
        balances->CurrencyCurrentValue(bonus.Item)
            .Subscribe([&button](int owned) { button.SetBonusAmount(owned); })
            .AddTo(Disposable);

        // Each gameplay reads the price again, in case the configuration has changed.
        Merge(discounts->Status(bonus.Discount).AsUnit(), currentGameplay->CurrentGameplayType().AsUnit())
            .Subscribe([this, &bonus, &button] {
                const economy::TimedDiscountStatus status = discounts->Status(bonus.Discount).Value();
                button.SetCoinAmount(CoinPayment(bonus).Amount);
                button.SetDiscount(status.Active, status.EndTime);
            })
            .AddTo(Disposable);
    }

    void Use(const PricedBonus& bonus) {
        IBonusButtonResponder* gameplay = responders->at(currentGameplay->CurrentGameplayType().Value());
        if (!gameplay) return;

        const BonusCurrencyTransaction payment = ChoosePayment(bonus);
        if (!CanAfford(payment)) {
            Pay(payment);  // It is refused, and the refusal is what opens the shop.
            return;
        }
        if (!gameplay->BonusButtonResponse(bonus.Bonus)) return;

        if (payment.Amount > 0) Pay(payment);
        if (payment.Amount < 0) {
            Log::Error("Want to pay {0} {1} for reason: {2}", payment.Amount, economy::ToString(payment.Currency),
                       economy::ToString(payment.Why));
        }
        Emit(WantToSaveGameSignal{});
        vibration->Vibrate();
    }

    /// An owned item goes before coins, but a free bonus uses up neither.
    BonusCurrencyTransaction ChoosePayment(const PricedBonus& bonus) const {
        const BonusCurrencyTransaction coins = CoinPayment(bonus);
        const BonusCurrencyTransaction item{bonus.Item, bonus.Normal.CoinReason, coins.Amount == 0 ? 0 : 1};
        return CanAfford(item) ? item : coins;
    }

    BonusCurrencyTransaction CoinPayment(const PricedBonus& bonus) const {
        const Price& price = discounts->IsActive(bonus.Discount) ? bonus.Discounted : bonus.Normal;
        return {CurrencyType::Coins, price.CoinReason, config->GetIntValue(price.ConfigKey)};
    }

    bool CanAfford(const BonusCurrencyTransaction& payment) const {
        return balances->Balance(payment.Currency) >= payment.Amount;
    }

    void Pay(const BonusCurrencyTransaction& payment) {
        transactions->TryTransaction(payment.Currency, payment.Why, -payment.Amount);
    }

    Inject<InGameBonusButtonsExposers> buttons;
    Inject<EnumDictionary<GameplayEnum, IBonusButtonResponder>> responders;
    Inject<ICurrentGameplayService> currentGameplay;
    Inject<IGameActivityProvider> activity;
    Inject<economy::ICurrenciesCurrentValueController> balances;
    Inject<economy::ICurrenciesBalanceController> transactions;
    Inject<economy::ITimedDiscounts> discounts;
    Inject<levels::IConfigValuesService> config;
    Inject<IObservable<framework::PluginInitializationComplete>> startupComplete;
    Inject<framework::ISimpleLightVibrationStream> vibration;
};

}  // namespace

void InstallBonusButtons(Container& container) {
    container.Bind<InGameBonusButtonsExposers>();
    container.Install<EnumDictionaryInstaller<GameplayEnum, IBonusButtonResponder>>(GameplayEnum::NoGameplay);
    BindController<InGameBonusButtonsController>(container);
}

}  // namespace tessary::ingame
