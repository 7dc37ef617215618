/*
 * Creates rewards from a type number and JSON, and finds their display names, by asking a list of
 * factories in turn. The first factory that returns a reward or a name wins, so the order of
 * AddFactory calls decides between factories that know the same type. InitializeController adds
 * the built-in factory, which covers themes, discounts, image parts and trophies. When no factory
 * answers, a reward comes back null and a name as a fixed text.
 */
#include "economy/rewards/internal/rewardables_controller.h"

#include "platform/log.h"

namespace tessary::economy {
namespace {

/// The config of every kind but currencies; each kind reads its own keys.
struct RewardConfigJson {
    int Id = 0;
    TimedDiscountType Discount{};
    int Minutes = 0;
    int Amount = 0;

    void Fields(JsonFields& json) { json("id", Id)("t", Discount)("d", Minutes)("a", Amount); }
};

class RewardableFactory final : public IRewardableFactory {
public:
    // Keeps a reference, so the localization manager must outlive the factory.
    explicit RewardableFactory(const framework::ILocalizationManager& localization) : localization(localization) {}

    Rewardable Get(int type, const std::string& jsonObject) const override {
        // Parsing waits until a known type asks for it, so the JSON of a type that belongs to
        // another factory is not read here and cannot log an error.
        const auto config = [&] { return DeserializeJson<RewardConfigJson>(jsonObject); };
        try {
            switch (RewardableType{type}) {
                case RewardableType::Theme: return MakeReward<Theme>(config().Id);
                case RewardableType::TimedDiscount:
                    return MakeReward<TimedDiscount>(config().Discount, config().Minutes);
                case RewardableType::AvatarPart: return MakeReward<AvatarPart>(config().Amount);
                case RewardableType::CollectionImagePart: return MakeReward<CollectionImagePart>(config().Amount);
                case RewardableType::LeaderboardTrophy: return MakeReward<LeaderboardTrophy>(config().Amount);
                // Null means that this factory does not know the type, and lets GetRewardable go
                // on to the next one.
                default: return nullptr;
            }
        } catch (const JsonException& error) {
            // Malformed JSON ends like an unknown type, with null, but leaves a trace in the log.
            Log::Error("Error Rewardable factory parse json: {}", error.what());
            return nullptr;
        }
    }

    std::optional<std::string> GetRewardName(const IRewardable& rewardable) const override {
        // Discounts come first because their key depends on the discount's own type: the value 3
        // gives "TimedDiscount_3_Type".
        if (const auto* discount = rewardable.As<TimedDiscount>()) {
            return localization.Get(Format("TimedDiscount_{0}_Type", std::to_underlying(discount->Type)),
                                    "*TimedDiscount*");
        }
        switch (rewardable.GetRewardType()) {
            case RewardableType::Theme: return localization.Get("Rewardable_2_Name", "*Theme*");
            case RewardableType::AvatarPart: return localization.Get("AvatarPart_Name");
            case RewardableType::CollectionImagePart: return localization.Get("CollectionImagePart_Name");
            case RewardableType::LeaderboardTrophy: return localization.Get("LeaderboardTrophy_Name");
            default: return std::nullopt;
        }
    }

private:
    const framework::ILocalizationManager& localization;
};

}  // namespace

void RewardablesController::InitializeController() {
    AddFactory(std::make_unique<RewardableFactory>(*localization));
}

void RewardablesController::AddFactory(std::unique_ptr<IRewardableFactory> factory) {
    factories.push_back(std::move(factory));
}

Rewardable RewardablesController::GetRewardable(int type, const std::string& paramsJson) const {
    for (const auto& factory : factories) {
        if (Rewardable reward = factory->Get(type, paramsJson)) return reward;
    }
    return nullptr;
}

std::string RewardablesController::GetRewardableName(const IRewardable& rewardable) const {
    for (const auto& factory : factories) {
        if (auto name = factory->GetRewardName(rewardable)) return *name;
    }
    // Reached when every factory returned nullopt. The caller still gets a text it can show.
    Log::Warning("Cannot find the name of rewardable {} !", std::to_underlying(rewardable.GetRewardType()));
    return "*REWARD NAME*";
}

}  // namespace tessary::economy
