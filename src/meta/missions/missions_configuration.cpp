/*
 * Reads the missions and their days from a JSON asset and answers questions about them. At the
 * startup signal Load parses the asset, and its outcome is emitted; the progression controller
 * waits for a success. After that, lookups by type or date point into the loaded list, and new
 * running missions are built from it. The texts come from localization keys made out of the
 * mission type's number.
 */
#include "meta/missions/missions_configuration.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"
#include "platform/text/format.h"

namespace tessary::meta {
namespace {

struct MissionV2StepConfigurationJson {
    int StepCount = 0;
    economy::RewardableJson RewardCoins;
    economy::RewardableJson RewardCollection;

    void Fields(JsonFields& json) { json("sc", StepCount)("rcoins", RewardCoins)("rcol", RewardCollection); }
};

struct MissionV2ConfigurationJson {
    MissionV2Type MissionType{};
    std::vector<DayOfWeek> Days;
    std::vector<MissionV2StepConfigurationJson> Steps;

    void Fields(JsonFields& json) { json("mt", MissionType)("d", Days)("s", Steps); }
};

struct MissionsV2ConfigurationJson {
    std::vector<MissionV2ConfigurationJson> Missions;

    void Fields(JsonFields& json) { json("m", Missions); }
};

// All or nothing: one missing reward or unknown type throws, and Load then drops every mission.
std::vector<MissionV2Configuration> Parse(std::string_view text, const economy::IRewardablesController& rewardables) {
    const auto build = [&](const economy::RewardableJson& description, const std::string& field) {
        economy::Rewardable reward = rewardables.GetRewardable(description);
        if (!reward) throw std::runtime_error("Error while trying to deserialize reward. Error with " + field);
        return reward;
    };

    std::vector<MissionV2Configuration> missions;
    // Structured bindings go by position, so type, days and steps must follow the field order of
    // MissionV2ConfigurationJson; the same holds for the step loop below.
    for (const auto& [type, days, steps] : DeserializeJson<MissionsV2ConfigurationJson>(text).Missions) {
        if (type < MissionV2Type::Undefined || type > MissionV2Type::CollectCrescentMoons)
            throw std::out_of_range(Format("No mission has the type {0}", std::to_underlying(type)));
        MissionV2Configuration& mission = missions.emplace_back(type, days);
        for (const auto& [count, coins, collection] : steps)
            mission.Steps.push_back({count, build(coins, "RewardCoins"), build(collection, "RewardCollection")});
    }
    return missions;
}

// The key holds the enumerator's number, as in Missions_Type2_Title for the value 2, so
// renumbering the enum would change which texts are found.
std::string TextKey(MissionV2Type type, std::string_view text) {
    return Format("Missions_Type{0}_{1}", std::to_underlying(type), text);
}

}  // namespace

bool MissionV2Configuration::RunsOn(DateTime date) const {
    return std::ranges::count(Days, date.DayOfWeek()) > 0;
}

DateTime MissionV2Configuration::StartOfRun(DateTime date) const {
    // A day that is not in the list has no position to count back from, so it is answered first.
    if (!RunsOn(date)) return date.Date().AddDays(1);
    // The day's position in Days is the number of days to go back: with Friday, Saturday, Sunday
    // and a date on Sunday, 0 - 2 leads to the midnight that began Friday. This also works across
    // the end of a week, but only while Days is consecutive and in order.
    return date.Date().AddDays(static_cast<double>(Days.begin() - std::ranges::find(Days, date.DayOfWeek())));
}

void MissionsV2ConfigurationController::InitializeController() {
    // A failure is emitted too, with Success false, so listeners must check it.
    startUp->Subscribe([this] { Emit(framework::MissionsInitializedInfo{Load()}); }).AddTo(Disposable);
}

bool MissionsV2ConfigurationController::Load() {
    try {
        missions = Parse(assets->Read(AssetKey).value_or(""), *rewardables);
        return true;
    } catch (const std::exception& error) {
        Log::Error("There are no missions, because {} is unusable: {}", AssetKey, error.what());
        // A failed Parse leaves the former list in place, so it is cleared to make the lookups
        // answer null.
        missions.clear();
        return false;
    }
}

// The pointer leads into the loaded list, so it must not be kept across another Load.
const MissionV2Configuration* MissionsV2ConfigurationController::GetMissionConfiguration(
    MissionV2Type missionType) const {
    const auto found = std::ranges::find(missions, missionType, &MissionV2Configuration::MissionType);
    return found == missions.end() ? nullptr : &*found;
}

const MissionV2Configuration* MissionsV2ConfigurationController::GetMissionConfFromDate(DateTime date) const {
    const auto found = std::ranges::find_if(missions, [&](const auto& mission) { return mission.RunsOn(date); });
    return found == missions.end() ? nullptr : &*found;
}

RunningMissionV2 MissionsV2ConfigurationController::CreateNewMissionFromConf(
    const MissionV2Configuration& configuration) const {
    const MissionV2Type type = configuration.MissionType;
    return {type, CreateStepsFromMissionType(type), GetEndDateTime(type)};
}

std::vector<MissionV2Step> MissionsV2ConfigurationController::CreateStepsFromMissionType(
    MissionV2Type missionType) const {
    return GetMissionConfiguration(missionType)->Steps;
}

DateTime MissionsV2ConfigurationController::GetEndDateTime(MissionV2Type missionType) const {
    if (const MissionV2Configuration* mission = GetMissionConfiguration(missionType))
        return mission->EndOfRun(clock->Now());
    Log::Error("Error with Mission - GetEndDateTime() => The config is null.");
    return clock->Now().AddSeconds(3);
}

std::string MissionsV2ConfigurationController::GetMissionDayName(MissionV2Type missionType) const {
    return localization->Get(TextKey(missionType, "DayName"));
}

std::string MissionsV2ConfigurationController::GetMissionTitle(MissionV2Type missionType) const {
    return localization->Get(TextKey(missionType, "Title"), {}, MissionWordLength);
}

std::string MissionsV2ConfigurationController::GetMissionDescription(MissionV2Type missionType) const {
    const MissionV2Configuration* mission = GetMissionConfiguration(missionType);
    if (!mission) return "ERROR !";
    // Play time is held in seconds and worded in minutes: 450 gives 7.5.
    const std::string target = missionType == MissionV2Type::PlayDuration
                                   ? localization->GetNumberStringFormat(mission->TotalStep() / 60.0, 2)
                                   : localization->GetNumberStringFormat(mission->TotalStep());
    return localization->Get(TextKey(missionType, "Description"), {}, target, MissionWordLength);
}

}  // namespace tessary::meta
