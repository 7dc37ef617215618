/*
 * Declares the script that shows the daily mission in a scene. It reads the running mission once
 * in Awake, follows the update stream from then on, and holds a countdown handle that must be
 * given back when the object is destroyed.
 */
#pragma once

#include <string>

#include "framework/localization/remaining_time_text_controller.h"
#include "meta/missions/missions_configuration.h"
#include "meta/missions/missions_progression.h"
#include "platform/engine/scene_component.h"
#include "ui/progress/progress_bars.h"

namespace tessary::meta {

/// The script of a `MissionView`: each copy shows the daily mission as it stands, then follows it.
class InGameRewardsMissionSectionExposer final : public SceneComponent {
private:
    void Awake() override;
    // Without this, the countdown controller would still manage a text whose object is gone.
    void OnDestroy() override { countdowns->StopManagingText(countdown); }

    void Follow(const MissionV2Update& update);
    void Rebuild(const RunningMissionV2& mission);
    void GenerateStepExposers(const RunningMissionV2& mission) const;
    void UpdateProgress(const RunningMissionV2& mission) const;
    std::string MinutesAndSeconds(int seconds) const;

    // Assigned at each Rebuild and given back in OnDestroy.
    framework::RemainingTimeTextEntity countdown;

    Text endMissionText = Find("endMissionText");
    Inject<IObservable<MissionV2Update>> updates;
    Inject<MissionsV2ProgressionController> missions;
    Inject<MissionsV2ConfigurationController> configuration;
    Inject<framework::RemainingTimeTextController> countdowns;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::meta
