#pragma once

#include "framework/core/controller.h"
#include "platform/device/display.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/services.h"

namespace tessary::ui {

class ISafeAreaProvider {
public:
    virtual ~ISafeAreaProvider() = default;
    /// What no notch or system bar covers, in window pixels from the bottom left corner.
    virtual Rect SafeArea() const = 0;
};

/// The window less the device's insets, read anew at each call.
class SafeAreaProviderController final : public ISafeAreaProvider {
public:
    Rect SafeArea() const override;

private:
    Inject<IApplication> application;
    Inject<IDisplay> display;
};

/// The canvas that every layout is made for; the engine fits it to the window.
inline constexpr Vec2 ReferenceResolution{540, 1140};

/// The scale of a zone in the safe area, relative to the canvas: a canvas whose reference resolution is adapted to the
/// area, (reference.X / w x W, reference.Y / h x H), fits the reference inside the area as the canvas fits the window.
double SafeZoneFit(Rect area, Vec2 window, Vec2 reference = ReferenceResolution);

/// The one watcher of the screen, so that the many items which follow the safe area need not each poll it.
class SafeAreaDispatcher final : public AbstractController {
public:
    /// As fractions of the window, from its bottom left corner.
    Rect SafeArea() const;
    /// Once for a frame in which the safe area or the window's size has changed, as both do on a rotation.
    Observable<> OnApplySafeArea() const { return changed; }

private:
    void InitializeController() override;
    // These answer whether the stored value was another.
    bool SaveSafeArea();
    bool SaveResolution();

    Rect safeArea;
    Vec2 lastResolution;
    Subject<> changed;
    Inject<ISafeAreaProvider> safeAreaProvider;
    Inject<IApplication> application;
};

/// An item that is laid out by the safe area, at the start and after each change.
class SafeAreaFollower : public SceneComponent {
protected:
    virtual void ApplySafeArea(Rect fractions) const = 0;

private:
    void Awake() final;

    Inject<SafeAreaDispatcher> dispatcher;
};

/// The script of `SafeZone`. It clips the zone while some of the screen is unsafe.
class SafeZoneScript final : public SafeAreaFollower {
    void ApplySafeArea(Rect fractions) const override;

    Inject<IApplication> application;
};

/// The script of `SafeZoneMargins`.
class SafeZoneMarginsScript final : public SafeAreaFollower {
    void ApplySafeArea(Rect fractions) const override;
};

}  // namespace tessary::ui
