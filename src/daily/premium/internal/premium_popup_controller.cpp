/*
 * Runs the premium wheel's popup from opening to closing. The configuration and the spin stock
 * feed the view whenever they change, while the popup's state starts Life on opening and cancels
 * it on closing. Life repeats one round: WaitForAction waits for the player or for a new spin,
 * then Spin or ShowInformation runs to its end before the next wait. Spin draws a reward, turns
 * the wheel, reports the spin as consumed and then reveals the reward. One token runs through the
 * whole round, and Finally objects put the view back when it is cancelled.
 */
#include "daily/premium/internal/premium_popup_controller.h"

#include "economy/rewards/reward_icons.h"
#include "platform/finally.h"
#include "platform/log.h"

namespace tessary::daily {
namespace {

using Controller = PremiumDailyRewardWheelPopupController;

constexpr const char* OnlyCurrencies = "We only manage Currency rewardable type in the premium daily reward !";

WheelSegments SegmentsOf(const PremiumDailyRewardConfiguration& table) {
    // A table that is too long is logged, and its entries past the last segment are left out.
    if (table.size() > WheelSegmentCount) Log::Exception("Index out of range");
    WheelSegments segments;
    for (size_t i = 0; i < std::min(table.size(), segments.size()); ++i) {
        const auto& rewards = table[i].Rewards;
        // Several rewards show as a chest and a single currency as its icon and amount. An entry
        // that is empty or holds another kind of reward is logged and leaves its segment at the
        // default.
        if (rewards.size() > 1) {
            segments[i] = {"chest"};
        } else if (const auto* currency = rewards.empty() ? nullptr : rewards.front()->As<economy::Currency>()) {
            segments[i] = {economy::IconOf(*currency), currency->Amount};
        } else {
            Log::Exception(OnlyCurrencies);
        }
    }
    return segments;
}

/// Throws std::logic_error for an entry that the wheel cannot pay.
economy::AnimationRewardConfig RevealOf(const RewardsAndIndex& entry) {
    constexpr auto Source = economy::AnimationSource::PremiumDailyReward;
    if (entry.Rewards.empty()) throw std::invalid_argument("Rewards are null or empty !");
    if (entry.WheelIndex >= WheelSegmentCount) throw std::out_of_range("Index out of range");
    for (const economy::Rewardable& reward : entry.Rewards) {
        if (!reward->As<economy::Currency>()) throw std::out_of_range(OnlyCurrencies);
    }
    if (entry.Rewards.size() == 1) return DailyRewardWheelUtils::RevealOf(Source, entry.Rewards.front());
    return {.Source = Source,
            .Type = economy::AnimationType::Bundle,
            .Rewards = entry.Rewards,
            .BundleType = economy::AnimationRewardBundleType::Bronze};
}

}  // namespace

void Controller::InitializeController() {
    PopupWithBackButtonAbstractController::InitializeController();
    configuration->Configuration()
        .Subscribe(
            [this](const PremiumDailyRewardConfiguration& table) { view->Wheel().SetSegments(SegmentsOf(table)); })
        .AddTo(Disposable);
    status->StatusUpdate()
        .Subscribe([this](const PremiumDailyRewardStatus& stock) { view->Set("spins", stock.SpinAvailable); })
        .AddTo(Disposable);
    view->InformationMoreInfoButton()
        .OnClickAsObservable()
        .Subscribe([this] { browser->OpenUrl(MoreInfoAddress()); })
        .AddTo(Disposable);

    popupStates
        ->Subscribe([this](const menus::PopupState& popup) {
            if (popup.IsOpened(myPopupType)) Life(life.Renew(Token())).Forget();
            if (popup.IsClosing(myPopupType)) life.Cancel();
        })
        .AddTo(Disposable);
}

Task<> Controller::Life(CancellationToken token) {
    // The loop below has no exit of its own, so this puts the lights out when closing the popup
    // cancels it.
    const Finally lightsOut([this] { view->Wheel().SetLights(false); });
    for (;;) {
        view->Wheel().SetLights(true);
        const PopupActions action = co_await WaitForAction(token);
        // An entry that RevealOf rejects is logged and the player returns to waiting; without the
        // catch it would end the loop while the popup is still open.
        try {
            co_await (action == PopupActions::SpinTheWheel ? Spin(token) : ShowInformation(token));
        } catch (const std::logic_error& error) {
            Log::Exception(error);
        }
    }
}

Task<Controller::PopupActions> Controller::WaitForAction(CancellationToken token) {
    const CancellationTokenSource race(token);
    const Finally done([this] { SetWaitingForPlayer(false); });
    SetWaitingForPlayer(true);

    // Skip(1) passes over the stock that the property hands out on subscription, so a spin owned
    // beforehand waits for the button. A spin added during the wait, taking the stock from 0 to 1
    // for instance, starts the wheel by itself.
    const auto spinArrived = status->StatusUpdate().Skip(1).Where(
        [](const PremiumDailyRewardStatus& stock) { return stock.SpinAvailable > 0; });
    const int first =
        co_await WhenAny(view->InformationButton().OnClickAsync(race.Token()),
                         view->SpinButton().OnClickAsync(race.Token()), spinArrived.FirstAsync(race.Token()));
    // Position 0 is the information button; 1, the spin button, and 2, a spin that has arrived,
    // both turn the wheel.
    co_return first == 0 ? PopupActions::ClickOnInformation : PopupActions::SpinTheWheel;
}

void Controller::SetWaitingForPlayer(bool waiting) {
    waitingForPlayer = waiting;
    view->Set("waitingForPlayer", waiting);
}

Task<> Controller::ShowInformation(CancellationToken token) {
    // On cancellation this jumps to the end of the hiding timeline, so the panel does not stay on
    // view for the next opening.
    const Finally hidden([this] { view->HideInformationTimeline.EvaluateEnd(); });
    view->Wheel().SetLights(false);
    view->Set("hasMoreInfo", !MoreInfoAddress().empty());
    co_await view->DisplayInformationTimeline.PlayAsync(token, TimelineTaskCancelBehavior::Stop);
    co_await Merge(view->InformationGotItButton().OnClickAsObservable(), *backKey).FirstAsync(token);
    co_await view->HideInformationTimeline.PlayAsync(token, TimelineTaskCancelBehavior::Stop);
}

Task<> Controller::Spin(CancellationToken token) {
    const RewardsAndIndex drawn = generator->GetRandomReward();
    // Before the wheel turns, so that an entry that cannot be paid costs no spin.
    const economy::AnimationRewardConfig reveal = RevealOf(drawn);
    co_await DailyRewardWheelUtils::SpinWheel(&view->Wheel(), drawn.WheelIndex, token);
    // Sent after the wheel has stopped and before the reveal, so closing during the turn costs no
    // spin, while closing during the reveal finds it already reported.
    Emit(PremiumDailyRewardSpinConsumed{drawn.Rewards});
    co_await reveals->WaitForRewardAnimation(reveal, token);
}

std::string Controller::MoreInfoAddress() const {
    constexpr const char* Key = "DailyReward_Presentation_Popup_More_Info_Url_V2";
    // An address from the localization wins over the one in the settings. If the result is empty,
    // ShowInformation tells the view that there is no more information to offer.
    return localization->HasKey(Key) ? localization->Get(Key) : settings->Get("links.premium_wheel_page");
}

}  // namespace tessary::daily
