/*
 * Connects the bonus buttons to the gameplay and to payment. Clicks are subscribed at once, while
 * counts, prices and discounts follow after start-up. A tap chooses a payment, checks it against
 * the balance, lets the current gameplay apply the bonus, and then pays and asks for a save.
 * Changes that arrive while the footer is away are stored in the button and played when the footer
 * is next announced as showing.
 */
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "gameplay-model/gameplay/gameplay_installers.h"
#include "gameplay-model/gameplay/gameplay_signals.h"
#include "ingame/footer/bonus_display_helper.h"
#include "ingame/footer/footer.h"
#include "ingame/footer/in_game_button_bonus.h"
#include "ingame/footer/internal/bonus_button_cost_service.h"
#include "ingame/internal/installers.h"
#include "platform/log.h"
#include "ui/buttons/button.h"

namespace tessary::ingame {
namespace {

using namespace gameplay_model;

/// Applies a tapped bonus and has it paid, and keeps each button's count, price and discount up to date.
class InGameBonusButtonsController final : public AbstractController, public Emits<WantToSaveGameSignal> {
    /// About as long as the footer takes to rise.
    static constexpr double ReturnDelay = 0.3;

    void InitializeController() override {
        // The handlers keep `bonus` by reference after the loop has ended, which works because the
        // rows live in a static table.
        for (const PricedBonus& bonus : PricedBonuses()) {
            buttons->Of(bonus.Bonus)
                .Component<ui::IButton>()
                .OnClickAsObservable()
                .Where([this] { return IsBonusInteractable(); })
                .Subscribe([this, &bonus] { Use(bonus); })
                .AddTo(Disposable);
            // Prices and number formats only exist once start-up is over.
            startupComplete->First().Subscribe([this, &bonus] { KeepUpToDate(bonus); }).AddTo(Disposable);
        }
    }

    void KeepUpToDate(const PricedBonus& bonus) {
        auto& button = buttons->Of(bonus.Bonus).Component<InGameButtonBonus>();
        const int price = costs->GetBonusButtonCurrentCost(bonus.Item);
        const economy::TimedDiscountStatus discount = discounts->Status(bonus.Discount).Value();
        // The first values are set without animation, so the balance at start-up does not look
        // like a gain.
        button.Init(price, balances->Balance(bonus.Item), false);
        button.InitDiscount(discount.Active, discount.EndTime, price);
        updates->Where([&bonus](const economy::CurrencyUpdate& update) { return update.Type == bonus.Item; })
            .Subscribe([this, &bonus, &button](const economy::CurrencyUpdate& update) {
                // A load replaces the whole count, so it is set directly like the first value.
                // Other reasons are changes that the player may get to see.
                if (IsLoad(update.Reason)) {
                    button.Init(costs->GetBonusButtonCurrentCost(bonus.Item), update.FinalAmount, false);
                } else {
                    // With the footer away, a gain from 2 to 5 is stored and waits for the
                    // footer's return; with the footer showing, it is written at once.
                    button.SetBonusAmount(update.FinalAmount, IsFooterAway());
                }
            })
            .AddTo(Disposable);

        // Each gameplay reads the price again, in case the configuration has changed.
        Merge(discounts->Status(bonus.Discount).AsUnit(), currentGameplay->CurrentGameplayType().AsUnit())
            .Subscribe([this, &bonus, &button] {
                // The merged sources are mere triggers. Status and price are both read afresh, so
                // either trigger leaves the button with a matching pair.
                const economy::TimedDiscountStatus status = discounts->Status(bonus.Discount).Value();
                button.SetDiscount(status.Active, status.EndTime, costs->GetBonusButtonCurrentCost(bonus.Item),
                                   IsFooterAway());
            })
            .AddTo(Disposable);

        // What changed while the footer was away plays as it comes back, once it has risen into view.
        display->CurrentState()
            .Where([](const InGameBonusDisplayState& state) {
                return state.State == InGameBonusButtonsTimelineState::Showing;
            })
            .Subscribe([&button, token = Token()] {
                // The sequence is tied to the controller's token, so a callback still waiting does
                // not reach for the button after the controller is gone.
                Sequence()
                    .AppendInterval(ReturnDelay)
                    .AppendCallback([&button] { PlayPending(button); })
                    .KillWith(token);
            })
            .AddTo(Disposable);
    }

