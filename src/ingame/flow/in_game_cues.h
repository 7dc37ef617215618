#pragma once

#include "platform/engine/timeline.h"
#include "platform/enum_name.h"

namespace tessary::ingame {

/// The cues of the in-game menu's timelines, named as in QML.
enum class InGameSignal {
    EnterLevelUIAnimationStartSignal,
    EnterLevelFirstTimeUIAnimationDoneSignal,
    EnterLevelUIAnimationDoneSignal,
    /// Once per level entry.
    ScoreDisplayedSignal,
    MustUpdateCurrentLevelStarCountSignal,
    AddStarFromBonusAnimationCompleteSignal,
    ExitTimelineHideBonusButtonsStartSignal,
};

class InGameSignalsExposer {
public:
    Observable<> On(InGameSignal signal) const {
        return cues->Where([name = EnumName(signal)](const TimelineCue& cue) { return cue.Name == name; }).AsUnit();
    }

private:
    Inject<IObservable<TimelineCue>> cues;
};

}  // namespace tessary::ingame
