/*
 * Keeps the end date and active flag of each kind of discount. Stored dates are read once loading
 * completes, wins push the date further, and both paths meet in RunUntil, which publishes the
 * status and times its expiry.
 */
#include "economy/discounts/internal/timed_discount_status_controller.h"

#include <algorithm>

#include "economy/discounts/internal/discount_terms.h"
#include "platform/storage/preference_store.h"

namespace tessary::economy {
namespace {

std::string PreferenceSaveKey(TimedDiscountType type) {
    return std::string(TermsOf(type).PreferenceSaveKey);
}

}  // namespace

TimedDiscountStatusController::TimedDiscountStatusController() {
    // Every kind gets its entry here and none is removed, so Status finds them even before
    // loading, and the references it gives out stay valid.
    for (const TimedDiscountType type : TimedDiscountTypes) discounts.try_emplace(type);
}

void TimedDiscountStatusController::InitializeController() {
    loadingCompleted->Subscribe([this] { Load(); }).AddTo(Disposable);
    newDiscounts->Subscribe([this](const NewTimedDiscount& won) { ProcessReward(won.TimedDiscount); })
        .AddTo(Disposable);
}

const IReadOnlyReactiveProperty<TimedDiscountStatus>& TimedDiscountStatusController::Status(
    TimedDiscountType type) const {
    return discounts.at(type).Status;
}

void TimedDiscountStatusController::SetNewEndDate(TimedDiscountType type, DateTime endDate) {
    PrefsHelper::SetAndSaveString(PreferenceSaveKey(type), endDate.ToString());
    RunUntil(type, endDate);
}

void TimedDiscountStatusController::Load() {
    for (const TimedDiscountType type : TimedDiscountTypes) {
        // A kind with no readable date stored keeps its inactive default.
        if (const auto endDate = DateTime::TryParse(PreferenceStore::GetString(PreferenceSaveKey(type))))
            RunUntil(type, *endDate);
    }
}

void TimedDiscountStatusController::ProcessReward(const TimedDiscount& reward) {
    // A reward table may name a kind that this version lacks.
    if (!discounts.contains(reward.Type)) return;
    // Time left is kept: with an end at 12:10, 15 minutes won at 12:00 last until 12:25, while
    // after an end at 11:50 they last until 12:15.
    const DateTime from = std::max(Status(reward.Type).Value().EndTime, clock->Now());
    SetNewEndDate(reward.Type, from.AddMinutes(reward.Duration));
}

void TimedDiscountStatusController::RunUntil(TimedDiscountType type, DateTime endDate) {
    Discount& discount = discounts.at(type);
    const double remaining = (endDate - clock->Now()).TotalSeconds();
    // Renewed on each call so that the timer of an earlier end date cannot switch off a discount
    // that has been extended.
    const CancellationToken expiry = discount.Expiry.Renew(Token());
    discount.Status.Set({endDate, remaining > 0});
    if (remaining <= 0) return;

    After(remaining, TimeMode::Unscaled)
        .Subscribe([&discount, endDate] { discount.Status.Set({endDate, false}); })
        .AddTo(expiry);
}

}  // namespace tessary::economy
