/*
 * Builds the tween that carries collected coins from the grid into the chest and then counts the
 * amount up. GetCollectCoinsAnimation lays it all out on one sequence: the coins come free, the
 * lid opens, the coins leave one after another, the amount counts, the lid closes and the
 * completion event goes out. CollectCoins must run first, because the rejected count is read while
 * the tween is built. Tweens that overlap share the lid through lidRequests and the count through
 * counting.
 */
#include <algorithm>
#include <cmath>

#include "endgame/chest/internal/treasure_chest_controller.h"

namespace tessary::endgame {
namespace {

constexpr double CoinSizeRatio = 0.9;
constexpr double CoinInterval = 0.15;
constexpr double CoinFadeSeconds = 0.1;
constexpr double CountSeconds = 0.5;
constexpr double LidCloseDelay = 0.1;

}  // namespace

Tween TreasureChestController::GetCollectCoinsAnimation(const std::vector<CoinToCollect>& coins) {
    Tween sequence = Sequence();
    // The empty sequence emits no completion event.
    if (coins.empty()) return sequence;

    double freed = 0;
    for (const CoinToCollect& coin : coins) {
        freed = std::max(freed, coin.FreeCoinTimeline.Duration());
        sequence.InsertCallback(0, [timeline = coin.FreeCoinTimeline] { timeline.Play(); });
    }
    sequence.InsertCallback(0, [this] { sounds->FreeCoinSource.Play(); });

    // Given back even if the sequence is killed half-way.
    struct Held {
        std::vector<Node> FlyingCoins;
        std::function<void()> ReleaseLid;

        // May run both at the normal end and on a kill; the exchanges empty the fields, so a
        // second run does nothing.
        void Release() {
            if (const auto release = std::exchange(ReleaseLid, nullptr)) release();
            for (const Node& flyingCoin : std::exchange(FlyingCoins, {})) flyingCoin.Destroy();
        }
    };
    const auto held = std::make_shared<Held>();
    // ReleaseLid is set only here, so a kill before this moment does not give back a lid that was
    // never requested.
    sequence.InsertCallback(freed, [this, held] {
        RequestLid(true);
        held->ReleaseLid = [this] { RequestLid(false); };
    });

    double departure = freed + chest->OpenChestTimeline.Duration() / 3;
    double longestFlight = 0;
    for (const CoinToCollect& coin : coins) {
        const Node& flyingCoin = held->FlyingCoins.emplace_back(chest->FlyingCoin.Instantiate(*flyingCoinsLayer));
        flyingCoin.SetActive(false);
        sequence.Insert(departure, FlightOf(coin, flyingCoin));
        departure += CoinInterval;
        longestFlight = std::max(longestFlight, coin.MovementDuration);
    }

    // The loop leaves departure one interval past the last coin. With a first departure at 0.7 and
    // three flights of 0.6 seconds, the coins leave at 0.7, 0.85 and 1.0, and arrival is 1.15 +
    // 0.6 = 1.75; the last coin has landed at 1.6 and faded by 1.7.
    const double arrival = departure + longestFlight;
    return sequence.InsertCallback(arrival, [this, rejected = lastRejectedCoins] { OnCoinsArrived(rejected); })
        .InsertCallback(arrival + LidCloseDelay, [held] { held->Release(); })
        .InsertCallback(arrival + LidCloseDelay + chest->CloseChestTimeline.Duration(),
                        [this] { Emit(TreasureChestsCollectCoinsAnimationComplete{}); })
        .OnKill([held] { held->Release(); });
}

Tween TreasureChestController::FlightOf(const CoinToCollect& coin, const Node& flyingCoin) const {
    const Rect start = coin.CoinContainer.WorldRect();
    const Node mouth = chest->CoinAnimationEndPosition;
    // At least 1, because the scale below divides by it. A coin 60 wide flies at 54, and a mouth
    // 27 wide shrinks it to a scale of 0.5.
    const double size = std::max(1.0, CoinSizeRatio * start.Size().X);
    flyingCoin.SetSize({size, size});

    const double tilt = coin.CoinContainer.Rotation();

    // The mouth is looked up at each step, because the chest may still be coming on screen.
    const auto fly = [=](double t) {
        flyingCoin.SetPosition(Lerp(start.Center(), mouth.Position(), t));
        flyingCoin.SetRotation(Lerp(tilt, 0, t));
        flyingCoin.SetScale(Lerp(1, mouth.Size().X / size, t));
    };
    return Sequence()
        .AppendCallback([=] {
            coin.CoinContainer.SetActive(false);
            flyingCoin.SetActive(true);
            fly(0);
        })
        .Append(Tween::Progress(coin.MovementDuration, fly).SetEase(coin.MovementEasing))
        .Append(flyingCoin.FadeTo(0, CoinFadeSeconds));
}

void TreasureChestController::OnCoinsArrived(int rejected) {
    counting.Kill();
    // Starts from the amount on screen, so a count killed half-way goes on from where it stopped.
    counting =
        Tween::FromTo<double>(internalDisplaySafeAmount, value->CurrentAmount(), CountSeconds,
                              [this](double amount) { SetTreasureAmount(static_cast<int>(std::lround(amount))); });
    chest->Set("rejectedCoins", rejected);
    chest->CoinArrivedInChestTimeline.Stop();
    chest->CoinArrivedInChestTimeline.Play();
    sounds->AddCoins.Play();
    vibration->Vibrate();
}

// Each true needs exactly one false later. Two overlapping flights take lidRequests through 1, 2,
// 1 and 0, and only the first and last of these steps play a timeline.
void TreasureChestController::RequestLid(bool open) {
    // Flights that overlap share the lid: the first opens it and the last closes it.
    const bool moves = open ? lidRequests++ == 0 : --lidRequests == 0;
    if (!moves) return;
    (open ? chest->CloseChestTimeline : chest->OpenChestTimeline).Stop();
    (open ? chest->OpenChestTimeline : chest->CloseChestTimeline).Play();
}

}  // namespace tessary::endgame
