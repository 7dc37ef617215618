/*
 * Keeps the step count last accounted for and flashes the difference when the running mission
 * moves on. Most mission types flash at each regular progression. Levels and stars wait until
 * actions are allowed again, and moons until they have landed, so their gains gather in the
 * meantime. Loading or renewing a mission only resets the baseline, without a flash.
 */
#include <algorithm>

#include "ingame/flow/in_game_signals.h"
#include "meta/missions/internal/installers.h"
#include "meta/missions/missions_progression.h"
#include "platform/engine/timeline.h"
#include "platform/text/format.h"

namespace tessary::meta {
namespace {

using enum MissionV2Type;

// Rounds up to whole minutes: 0 gives 0, 1 to 60 give 1, and 61 gives 2. A flash for time is thus
// due on passing from 60 to 61 seconds.
int StartedMinutes(int seconds) {
    return (seconds + 59) / 60;
}

/// Flashes under the rewards icon what the mission has gained since the last flash.
class MissionIncrementAnimationController final : public AbstractController {
    void InitializeController() override {
        updates->Subscribe([this](const MissionV2Update& update) { Follow(update); }).AddTo(Disposable);

        // Levels and stars are won off this screen, and moons count as they land.
        const auto backInPlay = actions->ActionAllowed().WhereTrue().Where(
            [this] { return Mission() && Mission()->MissionType != CollectCrescentMoons; });
        Merge(moonsLanded->AsUnit(), backInPlay.AsUnit())
            .Subscribe([this] { DisplayMissionIncrement(); })
            .AddTo(Disposable);
    }

    void Follow(const MissionV2Update& update) {
        const MissionV2Type type = update.Mission->MissionType;
        switch (update.UpdateType) {
            case MissionV2UpdateType::LoadingAtStart:
            // Steps that were there before are not a gain, so they become the baseline.
            case MissionV2UpdateType::Renew: previousStepCompletedCount = update.Mission->CompletedStepsCount; break;
            case MissionV2UpdateType::RegularProgression:
                // These types leave the baseline alone here, so that the later flash shows the
                // whole gain.
                if (type != CompleteLevels && type != CollectStars && type != CollectCrescentMoons)
                    DisplayMissionIncrement();
                break;
            default: break;
        }
    }

    void DisplayMissionIncrement() {
        const MissionPtr& mission = Mission();
        if (!mission || mission->AllStepsCollected()) return;
        // Steps beyond the goal are not shown: going from 8 to 12 of 10 flashes +2.
        const int reached = std::min(mission->TotalStepCount(), mission->CompletedStepsCount);
        // The baseline moves before the checks below, so a count that has dropped is taken over
        // silently and later gains are measured from it.
        const int previous = std::exchange(previousStepCompletedCount, reached);
        if (reached <= previous) return;
        // Time flashes once a minute, not every second.
        if (mission->MissionType == PlayDuration && StartedMinutes(reached) == StartedMinutes(previous)) return;

        text->SetText(Format("+{0}", reached - previous));
        // Ends a flash that is still running, so that the new one can play.
        timeline->Stop();
        timeline->Play();
    }

    const MissionPtr& Mission() const { return missions->RunningMission().Value(); }

    int previousStepCompletedCount = 0;

    Inject<MissionsV2ProgressionController> missions;
    Inject<IObservable<MissionV2Update>> updates;
    Inject<IObservable<CrescentMoonCollectAnimationComplete>> moonsLanded;
    Inject<ingame::IInGameAsyncActionAllowedService> actions;
    Inject<Timeline> timeline{"InGameMenu/IncrementMissionTimeline"};
    Inject<Text> text{"InGameMenu/IncrementMissionText"};
};

}  // namespace

void InstallMissionIncrement(Container& container) {
    BindController<MissionIncrementAnimationController>(container);
}

}  // namespace tessary::meta
