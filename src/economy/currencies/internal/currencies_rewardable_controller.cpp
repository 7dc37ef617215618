/*
 * Registers a factory that builds currency rewards from JSON and names them for display. A reward
 * that can't be read is logged and comes back as null, so one bad entry throws no JsonException at
 * the caller.
 */
#include "economy/currencies/internal/currencies_rewardable_controller.h"

#include <algorithm>

#include "platform/log.h"

namespace tessary::economy {
namespace {

struct CurrencyJson {
    CurrencyType Type{};
    int Amount = 0;

    // With ct 3 and ca 2, the reward is two BonusHint.
    void Fields(JsonFields& json) { json("ct", Type)("ca", Amount); }
};

class CurrencyFactory final : public IRewardableFactory {
public:
    explicit CurrencyFactory(const ICurrenciesCurrentValueController& currencies) : currencies(currencies) {}

    Rewardable Get(int type, const std::string& jsonObject) const override {
        // Null without a log entry: the type belongs to another kind of reward, which is no error.
        if (RewardableType{type} != RewardableType::Currency) return nullptr;
        try {
            const auto config = DeserializeJson<CurrencyJson>(jsonObject);
            // The enum accepts any number, so an unknown one has to be caught here. It takes the
            // same way out as malformed JSON.
            if (std::ranges::find(CurrencyTypes, config.Type) == CurrencyTypes.end()) {
                throw JsonException("unknown currency " + ToString(config.Type));
            }
            return MakeReward<Currency>(config.Type, config.Amount);
        } catch (const JsonException& error) {
            Log::Error("Error parsing Currency rewardable: {}", error.what());
            return nullptr;
        }
    }

    std::optional<std::string> GetRewardName(const IRewardable& rewardable) const override {
        if (const auto* currency = rewardable.As<Currency>()) return currencies.GetCurrencyName(currency->CurrencyType);
        return std::nullopt;
    }

private:
    // Not owned, so the currencies must outlive the factory, which the registry holds.
    const ICurrenciesCurrentValueController& currencies;
};

}  // namespace

void CurrenciesRewardableController::InitializeController() {
    rewardables->AddFactory(std::make_unique<CurrencyFactory>(*currencies));
}

}  // namespace tessary::economy
