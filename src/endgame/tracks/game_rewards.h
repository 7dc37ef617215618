#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/rewardables.h"

namespace tessary::endgame {

/// Binding ids of the two tracks that stars fill.
inline constexpr const char* GiftTrackId = "EndGameRewards/NoThemes";
inline constexpr const char* ThemeTrackId = "EndGameRewards/Themes";

struct StepJson {
    int Id = 0;
    int MaxStars = 0;
    std::vector<economy::RewardableProbabilityJson> Rewards;

    void Fields(JsonFields& json) { json("id", Id)("ms", MaxStars)("rws", Rewards); }
};

struct GameRewardsJson {
    std::vector<StepJson> Steps;
    int StepsLoop = 0;  // that many last steps repeat for ever

    void Fields(JsonFields& json) { json("s", Steps)("sl", StepsLoop); }
};

using EndGameReward = economy::RewardableProbability;

struct Step {
    int Id = 0;
    int MaxStarsConfig = 0;
    std::vector<EndGameReward> Rewards{};
};

/// A chain of steps, each filled by a number of stars. A total that just fills a step lies in the next one.
class IEndGameRewardsService {
public:
    virtual ~IEndGameRewardsService() = default;
    virtual Step FirstStep() const = 0;
    /// Empty past the end of the track.
    virtual std::optional<Step> GetCurrentStep(int nbStars) const = 0;
    virtual std::optional<Step> GetNextStep(int id) const = 0;
    /// The total at which the current step begins; `nbStars` past the end.
    virtual int ZeroStarsFromNbStars(int nbStars) const = 0;
    /// The total that fills the current step; 0 past the end.
    virtual int MaxStarsStepFromStars(int nbStars) const = 0;
};

class GameRewards : public IEndGameRewardsService {
public:
    /// Without steps until one that is loaded is assigned to it.
    GameRewards() = default;
    /// Throws std::invalid_argument for a track that is empty or would loop without end.
    GameRewards(const GameRewardsJson& configJson, const economy::IRewardablesController& rewardablesController);

    Step FirstStep() const override;
    std::optional<Step> GetCurrentStep(int nbStars) const override;
    std::optional<Step> GetNextStep(int id) const override;
    int ZeroStarsFromNbStars(int nbStars) const override;
    int MaxStarsStepFromStars(int nbStars) const override;

private:
    struct Place {
        const Step* step;
        int start;
    };

    const Step* After(int id) const;
    Place Locate(int nbStars) const;

    std::vector<Step> steps;
    int stepsLoop = 0;
};

}  // namespace tessary::endgame