    static void PlayPending(InGameButtonBonus& button) {
        // This runs at each return, changed or not. Equal counts merely refresh the text, but the
        // discount needs its own test, because its timeline would play again each time.
        button.PlayUpdateTimeline();
        if (button.IsDiscountAnimationPending()) button.PlayDiscountTimeline();
    }

    /// A reward or a purchase made while the footer is hidden is seen landing when it shows again.
    bool IsFooterAway() const {
        // Whatever is not Showing counts as away, which includes Hiding and the None that holds
        // before the first announcement.
        return display->CurrentState().Value().State != InGameBonusButtonsTimelineState::Showing;
    }

    static bool IsLoad(economy::CurrencyUpdateReason reason) {
        using enum economy::CurrencyUpdateReason;
        return reason == Initialize || reason == InitializeByTransferringFromOldPreference || reason == Loading;
    }

    void Use(const PricedBonus& bonus) {
        IBonusButtonResponder* gameplay = responders->at(currentGameplay->CurrentGameplayType().Value());
        // Without a responder the tap ends here, before any payment is tried.
        if (!gameplay) return;

        // The payment is chosen before the gameplay acts, so the check and the later charge use
        // the same amount even if a discount ends in between.
        const BonusCurrencyTransaction payment = ChoosePayment(bonus);
        if (!CanAfford(payment)) {
            Pay(payment);  // It is refused, and the refusal is what opens the shop.
            return;
        }
        // The bonus is applied before it is paid, so a gameplay that declines it costs the player
        // nothing.
        if (!gameplay->BonusButtonResponse(bonus.Bonus)) return;

        // A free bonus has an amount of 0 and needs no transaction, but the save and the vibration
        // still follow.
        if (payment.Amount > 0) Pay(payment);
        if (payment.Amount < 0) {
            Log::Error("Want to pay {0} {1} for reason: {2}", payment.Amount, economy::ToString(payment.CurrencyType),
                       economy::ToString(payment.Reason));
        }
        // The save is requested after the bonus has been applied and the payment made, not between
        // the two.
        Emit(WantToSaveGameSignal{});
        vibration->Vibrate();
    }

    /// An owned item goes before coins.
    BonusCurrencyTransaction ChoosePayment(const PricedBonus& bonus) const {
        // With 2 items owned, the item side costs 1 and is chosen. With none owned, the coins are
        // returned even if the player cannot afford them, and the caller deals with that. For a
        // free bonus both amounts are 0, so the item side passes with an empty stock and nothing
        // is charged.
        const auto [coins, item] = payments->GetBonusButtonTransaction(bonus.Item);
        return CanAfford(item) ? item : coins;
    }

    bool IsBonusInteractable() const { return activity->IsGameIdle(); }

    bool CanAfford(const BonusCurrencyTransaction& payment) const {
        return balances->Balance(payment.CurrencyType) >= payment.Amount;
    }

    void Pay(const BonusCurrencyTransaction& payment) {
        // Amounts are kept as positive costs, while a transaction takes the change in balance: 50
        // coins go in as -50.
        transactions->TryTransaction(payment.CurrencyType, payment.Reason, -payment.Amount);
    }

    Inject<InGameBonusButtonsExposers> buttons;
    Inject<EnumDictionary<GameplayEnum, IBonusButtonResponder>> responders;
    Inject<ICurrentGameplayService> currentGameplay;
    Inject<IGameActivityProvider> activity;
    Inject<economy::ICurrenciesCurrentValueController> balances;
    Inject<economy::ICurrencyUpdateStream> updates;
    Inject<InGameBonusDisplayHelper> display;
    Inject<economy::ICurrenciesBalanceController> transactions;
    Inject<economy::ITimedDiscounts> discounts;
    Inject<IBonusButtonCostService> costs;
    Inject<IBonusButtonTransactionProviderService> payments;
    Inject<IObservable<framework::PluginInitializationComplete>> startupComplete;
    Inject<framework::ISimpleLightVibrationStream> vibration;
};

}  // namespace

void InstallBonusButtons(Container& container) {
    container.Bind<InGameBonusButtonsExposers>();
    // One class serves both interfaces, so the price on the button and the price charged come from
    // the same calculation.
    container.Bind<BonusButtonCostService>().As<IBonusButtonCostService, IBonusButtonTransactionProviderService>();
    container.Install<EnumDictionaryInstaller<GameplayEnum, IBonusButtonResponder>>(GameplayEnum::NoGameplay);
    BindController<InGameBonusButtonsController>(container);
}

}  // namespace tessary::ingame
