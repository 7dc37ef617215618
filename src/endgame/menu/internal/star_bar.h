#pragma once

#include <algorithm>
#include <string_view>

#include "platform/engine/timeline.h"

namespace tessary::endgame {

/// A `StarBar`: one step of a track, and the stars that are about to go into it.
class StarBar : public SceneComponent {
public:
    /// Shows `startValue`; the star flight, or `Refill`, takes it to `endValue`.
    void SetConfig(int startValue, int endValue, int maxStars) const {
        refill.Stop();
        Set("completed", false);
        Set("poured", 0);
        Set("goal", maxStars);
        Set("from", startValue);
        Set("to", std::min(endValue, maxStars));
    }

    /// Starts over on the next step, with the stars that were left.
    Task<> Refill(int stars, int maxStars, CancellationToken token) const {
        SetConfig(0, stars, maxStars);
        return refill.PlayAsync(token, TimelineTaskCancelBehavior::StopAndSetEnd);
    }

    /// Full for good, with `text` in place of the count: the track has ended.
    void SetCompleted(std::string_view text) const {
        Set("completedText", text);
        Set("completed", true);
    }

private:
    Timeline refill = Find("refill");
};

}  // namespace tessary::endgame
