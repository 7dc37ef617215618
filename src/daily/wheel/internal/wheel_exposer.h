#pragma once

#include <array>

#include "framework/localization/localization_manager.h"
#include "platform/engine/scene_component.h"

namespace tessary::daily {

inline constexpr int WheelSegmentCount = 8;

struct WheelSegment {
    std::string_view Icon;
    /// 0 for no label.
    int Amount = 0;
};

using WheelSegments = std::array<WheelSegment, WheelSegmentCount>;

/// A `PrizeWheel`, of the daily popup or of the premium one.
class WheelExposer : public SceneComponent {
public:
    void SetSegments(const WheelSegments& segments) const;
    void SetLights(bool on) const { Set("lit", on); }

    Node WheelCircle = Find("wheelCircle");
    Node WheelCenter = Find("wheelCenter");
    Node WheelFlash = Find("wheelFlash");

private:
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::daily
