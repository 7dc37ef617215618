#pragma once

#include <string>
#include <vector>

#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "platform/engine/handles.h"
#include "platform/time/clock.h"

namespace tessary::framework {

enum class RemainingTimeTextFormat {
    /// The two largest units that apply.
    Dynamic = 0,
    DaysAndHours = 1,
    HoursAndMinutes = 2,
    MinutesAndSeconds = 3,
    DigitalTimer = 4,
};

struct RemainingTimeTextEntity {
    Text Textfield;
    /// Local time.
    DateTime EndDate;
    /// A sentence whose "{0}" receives the time; empty for the time alone.
    std::string LocalizationKey;
    RemainingTimeTextFormat Format = RemainingTimeTextFormat::Dynamic;

    bool operator==(const RemainingTimeTextEntity&) const = default;
};

/// A countdown reached zero. Its label shows zeros and is no longer rewritten.
struct RemainingTimeEntityEnd {
    RemainingTimeTextEntity Entity;
};

/// Rewrites countdown labels once a second.
class RemainingTimeTextController final : public AbstractController, public Emits<RemainingTimeEntityEnd> {
public:
    /// Writes the label at once, and replaces the countdown that it had.
    RemainingTimeTextEntity ManageText(const Text& textfield, DateTime endDateTime, std::string localizationKey = {},
                                       RemainingTimeTextFormat format = RemainingTimeTextFormat::Dynamic);
    void StopManagingText(const RemainingTimeTextEntity& entity);

private:
    void InitializeController() override;
    void UpdateTexts();
    std::string TimeText(TimeSpan time, RemainingTimeTextFormat format) const;

    Inject<ILocalizationManager> localization;
    Inject<IClock> clock;
    std::vector<RemainingTimeTextEntity> managedTexts;
};

}  // namespace tessary::framework
