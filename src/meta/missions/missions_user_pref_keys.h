#pragma once

namespace tessary::meta::MissionsUserPrefKeys {

/// Those of the generic engine.
inline constexpr const char* RunningMissionsKey = "user_missions";
/// The daily mission: followed by "_" and the language, or alone in the saves of older versions.
inline constexpr const char* RunningMissionV2Key = "user_missionsV2";
inline constexpr const char* TotalMissionsCompletedKey = "user_missionsV2_totalMissionsCompleted";
inline constexpr const char* TotalMissionStepsCollectedKey = "user_missionsV2_totalMissionStepsCompleted";
inline constexpr const char* PresentationShownKey = "user_missionsV2_shown";

}  // namespace tessary::meta::MissionsUserPrefKeys
