/*
 * Loads the reward steps of each kind of season from a JSON asset and finds those for a given
 * month. The month's count of Sundays and Thursdays is the key: the season whose WeekCount equals
 * it is served. The asset is read into plain JSON structs and converted into the game's types, and
 * the outcome is cached in the controller, while the lookup runs on each call.
 */
#include "leaderboard/prestige/season_rewards.h"

#include <algorithm>

#include "platform/text/format.h"

namespace tessary::leaderboard {
namespace {

constexpr auto AssetPath = "data/rewards/LeaderboardSeasonRewardsConfig.json";

struct LeaderboardSeasonRewardsConfigurationJson {
    economy::RewardableJson Reward;
    int Percent = 0;

    void Fields(JsonFields& json) { json("Reward", Reward)("Percent", Percent); }
};

struct LeaderboardSeasonRewardsStepConfigurationJson {
    int Goal = 0;
    std::vector<LeaderboardSeasonRewardsConfigurationJson> Rewards;

    void Fields(JsonFields& json) { json("Goal", Goal).Required("Rewards", Rewards); }
};

struct LeaderboardSingleSeasonRewardsConfigurationJson {
    int WeekCount = 0;
    std::vector<LeaderboardSeasonRewardsStepConfigurationJson> Steps;

    void Fields(JsonFields& json) { json("WeekCount", WeekCount).Required("Steps", Steps); }
};

struct LeaderboardSeasonRewardsConfigurationsJson {
    std::vector<LeaderboardSingleSeasonRewardsConfigurationJson> Configurations;

    void Fields(JsonFields& json) { json.Required("Configurations", Configurations); }
};

}  // namespace

int LeaderboardSingleSeasonRewardsConfiguration::MaxGoal() const {
    // The steps need not be sorted for this. The empty case is kept apart because std::ranges::max
    // needs at least one element.
    return Steps.empty() ? 0 : std::ranges::max(Steps, {}, &LeaderboardSeasonRewardsStepConfiguration::Goal).Goal;
}

int LeaderboardConfigurationsController::CountPeriods(DateTime month) {
    int count = 0;
    // Only the year and month of the argument matter. A month of 30 days that begins on a Thursday
    // has five Thursdays and four Sundays, so 9; one of 28 days has 8 whatever its first day.
    for (DateTime day(month.Year(), month.Month(), 1); day.Month() == month.Month(); day = day.AddDays(1)) {
        if (day.DayOfWeek() == DayOfWeek::Sunday || day.DayOfWeek() == DayOfWeek::Thursday) ++count;
    }
    return count;
}

Result<LeaderboardSingleSeasonRewardsConfiguration, Exception>
LeaderboardConfigurationsController::GetSeasonRewardsConfiguration(DateTime month) {
    // The outcome is kept either way, so after a failed load later calls get the same error
    // without reading the asset again.
    if (!configurationResult) configurationResult = Attempt([this] { return LoadConfig(); });

    return configurationResult->MapSafe([count = CountPeriods(month)](const auto& seasons) {
        // The first match wins if two seasons share a count.
        const auto found = std::ranges::find(seasons, count, &LeaderboardSingleSeasonRewardsConfiguration::WeekCount);
        if (found == seasons.end())
            throw std::runtime_error(Format("We can't find a configuration for {0} weekend.", count));
        if (found->Steps.empty()) throw std::runtime_error(Format("The season of {0} periods has no steps.", count));
        return *found;
    });
}

auto LeaderboardConfigurationsController::LoadConfig() const -> LeaderboardSeasonRewardsConfigurations {
    const std::optional<std::string> text = assets->Read(AssetPath);
    if (!text) throw std::runtime_error(Format("{0} is missing.", AssetPath));

    const auto stored = DeserializeJson<LeaderboardSeasonRewardsConfigurationsJson>(*text);
    LeaderboardSeasonRewardsConfigurations seasons;
    for (const auto& season : stored.Configurations) {
        auto& steps = seasons.emplace_back(season.WeekCount).Steps;
        for (const auto& step : season.Steps) {
            auto& rewards = steps.emplace_back(step.Goal).Rewards;
            // A null reward is kept here; StepRewards leaves it out of its draw.
            for (const auto& line : step.Rewards)
                rewards.push_back({line.Percent, rewardablesController->GetRewardable(line.Reward)});
        }
    }
    return seasons;
}

}  // namespace tessary::leaderboard
