#pragma once

#include "platform/engine/scene_component.h"
#include "platform/engine/services.h"

namespace tessary::ui {

class ISafeAreaProvider {
public:
    virtual ~ISafeAreaProvider() = default;
    /// What no notch or system bar covers, in window pixels from the bottom left corner.
    virtual Rect SafeArea() const = 0;
};

/// A desktop window is safe from edge to edge.
class SafeAreaProviderController final : public ISafeAreaProvider {
public:
    Rect SafeArea() const override { return {{}, application->WindowPixels()}; }

private:
    Inject<IApplication> application;
};

/// The script of `SafeZone`: keeps its insets up to date.
class SafeZoneScript final : public SceneComponent {
    void Awake() override;
    void Fit();

    Rect lastFractions{{0, 0}, {1, 1}};
    Inject<ISafeAreaProvider> safeAreaProvider;
    Inject<IApplication> application;
};

}  // namespace tessary::ui
