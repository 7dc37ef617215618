/*
 * Registers with the container what the kit's QML components rely on at run time. The safe area's
 * provider is bound behind its interface and its watcher as a controller, while the remaining
 * classes are bound as scripts, one call for each type. A scene that installs this can therefore
 * resolve both the scripts and what the safe area scripts inject.
 */
#include "ui/ui_installer.h"

#include "ui/animation/clips.h"
#include "ui/buttons/button_scripts.h"
#include "ui/graphics/polygon_round_corner.h"
#include "ui/graphics/unscaled_time.h"
#include "ui/widgets/internal/open_hyperlinks.h"
#include "ui/widgets/safe_area.h"
#include "ui/widgets/widgets.h"

namespace tessary::ui {

void UiKitInstaller::InstallBindings(Container& container) const {
    container.Bind<SafeAreaProviderController>().As<ISafeAreaProvider>();
    BindController<SafeAreaDispatcher>(container);
    container.BindProperty<VideoAvailability>();

    BindScript<FeedbackButtonScript>(container);
    BindScript<FeedbackTextButtonScript>(container);
    BindScript<AdButtonScript>(container);
    BindScript<ButtonWrapper>(container);
    BindScript<VibrateSelectionButtonScript>(container);
    BindScript<ToggleButtonScript>(container);

    // Both safe area scripts inherit an injected SafeAreaDispatcher from SafeAreaFollower, so they
    // depend on the controller binding above.
    BindScript<SafeZoneScript>(container);
    BindScript<SafeZoneMarginsScript>(container);
    BindScript<SwipeDetector>(container);
    BindScript<OpenHyperlinks>(container);
    BindScript<PolygonRoundCorner>(container);
    BindScript<UnscaledTimeShaderExposer>(container);

    BindScript<ElemTranslationConfig>(container);
    BindScript<PopulateAndTranslateConfig>(container);
    BindScript<ElementLerpingConfig>(container);
    BindScript<ProgressBarTimelineScript>(container);
    BindScript<RotationBehaviour>(container);
    BindScript<ParticleSystemPlayStopCustomControlBehaviour>(container);
}

}  // namespace tessary::ui
