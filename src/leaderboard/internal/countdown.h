#pragma once

#include <optional>

#include "framework/localization/remaining_time_text_controller.h"

namespace tessary::leaderboard {

/// At most one running countdown, as a member of the screen that shows it.
class Countdown {
public:
    /// `end` is local time; the text of `localizationKey` takes the remaining time as "{0}".
    void Start(const Text& label, DateTime end, std::string localizationKey = {}) {
        Stop();
        running = texts->ManageText(label, end, std::move(localizationKey));
    }

    void Stop() {
        if (running) texts->StopManagingText(*running);
        running.reset();
    }

private:
    std::optional<framework::RemainingTimeTextEntity> running;
    Inject<framework::RemainingTimeTextController> texts;
};

}  // namespace tessary::leaderboard
