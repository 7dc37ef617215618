#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/rewardable.h"
#include "platform/json/json.h"
#include "platform/reactive/subject.h"

namespace tessary::economy {

/// A reward as every table describes it: {"rt":1,"rc":{"ct":1,"ca":15}} is 15 coins.
struct RewardableJson {
    int Type = 0;
    RawJson Config;

    void Fields(JsonFields& json) { json("rt", Type)("rc", Config); }
};

struct RewardableProbabilityJson {
    RewardableJson Reward;
    int Percent = 0;

    void Fields(JsonFields& json) { json("rw", Reward)("pc", Percent); }
};

class IRewardableFactory {
public:
    virtual ~IRewardableFactory() = default;
    /// Null for a kind of another factory, or a config that does not parse.
    virtual Rewardable Get(int type, const std::string& jsonObject) const = 0;
    virtual std::optional<std::string> GetRewardName(const IRewardable& rewardable) const = 0;
};

/// Turns descriptions into rewards, and names them.
class IRewardablesController {
public:
    virtual ~IRewardablesController() = default;
    virtual void AddFactory(std::unique_ptr<IRewardableFactory> factory) = 0;
    /// Null when no factory can build it.
    virtual Rewardable GetRewardable(int type, const std::string& paramsJson) const = 0;
    virtual std::string GetRewardableName(const IRewardable& rewardable) const = 0;

    Rewardable GetRewardable(const RewardableJson& description) const {
        return GetRewardable(description.Type, description.Config.Text);
    }

    /// In order, without the lines that cannot be built.
    std::vector<RewardableProbability> GetRewardables(const std::vector<RewardableProbabilityJson>& table) const;
};

/// The themes won on the daily wheel.
class IRewardablesCurrentValueController {
public:
    virtual ~IRewardablesCurrentValueController() = default;
    virtual const IReadOnlyReactiveProperty<std::vector<Theme>>& Themes() const = 0;
};

}  // namespace tessary::economy
