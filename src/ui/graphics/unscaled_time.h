#pragma once

#include "platform/engine/scene_component.h"

namespace tessary::ui {

/// The script of `ShaderClockFeed`: hands the unscaled clock to `ShaderClock`, whence shader effects read it, so that
/// an effect keeps moving while the game is slowed or its time stands still.
class UnscaledTimeShaderExposer final : public SceneComponent {
    void Awake() override;
};

}  // namespace tessary::ui
