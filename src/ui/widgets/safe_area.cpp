#include "ui/widgets/safe_area.h"

namespace tessary::ui {

void SafeZoneScript::Awake() {
    EveryUpdate().StartWith({}).Subscribe([this] { Fit(); }).AddTo(Disposable);
}

void SafeZoneScript::Fit() {
    const Vec2 window = application->WindowPixels();
    if (window.X <= 0 || window.Y <= 0) return;
    const Rect area = safeAreaProvider->SafeArea();
    const Rect fractions{{area.Min.X / window.X, area.Min.Y / window.Y},
                         {area.Max.X / window.X, area.Max.Y / window.Y}};
    if (fractions.Min == lastFractions.Min && fractions.Max == lastFractions.Max) return;

    lastFractions = fractions;
    Set("leftInset", fractions.Min.X);
    Set("bottomInset", fractions.Min.Y);
    Set("rightInset", 1 - fractions.Max.X);
    Set("topInset", 1 - fractions.Max.Y);
}

}  // namespace tessary::ui
