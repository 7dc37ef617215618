/*
 * Turns the device's insets into fractions of the window and lays items out by them. Every frame
 * the dispatcher compares the provider's rectangle and the window's size with the values it
 * stored, and signals once if either differs. Followers then read the fractions from the
 * dispatcher and apply them.
 */
#include "ui/widgets/safe_area.h"

#include <algorithm>

namespace tessary::ui {

Rect SafeAreaProviderController::SafeArea() const {
    const Vec2 window = application->WindowPixels();
    const ScreenInsets insets = display->SafeInsets();
    // The clamps keep the rectangle from turning inside out: in a window 1000 wide with insets of
    // 600 on both sides, both edges land on 600 and the width is zero.
    const Vec2 min{std::min(insets.Left, window.X), std::min(insets.Bottom, window.Y)};
    return {min, {std::max(min.X, window.X - insets.Right), std::max(min.Y, window.Y - insets.Top)}};
}

// With the reference 540 x 1140, a window of 1080 x 2280 and an area of 1080 x 2052, the adapted
// height is about 1266.7, so the fits are 1.8 and 2 and the answer is 0.9. An empty area or window
// answers 1 rather than dividing by zero.
double SafeZoneFit(Rect area, Vec2 window, Vec2 reference) {
    const Vec2 size = area.Size();
    if (size.X <= 0 || size.Y <= 0 || window.X <= 0 || window.Y <= 0) return 1;
    const auto fit = [window](Vec2 resolution) { return std::min(window.X / resolution.X, window.Y / resolution.Y); };
    const Vec2 adapted{reference.X / size.X * window.X, reference.Y / size.Y * window.Y};
    return fit(adapted) / fit(reference);
}

Rect SafeAreaDispatcher::SafeArea() const {
    const Vec2 window = application->WindowPixels();
    if (window.X <= 0 || window.Y <= 0) return {{0, 0}, {1, 1}};
    const Rect area = safeAreaProvider->SafeArea();
    return {{area.Min.X / window.X, area.Min.Y / window.Y}, {area.Max.X / window.X, area.Max.Y / window.Y}};
}

void SafeAreaDispatcher::InitializeController() {
    EveryUpdate()
        .Subscribe([this] {
            const bool moved = SaveSafeArea();
            // SaveResolution stands first because it also stores the size: after a true `moved` it
            // would be skipped, and the next frame would signal the same change again.
            if (SaveResolution() || moved) changed.OnNext();
        })
        .AddTo(Disposable);
}

bool SafeAreaDispatcher::SaveSafeArea() {
    const Rect before = std::exchange(safeArea, safeAreaProvider->SafeArea());
    return before.Min != safeArea.Min || before.Max != safeArea.Max;
}

bool SafeAreaDispatcher::SaveResolution() {
    const Vec2 before = std::exchange(lastResolution, application->WindowPixels());
    return before != lastResolution;
}

void SafeAreaFollower::Awake() {
    dispatcher->OnApplySafeArea()
        .StartWith({})
        .Subscribe([this] { ApplySafeArea(dispatcher->SafeArea()); })
        .AddTo(Disposable);
}

void SafeZoneScript::ApplySafeArea(Rect fractions) const {
    const Vec2 window = application->WindowPixels();
    const Rect area{{fractions.Min.X * window.X, fractions.Min.Y * window.Y},
                    {fractions.Max.X * window.X, fractions.Max.Y * window.Y}};
    Set("unsafe", fractions.Min != Vec2{0, 0} || fractions.Max != Vec2{1, 1});
    Set("fit", SafeZoneFit(area, window));
    Set("leftInset", fractions.Min.X);
    Set("bottomInset", fractions.Min.Y);
    Set("rightInset", 1 - fractions.Max.X);
    Set("topInset", 1 - fractions.Max.Y);
}

void SafeZoneMarginsScript::ApplySafeArea(Rect fractions) const {
    // The strips overlap in the corners, and one without an inset has no thickness.
    Find("topMargin").SetAnchors({0, fractions.Max.Y}, {1, 1});
    Find("bottomMargin").SetAnchors({0, 0}, {1, fractions.Min.Y});
    Find("leftMargin").SetAnchors({0, 0}, {fractions.Min.X, 1});
    Find("rightMargin").SetAnchors({fractions.Max.X, 0}, {1, 1});
}

}  // namespace tessary::ui
