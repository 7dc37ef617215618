/*
 * Turns the wheel's segments, in their given order, into icon and label records; an amount of 0
 * leaves the label empty.
 */
#include "daily/wheel/internal/wheel_exposer.h"

namespace tessary::daily {

void WheelExposer::SetSegments(const WheelSegments& segments) const {
    Value::List prizes;
    for (const auto& [icon, amount] : segments) {
        const std::string label = amount > 0 ? localization->GetNumberStringFormat(amount) : "";
        prizes.emplace_back(Value::Record{{"icon", icon}, {"label", label}});
    }
    Set("prizes", prizes);
}

}  // namespace tessary::daily
