/*
 * Declares the controller behind ITimedDiscounts, which pairs the observable status of each kind
 * with the timer that ends it.
 */
#pragma once

#include <map>

#include "economy/discounts/timed_discounts.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "platform/time/clock.h"

namespace tessary::economy {

/// Starts, extends, stores and ends the discounts.
class TimedDiscountStatusController final : public AbstractController, public ITimedDiscounts {
public:
    TimedDiscountStatusController();

    const IReadOnlyReactiveProperty<TimedDiscountStatus>& Status(TimedDiscountType type) const override;
    void SetNewEndDate(TimedDiscountType type, DateTime endDate) override;

private:
    // A status and the source of the token that its expiry timer is bound to; a new end date
    // renews the token.
    struct Discount {
        ReactiveProperty<TimedDiscountStatus> Status;
        CancellationTokenSource Expiry;
    };

    void InitializeController() override;
    void Load();
    void ProcessReward(const TimedDiscount& reward);
    void RunUntil(TimedDiscountType type, DateTime endDate);

    // Filled in the constructor and not resized later, as the timers of RunUntil keep references
    // to its entries.
    std::map<TimedDiscountType, Discount> discounts;

    Inject<IObservable<NewTimedDiscount>> newDiscounts;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<IClock> clock;
};

}  // namespace tessary::economy
